/*
 * Checks the inventory and shop carousels: what a purchase costs and moves, how vials are copied,
 * how equipping, using and zooming behave, which description textures each screen shows, and which
 * keys the Controller maps onto them. The Screens fixture opens a HeardSounds recorder, builds the
 * texture and mesh registry in an empty temporary folder, and gives the inventory a hero plus a
 * compass and map. Items come from newItem with a StaticObject each and stay in the fixture's list
 * until TearDown deletes them. heard.take() returns the sounds played since the previous take.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Controller/Controller.h"
#include "Inventory/InventoryScreen.h"
#include "Inventory/Shop.h"
#include "Island/Island.h"
#include "Mesh/Mesh.h"
#include "Object/Character/ForestSpirit/Hero/Hero.h"
#include "Object/HoldableItem/HoldableItem.h"
#include "Object/StaticObject/StaticObject.h"
#include "TexturesMeshes/TexturesMeshes.h"
#include "support/GameFolder.h"
#include "support/HeardSounds.h"
#include "support/KeyTap.h"
#include "support/StartedGame.h"
#include "support/VectorExpect.h"

namespace {

// Sound names in the order they were played; NOTHING is the empty expectation.
typedef std::vector<std::string> Heard;
const Heard NOTHING;

// An item as the islands make them: its look is a static object of its own.
HoldableItem* newItem(int type, int price = 0, Mesh* mesh = nullptr) {
    // Only the four wearable types are equippable and only vials and the rich type are consumable;
    // others, such as compass and map, are neither and get zoomed instead.
    bool equippable = type == ITEM_REGEN_RING || type == ITEM_GAUNTLETS || type == ITEM_BOOTS || type == ITEM_HELMET;
    bool consumable = type == ITEM_VIAL || type == ITEM_RICH;
    HoldableItem* item = new HoldableItem(equippable, consumable, false, type);
    StaticObject* look = new StaticObject();
    // Without a mesh the look is an empty static object, enough for positions and drawing flags.
    if (mesh) look->addMesh(mesh);
    item->setStaticObject(look);
    item->setPrice(price);
    return item;
}

std::vector<int> typesIn(ItemCollection& carousel) {
    std::vector<int> types;
    // Types in carousel order, so comparisons check both contents and order.
    for (HoldableItem* item : carousel.holdableItems) types.push_back(item->itemType);
    return types;
}

// Runs a turn to its end, as the frames drawn while the screen is open do.
void finishTurn(ItemCollection& carousel) {
    // The 100-frame cap ends the loop even if a turn never finishes; aligned() then reports it.
    for (int f = 0; f < 100 && (carousel.turningLeft || carousel.turningRight); f++) carousel.rotateItems();
}

// Every item on its place round the ring, the first in front.
::testing::AssertionResult aligned(ItemCollection& carousel) {
    int n = (int)carousel.holdableItems.size();
    // A carousel still mid-turn fails before any position is checked.
    if (carousel.turningLeft || carousel.turningRight) return ::testing::AssertionFailure() << "still turning";
    for (int i = 0; i < n; i++) {
        // The current item is turned by pi, from (0, 0, -2) to (0, 0, 2), and each other one by a
        // further 2pi/n per place; with three items and curr 0, item 1 sits 120 degrees on from
        // the front.
        Vector3D want = Vector3D(0.0f, 0.0f, -2.0f).rotateAroundYAxis(M_PI + (i - carousel.curr) * 2.0 * M_PI / n);
        ::testing::AssertionResult near = vectorNear(carousel.holdableItems[i]->getPosition(), want, 1e-4f);
        if (!near) return near << " (item " << i << " of " << n << ")";
    }
    return ::testing::AssertionSuccess();
}

// Members are built in declaration order, so the sound recorder exists before the inventory and
// shop that play through it.
class Screens : public ::testing::Test {
protected:
    HeardSounds heard;
    TempFolder folder;
    std::unique_ptr<TexturesMeshes> registry;
    Hero hero;
    InventoryScreen inventory;
    std::unique_ptr<Shop> shop;
    // Owns the items, as the game's item list does; the screens refer to them.
    std::vector<HoldableItem*> items;

    HoldableItem* make(int type, int price = 0, Mesh* mesh = nullptr) {
        items.push_back(newItem(type, price, mesh));
        return items.back();
    }

    void SetUp() override {
        // SetUp stops the test with the recorder's error when it could not open.
        ASSERT_TRUE(heard.isOpen()) << heard.getError();
        {
            // Every mesh slot is there, empty.
            WorkingDirectory inFolder(folder.path());
            testing::internal::CaptureStderr();
            registry.reset(new TexturesMeshes());
            testing::internal::GetCapturedStderr();
        }
        inventory.setSound(&heard.sounds);
        inventory.setHero(&hero);
        // The compass and map sit at indices 0 and 1, which the expected type lists and turns
        // below rely on.
        inventory.addItem(make(ITEM_COMPASS));
        inventory.addItem(make(ITEM_MAP));
        shop.reset(new Shop(&heard.sounds));
    }
    void TearDown() override {
        // Deleted here, since the screens only refer to the items.
        for (HoldableItem* item : items) delete item;
    }

    void stock(std::vector<std::pair<int, int>> goods) {
        for (auto& good : goods) shop->addItem(make(good.first, good.second));
    }
    // The fixture's item list is passed as the game's list of all items.
    void buy() { shop->buy(&hero, &inventory, registry.get(), items); }
    void equipOrUse() { inventory.equipOrUse(registry.get()); }
};

}  // namespace

TEST_F(Screens, AnItemIsBoughtOnlyWithAtLeastItsPriceInGold) {
    // Gold one short of the price must fail with the error sound and change nothing; gold equal to
    // the price buys and leaves 0.
    struct Case {
        int gold, price;
        bool bought;
        int goldAfter;
        Heard heard;
    } cases[] = {
        {4, 5, false, 4, {"error"}},
        {99, 100, false, 99, {"error"}},
        {5, 5, true, 0, {"coins"}},
        {400, 100, true, 300, {"coins"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.gold) + " gold for a price of " + std::to_string(c.price));
        // A fresh shop per case, so a ring sold in an earlier case is back on the shelf; the old
        // shop's items stay owned by the fixture.
        shop.reset(new Shop(&heard.sounds));
        stock({{ITEM_REGEN_RING, c.price}, {ITEM_BOOTS, 80}});
        // The ring is in front because it was stocked first.
        HoldableItem* ring = shop->itemCollection.getCurrentObject();
        // Compared after the buy to prove exactly one item, the very same pointer, moved across.
        size_t owned = inventory.itemCollection.holdableItems.size();
        hero.setGold(c.gold);
        buy();
        EXPECT_EQ(heard.take(), c.heard);
        EXPECT_EQ(hero.getGold(), c.goldAfter);
        if (c.bought) {
            EXPECT_EQ(typesIn(shop->itemCollection), (std::vector<int>{ITEM_BOOTS}));
            ASSERT_EQ(inventory.itemCollection.holdableItems.size(), owned + 1);
            EXPECT_EQ(inventory.itemCollection.holdableItems.back(), ring) << "not the shop's own item";
        } else {
            EXPECT_EQ(typesIn(shop->itemCollection), (std::vector<int>{ITEM_REGEN_RING, ITEM_BOOTS}));
            EXPECT_EQ(inventory.itemCollection.holdableItems.size(), owned);
        }
    }
}

// The shop's vial is never sold: each purchase makes the hero a new one.
TEST_F(Screens, AVialStaysInTheShopAndEachPurchaseGivesANewOne) {
    stock({{ITEM_REGEN_RING, 100}, {ITEM_VIAL, 5}, {ITEM_BOOTS, 80}});
    // Cycling with false brings the next item, index 1, the vial, and plays the turn sound.
    shop->cycleItem(false);
    finishTurn(shop->itemCollection);
    HoldableItem* shelfVial = shop->itemCollection.getCurrentObject();
    ASSERT_EQ(shelfVial->itemType, ITEM_VIAL);
    // Gold 10 pays for exactly two vials at 5; the third buy below is refused.
    hero.setGold(10);
    buy();
    buy();
    EXPECT_EQ(heard.take(), (Heard{"turn", "coins", "coins"}));
    EXPECT_EQ(hero.getGold(), 0);
    // The shelf is unchanged and its vial is still in front.
    EXPECT_EQ(typesIn(shop->itemCollection), (std::vector<int>{ITEM_REGEN_RING, ITEM_VIAL, ITEM_BOOTS}));
    EXPECT_EQ(shop->itemCollection.curr, 1);
    EXPECT_EQ(shop->itemCollection.getCurrentObject(), shelfVial);

    std::vector<HoldableItem*>& owned = inventory.itemCollection.holdableItems;
    // Both purchases append a fresh vial after the compass and map.
    ASSERT_EQ(typesIn(inventory.itemCollection), (std::vector<int>{ITEM_COMPASS, ITEM_MAP, ITEM_VIAL, ITEM_VIAL}));
    EXPECT_NE(owned[2], owned[3]);
    for (HoldableItem* vial : {owned[2], owned[3]}) {
        EXPECT_NE(vial, shelfVial);
        // The new vial's value is the shelf price of 5.
        EXPECT_EQ(vial->getValue(), 5);
        EXPECT_TRUE(vial->isConsumable());
        EXPECT_FALSE(vial->isEquippable());
        EXPECT_FALSE(vial->getIsMoney());
        ASSERT_NE(vial->getStaticObject(), nullptr);
        // Its look is a new static object holding the registry's vial mesh, not the shelf vial's
        // look.
        EXPECT_EQ(vial->getStaticObject()->meshes, (std::vector<Mesh*>{registry->vialMesh}));
        EXPECT_NE(vial->getStaticObject(), shelfVial->getStaticObject());
    }
    // The inventory is back at its first item after the purchases.
    EXPECT_EQ(inventory.itemCollection.curr, 0);

    buy();
    EXPECT_EQ(heard.take(), (Heard{"error"}));
}

TEST_F(Screens, AnyOtherItemMovesAndBothCarouselsGoBackToTheirFirstItem) {
    // Vial first, so one turn brings the ring forward; the inventory is turned too, so both
    // carousels are off their first item before the buy.
    stock({{ITEM_VIAL, 5}, {ITEM_REGEN_RING, 100}, {ITEM_BOOTS, 80}});
    shop->cycleItem(false);
    finishTurn(shop->itemCollection);
    inventory.cycleItem(false);
    finishTurn(inventory.itemCollection);
    ASSERT_EQ(inventory.itemCollection.curr, 1);
    HoldableItem* ring = shop->itemCollection.getCurrentObject();
    hero.setGold(400);
    buy();
    // 400 down to 300 means the ring sold at its price of 100.
    EXPECT_EQ(hero.getGold(), 300);
    EXPECT_EQ(typesIn(shop->itemCollection), (std::vector<int>{ITEM_VIAL, ITEM_BOOTS}));
    EXPECT_EQ(shop->itemCollection.curr, 0);
    EXPECT_TRUE(aligned(shop->itemCollection));
    EXPECT_EQ(typesIn(inventory.itemCollection), (std::vector<int>{ITEM_COMPASS, ITEM_MAP, ITEM_REGEN_RING}));
    EXPECT_EQ(inventory.itemCollection.holdableItems[2], ring);
    EXPECT_EQ(inventory.itemCollection.curr, 0);
    EXPECT_TRUE(aligned(inventory.itemCollection));
    // Drains the turn and coin sounds this test does not check.
    heard.take();
}

// A buy one frame into a turn of the shop, with the inventory's own turn
// frozen half way while it was closed: once the screens are drawn again
// both rings stand with their first item in front.
TEST_F(Screens, ABuyDuringATurnLeavesBothCarouselsAligned) {
    stock({{ITEM_VIAL, 5}, {ITEM_REGEN_RING, 100}, {ITEM_BOOTS, 80}});
    // Ten frames of the inventory's turn leave it mid-way, as if the screen had closed during it;
    // the shop gets one frame only.
    inventory.cycleItem(false);
    for (int f = 0; f < 10; f++) inventory.itemCollection.rotateItems();
    shop->cycleItem(false);
    shop->itemCollection.rotateItems();
    hero.setGold(400);
    buy();
    // Drawing frames after the buy must bring both rings to rest on their first items.
    finishTurn(shop->itemCollection);
    finishTurn(inventory.itemCollection);
    EXPECT_TRUE(aligned(shop->itemCollection));
    EXPECT_TRUE(aligned(inventory.itemCollection));
    EXPECT_EQ(shop->itemCollection.curr, 0);
    EXPECT_EQ(inventory.itemCollection.curr, 0);
    heard.take();
}

TEST_F(Screens, EquippingHidesTheItemsLookAndTakingItOffShowsItAgain) {
    // The ring is appended at index 2 with the registry's ring mesh; cycling with true brings the
    // previous item, which from index 0 of three is index 2.
    inventory.addItem(make(ITEM_REGEN_RING, 100, registry->ringMainMesh));
    inventory.cycleItem(true);
    finishTurn(inventory.itemCollection);
    heard.take();
    HoldableItem* ring = inventory.itemCollection.getCurrentObject();
    ASSERT_EQ(ring->itemType, ITEM_REGEN_RING);
    ASSERT_TRUE(ring->getStaticObject()->isEnabledDrawing());
    // Equipping plays getItem and hides both the item's look and the shared ring mesh, while the
    // ring stays current.
    equipOrUse();
    EXPECT_EQ(heard.take(), (Heard{"getItem"}));
    EXPECT_FALSE(ring->getStaticObject()->isEnabledDrawing());
    EXPECT_FALSE(registry->ringMainMesh->isEnabledToDraw());
    EXPECT_EQ(inventory.itemCollection.getCurrentObject(), ring);
    // A second use takes it off, plays unequip and shows both again, without zooming.
    equipOrUse();
    EXPECT_EQ(heard.take(), (Heard{"unequip"}));
    EXPECT_TRUE(ring->getStaticObject()->isEnabledDrawing());
    EXPECT_TRUE(registry->ringMainMesh->isEnabledToDraw());
    EXPECT_FALSE(inventory.itemCollection.zoom);
}

// A used-up item leaves the carousel, the first becomes current, and the
// item is handed back, not deleted.
TEST_F(Screens, UsingAConsumableRemovesItFromTheCarousel) {
    for (int type : {ITEM_VIAL, ITEM_RICH}) {
        SCOPED_TRACE(type);
        // Each type is appended at index 2 and brought forward by one backward turn.
        inventory.addItem(make(type));
        inventory.cycleItem(true);
        finishTurn(inventory.itemCollection);
        HoldableItem* used = inventory.itemCollection.getCurrentObject();
        ASSERT_EQ(used->itemType, type);
        heard.take();
        equipOrUse();
        // A vial plays the heal sound; the rich type plays none.
        EXPECT_EQ(heard.take(), type == ITEM_VIAL ? Heard{"heal"} : NOTHING);
        // The used item is gone, leaving compass and map, with the first in front and no zoom.
        EXPECT_EQ(typesIn(inventory.itemCollection), (std::vector<int>{ITEM_COMPASS, ITEM_MAP}));
        EXPECT_EQ(inventory.itemCollection.curr, 0);
        EXPECT_FALSE(inventory.itemCollection.zoom);
    }
}

TEST_F(Screens, AnythingElseIsZoomedInAndOutAndNothingTurnsWhileZoomed) {
    // None of these is equippable or consumable, so using one zooms it.
    for (int type : {ITEM_COMPASS, ITEM_MAP, ITEM_SWORD, ITEM_ONE_RING, ITEM_PRINCESS}) {
        SCOPED_TRACE(type);
        inventory.addItem(make(type));
        // addItem returns the carousel to its first item, so this is the item in front, which the
        // zoom acts on.
        HoldableItem* item = inventory.itemCollection.getCurrentObject();
        heard.take();
        equipOrUse();
        EXPECT_EQ(heard.take(), (Heard{"bringUp"}));
        EXPECT_TRUE(inventory.itemCollection.zoom);
        // A turn while zoomed is refused without a sound.
        inventory.cycleItem(false);
        EXPECT_EQ(heard.take(), NOTHING);
        // Using again unzooms with the unequip sound, keeps the same item in front and leaves it
        // drawn.
        equipOrUse();
        EXPECT_EQ(heard.take(), (Heard{"unequip"}));
        EXPECT_FALSE(inventory.itemCollection.zoom);
        EXPECT_EQ(inventory.itemCollection.getCurrentObject(), item);
        EXPECT_TRUE(item->getStaticObject()->isEnabledDrawing());
    }
}

TEST_F(Screens, EachTypeHasItsOwnDescriptionAndAShopOnlyItsFive) {
    // A null picture means no description texture; the shop describes only the vial, regeneration
    // ring, boots, helmet and rich types.
    struct Case {
        int type;
        const char* inventoryPicture;
        const char* shopPicture;
    } cases[] = {
        {ITEM_VIAL, "Textures/inventoryVial.bmp", "Textures/shopVial.bmp"},
        {ITEM_REGEN_RING, "Textures/inventoryRingRegen.bmp", "Textures/shopRingRegen.bmp"},
        {ITEM_GAUNTLETS, "Textures/inventoryGauntlets.bmp", nullptr},
        {ITEM_BOOTS, "Textures/inventoryBoots.bmp", "Textures/shopBoots.bmp"},
        {ITEM_HELMET, "Textures/inventoryHelmet.bmp", "Textures/shopHelmet.bmp"},
        {ITEM_MONEY, nullptr, nullptr},
        {ITEM_ONE_RING, "Textures/inventoryOneRing.bmp", nullptr},
        {7, nullptr, nullptr},
        {ITEM_COMPASS, "Textures/inventoryCompassNew.bmp", nullptr},
        {ITEM_MAP, "Textures/inventoryMap.bmp", nullptr},
        {ITEM_SWORD, "Textures/inventorySword.bmp", nullptr},
        {ITEM_RICH, "Textures/inventoryRichTexture.bmp", "Textures/shopRichTexture.bmp"},
        {ITEM_PRINCESS, "Textures/princessDisplay.bmp", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Texture* own = inventory.descriptionOf(c.type);
        Texture* sold = shop->descriptionOf(c.type);
        // Comparing against none lets a missing texture and a missing expectation match without
        // dereferencing null.
        EXPECT_EQ(own ? own->file : "none", c.inventoryPicture ? c.inventoryPicture : "none");
        EXPECT_EQ(sold ? sold->file : "none", c.shopPicture ? c.shopPicture : "none");
    }
    // Each screen draws its own background picture.
    EXPECT_EQ(inventory.itemCollection.background.file, "Textures/inventoryBackground.bmp");
    EXPECT_EQ(shop->itemCollection.background.file, "Textures/shopBackground.bmp");
}

// The player's keys on the screens: a or Left brings the next item, d or
// Right the previous one; the music is paused while a screen is open.
TEST(ScreenKeys, TurnBuyAndCloseWithTheMusicPausedWhileOpen) {
    HeardSounds heard;
    ASSERT_TRUE(heard.isOpen()) << heard.getError();
    TempFolder music;
    // A short constant-sample track is written and looped forever (-1), so pausing can be read
    // back through Mix_PausedMusic.
    music.writeWav("track.wav", std::vector<int16_t>(22050 * 4, 800), 1);
    Mix_Music* track = Mix_LoadMUS(music.path("track.wav").c_str());
    ASSERT_NE(track, nullptr) << Mix_GetError();
    ASSERT_EQ(Mix_PlayMusic(track, -1), 0);

    GameFolder folder;
    Controller* c = newStartedGame();

    ItemCollection& owned = c->inventoryScreen.itemCollection;
    HoldableItem* sword = newItem(ITEM_SWORD);
    // The sword goes into the game's item list, which owns it, and onto the inventory.
    c->allHoldableItems.push_back(sword);
    c->inventoryScreen.addItem(sword);
    // i opens the inventory, which pauses the music.
    tap(*c, SDLK_i);
    ASSERT_TRUE(c->inventoryOpen);
    EXPECT_EQ(Mix_PausedMusic(), 1);
    struct Turn {
        int key, curr;
    } turns[] = {{SDLK_a, 1}, {SDLK_LEFT, 1}, {SDLK_d, 2}, {SDLK_RIGHT, 2}};
    for (const Turn& turn : turns) {
        SCOPED_TRACE(turn.key);
        tap(*c, turn.key);
        EXPECT_EQ(owned.curr, turn.curr);
        finishTurn(owned);
        // Adding an item sets the carousel back to its first item, so each key starts from index
        // 0; the extra item is then taken out by type.
        HoldableItem* extra = newItem(ITEM_PRINCESS);
        owned.addItem(extra);  // back to the first item
        owned.removeItemOfType(ITEM_PRINCESS);
        delete extra;  // no list owns it but the test
    }
    // i again closes the inventory and resumes the music.
    tap(*c, SDLK_i);
    EXPECT_FALSE(c->inventoryOpen);
    EXPECT_EQ(Mix_PausedMusic(), 0);

    Shop* home = c->islands[0]->getShop();
    ASSERT_NE(home, nullptr);
    // Standing at the shop is set directly so RETURN enters it.
    c->nearShop = true;
    c->currShop = home;
    tap(*c, SDLK_RETURN);
    ASSERT_TRUE(c->inShop);
    EXPECT_EQ(Mix_PausedMusic(), 1);
    // The home shop starts with the vial in front; a brings the ring.
    EXPECT_EQ(home->itemCollection.getCurrentObject()->itemType, ITEM_VIAL);
    tap(*c, SDLK_a);
    EXPECT_EQ(home->itemCollection.getCurrentObject()->itemType, ITEM_REGEN_RING);
    finishTurn(home->itemCollection);
    // RETURN buys the item in front; with the starting 5 gold it is refused.
    tap(*c, SDLK_RETURN);
    EXPECT_EQ(c->hero.getGold(), 5) << "the ring costs more than the starting gold";
    // Only PAGEDOWN is tapped between the two RETURNs, and the second buy goes through, leaving
    // 300, appending the ring to the inventory and putting the shop's vial back in front.
    tap(*c, SDLK_PAGEDOWN);
    tap(*c, SDLK_RETURN);
    EXPECT_EQ(c->hero.getGold(), 300);
    EXPECT_EQ(owned.holdableItems.back()->itemType, ITEM_REGEN_RING);
    EXPECT_EQ(home->itemCollection.getCurrentObject()->itemType, ITEM_VIAL);
    // Escape leaves the shop for the game, not the main menu, and resumes the music.
    tap(*c, SDLK_ESCAPE);
    EXPECT_FALSE(c->inShop);
    EXPECT_FALSE(c->inMainMenu);
    EXPECT_EQ(Mix_PausedMusic(), 0);
    // The music is stopped and freed before the test ends.
    Mix_HaltMusic();
    Mix_FreeMusic(track);
}
