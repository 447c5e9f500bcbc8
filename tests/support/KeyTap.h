#ifndef TESTS_SUPPORT_KEYTAP_H
#define TESTS_SUPPORT_KEYTAP_H

#include <SDL.h>

#include "Controller/Controller.h"

// A key event as SDL's event loop delivers it.
inline SDL_Event keyEvent(Uint8 type, int sym) {
    SDL_Event event = {};
    event.type = event.key.type = type;
    event.key.keysym.sym = (SDLKey)sym;
    return event;
}

// A key pressed and released, as a player taps it, straight into the
// controller's event handler.
inline void tap(Controller& c, int sym) {
    SDL_Event down = keyEvent(SDL_KEYDOWN, sym);
    c.eventMessage(down);
    SDL_Event up = keyEvent(SDL_KEYUP, sym);
    c.eventMessage(up);
}

#endif
