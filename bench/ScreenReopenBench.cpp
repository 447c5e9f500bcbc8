// What opening the inventory and the home island's shop costs, again and
// again: i (or Return at the shop) and Escape go through the controller's
// own event handling, five times each, with a few frames of play between.
// For every opening it prints the first two frames after the key (the key's
// handling included in the first), and the first frame after Escape; each
// figure waits for the drawing to finish. The heap in use (the software
// renderer's textures included) before the first opening, with both
// screens closed after, and after an island switch. Last, the inventory
// closed at the lava island's volcano, the busiest sight: the minor page
// faults and ms of the Escape's handling and of each of the first three
// frames after it, where pages handed back at the close fault in again.
// Exit status 1 after any FAIL line.
//
//     bash scripts/headless-run.sh -- build/bench_ScreenReopenBench build/data
#include <SDL.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <functional>

#include "Controller/Controller.h"
#include "support/HeapInUse.h"
#include "Inventory/Shop.h"
#include "Island/Island.h"
#include "MinorFaults.h"
#include "Object/HeightMap/HeightMap.h"
#include "Object/HoldableItem/HoldableItem.h"
#include "Object/StaticObject/ShopStaticObject/ShopStaticObject.h"
#include "OpenGL/OpenGL.h"
#include "support/GLWindow.h"
#include "support/KeyTap.h"
#include "support/PastTheOpening.h"

namespace {

const int OPENINGS = 5;
const int PLAY_FRAMES = 10;

Controller* c;

typedef std::chrono::steady_clock Clock;

double since(Clock::time_point begin) {
    return std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
}

// One frame as the main loop runs it, without the pacing sleep, waiting
// for the drawing to finish; its milliseconds.
double frame() {
    Clock::time_point begin = Clock::now();
    if (!c->paused) c->updateWorld();
    if (!c->inMainMenu) c->updateCamera();
    c->renderWorld();
    c->clearMouse();
    glFinish();
    return since(begin);
}

void play() {
    for (int i = 0; i < PLAY_FRAMES; i++) frame();
}

// A key tapped as the main loop delivers it: down, a frame, up. The
// milliseconds of the key's handling and the frame.
double tap(SDLKey symbol) {
    SDL_Event down = keyEvent(SDL_KEYDOWN, symbol);
    Clock::time_point begin = Clock::now();
    c->eventMessage(down);
    frame();
    double taken = since(begin);
    SDL_Event up = keyEvent(SDL_KEYUP, symbol);
    c->eventMessage(up);
    return taken;
}

// The hero held at the place for a few frames, as a player stands there.
void standAt(Vector3D place) {
    for (int i = 0; i < PLAY_FRAMES; i++) {
        c->hero.setPosition(place);
        c->hero.setVelocity(Vector3D());
        frame();
    }
}

// False, after a FAIL line, when the screen did not open.
bool reopen(const char* name, SDLKey opening, const std::function<void()>& beforeOpening, const bool& open) {
    for (int n = 1; n <= OPENINGS; n++) {
        beforeOpening();
        double first = tap(opening);
        double second = frame();
        if (!open) {
            std::printf("FAIL: %s did not open\n", name);
            return false;
        }
        play();
        double closing = tap(SDLK_ESCAPE);
        std::printf("%-9s opening %d: first frame %6.1f ms, second %6.1f ms; frame after Escape %6.1f ms\n", name, n,
                    first, second, closing);
    }
    return true;
}

// The inventory turned to its third item and closed, then a vial bought at
// the shop: an item coming in makes the first item current again, and the
// next opening shows its description. One opening, printed as above;
// false, after a FAIL line, where a step did not come out as planned.
bool reopenAfterAPurchase() {
    Island* island = c->islands[c->currentIsland];
    ShopStaticObject* building = island->shopBuilding;
    Shop* shop = island->getShop();
    if (building == nullptr || shop == nullptr) {
        std::printf("FAIL: the island has no shop\n");
        return false;
    }
    // Return opens the shop, Return again buys; then the hero walks off.
    auto buyAVial = [&] {
        standAt(building->getPosition());
        tap(SDLK_RETURN);
        HoldableItem* offered = shop->itemCollection.getCurrentObject();
        bool vial = c->inShop && offered != nullptr && offered->itemType == ITEM_VIAL;
        if (vial) {
            c->hero.setGold(c->hero.getGold() + offered->getValue());
            tap(SDLK_RETURN);
        }
        tap(SDLK_ESCAPE);
        standAt(island->getHeroInitialPosition());
        return vial && !c->inShop && !c->nearShop;
    };

    ItemCollection& owned = c->inventoryScreen.itemCollection;
    size_t before = owned.holdableItems.size();
    if (!buyAVial() || owned.holdableItems.size() != before + 1 || before < 2) {
        std::printf("FAIL: no third item bought for the inventory\n");
        return false;
    }
    tap(SDLK_i);
    for (int turn = 0; turn < 2; turn++) {
        tap(SDLK_a);
        for (int n = 0; n < ItemCollection::TURN_FRAMES; n++) frame();
    }
    if (!c->inventoryOpen || owned.curr != 2) {
        std::printf("FAIL: the inventory did not turn to its third item\n");
        return false;
    }
    tap(SDLK_ESCAPE);
    if (!buyAVial() || owned.curr != 0) {
        std::printf("FAIL: no vial bought with the inventory closed\n");
        return false;
    }
    double first = tap(SDLK_i);
    double second = frame();
    if (!c->inventoryOpen) {
        std::printf("FAIL: inventory did not open\n");
        return false;
    }
    play();
    double closing = tap(SDLK_ESCAPE);
    std::printf("inventory opening after a vial bought, closed on its third item: first frame %6.1f ms, second %6.1f "
                "ms; frame after Escape %6.1f ms\n",
                first, second, closing);
    return true;
}

// The hero on the lava island, 30 units south of its volcano and looking
// at it; three closings of the inventory there. False when it could not
// stand there or open the inventory.
bool closeAtTheVolcano() {
    const int island = 9, closings = 3;
    const float x = -18.8f, z = 150.0f, away = 30.0f;
    c->setCurrentIsland(island);
    c->cutScenePlaying = false;
    float height = c->getCurrentHeightMap()->getHeight(x, z + away);
    if (height == UNDEFINED_HEIGHT) {
        std::printf("FAIL: no ground south of the volcano\n");
        return false;
    }
    Vector3D at(x, height + 2.0f, z + away);
    c->hero.setLocation(&at);
    c->hero.setCenter(Vector3D(x, at.y, z + away - 1.0f));
    c->hero.setVelocity(Vector3D());
    play();
    for (int n = 1; n <= closings; n++) {
        tap(SDLK_i);
        if (!c->inventoryOpen) {
            std::printf("FAIL: the inventory did not open at the volcano\n");
            return false;
        }
        play();
        SDL_Event down = keyEvent(SDL_KEYDOWN, SDLK_ESCAPE);
        long faults = minorFaults();
        Clock::time_point begin = Clock::now();
        c->eventMessage(down);
        std::printf("volcano closing %d: Escape %5.1f ms %6ld faults;", n, since(begin), minorFaults() - faults);
        SDL_Event up = keyEvent(SDL_KEYUP, SDLK_ESCAPE);
        c->eventMessage(up);
        for (int f = 1; f <= 3; f++) {
            faults = minorFaults();
            double ms = frame();
            std::printf(" frame %d %6.1f ms %6ld faults;", f, ms, minorFaults() - faults);
        }
        std::printf("\n");
        play();
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && chdir(argv[1]) != 0) {
        perror(argv[1]);
        return 1;
    }
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    c = new Controller();
    GLWindow window;
    if (!window.isOpen()) {
        std::fprintf(stderr, "video (run it under a display): %s\n", window.getError().c_str());
        return 1;
    }
    c->init();
    goPastTheOpening(c);
    play();
    // The renderer's textures are in it.
    std::printf("heap in use before the first opening: %zu kB\n", heapInUse() / 1024);

    bool passed = reopen("inventory", SDLK_i, play, c->inventoryOpen);

    ShopStaticObject* building = c->islands[c->currentIsland]->shopBuilding;
    if (building == nullptr) {
        std::printf("FAIL: the island has no shop\n");
        return 1;
    }
    // The hero stands at the shop, as the player does before Return.
    passed = reopen("shop", SDLK_RETURN, [&] { standAt(building->getPosition()); }, c->inShop) && passed;

    std::printf("heap in use with both screens closed: %zu kB\n", heapInUse() / 1024);
    passed = reopenAfterAPurchase() && passed;
    c->setCurrentIsland(1);
    c->cutScenePlaying = false;
    play();
    std::printf("heap in use after an island switch: %zu kB\n", heapInUse() / 1024);
    passed = closeAtTheVolcano() && passed;
    return passed ? 0 : 1;
}
