// A long run of the whole game in one window, played at random: walking,
// turning, jumping, portals at the ground and into the sky, fights with the
// nearest spirits, island switches (cut scenes skipped or left to run),
// the inventory and the shops opened, used and closed, pausing with clicks,
// free view, the display toggles. Input goes through the controller's own
// event handler, and every frame is updated and drawn as the game does it,
// only without the pacing sleep. First it tours all thirteen islands once
// and draws every tree once, so that what is loaded or baked at first sight
// is in place; the minutes count from there.
//
// Once a minute it prints the frames run, the missile, particle and spirit
// counts (now and most during the minute), the items (on the ground of all
// islands, in the inventory with its account, in the world list), the
// least heap in use with where it was read, the resident memory and the
// game's pictures loaded since the line before and still held. After
// every frame it accounts for every holdable item (see ItemAccount): held in
// one place, owned once, moved and freed only the ways the game moves and
// frees them, and each new one with its cause.
//
//     bench_SoakBench DATA_DIR [MINUTES [SEED]]     (default 10 minutes)
//
// Run it under a display, e.g. scripts/headless-run.sh. Exit status 1, with
// a FAIL line, when a list outgrows its bound, the item account does not
// balance (a line naming each item) or the heap in use still grows in the
// later half of the run (see HeapGrowth).

#include <SDL.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <malloc.h>
#include <random>
#include <string>
#include <vector>

#include "Controller/Controller.h"
#include "support/HeapInUse.h"
#include "Inventory/Shop.h"
#include "Island/Island.h"
#include "Nature/Nature.h"
#include "Object/HeightMap/HeightMap.h"
#include "Object/Character/ForestSpirit/EnemyForestSpirit/EnemyForestSpirit.h"
#include "Object/HoldableItem/HoldableItem.h"
#include "Object/ProceduralTree/ProceduralTree.h"
#include "Object/StaticObject/StaticObject.h"
#include "Object/StaticObject/ShopStaticObject/ShopStaticObject.h"
#include "OpenGL/OpenGL.h"
#include "QuestPoint/QuestPoint.h"
#include "ResidentMemory.h"
#include "support/GLWindow.h"
#include "support/HeapGrowth.h"
#include "support/ItemAccount.h"
#include "support/KeyTap.h"
#include "support/LastActions.h"
#include "support/PastTheOpening.h"

namespace {

// Misses fall for hundreds of frames before they leave the board, so a few
// hundred missiles can be in flight at once. Island 9's volcanoes alone keep
// about 4,700 particles alive and every kill adds 200. A list that never
// retires passes these within minutes.
const size_t MISSILE_BOUND = 1000;
const size_t PARTICLE_BOUND = 10000;
const size_t SPIRIT_BOUND = 200;
// Dropped items wait on the ground until picked up; the player here picks
// them up now and then and drinks the vials.
const size_t DROPPED_ITEM_BOUND = 300;
// The inventory has no bound: the player buys a vial whenever it has the
// gold. The item account checks it instead.
const int FAULTS_PRINTED = 20;

// The heap is read every few frames for the least of each minute.
const int HEAP_READ_FRAMES = 4;

const int TOUR_TURN_FRAMES = 40;
const double TOUR_SECONDS_PER_ISLAND = 3.5;
const int TOUR_TURN = 160;  // a thousandth of a radian a frame
const SDLKey ISLAND_KEYS[ISLAND_COUNT] = {SDLK_0, SDLK_1, SDLK_2, SDLK_3, SDLK_4,  SDLK_5, SDLK_6,
                                          SDLK_7, SDLK_8, SDLK_9, SDLK_F1, SDLK_F2, SDLK_F3};

// What the world's items hold of the heap in use: each item and its look.
// The inventory has no bound, so this part grows with play by design.
size_t itemsHeap(Controller* c) {
    size_t bytes = 0;
    for (HoldableItem* item : c->allHoldableItems) {
        bytes += malloc_usable_size(item);
        if (StaticObject* look = item->getStaticObject()) bytes += malloc_usable_size(look);
    }
    return bytes;
}

void addScreenPictures(std::vector<Texture*>& all, ItemCollection& carousel) {
    all.insert(all.end(), {&carousel.background, &carousel.leftArrow, &carousel.rightArrow, &carousel.inventoryBack,
                           &carousel.coinIcon, &carousel.goldIcon1, &carousel.goldIcon10, &carousel.goldIcon20});
}

// The pictures the heads-up display and the menu keep once shown. The
// game-over picture stays too, but the soak gives it back at each restart,
// as a new game would start without it: it is not loaded ahead.
std::vector<Texture*> keptPictures(Controller* c) {
    std::vector<Texture*> all = c->headsUpDisplay.keptPictures();
    std::vector<Texture*> menu = c->mainMenu.keptPictures();
    all.insert(all.end(), menu.begin(), menu.end());
    return all;
}

// Every picture of the overlays, the menu, the stories and the screens.
std::vector<Texture*> gamePictures(Controller* c) {
    std::vector<Texture*> all = c->headsUpDisplay.pictures();
    std::vector<Texture*> menu = c->mainMenu.pictures();
    all.insert(all.end(), menu.begin(), menu.end());
    if (c->questPicture) all.push_back(c->questPicture.get());
    for (Island* island : c->islands) {
        for (QuestPoint* point : *island->getQuestPoints()) all.push_back(point->getStoryPicture().get());
    }
    addScreenPictures(all, c->inventoryScreen.itemCollection);
    for (int type = ITEM_VIAL; type <= ITEM_PRINCESS; type++) {
        if (Texture* description = c->inventoryScreen.descriptionOf(type)) all.push_back(description);
    }
    for (Island* island : c->islands) {
        Shop* shop = island->getShop();
        if (shop == nullptr) continue;
        addScreenPictures(all, shop->itemCollection);
        for (int type = ITEM_VIAL; type <= ITEM_PRINCESS; type++) {
            if (Texture* description = shop->descriptionOf(type)) all.push_back(description);
        }
    }
    return all;
}

// How many of the game's pictures of each file are loaded.
std::map<std::string, int> picturesHeld(Controller* c) {
    std::map<std::string, int> held;
    for (Texture* picture : gamePictures(c)) {
        if (picture->textureLoaded) held[picture->file]++;
    }
    return held;
}

// The files of which more pictures are loaded now than before, or "none".
std::string newlyHeld(const std::map<std::string, int>& before, const std::map<std::string, int>& now) {
    std::string names;
    for (const auto& [file, count] : now) {
        auto was = before.find(file);
        int more = count - (was == before.end() ? 0 : was->second);
        if (more <= 0) continue;
        names += (names.empty() ? "" : ", ") + file + (more > 1 ? " (" + std::to_string(more) + ")" : "");
    }
    return names.empty() ? "none" : names;
}

int countHeld(const std::map<std::string, int>& held) {
    int n = 0;
    for (const auto& entry : held) n += entry.second;
    return n;
}

// The random player: it queues input, one frame at a time, into the
// controller as the game's event loop would deliver it.
class Player {
public:
    Player(Controller* c, unsigned seed) : c(c), random(seed), account(*c) {}

    int roll(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); }

    void key(SDLKey symbol, bool down) {
        char action[LastActions::ACTION_LENGTH];
        std::snprintf(action, sizeof action, "key %s %s", SDL_GetKeyName(symbol), down ? "down" : "up");
        LastActions::note(action);
        SDL_Event event = keyEvent(down ? SDL_KEYDOWN : SDL_KEYUP, symbol);
        c->eventMessage(event);
        if (symbol == SDLK_PAGEDOWN && down) account.goldWasSet();
    }
    void click(Uint8 button) {
        LastActions::note(button == SDL_BUTTON_LEFT    ? "click left"
                          : button == SDL_BUTTON_RIGHT ? "click right"
                                                       : "click middle");
        SDL_Event event = {};
        event.type = SDL_MOUSEBUTTONDOWN;
        event.button.button = button;
        event.button.x = 400;
        event.button.y = 300;
        c->eventMessage(event);
        event.type = SDL_MOUSEBUTTONUP;
        c->eventMessage(event);
    }

    // One frame as the game runs it, without the pacing sleep. Window
    // events are read and dropped, but for a quit: the input is the
    // player's alone.
    void frame() {
        LastActions::setFrame(frames + 1);
        LastActions::setPlace(c->currentIsland, screenOpen());
        if (!c->paused) c->updateWorld();
        if (!c->inMainMenu) c->updateCamera();
        c->renderWorld();
        c->clearMouse();
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            if (event.type == SDL_QUIT) quit = true;  // SIGTERM, e.g. the runner's time limit
        }
        frames++;
        if (frames % HEAP_READ_FRAMES == 0) {
            const double heap = (double)heapInUse() - (double)itemsHeap(c);
            if (heap < leastHeap) {
                // Where the least was read, to tell what held a high minute.
                leastHeap = heap;
                leastIsland = c->currentIsland;
                leastCells = c->islands[c->currentIsland]->getHeightMap()->cellsMade();
                leastParticles = c->particles.size();
            }
        }
        minuteIslandFrames[c->currentIsland]++;
        if (c->inShop || c->inventoryOpen) minuteScreenFrames++;
        // Before a restart renews an island's spirits: a spirit destroyed
        // this frame must still be missing from its island.
        checkItems();
        recover();
        visited[c->currentIsland] = true;
        mostMissiles = std::max(mostMissiles, c->missiles.size());
        mostParticles = std::max(mostParticles, c->particles.size());
        mostSpirits = std::max(mostSpirits, spiritCount());
    }
    const char* screenOpen() {
        if (c->inShop) return "shop";
        if (c->inventoryOpen) return "inventory";
        if (c->questMessage) return "story picture";
        if (c->isGameOver) return "game-over picture";
        if (c->inMainMenu) return "menu";
        if (c->cutScenePlaying) return "cut scene";
        if (c->paused) return "pause picture";
        return "no screen";
    }
    void checkItems() {
        for (const std::string& fault : account.check()) {
            if (itemFaults++ < FAULTS_PRINTED) std::printf("FAIL: frame %ld: %s\n", frames, fault.c_str());
        }
    }
    size_t spiritCount() {
        size_t n = 0;
        for (Island* island : c->islands) n += island->getAllEnemiesAndAllies()->size();
        return n;
    }
    void run(int n) {
        for (int i = 0; i < n; i++) frame();
    }
    // A key held for n frames: down before the first, up after the last.
    void hold(SDLKey symbol, int n) {
        key(symbol, true);
        run(n);
        key(symbol, false);
    }
    void tap(SDLKey symbol) { hold(symbol, 1); }

    void switchIsland(int island) {
        tap(ISLAND_KEYS[island]);
        if (c->cutScenePlaying) {
            // Sometimes watch a while, mostly skip at once.
            run(roll(0, 3) == 0 ? roll(20, 120) : 1);
            if (c->cutScenePlaying) tap(SDLK_ESCAPE);
        }
    }

    // Game over (a fall, lava, health) ends the game for a player; here the
    // next game starts on a random island, as the same process.
    void recover() {
        if (c->questMessage) {
            key(SDLK_RETURN, true);
            key(SDLK_RETURN, false);
        }
        if (c->inMainMenu) c->inMainMenu = false;
        if (!c->isGameOver) return;
        gameOvers++;
        c->isGameOver = false;
        // The game ends on its game-over picture; the next one starts
        // without it, as a new process would.
        c->mainMenu.gameOverTexture.release();
        c->camera.setCameraMode(CAMERA_THIRD_PERSON);
        if (c->hero.getHealth() <= 0.0f) c->hero.addHealth(100.0f - c->hero.getHealth());
        int island = roll(0, ISLAND_COUNT - 1);
        c->setCurrentIsland(island);
        c->cutScenePlaying = false;
    }

    void walk() {
        static const SDLKey moves[] = {SDLK_w, SDLK_w, SDLK_w, SDLK_s, SDLK_a, SDLK_d};
        SDLKey move = moves[roll(0, 5)];
        int n = roll(10, 80);
        int turn = roll(-60, 60);
        key(move, true);
        for (int i = 0; i < n; i++) {
            c->mouseDeltaX = turn;
            if (i % 17 == 5) tap(SDLK_SPACE);
            frame();
        }
        key(move, false);
    }

    // Look up or down with the mouse, then shoot one or a few portals.
    void shootPortals() {
        int pitch = roll(-40, 60);
        for (int i = 0; i < 5; i++) {
            c->mouseDeltaY = pitch / 5;
            frame();
        }
        int shots = roll(1, 4);
        for (int i = 0; i < shots; i++) {
            click(roll(0, 1) ? SDL_BUTTON_LEFT : SDL_BUTTON_RIGHT);
            run(roll(4, 30));
        }
    }

    // Up to a spirit of the island, face it and throw at it.
    void fight() {
        std::vector<EnemyForestSpirit*>* spirits = c->islands[c->currentIsland]->getAllEnemiesAndAllies();
        if (spirits->empty()) {
            shootPortals();
            return;
        }
        EnemyForestSpirit* spirit = spirits->at(roll(0, (int)spirits->size() - 1));
        Vector3D at = spirit->getPosition();
        float angle = (float)roll(0, 359) * 3.14159265f / 180.0f;
        float reach = (float)roll(6, 20);
        c->hero.setPosition(Vector3D(at.x + reach * std::cos(angle), at.y + 4.0f, at.z + reach * std::sin(angle)));
        c->hero.setVelocity(Vector3D());
        int throws = roll(1, 6);
        for (int i = 0; i < throws; i++) {
            // It may have moved, or died under an earlier throw.
            if (std::find(spirits->begin(), spirits->end(), spirit) == spirits->end()) break;
            Vector3D target = spirit->getPosition();
            Vector3D hero = c->hero.getPosition();
            c->hero.setCenter(Vector3D(target.x, hero.y + (target.y - hero.y) * 0.5f, target.z));
            click(SDL_BUTTON_LEFT);
            run(roll(8, 25));
        }
        // Whatever fell is picked up now and then.
        if (roll(0, 1)) {
            c->hero.setPosition(Vector3D(at.x, at.y + 2.0f, at.z));
            run(3);
            click(SDL_BUTTON_MIDDLE);
            frame();
        }
    }

    void inventory() {
        tap(SDLK_i);
        if (!c->inventoryOpen) return;
        int steps = roll(0, 6);
        for (int i = 0; i < steps; i++) {
            tap(roll(0, 1) ? SDLK_a : SDLK_RIGHT);
            run(roll(0, 10));
            if (roll(0, 2) == 0) tap(SDLK_RETURN);
        }
        run(roll(1, 20));
        tap(roll(0, 1) ? SDLK_i : SDLK_ESCAPE);
    }

    // Free view to above the island's shop, back to the hero there, then
    // in and buy.
    void shop() {
        int withShop[] = {0, 5, 11};
        int island = withShop[roll(0, 2)];
        if (c->currentIsland != island) switchIsland(island);
        ShopStaticObject* building = c->islands[island]->shopBuilding;
        if (building == nullptr || c->cutScenePlaying) return;
        Vector3D at = building->getPosition();
        tap(SDLK_PAGEUP);
        c->camera.setEye(Vector3D(at.x + 6.0f, at.y + 4.0f, at.z + 6.0f));
        c->camera.setCenter(Vector3D(at.x, at.y + 3.0f, at.z));
        frame();
        tap(SDLK_PAGEUP);
        run(20);
        tap(SDLK_RETURN);
        if (!c->inShop) return;
        if (roll(0, 1)) tap(SDLK_PAGEDOWN);
        int steps = roll(1, 6);
        for (int i = 0; i < steps; i++) {
            tap(roll(0, 1) ? SDLK_d : SDLK_LEFT);
            run(roll(0, 8));
            if (roll(0, 1)) tap(SDLK_RETURN);
        }
        tap(SDLK_ESCAPE);
    }

    void pauseAndClick() {
        tap(SDLK_p);
        int clicks = roll(1, 8);
        for (int i = 0; i < clicks; i++) {
            click(roll(0, 1) ? SDL_BUTTON_LEFT : SDL_BUTTON_RIGHT);
            frame();
        }
        tap(SDLK_p);
    }

    void freeView() {
        tap(SDLK_PAGEUP);
        static const SDLKey moves[] = {SDLK_w, SDLK_s, SDLK_a, SDLK_d, SDLK_LEFT, SDLK_RIGHT, SDLK_UP, SDLK_DOWN};
        int steps = roll(1, 4);
        for (int i = 0; i < steps; i++) hold(moves[roll(0, 7)], roll(1, 15));
        // Back to the hero, or the hero to the camera.
        tap(SDLK_PAGEUP);
        run(roll(5, 40));
    }

    void toggle() {
        static const SDLKey toggles[] = {SDLK_TAB, SDLK_b, SDLK_c, SDLK_m, SDLK_END};
        tap(toggles[roll(0, 4)]);
        run(roll(1, 30));
    }

    void randomAction() {
        int what = roll(0, 99);
        static const struct {
            int below;
            const char* name;
        } ACTIONS[] = {{28, "walk"},       {42, "portals"},          {60, "fight"},      {73, "island switch"},
                       {79, "inventory"}, {83, "shop"},             {87, "pause"},      {91, "free view"},
                       {96, "toggle"},    {100, "Return to pick up"}};
        for (const auto& action : ACTIONS) {
            if (what < action.below) {
                LastActions::note(action.name);
                break;
            }
        }
        if (what < 28) walk();
        else if (what < 42) shootPortals();
        else if (what < 60) fight();
        else if (what < 73) switchIsland(roll(0, ISLAND_COUNT - 1));
        else if (what < 79) inventory();
        else if (what < 83) shop();
        else if (what < 87) pauseAndClick();
        else if (what < 91) freeView();
        else if (what < 96) toggle();
        else tap(SDLK_RETURN);  // pick up whatever is near
        // Return near a shop, to pick up or to answer a quest, walks in, and
        // most actions do nothing there: a player who did not mean to goes
        // out again, or stays in for minutes.
        if (c->inShop) {
            run(roll(1, 20));
            tap(SDLK_ESCAPE);
        }
    }

    Controller* c;
    std::mt19937 random;
    long frames = 0;
    int gameOvers = 0;
    bool quit = false;
    bool visited[ISLAND_COUNT] = {};
    size_t mostMissiles = 0, mostParticles = 0, mostSpirits = 0;
    ItemAccount account;
    int itemFaults = 0;
    double leastHeap = HUGE_VAL;  // in this minute, less the items (bytes)
    int leastIsland = 0;
    size_t leastCells = 0, leastParticles = 0;
    long minuteIslandFrames[ISLAND_COUNT] = {};  // the frames of this minute on each island
    long minuteScreenFrames = 0;                 // and in a shop or the inventory
};

size_t itemsOnTheGround(Controller* c) {
    size_t n = 0;
    for (Island* island : c->islands) n += island->islandHoldableItems.size();
    return n;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || chdir(argv[1]) != 0) {
        std::fprintf(stderr, "usage: bench_SoakBench DATA_DIR [MINUTES [SEED]]\n");
        return 2;
    }
    const int minutes = argc > 2 ? std::atoi(argv[2]) : 10;
    const unsigned seed = argc > 3 ? (unsigned)std::strtoul(argv[3], nullptr, 10) : 21u;
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    // A run that dies says where it was: a damaged heap is found where it is
    // next walked, not where it was written.
    LastActions::install();
    Controller* c = new Controller();
    GLWindow window(SDL_INIT_AUDIO | SDL_INIT_VIDEO);
    if (!window.isOpen()) {
        std::fprintf(stderr, "%s\n", window.getError().c_str());
        return 2;
    }
    c->init();
    goPastTheOpening(c);

    Player player(c, seed);
    std::srand(seed);
    typedef std::chrono::steady_clock Clock;
    Clock::time_point start = Clock::now();
    auto elapsed = [&] { return std::chrono::duration<double>(Clock::now() - start).count(); };

    // The tour: every island once, looking all round from where it puts the
    // hero, then the inventory and a shop once.
    // A slow renderer cuts each island's look short: the tour keeps within
    // the first minute.
    LastActions::note("tour");
    for (int island = 0; island < ISLAND_COUNT; island++) {
        const double until = elapsed() + TOUR_SECONDS_PER_ISLAND;
        player.switchIsland(island);
        player.run(5);
        for (int i = 0; i < TOUR_TURN_FRAMES && elapsed() < until; i++) {
            c->mouseDeltaX = TOUR_TURN;
            player.frame();
        }
    }
    player.inventory();
    player.shop();
    // A tree makes its vertex arrays at its first draw, and random play
    // brings the island's trees into sight one by one for a long time (some
    // 240 MB in all): draw each once now, so that growth after the tour
    // means a leak, not a tree seen for the first time.
    for (Island* island : c->islands) {
        for (ProceduralTree* tree : *island->nature->getProceduralTrees()) tree->draw();
    }
    // What the game keeps once shown, some of it shown first at random
    // (the world map) or never here (the menu, which the soak skips): load
    // it now, so that a late first showing does not read as growth.
    for (Texture* picture : keptPictures(c)) picture->bindGLTexture();
    // The minutes count random play alone: on a slow machine the tour and
    // the trees could otherwise fill the whole of a short run.
    std::map<std::string, int> held = picturesHeld(c);
    std::printf("tour: %ld frames, resident %ld kB, pictures held %d\n", player.frames, residency().resident,
                countHeld(held));
    start = Clock::now();
    player.leastHeap = HUGE_VAL;

    std::vector<HeapGrowth::Minute> heapMinutes;
    bool bounded = true;
    const size_t groundItemsAtStart = itemsOnTheGround(c);
    for (int minute = 1; minute <= minutes; ++minute) {
        LastActions::setMinute(minute);
        while (elapsed() < minute * 60.0 && !player.quit) {
            player.randomAction();
        }
        Residency memory = residency();
        std::map<std::string, int> heldNow = picturesHeld(c);
        heapMinutes.push_back({elapsed() / 60.0, player.frames, player.leastHeap});
        int islandsVisited = 0;
        for (bool v : player.visited) islandsVisited += v;
        std::printf("minute %d: %ld frames, islands %d, missiles %zu (most %zu), particles %zu (most %zu), "
                    "spirits %zu (most %zu), items on the ground %zu, in the inventory %zu (%s), in the world %zu, "
                    "game overs %d, heap %zu kB (least %.0f kB less the items' %zu kB, on island %d with %zu terrain "
                    "cells made and %zu particles; most frames on island %d, %ld in a shop or the inventory), resident %ld kB "
                    "(peak %ld kB), pictures loaded since the last line and held %s\n",
                    minute, player.frames, islandsVisited, c->missiles.size(), player.mostMissiles,
                    c->particles.size(), player.mostParticles, player.spiritCount(), player.mostSpirits,
                    itemsOnTheGround(c),
                    c->inventoryScreen.itemCollection.holdableItems.size(), player.account.tallyText().c_str(),
                    c->allHoldableItems.size(),
                    player.gameOvers, heapInUse() / 1024, player.leastHeap / 1024, itemsHeap(c) / 1024,
                    player.leastIsland, player.leastCells, player.leastParticles,
                    (int)(std::max_element(player.minuteIslandFrames, player.minuteIslandFrames + ISLAND_COUNT) -
                          player.minuteIslandFrames),
                    player.minuteScreenFrames,
                    memory.resident, memory.peak, newlyHeld(held, heldNow).c_str());
        held = heldNow;
        if (player.mostMissiles > MISSILE_BOUND || player.mostParticles > PARTICLE_BOUND ||
            player.mostSpirits > SPIRIT_BOUND || itemsOnTheGround(c) > groundItemsAtStart + DROPPED_ITEM_BOUND) {
            bounded = false;
        }
        player.mostMissiles = player.mostParticles = player.mostSpirits = 0;
        player.leastHeap = HUGE_VAL;
        std::fill(player.minuteIslandFrames, player.minuteIslandFrames + ISLAND_COUNT, 0L);
        player.minuteScreenFrames = 0;
        if (player.quit) {
            std::printf("stopped by a quit event in minute %d\n", minute);
            break;
        }
    }
    const double slope = HeapGrowth::bytesPerFrame(heapMinutes), from = HeapGrowth::from(heapMinutes);
    const bool growing = HeapGrowth::fails(heapMinutes);
    if (std::isnan(slope)) {
        std::printf("least heap in use a minute, less the items: no figure, fewer than three minutes from minute "
                    "%.0f (not judged: a run under 20 minutes)\n",
                    from);
    } else {
        std::printf("least heap in use a minute, less the items, from minute %.0f, its last third's least against "
                    "its first's: %+.0f bytes a frame%s\n",
                    from, slope, HeapGrowth::judged(heapMinutes) ? "" : " (not judged: a run under 20 minutes)");
    }
    std::printf("peak resident memory: %ld kB\n", peakKilobytes());
    if (!bounded) std::printf("FAIL: a list outgrew its bound\n");
    const bool memoryRead = peakKilobytes() > 0;
    if (!memoryRead) std::printf("FAIL: no resident memory figure could be read\n");
    player.checkItems();
    const ItemAccount::Tally& tally = player.account.getTally();
    std::printf("items: %zu bought, %zu picked up, %zu used, %zu coins into gold, %zu dropped; account %s\n",
                tally.bought, tally.pickedUp, tally.used, tally.coinsToGold, tally.dropped,
                player.itemFaults == 0 ? "balanced" : "unbalanced");
    if (player.itemFaults > 0) std::printf("FAIL: %d faults in the item account\n", player.itemFaults);
    if (growing) {
        std::printf("FAIL: the heap in use grows by %.0f bytes a frame from minute %.0f (allowed under %.0f)\n", slope,
                    from, HeapGrowth::ALLOWED_BYTES_PER_FRAME);
    }
    // As the game ends: the window goes first, then the world.
    window.close();
    delete c;
    return bounded && memoryRead && !growing && player.itemFaults == 0 ? 0 : 1;
}
