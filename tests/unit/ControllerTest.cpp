/*
 * Tests a Controller built fresh for each test in a GameFolder, covering how it builds the world
 * at start, how eventMessage dispatches key and other SDL events, how it paces frames, how the
 * camera passes between cut scenes and the hero, how it answers world queries, and how used items
 * are freed. The fixture keeps the start-up text printed to stdout and offers press, release and
 * tap helpers that feed key events to eventMessage; its return value is false when the main loop
 * should stop. Tests put the controller into a mode by setting its public flags directly, send a
 * key, then read the flags back. SetUp leaves the controller under the main menu with no game
 * started, and several tests rely on that.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "Controller/Controller.h"
#include "CutScene/CutScene.h"
#include "Inventory/Shop.h"
#include "Island/Island.h"
#include "Mesh/Mesh.h"
#include "Object/HeightMap/HeightMap.h"
#include "Object/HoldableItem/HoldableItem.h"
#include "Object/Portal/IslandPortal/IslandPortal.h"
#include "Object/Portal/Portal.h"
#include "support/GameFolder.h"
#include "support/KeyTap.h"
#include "support/VectorExpect.h"

namespace {

class ControllerTest : public ::testing::Test {
protected:
    // Declared before controller, so the folder is in place when SetUp builds the Controller,
    // which reads its worlds from the current folder.
    GameFolder folder;
    Controller* controller = nullptr;

    void SetUp() override {
        testing::internal::CaptureStdout();
        // The fixture has no TearDown and never deletes this controller itself.
        controller = keepForTheProcess(new Controller());
        // Only stdout is captured, unlike the support helpers, because
        // BuildsTheWorldInStartUpOrder compares this text.
        startUpOutput = testing::internal::GetCapturedStdout();
    }

    // Returns eventMessage's result, so tests can see whether the loop would go on.
    bool press(int sym) {
        SDL_Event down = keyEvent(SDL_KEYDOWN, sym);
        return controller->eventMessage(down);
    }
    bool release(int sym) {
        SDL_Event up = keyEvent(SDL_KEYUP, sym);
        return controller->eventMessage(up);
    }
    // Sends a key down then a key up, so the key is no longer held in keys[] for later events.
    void tap(int sym) { ::tap(*controller, sym); }

    // Third person: locked to the hero and orbiting 10 behind it (nothing
    // stands in the way on flat ground).
    bool inThirdPerson() {
        Controller& c = *controller;
        // A free-view camera fails at once, whatever its distance from the hero.
        if (!c.camera.isCameraLockedToHero()) return false;
        // Refreshes the eye from the hero first, because a mode switch alone may not have moved it
        // yet.
        c.camera.heroMoved(&c.hero, &c);
        Vector3D eye = c.camera.getEye(), heroPosition = c.hero.getPosition();
        return std::fabs(eye.subtract(&heroPosition).getLength() - 10.0f) < 1e-3f;
    }

    std::string startUpOutput;
};

TEST_F(ControllerTest, BuildsTheWorldInStartUpOrder) {
    // The text is cut at "Loading worlds...", so earlier start-up lines are ignored; if that line
    // is missing, find gives npos and substr throws std::out_of_range, which fails the test as an
    // error.
    EXPECT_EQ(startUpOutput.substr(startUpOutput.find("Loading worlds...")),
              "Loading worlds...\n"
              "Connecting island portals...\n"
              "Generating trees from grammers...\n"
              "Growing grass and flowers...\n"
              "Randomly creating plotline...\n"
              "Seg fault... just kidding :)...\n"
              "Loading octrees...\n"
              "Making villagers squeak...\n"
              "Spinning disk drive for fun...\n"
              "Deriving theories of relativity...\n");
    Controller& c = *controller;
    for (int i = 0; i < ISLAND_COUNT; i++) {
        ASSERT_NE(c.islands[i], nullptr);
        EXPECT_EQ(c.islands[i]->getIndex(), i);
        // Each island's height map has the side that the GameFolder wrote for that island.
        EXPECT_EQ(c.islands[i]->getHeightMap()->getSize(), (float)GameFolder::side(i));
    }
    EXPECT_EQ(c.currentIsland, 0);
    // The state every other test starts from: under the menu, before any game.
    EXPECT_TRUE(c.inMainMenu);
    EXPECT_FALSE(c.gameStarted);
    EXPECT_TRUE(c.heroTakesDamage);
    EXPECT_EQ(c.alphaPortal, nullptr);
    EXPECT_EQ(c.betaPortal, nullptr);

    // The compass first, then the map; the helmet is worn but hidden.
    std::vector<HoldableItem*>& items = c.inventoryScreen.itemCollection.holdableItems;
    // Exactly two items carried; the helmet is a mesh on the hero, not an inventory item.
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->itemType, ITEM_COMPASS);
    EXPECT_EQ(items[1]->itemType, ITEM_MAP);
    std::vector<Mesh*>* extras = c.hero.getExtras();
    ASSERT_EQ(extras->size(), 1u);
    EXPECT_EQ(extras->at(0), c.texturesMeshes.helmetMesh);
    EXPECT_FALSE(c.texturesMeshes.helmetMesh->isEnabledToDraw());
    EXPECT_EQ(c.headsUpDisplay.compassMain, c.texturesMeshes.compassMainMesh);
    EXPECT_EQ(c.headsUpDisplay.hero, &c.hero);
}

TEST_F(ControllerTest, LinksTheGatesInPairsAndLocksFour) {
    Controller& c = *controller;
    // The island that each of the ISLAND_PORTAL_COUNT gates stands on, indexed by gate.
    const int islandOf[ISLAND_PORTAL_COUNT] = {0, 1, 1, 2, 1, 3, 2, 5, 2, 4, 5, 6, 6, 7, 5, 10, 6, 8, 10, 9, 8, 11, 11, 12};
    for (int i = 0; i < ISLAND_PORTAL_COUNT; i++) {
        IslandPortal* gate = c.islandPortals[i];
        ASSERT_NE(gate, nullptr);
        // i ^ 1 pairs each even gate with the odd one after it: 0 with 1, 2 with 3, and so on.
        EXPECT_EQ(gate->getOtherIslandPortal(), c.islandPortals[i ^ 1]) << "gate " << i;
        EXPECT_EQ(gate->getIslandIndex(), islandOf[i]) << "gate " << i;
        // Four gates start disabled; every other gate is enabled from the start.
        bool locked = i == 0 || i == 6 || i == 10 || i == 14;
        EXPECT_EQ(gate->isEnabled(), !locked) << "gate " << i;
        EXPECT_EQ(gate->getBoundingRadius(), 15.0f);
        EXPECT_EQ(gate->getMeshes()->size(), 5u);
        // Each island lists exactly the gates that stand on it.
        std::vector<IslandPortal*>* own = c.islands[islandOf[i]]->getIslandPortals();
        EXPECT_NE(std::find(own->begin(), own->end(), gate), own->end()) << "gate " << i;
    }
    // Each gate faces (0, 0, 1) turned about y by its angle: 130 degrees for
    // gate 0, -20 for gate 12.
    Vector3D forward(0, 0, 1);
    for (int i : {0, 12}) {
        Vector3D normal = c.islandPortals[i]->getNormal();
        EXPECT_NEAR(normal.getLength(), 1.0f, 1e-5f);
        EXPECT_NEAR(normal.y, 0.0f, 1e-6f);
        // getAngleBetween gives an unsigned angle, so gate 12's turn of -20 degrees is checked as
        // 20 degrees.
        EXPECT_NEAR(normal.getAngleBetween(&forward), (i == 0 ? 130.0 : 20.0) * M_PI / 180.0, 1e-4);
    }
}

// Each mode's flag is set together with every mode below it; Escape must
// run only the handler of the highest one.
TEST_F(ControllerTest, EscapeRunsOnlyTheHandlerOfTheFirstModeThatApplies) {
    struct Mode {
        const char* name;
        // A pointer to a bool member, so one loop can set and read each mode's flag on the
        // controller.
        bool Controller::*flag;
    };
    const std::vector<Mode> modes = {
        {"shop", &Controller::inShop},           {"near shop", &Controller::nearShop},
        {"inventory", &Controller::inventoryOpen}, {"quest", &Controller::questMessage},
        {"intro", &Controller::introScreen},       {"game over", &Controller::isGameOver},
        {"cut scene", &Controller::cutScenePlaying},
    };
    // top == modes.size() is the extra pass with every flag clear, which is plain play.
    for (size_t top = 0; top <= modes.size(); top++) {
        SCOPED_TRACE(top < modes.size() ? modes[top].name : "play");
        if (top < modes.size() && std::string(modes[top].name) == "game over") {
            // Escape in the game-over mode ends the process, which would stop this loop, so
            // EXPECT_EXIT covers it in a test of its own.
            continue;  // Escape there ends the process: its own test
        }
        Controller& c = *controller;
        for (const Mode& m : modes) c.*(m.flag) = false;
        c.gameStarted = false;
        // Any value but 0, so the intro case can show that Escape switches to scene 0.
        c.currentCutScene = 1;
        c.inMainMenu = false;
        // Sets the mode at top and every mode below it, as the game would have them set together.
        for (size_t m = top; m < modes.size(); m++) c.*(modes[m].flag) = true;
        c.camera.setCameraMode(CAMERA_FIRST_PERSON);
        press(SDLK_ESCAPE);

        bool menuOpened = c.inMainMenu && c.gameStarted;
        // Only two cases open the menu: near a shop, where Escape passes through to the menu, and
        // plain play.
        EXPECT_EQ(menuOpened, top == 1 || top == modes.size());
        for (size_t m = top + 1; m < modes.size(); m++) {
            // The flags below the top one must be untouched, which shows that no lower handler
            // ran.
            EXPECT_TRUE(c.*(modes[m].flag)) << modes[m].name << " untouched";
        }
        if (top < modes.size()) {
            std::string name = modes[top].name;
            if (name == "shop" || name == "inventory" || name == "quest" || name == "intro") {
                EXPECT_FALSE(c.*(modes[top].flag));
            }
            if (name == "near shop") {
                // Opening the menu from near a shop leaves the nearShop flag set.
                EXPECT_TRUE(c.nearShop);
            }
            if (name == "intro") {
                EXPECT_TRUE(c.cutScenePlaying);
                EXPECT_EQ(c.currentCutScene, 0);
            }
            if (name == "cut scene") {
                EXPECT_FALSE(c.cutScenePlaying);
                // Ending a cut scene with Escape hands the camera to the hero at once.
                EXPECT_TRUE(inThirdPerson());
            }
        }
    }
}

// Each inventory binding fires on its own: with i and Escape both held, the
// inventory closes twice, and the unequip sound is heard twice.
TEST_F(ControllerTest, EachHeldClosingKeyOfTheInventoryFires) {
    // The last argument 0 keeps any audio driver already chosen in the environment.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    ASSERT_EQ(Mix_OpenAudio(22050, AUDIO_S16SYS, 2, 4096), 0) << Mix_GetError();
    // 22050 samples a second times 2 channels times 2 bytes times 5 s gives 441000 bytes, long
    // enough that every chunk started is still playing when counted.
    std::vector<Uint8> silence(22050 * 4 * 5);  // 5 s: still playing when counted
    Mix_Chunk* unequip = Mix_QuickLoad_RAW(silence.data(), (Uint32)silence.size());
    ASSERT_NE(unequip, nullptr);
    Controller& c = *controller;
    c.sounds.unequipSound = unequip;
    c.inMainMenu = false;

    struct Case {
        // Marked as held straight in keys[], as if pressed before the inventory opened, so the
        // press below adds only the last key.
        std::vector<int> held;  // in the order pressed; the last one closes
        int sounds;
    } cases[] = {{{SDLK_i}, 1}, {{SDLK_ESCAPE}, 1}, {{SDLK_i, SDLK_ESCAPE}, 2}, {{SDLK_ESCAPE, SDLK_i}, 2}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.held.size() == 1 ? "one key" : k.held[0] == SDLK_i ? "i, then Escape" : "Escape, then i");
        c.inventoryOpen = true;
        for (int sym : k.held) c.keys[sym] = true;  // held from before the inventory opened
        press(k.held.back());
        // Mix_Playing(-1) counts the busy channels, so each closing handler that ran shows up as
        // one unequip sound.
        EXPECT_EQ(Mix_Playing(-1), k.sounds);
        EXPECT_FALSE(c.inventoryOpen);
        EXPECT_FALSE(c.inMainMenu) << "Escape in the inventory does not open the menu";
        for (int sym : k.held) release(sym);
        // Stops the chunks so the next case counts from zero.
        Mix_HaltChannel(-1);
    }

    // Cleared before the chunk is freed, so the controller keeps no pointer to freed memory.
    c.sounds.unequipSound = nullptr;
    Mix_FreeChunk(unequip);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

TEST_F(ControllerTest, EscapeOnTheGameOverPictureEndsTheProcessWithStatusZero) {
    controller->isGameOver = true;
    controller->cutScenePlaying = true;
    // Runs in a child process; the empty pattern accepts any output, and only exit status 0 is
    // checked.
    EXPECT_EXIT(press(SDLK_ESCAPE), ::testing::ExitedWithCode(0), "");
}

TEST_F(ControllerTest, EscapeOpensTheMenuOnlyOutsideIt) {
    Controller& c = *controller;
    press(SDLK_ESCAPE);
    release(SDLK_ESCAPE);
    EXPECT_TRUE(c.inMainMenu);
    // Escape under the menu before a game leaves the menu state as it is.
    EXPECT_FALSE(c.gameStarted) << "Escape under the menu does nothing";
    EXPECT_FALSE(c.mainMenu.gameStarted);

    c.inMainMenu = false;
    press(SDLK_ESCAPE);
    EXPECT_TRUE(c.inMainMenu);
    // Escape during play returns to the menu and marks the game as started, both in the controller
    // and in the menu.
    EXPECT_TRUE(c.gameStarted);
    EXPECT_TRUE(c.mainMenu.gameStarted);
}

TEST_F(ControllerTest, HeldKeysFireAgainWithEveryKeyDown) {
    Controller& c = *controller;
    press(SDLK_b);
    EXPECT_TRUE(c.shadowsOn);
    // Each key down runs the handler of every key still marked held, not only the key just
    // pressed.
    press(SDLK_c);  // b is still held: shadows toggle again, and the compass
    EXPECT_FALSE(c.shadowsOn);
    EXPECT_FALSE(c.headsUpDisplay.showCompass);
    release(SDLK_b);
    press(SDLK_c);  // the key repeat of a held c
    EXPECT_FALSE(c.shadowsOn) << "b was released";
    EXPECT_TRUE(c.headsUpDisplay.showCompass);
    release(SDLK_c);
    // tap releases m at once, so later events do not fire it again.
    tap(SDLK_m);
    EXPECT_TRUE(c.headsUpDisplay.showCompass) << "c was released";
    EXPECT_TRUE(c.headsUpDisplay.showMainMap);
}

TEST_F(ControllerTest, PlayKeysActUnderTheMenuBeforeAGame) {
    Controller& c = *controller;
    // The controller is still under the menu from SetUp, yet these play keys take effect.
    tap(SDLK_p);
    EXPECT_TRUE(c.paused);
    EXPECT_TRUE(c.headsUpDisplay.paused);
    tap(SDLK_TAB);
    EXPECT_TRUE(inThirdPerson());
    tap(SDLK_3);
    EXPECT_EQ(c.currentIsland, 3);
    // Key 3 moves the hero to island 3, at the spot this island's height map sets.
    EXPECT_TRUE(vectorNear(c.hero.getPosition(), Vector3D(-96.0f, 6.3f, -16.2075f)));
    tap(SDLK_F3);
    EXPECT_EQ(c.currentIsland, 12);
    // F3 moves the hero to island 12, which starts cut scene 3.
    EXPECT_TRUE(c.cutScenePlaying) << "every entry into island 12 starts its cut scene";
    EXPECT_EQ(c.currentCutScene, 3);
    tap(SDLK_PAGEDOWN);
    EXPECT_EQ(c.hero.getGold(), 400);
    tap(SDLK_END);
    EXPECT_FALSE(c.heroTakesDamage);
    // End turns off damage to the hero but leaves the menu open.
    EXPECT_TRUE(c.inMainMenu);
}

TEST_F(ControllerTest, IslandKeysShowEachRegionBannerOnce) {
    Controller& c = *controller;
    tap(SDLK_5);
    EXPECT_TRUE(c.headsUpDisplay.newLand);
    // The first entry into island 5 shows its region banner and starts cut scene 2.
    EXPECT_EQ(c.headsUpDisplay.landCode, LAND_NAROK);
    EXPECT_TRUE(c.cutScenePlaying);
    EXPECT_EQ(c.currentCutScene, 2);
    // Both are cleared by hand so the second entry shows whether it sets them again.
    c.cutScenePlaying = false;
    c.headsUpDisplay.newLand = false;
    tap(SDLK_2);
    tap(SDLK_5);
    EXPECT_FALSE(c.headsUpDisplay.newLand) << "the second entry shows no banner";
    EXPECT_FALSE(c.cutScenePlaying) << "and starts no cut scene";
}

TEST_F(ControllerTest, KeySymbolsPastTheHeldKeysTouchNothingElse) {
    Controller& c = *controller;
    // These two symbols lie past the keys the controller tracks as held; the events must still
    // return true and leave mouse state alone.
    for (int sym : {321, 322}) {
        c.mouseDown = false;
        EXPECT_TRUE(press(sym));
        EXPECT_FALSE(c.mouseDown) << sym;
        c.mouseDown = true;
        EXPECT_TRUE(release(sym));
        EXPECT_TRUE(c.mouseDown) << sym;
    }
    EXPECT_EQ(c.mouseDeltaX, 0);
    EXPECT_EQ(c.mouseDeltaY, 0);
}

TEST_F(ControllerTest, F12PrintsTheStatisticsAndEndsTheLoop) {
    struct Case {
        Uint32 frames, late, timeLate;
        const char* average;
    };
    // The average is timeLate / lateFrames in whole milliseconds: 30 / 4 is 7.5 and prints as 7;
    // with no late frames it prints 0.
    for (const Case& k : {Case{120, 0, 0, "0"}, Case{250, 4, 30, "7"}}) {
        controller->framesRendered = k.frames;
        controller->lateFrames = k.late;
        controller->timeLate = k.timeLate;
        testing::internal::CaptureStdout();
        bool goOn = press(SDLK_F12);
        std::string out = testing::internal::GetCapturedStdout();
        EXPECT_FALSE(goOn);
        EXPECT_EQ(out, "Frames rendered: " + std::to_string(k.frames) + "\nFrames rendered late: " +
                           std::to_string(k.late) + "\nTime late per frame: " + k.average + " (ms)\n");
        // Any event while F12 is held ends it too; releasing it clears that.
        SDL_Event other = {};
        // An event that is not a key, used to show that F12 still held ends the loop.
        other.type = SDL_ACTIVEEVENT;
        testing::internal::CaptureStdout();
        bool goOnWhileHeld = controller->eventMessage(other);
        // Releasing F12 clears its held state, so this and later events return true.
        bool goOnAfterRelease = release(SDLK_F12);
        bool goOnLater = controller->eventMessage(other);
        testing::internal::GetCapturedStdout();
        EXPECT_FALSE(goOnWhileHeld);
        EXPECT_TRUE(goOnAfterRelease);
        EXPECT_TRUE(goOnLater);
    }
}

TEST_F(ControllerTest, TheQuitEventEndsTheLoopWithoutStatistics) {
    SDL_Event quit = {};
    quit.type = SDL_QUIT;
    // F12 marked held, to show that a quit event ends the loop without printing the statistics F12
    // prints.
    controller->keys[SDLK_F12] = true;
    testing::internal::CaptureStdout();
    EXPECT_FALSE(controller->eventMessage(quit));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST_F(ControllerTest, PacesEachFrameToFortyMilliseconds) {
    struct Case {
        Uint32 last, now, delay, lateFrames, timeLate;
    };
    // Each case is a last tick, a current tick, the delay returned, and the late count and total
    // late time after the call.
    const Case cases[] = {
        {1000, 1015, 25, 0, 0},  // 15 ms of work: sleep the rest
        {1000, 1055, 0, 1, 15},  // 55 ms: one late frame, 15 ms late
        {1000, 1040, 0, 0, 0},   // exactly on time
        {1000, 1001, 39, 0, 0},
        {1000, 1000, 0, 0, 0},   // the same millisecond: no sleep
        {1000, 990, 0, 0, 0},    // the tick count went back
    };
    for (const Case& k : cases) {
        controller->lateFrames = 0;
        controller->timeLate = 0;
        // Late counters are cleared and the base tick set again for each case, so the cases stay
        // independent.
        controller->lastFrameTicks = k.last;
        EXPECT_EQ(controller->computeFrameDelay(k.now), k.delay) << k.now - k.last << " ms";
        EXPECT_EQ(controller->lateFrames, k.lateFrames) << k.now - k.last << " ms";
        EXPECT_EQ(controller->timeLate, k.timeLate) << k.now - k.last << " ms";
    }
    controller->lastFrameTicks = 1000;
    // 70 ms after 1000 is 30 ms late; the expected total of 35 adds 5 ms for 1045, also measured
    // from 1000, so both overruns count.
    controller->computeFrameDelay(1070);
    controller->computeFrameDelay(1045);
    EXPECT_EQ(controller->lateFrames, 2u);
    EXPECT_EQ(controller->timeLate, 35u) << "overruns add up";
}

// The sky box follows the free-view camera's centre whenever the world runs.
TEST_F(ControllerTest, TheWorldFreezesUnderTheMenuOnlyAfterAGameHasStarted) {
    Controller& c = *controller;
    c.camera.setCenter(Vector3D(1, 2, 3));
    // Before any game the world runs under the menu, so the sky box moves to the camera's centre.
    c.updateWorld();
    EXPECT_TRUE(vectorNear(c.skyBox.getPosition(), Vector3D(1, 2, 3))) << "runs under the menu before a game";

    c.inMainMenu = false;
    // Escape during play opens the menu with gameStarted set, which is the state that freezes the
    // world.
    press(SDLK_ESCAPE);  // back to the menu during a game
    c.camera.setCenter(Vector3D(4, 5, 6));
    c.updateWorld();
    EXPECT_TRUE(vectorNear(c.skyBox.getPosition(), Vector3D(1, 2, 3))) << "frozen under the menu in a game";

    c.inMainMenu = false;
    // Each of these flags alone freezes the world; each is cleared again before the next one is
    // tried.
    for (bool Controller::*frozen : {&Controller::inventoryOpen, &Controller::questMessage, &Controller::introScreen,
                                     &Controller::isGameOver, &Controller::inShop}) {
        c.*frozen = true;
        c.updateWorld();
        EXPECT_TRUE(vectorNear(c.skyBox.getPosition(), Vector3D(1, 2, 3)));
        c.*frozen = false;
    }
    c.nearShop = true;
    c.cutScenePlaying = true;
    c.updateWorld();
    // Near a shop and during a cut scene the world still runs, so the sky box catches up to the
    // new centre.
    EXPECT_TRUE(vectorNear(c.skyBox.getPosition(), Vector3D(4, 5, 6))) << "runs at a shop and in a cut scene";

    c.camera.setCameraMode(CAMERA_THIRD_PERSON);
    // Centred before the hero takes its step of the frame.
    Vector3D heroBefore = c.hero.getPosition();
    c.updateWorld();
    EXPECT_TRUE(vectorNear(c.skyBox.getPosition(), heroBefore)) << "on the hero when locked";
}

TEST_F(ControllerTest, ACutSceneThatIsDoneHandsTheCameraToTheHeroTheSameFrame) {
    Controller& c = *controller;
    c.inMainMenu = false;
    c.introScreen = true;
    // Escape on the intro picture starts cut scene 0, the opening flight.
    tap(SDLK_ESCAPE);
    ASSERT_TRUE(c.cutScenePlaying);
    while (!c.cutScenes[0]->isCutSceneDone()) c.updateCamera();  // the whole flight
    // The scene reports done on its last step, but the flag clears only on the next updateCamera.
    EXPECT_TRUE(c.cutScenePlaying) << "until the frame after its last step";
    c.updateCamera();
    EXPECT_FALSE(c.cutScenePlaying);
    Vector3D eye = c.camera.getEye();
    Vector3D heroPosition = c.hero.getPosition();
    // On the frame that ends the scene, the eye already orbits 10 units from the hero.
    EXPECT_NEAR(eye.subtract(&heroPosition).getLength(), 10.0f, 1e-3f) << "the orbit, from this frame";
}

// Scenes keep their place: a skipped one goes on where it was left at the
// next entry, a finished one is over at once.
TEST_F(ControllerTest, ACutSceneNeverRewinds) {
    Controller& c = *controller;
    c.inMainMenu = false;
    // Entering island 12 starts cut scene 3; ten steps are played, then Escape skips the rest.
    tap(SDLK_F3);
    ASSERT_TRUE(c.cutScenePlaying);
    ASSERT_EQ(c.currentCutScene, 3);
    for (int i = 0; i < 10; i++) c.updateCamera();
    tap(SDLK_ESCAPE);
    EXPECT_FALSE(c.cutScenePlaying);
    EXPECT_TRUE(inThirdPerson());

    tap(SDLK_0);
    // Tapping 0 and then F3 enters island 12 again; the scene goes on from where it was left.
    tap(SDLK_F3);
    ASSERT_TRUE(c.cutScenePlaying);
    c.updateCamera();
    Camera alone;
    CutScene fresh(&alone, 4);
    // A separate scene, built with 4 on its own camera and stepped 11 times, gives the eye
    // expected after 10 earlier steps plus this one.
    for (int i = 0; i < 11; i++) fresh.update();
    EXPECT_TRUE(vectorNear(c.camera.getEye(), alone.getEye())) << "the eleventh step, not the first";

    while (c.cutScenePlaying) c.updateCamera();
    tap(SDLK_0);
    tap(SDLK_F3);
    EXPECT_TRUE(c.cutScenePlaying) << "every entry asks for the scene";
    c.updateCamera();
    // A finished scene is asked for again but ends on its first update.
    EXPECT_FALSE(c.cutScenePlaying) << "but it is over";
    EXPECT_TRUE(inThirdPerson());
}

TEST_F(ControllerTest, FreeViewMouseMotionIsScaledDown) {
    Controller& c = *controller;
    c.inMainMenu = false;
    // 100 units of mouse motion turn the free-view direction by 0.1 radian.
    c.mouseDeltaX = 100;
    Vector3D startEye = c.camera.getEye(), startCenter = c.camera.getCenter();
    Vector3D before = startEye.getDirectionTo(&startCenter);
    c.updateCamera();
    Vector3D center = c.camera.getCenter();
    Vector3D eye = c.camera.getEye();
    Vector3D after = eye.getDirectionTo(&center);
    EXPECT_NEAR(before.getAngleBetween(&after), 0.1f, 1e-4f);
}

TEST_F(ControllerTest, FreeViewAfterAFallLooksStraightDownWithAUsableUp) {
    struct Case {
        Vector3D up, center, expectedUp;
    };
    const Case cases[] = {
        {Vector3D(0.3f, 0.8f, -0.5f), Vector3D(0, 10, -1), Vector3D(0.3f, 0, -0.5f)},
        {Vector3D(0, 1, 0), Vector3D(3, 12, 4), Vector3D(3, 0, 4)},   // upright: the flat view instead
        {Vector3D(0, 1, 0), Vector3D(0, 0, 0), Vector3D(0, 0, -1)},   // looking straight down already
    };
    for (const Case& k : cases) {
        Controller& c = *controller;
        c.camera.setCameraMode(CAMERA_FIRST_PERSON);
        // The eye is 10 above the origin; after the switch the centre is one unit straight below
        // it.
        c.camera.setEye(Vector3D(0, 10, 0));
        c.camera.setCenter(k.center);
        c.camera.setUp(k.up);
        c.setFreeViewMode();
        EXPECT_FALSE(c.camera.isCameraLockedToHero());
        EXPECT_TRUE(vectorNear(c.camera.getCenter(), Vector3D(0, 9, 0)));
        EXPECT_TRUE(vectorNear(c.camera.getUp(), k.expectedUp));
    }
}

TEST_F(ControllerTest, QueriesAskTheHeroFirstThenTheCurrentIsland) {
    Controller& c = *controller;
    Vector3D nearHero = c.hero.getPosition();
    nearHero.x += 2.0f;
    // A sphere 2 units from the hero's centre is reported as touching the hero.
    EXPECT_EQ(c.doesSphereCollideWithObject(&nearHero, 0.5f), &c.hero);
    Vector3D heroPosition = c.hero.getPosition();
    // The hero is skipped when the sphere is centred exactly on it.
    EXPECT_EQ(c.doesSphereCollideWithObject(&heroPosition, 0.5f), nullptr) << "the hero never finds itself";

    // Flat ground at height 1.
    Vector3D onGround(0, 1.2f, 0), above(0, 3.0f, 0), offMap(500, 0, 500);
    EXPECT_EQ(c.getCurrentHeightMap(), c.islands[0]->getHeightMap());
    EXPECT_EQ(c.getCollidingHeightMap(&onGround, 0.5f), c.getCurrentHeightMap());
    EXPECT_EQ(c.getCollidingHeightMap(&above, 0.5f), nullptr);
    EXPECT_EQ(c.getCollidingHeightMap(&offMap, 0.5f), nullptr);
    Vector3D down(0, -4, 0), end(0.3f, -1, 0.6f);
    // A segment below the flat ground finds a polygon; the next check expects none for the segment
    // up to (0, 3, 0).
    EXPECT_NE(c.getCollidingHeightMapPolygon(&down, &end), nullptr);
    EXPECT_EQ(c.getCollidingHeightMapPolygon(&down, &above), nullptr);

    Portal dummy;
    // Both outputs start pointing at a dummy, so the test can see that the call writes nullptr
    // into them.
    Portal* hit = &dummy;
    Portal* other = &dummy;
    c.getCollidingPortal(&heroPosition, 1.65f, hit, other);
    EXPECT_EQ(hit, nullptr);
    EXPECT_EQ(other, nullptr);
    // 99999 is the distance returned when there is no local portal to measure to.
    EXPECT_EQ(c.getDistanceToLocalPortal(&heroPosition), 99999.0f);
    // The combined query falls through from the hero to the island's height map for a sphere just
    // above the ground.
    EXPECT_EQ(c.getCollidingObject(&onGround, 0.5f), c.getCurrentHeightMap());
}

}  // namespace

// A drunk vial is gone from the game: whether bought (a new item) or picked
// up from the ground, drinking it frees it and takes it off the world's
// list, so that a long game does not pile up used-up vials.
TEST_F(ControllerTest, ADrunkVialIsFreedAndLeavesNoTraceInTheWorld) {
    Controller& c = *controller;
    c.inMainMenu = false;
    c.gameStarted = true;
    ItemCollection& carried = c.inventoryScreen.itemCollection;
    Shop* shop = c.islands[0]->getShop();
    ASSERT_NE(shop, nullptr);
    ASSERT_EQ(shop->itemCollection.getCurrentObject()->itemType, ITEM_VIAL);
    Vector3D spot = c.hero.getPosition();

    const char* ways[] = {"bought", "picked up"};
    for (const char* way : ways) {
        SCOPED_TRACE(way);
        const size_t carriedBefore = carried.holdableItems.size();
        const size_t worldBefore = c.allHoldableItems.size();
        // Compares pointers, which works because way is taken from the same ways array.
        if (way == ways[0]) {
            c.hero.setGold(100);
            // 100 gold is enough here to buy the shop's current item, the vial.
            shop->buy(&c.hero, &c.inventoryScreen, &c.texturesMeshes, c.allHoldableItems);
        } else {
            TexturesMeshes* t = &c.texturesMeshes;
            c.islands[0]->createVialHoldableItem(t, c.allHoldableItems, spot);
            c.islands[0]->pickUpItems(&c, &spot);
        }
        ASSERT_EQ(carried.holdableItems.size(), carriedBefore + 1);
        HoldableItem* vial = carried.holdableItems.back();
        ASSERT_EQ(vial->itemType, ITEM_VIAL);

        tap(SDLK_i);
        ASSERT_TRUE(c.inventoryOpen);
        // The vial just added is the last carried item, so it is selected before Return uses it.
        carried.setCurrentObject((int)carried.holdableItems.size() - 1);
        tap(SDLK_RETURN);
        tap(SDLK_i);
        EXPECT_EQ(carried.holdableItems.size(), carriedBefore);
        // The drunk vial must be gone from the world's list, not only from the inventory.
        EXPECT_EQ(std::count(c.allHoldableItems.begin(), c.allHoldableItems.end(), vial), 0);
        EXPECT_EQ(c.allHoldableItems.size(), worldBefore);
    }
    // Buying hands out a new vial each time, so the shop's own stock item is never used up.
    EXPECT_EQ(shop->itemCollection.getCurrentObject()->itemType, ITEM_VIAL) << "the shop's own vial stays";
}

// Coins picked up go into the gold and out of the game: the world's list
// stays as long as it was before they fell, however many are collected.
TEST_F(ControllerTest, CollectedCoinsAreFreedAndLeaveNoTraceInTheWorld) {
    Controller& c = *controller;
    Island* home = c.islands[0];
    TexturesMeshes* t = &c.texturesMeshes;
    Vector3D spot = c.hero.getPosition();
    const size_t worldBefore = c.allHoldableItems.size();
    const size_t groundBefore = home->islandHoldableItems.size();
    const size_t carriedBefore = c.inventoryScreen.itemCollection.holdableItems.size();
    const int gold = c.hero.getGold();
    for (int round = 0; round < 3; round++) {
        // Two coins, 5 and 7, are created per round; after round r the hero has gained 12 times (r
        // + 1), for example 36 after the third round.
        home->createMoneyHoldableItem(t, c.allHoldableItems, spot, 5);
        home->createMoneyHoldableItem(t, c.allHoldableItems, spot, 7);
        ASSERT_EQ(c.allHoldableItems.size(), worldBefore + 2);
        home->pickUpItems(&c, &spot);
        EXPECT_EQ(c.hero.getGold(), gold + 12 * (round + 1));
        // Picked-up coins leave the world's list, so it returns to its earlier length each round.
        EXPECT_EQ(c.allHoldableItems.size(), worldBefore) << "round " << round;
        EXPECT_EQ(home->islandHoldableItems.size(), groundBefore);
    }
    // Coins only add gold; none of them ever enters the inventory.
    EXPECT_EQ(c.inventoryScreen.itemCollection.holdableItems.size(), carriedBefore);
}
