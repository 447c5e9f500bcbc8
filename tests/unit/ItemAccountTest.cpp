#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Controller/Controller.h"
#include "Inventory/Shop.h"
#include "Island/Island.h"
#include "Object/HoldableItem/HoldableItem.h"
#include "QuestPoint/QuestPointId.h"
#include "support/ItemAccount.h"
#include "support/StartedGame.h"

namespace {

void tap(Controller& c, int sym) {
    SDL_Event event = {};
    event.type = event.key.type = SDL_KEYDOWN;
    event.key.keysym.sym = (SDLKey)sym;
    c.eventMessage(event);
    event.type = event.key.type = SDL_KEYUP;
    c.eventMessage(event);
}

HoldableItem* firstOfType(std::vector<HoldableItem*>& items, int type) {
    for (HoldableItem* item : items) {
        if (item->itemType == type) return item;
    }
    return nullptr;
}

void erase(std::vector<HoldableItem*>& items, HoldableItem* item) {
    items.erase(std::remove(items.begin(), items.end(), item), items.end());
}

std::string joined(const std::vector<std::string>& faults) {
    std::string text;
    for (const std::string& f : faults) text += f + "\n";
    return text;
}

// A short game on the home island, checked by the account after each
// step: buy a vial and the ring, pick up a coin and a vial, drink a vial,
// take the elder's sword and give it to the lady, and a spirit's drop.
class ItemAccountGame : public ::testing::Test {
protected:
    GameFolder folder;

    // Each step of the game leaves the account balanced.
    void play(Controller& c, ItemAccount& account) {
        auto balanced = [&](const char* step) {
            std::vector<std::string> faults = account.check();
            EXPECT_TRUE(faults.empty()) << step << ":\n" << joined(faults);
        };
        Shop* shop = c.islands[0]->getShop();
        ASSERT_NE(shop, nullptr);
        c.hero.setGold(200);
        account.goldWasSet();
        balanced("gold set");
        shop->buy(&c.hero, &c.inventoryScreen, &c.texturesMeshes, c.allHoldableItems);
        balanced("a vial bought");
        std::vector<HoldableItem*>& stock = shop->itemCollection.holdableItems;
        shop->itemCollection.setCurrentObject(
            (int)(std::find(stock.begin(), stock.end(), firstOfType(stock, ITEM_REGEN_RING)) - stock.begin()));
        shop->buy(&c.hero, &c.inventoryScreen, &c.texturesMeshes, c.allHoldableItems);
        balanced("the ring bought");

        TexturesMeshes* t = &c.texturesMeshes;
        Vector3D spot = c.hero.getPosition();
        c.islands[0]->createMoneyHoldableItem(t, c.allHoldableItems, spot, 7);
        c.islands[0]->createVialHoldableItem(t, c.allHoldableItems, spot);
        balanced("a coin and a vial dropped");
        c.islands[0]->pickUpItems(&c, &spot);
        balanced("both picked up");

        ItemCollection& carried = c.inventoryScreen.itemCollection;
        tap(c, SDLK_i);
        std::vector<HoldableItem*>& items = carried.holdableItems;
        carried.setCurrentObject(
            (int)(std::find(items.begin(), items.end(), firstOfType(items, ITEM_VIAL)) - items.begin()));
        tap(c, SDLK_RETURN);
        tap(c, SDLK_i);
        balanced("a vial drunk");

        c.processQuestPoint(VILLAGE_ELDER_QUEST);
        balanced("the sword given");
        c.processQuestPoint(LADY_OF_THE_LAKE_QUEST);
        balanced("the sword given away");

        Vector3D far(spot.x + 40.0f, spot.y, spot.z);
        c.islands[0]->createVialHoldableItem(t, c.allHoldableItems, far);
        balanced("a vial dropped out of reach");
    }
};

TEST_F(ItemAccountGame, BuyingPickingUpDrinkingAndQuestsBalance) {
    Controller& c = *newStartedGame();
    ItemAccount account(c);
    const size_t start = c.inventoryScreen.itemCollection.holdableItems.size();
    const int gold = 200 - 5 - 100 + 7;
    play(c, account);
    const ItemAccount::Tally& tally = account.getTally();
    EXPECT_EQ(tally.atStart, start);
    EXPECT_EQ(tally.bought, 2u);
    EXPECT_EQ(tally.pickedUp, 1u);
    EXPECT_EQ(tally.used, 1u);
    EXPECT_EQ(tally.given, 1u);
    EXPECT_EQ(tally.givenAway, 1u);
    EXPECT_EQ(tally.coinsToGold, 1u);
    EXPECT_EQ(tally.dropped, 3u);
    EXPECT_EQ(c.inventoryScreen.itemCollection.holdableItems.size(), start + 2);
    EXPECT_EQ(c.hero.getGold(), gold);
    EXPECT_EQ(account.faultCount(), 0u);
}

// A fault slipped into the balanced game: the account names the item (its
// kind and address) or the figure that no longer adds up.
TEST_F(ItemAccountGame, AnItemHeldTwiceLostOrFreedWrongIsNamed) {
    struct Case {
        const char* what;
        // Makes the fault; returns the item to be named, or null.
        std::function<HoldableItem*(Controller&)> fault;
        const char* says;
    };
    std::vector<std::unique_ptr<HoldableItem>> freed;
    const Case cases[] = {
        {"nothing wrong", [](Controller&) -> HoldableItem* { return nullptr; }, nullptr},
        {"the ring put back on the ground as well",
         [](Controller& c) {
             HoldableItem* ring = firstOfType(c.inventoryScreen.itemCollection.holdableItems, ITEM_REGEN_RING);
             c.islands[0]->islandHoldableItems.push_back(ring);
             return ring;
         },
         "is held twice: the ground of island 0 and the inventory"},
        {"the vial taken from the inventory to nowhere",
         [](Controller& c) {
             HoldableItem* vial = firstOfType(c.inventoryScreen.itemCollection.holdableItems, ITEM_VIAL);
             erase(c.inventoryScreen.itemCollection.holdableItems, vial);
             return vial;
         },
         "is lost: it left the inventory"},
        {"the dropped vial gone from the ground only",
         [](Controller& c) {
             HoldableItem* vial = firstOfType(c.islands[0]->islandHoldableItems, ITEM_VIAL);
             erase(c.islands[0]->islandHoldableItems, vial);
             return vial;
         },
         "is lost: it left the ground of island 0"},
        {"the ring off the world's list while carried",
         [](Controller& c) {
             HoldableItem* ring = firstOfType(c.inventoryScreen.itemCollection.holdableItems, ITEM_REGEN_RING);
             erase(c.allHoldableItems, ring);
             return ring;
         },
         "but not on the world's list"},
        {"the map twice on the world's list, to be freed twice",
         [](Controller& c) {
             HoldableItem* map = firstOfType(c.allHoldableItems, ITEM_MAP);
             c.allHoldableItems.push_back(map);
             return map;
         },
         "is on the world's list 2 times"},
        {"the shop's boots freed from its stock",
         [&freed](Controller& c) {
             std::vector<HoldableItem*>& stock = c.islands[0]->getShop()->itemCollection.holdableItems;
             HoldableItem* boots = firstOfType(stock, ITEM_BOOTS);
             erase(stock, boots);
             erase(c.allHoldableItems, boots);
             freed.emplace_back(boots);
             return boots;
         },
         "left the world's list from the shop of island 0"},
        {"a vial pushed into the inventory without being bought",
         [](Controller& c) {
             HoldableItem* vial = new HoldableItem(false, true, false, ITEM_VIAL);
             vial->setPrice(5);
             c.allHoldableItems.push_back(vial);
             c.inventoryScreen.itemCollection.holdableItems.push_back(vial);
             return vial;
         },
         "the gold is "},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Controller& c = *newStartedGame();
        ItemAccount account(c);
        play(c, account);
        HoldableItem* item = k.fault(c);
        const std::string name = item ? ItemAccount::nameOf(item) : "";
        std::string faults = joined(account.check());
        if (k.says == nullptr) {
            EXPECT_EQ(faults, "");
            continue;
        }
        EXPECT_NE(faults.find(k.says), std::string::npos) << faults;
        if (item) {
            EXPECT_NE(faults.find(name), std::string::npos) << "names " << name << ":\n" << faults;
        }
    }
}

}  // namespace
