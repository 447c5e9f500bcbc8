#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Controller/Controller.h"
#include "Inventory/InventoryScreen.h"
#include "Island/Island.h"
#include "Inventory/Shop.h"
#include "Mesh/Mesh.h"
#include "ObjLoader/objLoader.h"
#include "Object/Character/ForestSpirit/Hero/Hero.h"
#include "Object/HoldableItem/HoldableItem.h"
#include "Object/StaticObject/StaticObject.h"
#include "OpenGL/OpenGL.h"
#include "Sounds/Sounds.h"
#include "TexturesMeshes/TexturesMeshes.h"
#include "support/Fixtures.h"
#include "support/GLWindow.h"
#include "support/KeyTap.h"
#include "support/StartedGame.h"

// The inventory and shop screens in a real window, drawn from pictures of
// one colour each so that every region read back names what drew it.

namespace {

typedef GLWindow::Rgb Rgb;

const Rgb MAGENTA{255, 0, 255};  // transparent in every picture
const Rgb BACKGROUND{20, 40, 90};
const Rgb TWENTY{250, 200, 0};
const Rgb TEN{0, 200, 0};
const Rgb FIVE{0, 200, 250};
const Rgb ONE{200, 0, 0};
const Rgb LEFT_ARROW{250, 250, 250};
const Rgb RIGHT_ARROW{120, 120, 120};
const Rgb INVENTORY_MAP{90, 0, 160};
const Rgb INVENTORY_RING{160, 90, 0};
const Rgb SHOP_RING{0, 160, 90};

bool near(Rgb a, Rgb b, int tolerance = 12) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// 8 x 8, magenta but for one column or row: a band across an eighth of the
// screen once drawn full-screen, in its own colour along the texel centre
// (x 50 or 750, y 37).
void writeBand(const TempFolder& folder, const std::string& path, Rgb colour, int column, int row) {
    std::vector<uint8_t> rgb;
    for (int y = 0; y < 8; y++) {
        for (int x = 0; x < 8; x++) {
            Rgb c = (x == column || y == row) ? colour : MAGENTA;
            rgb.insert(rgb.end(), {(uint8_t)c.r, (uint8_t)c.g, (uint8_t)c.b});
        }
    }
    folder.writeBmp24(path, 8, 8, rgb);
}

// Owns the items, as the game's item list does: the screens refer to them.
// Emptied after each test.
std::vector<std::unique_ptr<HoldableItem>> made;
HoldableItem* own(HoldableItem* item) {
    made.emplace_back(item);
    return item;
}

HoldableItem* newItem(int type) {
    HoldableItem* item = own(new HoldableItem(false, false, false, type));
    item->setStaticObject(new StaticObject());
    return item;
}

class ScreensInWindow : public ::testing::Test {
protected:
    GLWindow window;
    TempFolder folder;
    std::unique_ptr<WorkingDirectory> inFolder;
    Sounds sounds;  // no audio device: nothing plays
    Hero hero;
    std::unique_ptr<InventoryScreen> inventory;
    std::unique_ptr<Shop> shop;
    GLfloat perspective[16];

    void SetUp() override {
        ASSERT_TRUE(window.isOpen()) << window.getError();
        auto solid = [&](const std::string& path, Rgb c) { folder.writeBmp24(path, 8, 8, c.r, c.g, c.b); };
        solid("Textures/inventoryBackground.bmp", BACKGROUND);
        solid("Textures/shopBackground.bmp", BACKGROUND);
        solid("Textures/goldIcon20.bmp", TWENTY);
        solid("Textures/goldIcon10.bmp", TEN);
        solid("Textures/coinIcon.bmp", FIVE);
        solid("Textures/goldIcon1.bmp", ONE);
        solid("Textures/inventoryBack.bmp", MAGENTA);
        writeBand(folder, "Textures/leftArrow.bmp", LEFT_ARROW, 0, -1);
        writeBand(folder, "Textures/rightArrow.bmp", RIGHT_ARROW, 7, -1);
        writeBand(folder, "Textures/inventoryMap.bmp", INVENTORY_MAP, -1, 0);
        writeBand(folder, "Textures/inventoryRingRegen.bmp", INVENTORY_RING, -1, 0);
        writeBand(folder, "Textures/shopRingRegen.bmp", SHOP_RING, -1, 0);
        inFolder.reset(new WorkingDirectory(folder.path()));

        inventory.reset(new InventoryScreen());
        inventory->setSound(&sounds);
        inventory->setHero(&hero);
        shop.reset(new Shop(&sounds));

        // The frame's state as the game sets it up.
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        gluPerspective(45.0, 4.0 / 3.0, 0.1, 1000.0);
        glGetFloatv(GL_PROJECTION_MATRIX, perspective);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_TEXTURE_2D);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    }

    void TearDown() override {
        inventory.reset();
        shop.reset();
        made.clear();
        inFolder.reset();
    }

    // One frame as the game's pass draws a screen.
    void drawInventory() {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glLoadIdentity();
        inventory->draw(&hero);
    }
    void drawShop() {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glLoadIdentity();
        shop->draw(hero.getGold());
    }

    // A point of the 2D screen (origin top left).
    Rgb at(int x, int y) { return window.pixel(x, GLWindow::height - 1 - y); }
};

}  // namespace

// The screens run every frame: each must hand back the stacks and the 3D
// projection it found, whatever the carousel is doing.
TEST_F(ScreensInWindow, DrawingLeavesTheMatrixStacksAndTheProjectionAsTheyWere) {
    struct Case {
        const char* state;
        int items;
        void (*prepare)(ItemCollection&);
    } cases[] = {
        {"empty", 0, [](ItemCollection&) {}},
        {"one item", 1, [](ItemCollection&) {}},
        {"at rest", 3, [](ItemCollection&) {}},
        {"turning", 3, [](ItemCollection& c) { c.cycleItem(false); }},
        {"zoomed", 3, [](ItemCollection& c) { c.toggleZoom(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        inventory.reset(new InventoryScreen());
        inventory->setSound(&sounds);
        inventory->setHero(&hero);
        shop.reset(new Shop(&sounds));
        for (int i = 0; i < c.items; i++) {
            inventory->addItem(newItem(ITEM_MAP));
            shop->addItem(newItem(ITEM_REGEN_RING));
        }
        c.prepare(inventory->itemCollection);
        c.prepare(shop->itemCollection);
        while (glGetError() != GL_NO_ERROR) {
        }
        GLint projectionDepth, modelViewDepth;
        glGetIntegerv(GL_PROJECTION_STACK_DEPTH, &projectionDepth);
        glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &modelViewDepth);
        for (int frame = 0; frame < 3; frame++) {
            for (bool inShop : {false, true}) {
                SCOPED_TRACE(inShop ? "shop" : "inventory");
                inShop ? drawShop() : drawInventory();
                EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
                GLint depth;
                glGetIntegerv(GL_PROJECTION_STACK_DEPTH, &depth);
                EXPECT_EQ(depth, projectionDepth);
                glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth);
                EXPECT_EQ(depth, modelViewDepth);
                GLint mode;
                glGetIntegerv(GL_MATRIX_MODE, &mode);
                EXPECT_EQ(mode, GL_MODELVIEW);
                GLfloat projection[16];
                glGetFloatv(GL_PROJECTION_MATRIX, projection);
                for (int k = 0; k < 16; k++) EXPECT_EQ(projection[k], perspective[k]) << "element " << k;
            }
        }
    }
}

// Coins of a row overlap, 10 pixels apart from x = 120, each 30 wide and 62
// tall; the rows start at y 410, 420, 440 and 460, each drawn over the one
// before.
TEST_F(ScreensInWindow, GoldShowsAsRowsOfCoins) {
    struct Probe {
        int gold, x, y;
        Rgb colour;
    } probes[] = {
        {14, 135, 415, BACKGROUND}, {14, 135, 440, TEN},        {14, 135, 470, ONE},        {14, 175, 515, ONE},
        {14, 185, 500, BACKGROUND}, {14, 155, 440, BACKGROUND}, {15, 135, 490, FIVE},       {15, 155, 490, BACKGROUND},
        {15, 135, 515, BACKGROUND}, {19, 135, 490, ONE},        {19, 135, 450, FIVE},       {600, 385, 415, TWENTY},
        {600, 395, 415, BACKGROUND}, {600, 235, 450, TEN},      {600, 245, 450, TWENTY},    {600, 135, 505, BACKGROUND},
        {1000, 635, 450, TEN},      {1000, 645, 450, BACKGROUND}, {1000, 385, 476, TEN},    {0, 135, 440, BACKGROUND},
    };
    for (const Probe& p : probes) {
        hero.setGold(p.gold);
        drawInventory();
        Rgb got = at(p.x, p.y);
        EXPECT_TRUE(near(got, p.colour)) << p.gold << " gold at (" << p.x << ", " << p.y << "): " << got << " not "
                                         << p.colour;
    }
}

// The arrows stand only when there is something to turn to and no turn is
// running; the description is that of the current item's type, and a shop
// shows none for a type it has no picture for.
TEST_F(ScreensInWindow, ArrowsAndTheDescriptionOfTheCurrentItem) {
    auto arrows = [&]() { return near(at(50, 300), LEFT_ARROW) && near(at(750, 300), RIGHT_ARROW); };
    auto background = [&](int x, int y) { return near(at(x, y), BACKGROUND); };

    drawInventory();
    EXPECT_TRUE(background(50, 300) && background(750, 300) && background(400, 37)) << "empty";

    inventory->addItem(newItem(ITEM_MAP));
    drawInventory();
    EXPECT_TRUE(background(50, 300) && background(750, 300)) << "arrows with one item";
    EXPECT_TRUE(near(at(400, 37), INVENTORY_MAP));

    HoldableItem* ring = own(new HoldableItem(true, false, false, ITEM_REGEN_RING));
    ring->setStaticObject(new StaticObject());
    inventory->addItem(ring);
    drawInventory();
    EXPECT_TRUE(arrows()) << "no arrows with two items at rest";
    inventory->cycleItem(false);
    for (int frame = 0; frame < ItemCollection::TURN_FRAMES; frame++) {
        drawInventory();
        ASSERT_TRUE(background(50, 300) && background(750, 300)) << "arrows in turning frame " << frame;
        EXPECT_TRUE(near(at(400, 37), INVENTORY_RING)) << "the description follows the new current item at once";
    }
    drawInventory();
    EXPECT_TRUE(arrows()) << "no arrows once the turn has ended";

    shop->addItem(newItem(ITEM_MAP));
    drawShop();
    EXPECT_TRUE(background(400, 37)) << "a shop has no picture for a map";
    shop->addItem(newItem(ITEM_REGEN_RING));
    shop->cycleItem(true);
    drawShop();
    EXPECT_TRUE(near(at(400, 37), SHOP_RING));
}

// A worn item leaves the inventory's carousel and comes back when taken off.
// Its look shares its mesh with the shop's copy of the same kind, which stays
// in sight the whole time; switching the shared mesh off for the world hides
// neither.
TEST_F(ScreensInWindow, AWornItemIsNotDrawnInTheCarouselButTheShopsCopyIs) {
    folder.writeText("ring.obj",
                     "v -1.2 -1.2 0\nv 1.2 -1.2 0\nv 1.2 1.2 0\nv -1.2 1.2 0\nvn 0 0 1\n"
                     "f 1//1 2//1 3//1\nf 1//1 3//1 4//1\n");
    Mesh* ringMesh = objLoader::loadObj("ring.obj");
    ASSERT_NE(ringMesh, nullptr);
    PolygonColor red;
    red.setGreen(0);
    red.setBlue(0);
    ringMesh->setColor(red);
    testing::internal::CaptureStderr();
    TexturesMeshes registry;  // every slot empty: the folder holds no pack
    testing::internal::GetCapturedStderr();
    const GLfloat full[] = {1, 1, 1, 1};
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, full);
    glEnable(GL_COLOR_MATERIAL);
    glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);

    auto ringOf = [&]() {
        HoldableItem* ring = own(new HoldableItem(true, false, false, ITEM_REGEN_RING));
        StaticObject* look = new StaticObject();
        look->addMesh(ringMesh);
        ring->setStaticObject(look);
        return ring;
    };
    inventory->addItem(ringOf());
    shop->addItem(ringOf());
    // The item in front stands at (3.3, 1.6, -13) in eye space.
    auto ringShows = [&]() {
        Rgb got = at(584, 211);
        return got.r > 150 && got.g < 60 && got.b < 60;
    };

    drawInventory();
    ASSERT_TRUE(ringShows()) << "the ring in the inventory before it is worn: " << at(584, 211);
    inventory->equipOrUse(&registry);
    for (int frame = 0; frame < 3; frame++) {
        drawInventory();
        EXPECT_TRUE(near(at(584, 211), BACKGROUND)) << "a worn ring in the carousel: " << at(584, 211);
        drawShop();
        EXPECT_TRUE(ringShows()) << "the shop's ring while the hero wears his: " << at(584, 211);
    }
    inventory->equipOrUse(&registry);
    drawInventory();
    EXPECT_TRUE(ringShows()) << "the ring taken off is back in the carousel";

    // The helmet a shop sells starts with its look switched off, since its
    // mesh is also the one the hero wears: it shows until worn all the same.
    HoldableItem* helmet = own(new HoldableItem(true, false, false, ITEM_HELMET));
    StaticObject* look = new StaticObject();
    look->addMesh(ringMesh);
    helmet->setStaticObject(look);
    helmet->setEnabledDrawing(false);
    inventory.reset(new InventoryScreen());
    inventory->setSound(&sounds);
    inventory->setHero(&hero);
    inventory->addItem(helmet);
    drawInventory();
    EXPECT_TRUE(ringShows()) << "the helmet before it is worn";
    inventory->equipOrUse(&registry);
    drawInventory();
    EXPECT_TRUE(near(at(584, 211), BACKGROUND)) << "a worn helmet in the carousel: " << at(584, 211);
    inventory->equipOrUse(&registry);
    drawInventory();
    EXPECT_TRUE(ringShows()) << "the helmet taken off";
    EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
    inventory.reset();
    shop.reset();
    objLoader::deleteMesh(ringMesh);
}

// Each picture is a full-screen texture held in main memory. A screen that
// closes keeps what it shows first when opened again (its own pictures and
// the current item's description) and gives back the other descriptions it
// showed; an island change gives back all of them. Either way the screen
// opened again is the same to the pixel.
TEST_F(ScreensInWindow, PicturesKeptOrGivenBackDrawTheSameWhenOpenedAgain) {
    writeBand(folder, "Textures/shopVial.bmp", SHOP_RING, -1, 1);
    auto frame = [&]() { return window.readPixels(0, 0, GLWindow::width, GLWindow::height); };
    inventory->addItem(newItem(ITEM_REGEN_RING));
    inventory->addItem(newItem(ITEM_MAP));
    shop->addItem(newItem(ITEM_REGEN_RING));
    shop->addItem(newItem(ITEM_VIAL));
    struct Screen {
        const char* name;
        ItemCollection& carousel;
        std::function<void()> draw, close, releaseAll;
        Texture* current;
        Texture* other;
        Rgb currentColour;
    } screens[] = {
        {"inventory", inventory->itemCollection, [&] { drawInventory(); }, [&] { inventory->close(); },
         [&] { inventory->releasePictures(); }, inventory->descriptionOf(ITEM_REGEN_RING),
         inventory->descriptionOf(ITEM_MAP), INVENTORY_RING},
        {"shop", shop->itemCollection, [&] { drawShop(); }, [&] { shop->close(); }, [&] { shop->releasePictures(); },
         shop->descriptionOf(ITEM_REGEN_RING), shop->descriptionOf(ITEM_VIAL), SHOP_RING},
    };
    for (Screen& screen : screens) {
        SCOPED_TRACE(screen.name);
        // The other item's description shown, then back to the ring.
        for (bool left : {false, true}) {
            screen.carousel.cycleItem(left);
            for (int n = 0; n <= ItemCollection::TURN_FRAMES; n++) {
                screen.draw();
            }
        }
        ASSERT_TRUE(screen.other->textureLoaded);
        std::vector<unsigned char> shown = frame();
        ASSERT_TRUE(near(at(400, 37), screen.currentColour));

        screen.close();
        for (Texture* picture : {&screen.carousel.background, &screen.carousel.leftArrow,
                                 &screen.carousel.inventoryBack, screen.current}) {
            EXPECT_TRUE(picture->textureLoaded) << picture->file << " given back on closing";
        }
        EXPECT_FALSE(screen.other->textureLoaded) << "a description no longer shown is kept";
        screen.draw();
        EXPECT_TRUE(frame() == shown) << "opened again after closing, the screen differs";

        screen.releaseAll();
        for (Texture* picture : {&screen.carousel.background, &screen.carousel.leftArrow,
                                 &screen.carousel.rightArrow, &screen.carousel.inventoryBack, screen.current}) {
            EXPECT_FALSE(picture->textureLoaded) << picture->file << " kept on an island change";
        }
        screen.draw();
        EXPECT_TRUE(frame() == shown) << "opened again after an island change, the screen differs";
    }
}

// An item coming in or leaving while the inventory is closed (bought, picked
// up, given or taken) makes the first item current. Turned to the third item
// at closing, the inventory still holds the first one's description for its
// next open, yet gives back one that neither open would show.
TEST_F(ScreensInWindow, AfterAnItemComesInOrLeavesWhileClosedTheNextOpensDescriptionIsStillLoaded) {
    const Rgb INVENTORY_VIAL{90, 160, 0};
    writeBand(folder, "Textures/inventoryVial.bmp", INVENTORY_VIAL, -1, 0);
    struct Case {
        const char* change;
        std::function<void()> apply;
    } cases[] = {
        {"an item added", [&] { inventory->addItem(newItem(ITEM_MAP)); }},
        {"the item in front at closing taken", [&] { inventory->removeItemOfType(ITEM_VIAL); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        inventory.reset(new InventoryScreen());
        inventory->setSound(&sounds);
        inventory->setHero(&hero);
        for (int type : {ITEM_REGEN_RING, ITEM_MAP, ITEM_VIAL}) {
            inventory->addItem(newItem(type));
        }
        for (int turn = 0; turn < 2; turn++) {
            inventory->cycleItem(false);
            for (int n = 0; n <= ItemCollection::TURN_FRAMES; n++) {
                drawInventory();
            }
        }
        ASSERT_TRUE(near(at(400, 37), INVENTORY_VIAL)) << at(400, 37);

        inventory->close();
        EXPECT_FALSE(inventory->descriptionOf(ITEM_MAP)->textureLoaded) << "closing kept the second item's description";
        c.apply();
        ASSERT_EQ(inventory->itemCollection.getCurrentObject()->itemType, ITEM_REGEN_RING);
        EXPECT_TRUE(inventory->descriptionOf(ITEM_REGEN_RING)->textureLoaded)
            << "the next open loads the description it shows";
        drawInventory();
        EXPECT_TRUE(near(at(400, 37), INVENTORY_RING)) << at(400, 37);
    }
}

// The screens of a started game, opened and closed with the player's keys:
// opened again, each shows the very picture it showed; after an island
// change, with the screen closed or open, its pictures were given back and
// come back the same. A vial bought while the inventory, turned to its third
// item, is closed brings it back to its first item, with every picture still
// loaded.
TEST(ScreensOfAGame, OpenedAgainAfterClosingOrAnIslandChangeTheyShowTheSamePicture) {
    GLWindow window;
    ASSERT_TRUE(window.isOpen()) << window.getError();
    GameFolder folder;
    const TempFolder& files = folder.files();
    const Rgb COMPASS{0, 90, 160}, VIAL{160, 0, 90}, INVENTORY_VIAL{90, 160, 0};
    for (const char* background : {"Textures/inventoryBackground.bmp", "Textures/shopBackground.bmp"}) {
        files.writeBmp24(background, 8, 8, BACKGROUND.r, BACKGROUND.g, BACKGROUND.b);
    }
    for (const char* coin : {"Textures/goldIcon20.bmp", "Textures/goldIcon10.bmp", "Textures/coinIcon.bmp",
                             "Textures/goldIcon1.bmp"}) {
        files.writeBmp24(coin, 8, 8, ONE.r, ONE.g, ONE.b);
    }
    files.writeBmp24("Textures/inventoryBack.bmp", 8, 8, MAGENTA.r, MAGENTA.g, MAGENTA.b);
    writeBand(files, "Textures/leftArrow.bmp", LEFT_ARROW, 0, -1);
    writeBand(files, "Textures/rightArrow.bmp", RIGHT_ARROW, 7, -1);
    writeBand(files, "Textures/inventoryCompassNew.bmp", COMPASS, -1, 0);
    writeBand(files, "Textures/inventoryMap.bmp", INVENTORY_MAP, -1, 0);
    writeBand(files, "Textures/inventoryVial.bmp", INVENTORY_VIAL, -1, 0);
    writeBand(files, "Textures/shopVial.bmp", VIAL, -1, 0);
    writeBand(files, "Textures/shopRingRegen.bmp", SHOP_RING, -1, 0);
    Controller* c = newStartedGame();
    setGameDrawingState(c);

    // The pictures of a screen's frame. The models in front (the hero or the
    // keeper, and the current item) are lit by whatever light the last world
    // frame left: their box is left out.
    auto screenFrame = [&](ItemCollection& carousel) {
        carousel.spinCounter = 0;
        c->renderWorld();
        std::vector<unsigned char> pixels = window.readPixels(0, 0, GLWindow::width, GLWindow::height);
        for (int y = 120; y < 320; y++) {
            int row = GLWindow::height - 1 - y;
            std::fill(pixels.begin() + (row * GLWindow::width + 180) * 3,
                      pixels.begin() + (row * GLWindow::width + 640) * 3, 0);
        }
        return pixels;
    };
    auto showOtherItemAndBack = [&] {
        for (SDLKey turn : {SDLK_a, SDLK_d}) {
            tap(*c, turn);
            for (int n = 0; n <= ItemCollection::TURN_FRAMES; n++) {
                c->renderWorld();
            }
        }
    };
    auto loaded = [](ItemCollection& carousel, Texture* description) {
        std::vector<Texture*> pictures = {&carousel.background, &carousel.leftArrow, &carousel.rightArrow,
                                          &carousel.inventoryBack, description};
        int n = 0;
        for (Texture* picture : pictures) n += picture->textureLoaded;
        return n;
    };
    auto at = [&](int x, int y) { return window.pixel(x, GLWindow::height - 1 - y); };

    ItemCollection& owned = c->inventoryScreen.itemCollection;
    Texture* compass = c->inventoryScreen.descriptionOf(ITEM_COMPASS);
    Texture* map = c->inventoryScreen.descriptionOf(ITEM_MAP);
    ASSERT_EQ(owned.getCurrentObject()->itemType, ITEM_COMPASS);
    const int goldAtFirstOpen = c->hero.getGold();
    tap(*c, SDLK_i);
    ASSERT_TRUE(c->inventoryOpen);
    std::vector<unsigned char> inventoryShown = screenFrame(owned);
    ASSERT_TRUE(near(at(400, 37), COMPASS)) << at(400, 37);
    ASSERT_TRUE(near(at(50, 300), LEFT_ARROW)) << at(50, 300);
    showOtherItemAndBack();
    EXPECT_TRUE(map->textureLoaded);
    tap(*c, SDLK_ESCAPE);
    ASSERT_FALSE(c->inventoryOpen);
    EXPECT_EQ(loaded(owned, compass), 5) << "closing gave back what opening shows first";
    EXPECT_FALSE(map->textureLoaded) << "closing kept a description no longer shown";
    c->renderWorld();
    tap(*c, SDLK_i);
    EXPECT_TRUE(screenFrame(owned) == inventoryShown) << "reopened after closing";

    // Open through an island change, then closed through one.
    c->setCurrentIsland(1);
    EXPECT_EQ(loaded(owned, compass), 0) << "an island change kept the open inventory's pictures";
    EXPECT_TRUE(screenFrame(owned) == inventoryShown) << "drawn again after an island change";
    tap(*c, SDLK_i);
    ASSERT_FALSE(c->inventoryOpen);
    tap(*c, SDLK_0);
    ASSERT_EQ(c->currentIsland, 0);
    EXPECT_EQ(loaded(owned, compass), 0) << "an island change kept the closed inventory's pictures";
    tap(*c, SDLK_i);
    EXPECT_TRUE(screenFrame(owned) == inventoryShown) << "reopened after an island change";
    tap(*c, SDLK_i);

    Shop* shop = c->islands[0]->getShop();
    ASSERT_NE(shop, nullptr);
    auto openShop = [&] {
        c->nearShop = true;
        c->currShop = shop;
        tap(*c, SDLK_RETURN);
    };
    Texture* vial = shop->descriptionOf(ITEM_VIAL);
    ASSERT_EQ(shop->itemCollection.getCurrentObject()->itemType, ITEM_VIAL);
    openShop();
    ASSERT_TRUE(c->inShop);
    std::vector<unsigned char> shopShown = screenFrame(shop->itemCollection);
    ASSERT_TRUE(near(at(400, 37), VIAL)) << at(400, 37);
    showOtherItemAndBack();
    tap(*c, SDLK_ESCAPE);
    ASSERT_FALSE(c->inShop);
    EXPECT_EQ(loaded(shop->itemCollection, vial), 5) << "closing gave back what opening shows first";
    EXPECT_FALSE(shop->descriptionOf(ITEM_REGEN_RING)->textureLoaded) << "closing kept a description no longer shown";
    openShop();
    EXPECT_TRUE(screenFrame(shop->itemCollection) == shopShown) << "the shop reopened after closing";
    c->setCurrentIsland(1);
    EXPECT_FALSE(c->inShop);
    EXPECT_EQ(loaded(shop->itemCollection, vial), 0) << "an island change kept the open shop's pictures";
    c->setCurrentIsland(0);
    openShop();
    EXPECT_TRUE(screenFrame(shop->itemCollection) == shopShown) << "the shop reopened after an island change";

    // Two vials bought leave the gold, and so the coins, as at the first open.
    c->hero.setGold(goldAtFirstOpen + 2 * shop->itemCollection.getCurrentObject()->getValue());
    auto buyAVialAndLeave = [&] {
        ASSERT_TRUE(c->inShop);
        ASSERT_EQ(shop->itemCollection.getCurrentObject()->itemType, ITEM_VIAL);
        tap(*c, SDLK_RETURN);
        tap(*c, SDLK_ESCAPE);
        ASSERT_FALSE(c->inShop);
        c->nearShop = false;
    };
    buyAVialAndLeave();
    ASSERT_EQ(owned.holdableItems.size(), 3u);
    tap(*c, SDLK_i);
    for (int turn = 0; turn < 2; turn++) {
        tap(*c, SDLK_a);
        for (int n = 0; n <= ItemCollection::TURN_FRAMES; n++) {
            c->renderWorld();
        }
    }
    ASSERT_EQ(owned.getCurrentObject()->itemType, ITEM_VIAL);
    c->renderWorld();
    ASSERT_TRUE(near(at(400, 37), INVENTORY_VIAL)) << at(400, 37);
    tap(*c, SDLK_ESCAPE);
    ASSERT_FALSE(c->inventoryOpen);
    openShop();
    buyAVialAndLeave();
    ASSERT_EQ(c->hero.getGold(), goldAtFirstOpen);
    ASSERT_EQ(owned.getCurrentObject()->itemType, ITEM_COMPASS);
    EXPECT_EQ(loaded(owned, compass), 5) << "the inventory's next open loads a picture it shows";
    tap(*c, SDLK_i);
    ASSERT_TRUE(c->inventoryOpen);
    EXPECT_TRUE(screenFrame(owned) == inventoryShown) << "reopened after a vial bought";
    EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
}
