#ifndef TESTS_SUPPORT_PASTTHEOPENING_H
#define TESTS_SUPPORT_PASTTHEOPENING_H

#include "Controller/Controller.h"

// Past the menu, the intro picture and the opening flight, as a click and
// two Escapes would go, behind the hero on the home island.
inline void goPastTheOpening(Controller* c) {
    c->inMainMenu = false;
    c->gameStarted = true;
    c->mainMenu.setGameStarted(true);
    c->camera.setCameraMode(CAMERA_THIRD_PERSON);
    c->startGame();
}

#endif
