/*
 * Runs the game's hero one frame at a time inside a Controller built on a generated game folder,
 * and pins jumping, falling, health, collision push-backs, bumps, mouse turning, missile flight
 * and island switching to fixed numbers. Each fixture builds a fresh Controller in SetUp, leaves
 * the main menu and sets a third-person camera; frame() then feeds the fixture's key array and
 * mouse motion to updateHero. Fields exists only to form member pointers to the hero's protected
 * state, which place() and the tests write directly to set up a pose. HeroCollisionTest swaps the
 * flat terrain for wallAndRidge.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <memory>
#include <string>

#include "Controller/Controller.h"
#include "Island/Island.h"
#include "Object/Character/ForestSpirit/EnemyForestSpirit/EnemyForestSpirit.h"
#include "Object/HeightMap/HeightMap.h"
#include "Object/Missile/FireBallMissile/FireBallMissile.h"
#include "Object/Missile/PortalMissile/PortalMissile.h"
#include "support/GameFolder.h"
#include "support/VectorExpect.h"

namespace {

// The hero's frame state, reached through member pointers: the
// controller's hero is a plain Hero.
class Fields : public Hero {
public:
    // Naming a protected member through the derived class is allowed, and the pointer's type
    // belongs to the declaring base, so it can be applied to the controller's plain Hero object.
    static HeightMap* ForestSpirit::*ground() { return &Fields::heightMap; }
    static float ForestSpirit::*lastGround() { return &Fields::lastGroundY; }
    static int Hero::*bumpCount() { return &Fields::bumpFrames; }
    static float Hero::*healthValue() { return &Fields::health; }
};

// Stands or floats the hero at `at`, looking along `look`.
void place(Hero& hero, Vector3D at, Vector3D look, HeightMap* ground, Vector3D speed = Vector3D()) {
    // The center is a point one look vector ahead of the position, which is how the view direction
    // is set; the up vector is reset to world y so a pose left by an earlier case does not carry
    // over.
    hero.setPosition(at);
    hero.setCenter(at.add(&look));
    hero.setUp(Vector3D(0, 1, 0));
    // A null height map is what the tests read as airborne; a non-null one stands the hero on that
    // terrain without a landing frame.
    hero.*Fields::ground() = ground;
    hero.setVelocity(speed);
}

// Home island level 1, with a rock wall of level 40 from world x = 30 on,
// and a ridge of level 3 one sample wide at x = 10 for z from 20 to 40.
uint8_t wallAndRidge(int island, int i, int j) {
    // Sample indices sit 100 above world units (i 130 is x 30, i 110 is x 10, j 120 to 140 is z 20
    // to 40), and a level is the sample over 5, so 200 is level 40, 15 is level 3 and 5 is level
    // 1. Islands other than the home one stay flat.
    if (island != 0) return 5;
    if (i >= 130) return 200;
    if (i == 110 && j >= 120 && j <= 140) return 15;
    return 5;
}

class HeroFrameTest : public ::testing::Test {
protected:
    // Flat terrain by default; the collision fixture passes wallAndRidge so the terrain built for
    // it holds the wall and ridge.
    explicit HeroFrameTest(GameFolder::Terrain terrain = GameFolder::flat) : folder(terrain) {}

    void SetUp() override {
        // The controller's construction output is captured and dropped so it does not clutter the
        // test log; the pointer is not deleted here.
        testing::internal::CaptureStdout();
        c = keepForTheProcess(new Controller());
        testing::internal::GetCapturedStdout();
        // Out of the main menu and with a third-person camera, so the falling test can watch the
        // camera lose its lock on the hero.
        c->inMainMenu = false;
        c->camera.setCameraMode(CAMERA_THIRD_PERSON);
    }

    Hero& hero() { return c->hero; }
    // Each call is one game frame with the fixture's keys and the mouse deltas dx, dy; keys stay
    // as last set, so a held key must be cleared by the test.
    void frame(float dx = 0, float dy = 0) { c->hero.updateHero(true, keys, dx, dy, c); }
    // Frames until the hero stands on the ground, at most `limit`.
    void landHero(int limit = 200) {
        // Stops as soon as a height map is attached; the limit keeps a hero that never lands from
        // looping forever, and the assertion then reports it.
        for (int k = 0; k < limit && hero().getHeightMap() == nullptr; ++k) frame();
        ASSERT_NE(hero().getHeightMap(), nullptr) << "never landed";
    }

    GameFolder folder;
    Controller* c = nullptr;
    // Indexed by SDL keycode, as keys[SDLK_SPACE] and keys[SDLK_w] show; all start released.
    bool keys[KEY_SLOTS] = {};
};

class HeroCollisionTest : public HeroFrameTest {
protected:
    HeroCollisionTest() : HeroFrameTest(wallAndRidge) {}
};

}  // namespace

// Flat ground at level 1: the hero stands at 2.3.
TEST_F(HeroFrameTest, JumpLeavesOnTheThirdFrameAndLandsAtTheFootHeight) {
    landHero();
    EXPECT_FLOAT_EQ(hero().getPosition().y, 2.3f);

    keys[SDLK_SPACE] = true;
    // Space is down only for the first of these frames: the hero keeps its ground on frames 1 and
    // 2, loses it on frame 3, and has not risen on any of them.
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        frame();
        keys[SDLK_SPACE] = false;  // a tap: the latch carries the jump
        EXPECT_EQ(hero().getHeightMap() == nullptr, k == 3);
        EXPECT_FLOAT_EQ(hero().getPosition().y, 2.3f) << "the jump itself starts the next frame";
    }
    float apex = 0;
    int frames = 0;
    // Counts frames from take-off to landing, capped at 100 so a hero that never lands ends the
    // loop; the apex is the highest y seen.
    while (hero().getHeightMap() == nullptr && frames < 100) {
        frame();
        apex = std::max(apex, hero().getPosition().y);
        frames++;
    }
    // Heights are relative to the standing height 2.3, so the peak is 2.3 + 4.62 = 6.92.
    EXPECT_NEAR(apex - 2.3f, 4.62f, 1e-3f);
    EXPECT_FLOAT_EQ(hero().getPosition().y, 2.3f);
    EXPECT_TRUE(vectorNear(hero().getVelocity(), Vector3D(0, 0, 0)));
    EXPECT_EQ(frames, 22) << "up for 11 frames, down till the landing probe touches";
}

TEST_F(HeroFrameTest, FallingLetsTheCameraGoThenEndsTheGame) {
    struct Case {
        float y;
        bool freeView;
        bool gameOver;
    };
    // Start heights sit 0.01 above and exactly at -20 and -400: the first bound frees the camera
    // from the hero, the second also ends the game.
    const Case cases[] = {{-19.99f, false, false}, {-20.0f, true, false}, {-399.99f, true, false}, {-400.0f, true, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.y);
        // Both flags are reset per case because an earlier case may have freed the camera or ended
        // the game.
        c->isGameOver = false;
        c->camera.setCameraMode(CAMERA_THIRD_PERSON);
        place(hero(), Vector3D(500, k.y, 500), Vector3D(0, 0, -1), nullptr);
        frame();
        EXPECT_EQ(!c->camera.isCameraLockedToHero(), k.freeView);
        EXPECT_EQ(c->isGameOver, k.gameOver);
    }

    // Health: exactly 0 ends the game; regeneration stops at the maximum.
    c->isGameOver = false;
    place(hero(), Vector3D(0, 5, 0), Vector3D(0, 0, -1), nullptr);
    landHero();
    // Health is written through the member pointer; one frame at exactly 0 must end the game.
    c->hero.*Fields::healthValue() = 0.0f;
    frame();
    EXPECT_TRUE(c->isGameOver);
    c->isGameOver = false;
    // Just under 100, one frame of regeneration must stop at 100.0 rather than pass it.
    c->hero.*Fields::healthValue() = 99.999f;
    frame();
    EXPECT_FLOAT_EQ(hero().getHealth(), 100.0f);
    EXPECT_FALSE(c->isGameOver);
}

// Each case runs one frame of the hero from a set pose with w held.
TEST_F(HeroCollisionTest, PushBacksFollowTheCascade) {
    HeightMap* ground = c->getCurrentHeightMap();
    struct Case {
        const char* name;
        Vector3D from;
        bool grounded;
        Vector3D speed;
        Vector3D obstacle;  // a standing spirit, when y is not NaN
        Vector3D expectedPosition;
        Vector3D expectedSpeed;
        bool bumped;
        bool airborneAfter;
    };
    // NaN marks a case with no spirit, tested with std::isnan since NaN compares unequal to
    // itself.
    const float none = NAN;
    // Worked numbers: grounded at 27.6 the hero backs off only to 27.599; in the air at 28.0 it
    // backs off to 26.0 while y 5.0 falls by 0.08 to 4.92; with speed (0.3, 0.5, 0) the x speed is
    // dropped, 0.5 becomes 0.42 and y 6.0 becomes 6.42; at 3.58 over the ridge it sinks to 3.5 and
    // stays at x 9.5.
    const Case cases[] = {
        {"cliff at the eye from a level step backs off 0.001", {27.6f, 2.3f, 0}, true, {}, {0, none, 0},
         {27.599f, 2.3f, 0}, {0, 0, 0}, true, true},
        {"cliff at the eye in the air backs off 2.0", {28.0f, 5.0f, 0}, false, {}, {0, none, 0},
         {26.0f, 4.92f, 0}, {0, 0, 0}, true, true},
        {"a solid at the eye in the air keeps the vertical speed", {0, 6.0f, -60}, false, {0.3f, 0.5f, 0},
         {4.5f, 2.3f, -60}, {0.3f, 6.42f, -60}, {0, 0.42f, 0}, true, true},
        // The ground step had already let go of the ground; the snapshot does
        // not hold the height map.
        {"a solid at the body only", {0, 2.3f, -60}, true, {}, {1.2f, 2.3f, -60 + 3.1f}, {0, 2.3f, -60}, {0, 0, 0},
         true, true},
        {"terrain at the body stops without a bump", {9.5f, 3.58f, 30}, false, {}, {0, none, 0}, {9.5f, 3.5f, 30},
         {0, 0, 0}, false, true},
    };
    keys[SDLK_w] = true;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // A solid spirit for the case is pushed onto the home island's enemy-and-ally list and
        // cleared by killAllEnemies at the end of the case.
        std::vector<EnemyForestSpirit*>* spirits = c->islands[0]->getAllEnemiesAndAllies();
        if (!std::isnan(k.obstacle.y)) {
            EnemyForestSpirit* solid = new EnemyForestSpirit();
            // setLocation takes a non-const pointer, hence the const_cast on the case's own
            // vector.
            solid->setLocation(const_cast<Vector3D*>(&k.obstacle));
            spirits->push_back(solid);
        }
        // Every case looks along +x with w held, which walks the hero toward the wall at x 30 or
        // the ridge at x 10.
        place(hero(), k.from, Vector3D(1, 0, 0), k.grounded ? ground : nullptr, k.speed);
        // The bump counter and last ground height are reset so each case starts from the same
        // state whatever the previous one left.
        c->hero.*Fields::bumpCount() = 0;
        c->hero.*Fields::lastGround() = -1.0f;
        frame();
        EXPECT_TRUE(vectorNear(hero().getPosition(), k.expectedPosition, 1e-4f));
        EXPECT_TRUE(vectorNear(hero().getVelocity(), k.expectedSpeed, 1e-5f));
        EXPECT_EQ(c->hero.isBumped(), k.bumped);
        if (k.bumped) {
            // A bump sets the counter to 20 on the frame it starts.
            EXPECT_EQ(c->hero.*Fields::bumpCount(), 20);
        }
        EXPECT_EQ(hero().getHeightMap() == nullptr, k.airborneAfter);
        EXPECT_TRUE(vectorNear(hero().getViewDirection(), Vector3D(1, 0, 0), 1e-5f)) << "the snapshot keeps the view";
        c->islands[0]->killAllEnemies();
    }
}

// A bump lasts 21 frames in the air; input is ignored meanwhile. High
// against the wall, the hero is still falling when it runs out.
TEST_F(HeroCollisionTest, ABumpBlocksInputInTheAirUntilItRunsOut) {
    // At x 28.8 and y 39 the hero hangs in the air beside the level-40 wall, facing it with w
    // held, so the first frame bumps.
    place(hero(), Vector3D(28.8f, 39.0f, 0), Vector3D(1, 0, 0), nullptr);
    keys[SDLK_w] = true;
    frame();
    ASSERT_TRUE(c->hero.isBumped());
    float x = hero().getPosition().x;
    // With the bumping frame, these 20 make the 21 bump frames; x must stay fixed although w is
    // still held.
    for (int k = 0; k < 20; ++k) {
        frame();
        EXPECT_FLOAT_EQ(hero().getPosition().x, x) << "frame " << k;
        EXPECT_TRUE(c->hero.isBumped());
    }
    frame();
    EXPECT_FALSE(c->hero.isBumped());
    EXPECT_GT(hero().getPosition().x, x) << "w moves the hero again";
}

// The mouse's guards are crossed: motion along one axis alone turns
// nothing, and a level view's first motion must not throw the pitch.
TEST_F(HeroFrameTest, MouseTurnsOnlyWithMotionOnBothAxes) {
    landHero();
    float heading = 0;
    // Searches headings in tenths of a degree for the first one at which a level view and its own
    // horizontal projection give ANGLE_UNDEFINED; that is the level view the mouse's pitch guard
    // must handle.
    for (int k = 0; k < 3600; ++k) {
        float a = k * 0.1f * (float)M_PI / 180.0f;
        Vector3D v(std::sin(a), 0, std::cos(a)), h(v.x, 0, v.z);
        if (v.getAngleBetween(&h) == ANGLE_UNDEFINED) {
            heading = a;
            break;
        }
    }
    // A heading of 0 means the search found none, or only 0 itself, so the test stops.
    ASSERT_NE(heading, 0.0f);
    Vector3D view(std::sin(heading), 0, std::cos(heading));
    place(hero(), hero().getPosition(), view, hero().getHeightMap());
    struct Case {
        float dx, dy;
        bool turns;
    };
    // Motion on one axis alone, or none, must leave the view exactly as set.
    const Case cases[] = {{7, 0, false}, {0, 7, false}, {0, 0, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.dx << ", " << k.dy);
        frame(k.dx, k.dy);
        EXPECT_TRUE(vectorNear(hero().getViewDirection(), view, 1e-6f));
    }
    // Motion on both axes turns by a thousandth of a radian per unit: 10 across gives 0.01 around
    // y and 20 down gives a pitch of -0.02.
    frame(10, 20);
    Vector3D turned = hero().getViewDirection();
    Vector3D expected = view.rotateAroundYAxis(0.01);
    EXPECT_NEAR(std::asin(turned.y), -0.02f, 1e-4f) << "down by dy / 1000";
    EXPECT_NEAR(std::atan2(turned.x, turned.z), std::atan2(expected.x, expected.z), 1e-4f) << "across by dx / 1000";
}

TEST_F(HeroFrameTest, MissilesFallSpinAndLeaveTheBoard) {
    struct Case {
        const char* name;
        bool fireBall;
        float gravity;
        float spinStep;
    };
    // Each type's gravity and spin change per move call.
    const Case cases[] = {{"portal missile", false, 0.027f, 0.4f}, {"fire ball", true, 0.008f, 0.5f}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Vector3D start(0, 50, 0), speed(0, 0, -1.3f), up(0, 1, 0);
        std::unique_ptr<Missile> m(k.fireBall ? (Missile*)new FireBallMissile(&start, &speed, &up)
                                              : (Missile*)new PortalMissile(&start, &speed, &up));
        EXPECT_FALSE(m->getLaunched());
        Vector3D axis = m->getSpinAxis();
        EXPECT_NEAR(axis.getLength(), 1.0f, 1e-5f);
        EXPECT_NEAR(Vector3D::getDotProduct(&axis, &speed), 0.0f, 1e-5f);
        EXPECT_NEAR(Vector3D::getDotProduct(&axis, &up), 0.0f, 1e-5f);
        const int n = 10;
        // Ten moves from rest in y, 50 high and 1.3 a move toward -z.
        for (int f = 0; f < n; ++f) m->move(c);
        EXPECT_NEAR(m->getVelocity().y, -k.gravity * n, 1e-5f);
        // The speed is lowered before each step, so the drop is g(1 + ... + n) = g n(n+1)/2: for
        // the portal missile 0.027 * 55 = 1.485, leaving y 48.515, with z at -13.
        EXPECT_TRUE(vectorNear(m->getPosition(), Vector3D(0, 50 - k.gravity * n * (n + 1) / 2, -1.3f * n), 1e-4f));
        EXPECT_NEAR(m->getSpin(), -k.spinStep * n, 1e-5f);
        EXPECT_EQ(m->isAlphaPortalMissile(), !k.fireBall) << "a new portal missile is alpha";
        EXPECT_FALSE(m->isBetaPortalMissile());
    }
    struct Board {
        Vector3D at;
        bool off;
    };
    // (600, 0, -800) is 1000 from the origin with no coordinate at 1000, and x 999.9 stays on, so
    // the edge is not tested per axis; far below is off too.
    const Board board[] = {{{1000, 0, 0}, true}, {{600, 0, -800}, true}, {{999.9f, 0, 0}, false}, {{0, -1500, 0}, true}};
    for (const Board& b : board) {
        Vector3D at = b.at, still, up(0, 1, 0);
        PortalMissile m(&at, &still, &up);
        EXPECT_EQ(m.isOffBoard(), b.off) << at.x << ", " << at.y << ", " << at.z;
    }
}

// Only the current island's terrain is asked for triangles: the one left
// gives back those it made, and staying keeps them.
TEST_F(HeroFrameTest, AnIslandChangeGivesBackTheTrianglesOfTheTerrainLeft) {
    HeightMap* left = c->getCurrentHeightMap();
    // Asking for one polygon with the last argument true makes exactly one cell on the home
    // terrain.
    ASSERT_NE(left->getPolygonFromIndex(2, 2, true), nullptr);
    ASSERT_EQ(left->cellsMade(), 1u);
    // Moving to island 1 must give back the home terrain's cells.
    c->setCurrentIsland(1);
    EXPECT_EQ(left->cellsMade(), 0u);
    HeightMap* entered = c->getCurrentHeightMap();
    ASSERT_NE(entered->getPolygonFromIndex(2, 2, true), nullptr);
    // Setting the island that is already current must leave its cells alone.
    c->setCurrentIsland(1);
    EXPECT_EQ(entered->cellsMade(), 1u);
}

// Switching islands mid-throw deletes the listed missile; the hero must not
// launch it afterwards.
TEST_F(HeroFrameTest, AnIslandChangeMidThrowEmptiesTheHand) {
    // A left click while playing makes the hero take a new alpha portal missile, listed in the
    // controller's missiles.
    SDL_Event click = {};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.button = SDL_BUTTON_LEFT;
    c->eventMessage(click);
    ASSERT_EQ(c->missiles.size(), 1u);
    EXPECT_EQ(c->hero.getMissileInHand(), c->missiles[0]);
    EXPECT_TRUE(c->missiles[0]->isAlphaPortalMissile());
    // One world frame runs the throw before the island changes mid-way.
    c->updateWorld();
    c->setCurrentIsland(1);
    EXPECT_TRUE(c->missiles.empty());
    EXPECT_EQ(c->hero.getMissileInHand(), nullptr);
    // Ten more frames must not launch or animate with the deleted missile.
    for (int k = 0; k < 10; ++k) c->updateWorld();
    EXPECT_FALSE(c->hero.isCurrentlyAnimating());
}
