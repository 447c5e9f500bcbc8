#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Controller/Controller.h"
#include "Controller/HeapTop.h"
#include "Inventory/Shop.h"
#include "Island/Island.h"
#include "Object/Character/ForestSpirit/EnemyForestSpirit/EnemyForestSpirit.h"
#include "Object/HoldableItem/HoldableItem.h"
#include "Object/Missile/PortalMissile/PortalMissile.h"
#include "QuestPoint/QuestPointId.h"
#include "support/ItemAccount.h"
#include "support/KeyTap.h"
#include "support/StartedGame.h"

namespace {

HoldableItem* firstOfType(std::vector<HoldableItem*>& items, int type) {
    for (HoldableItem* item : items) {
        if (item->itemType == type) return item;
    }
    return nullptr;
}

void erase(std::vector<HoldableItem*>& items, HoldableItem* item) {
    items.erase(std::remove(items.begin(), items.end(), item), items.end());
}

// A missile where the spirit stands, as a throw ends.
void destroy(Island* island, EnemyForestSpirit* spirit, Controller& c) {
    Vector3D at = spirit->getPosition(), still(0.0f, 0.0f, 0.0f), up(0.0f, 1.0f, 0.0f);
    PortalMissile missile(&at, &still, &up);
    ASSERT_TRUE(island->checkIfMissileHitsEnemys(&missile, c.particles, c.allHoldableItems));
}

// Buys the first item of the type in the shop's stock.
void buy(Controller& c, Shop* shop, int type) {
    std::vector<HoldableItem*>& stock = shop->itemCollection.holdableItems;
    shop->itemCollection.setCurrentObject(
        (int)(std::find(stock.begin(), stock.end(), firstOfType(stock, type)) - stock.begin()));
    shop->buy(&c.hero, &c.inventoryScreen, &c.texturesMeshes, c.allHoldableItems);
}

std::string joined(const std::vector<std::string>& faults) {
    std::string text;
    for (const std::string& f : faults) text += f + "\n";
    return text;
}

// A short game, checked by the account after each step as the soak checks
// after each frame: buy a vial and the ring; destroy spirits where the hero
// stands until one has left a coin and one a vial, picking up each; drink a
// vial; take the elder's sword; pick up the one ring and give it to the
// king; and a spirit of the king's island destroyed, its drop left lying.
class ItemAccountGame : public ::testing::Test {
protected:
    GameFolder folder;
    // What the spirits left where the hero stood.
    int coinGold = 0;
    size_t coins = 0;
    size_t vials = 0;
    size_t spiritsDestroyed = 0;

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
        buy(c, shop, ITEM_VIAL);
        balanced("a vial bought");
        buy(c, shop, ITEM_REGEN_RING);
        balanced("the ring bought");

        Island* home = c.islands[0];
        Vector3D spot = c.hero.getPosition();
        coinGold = 0;
        coins = vials = spiritsDestroyed = 0;
        for (int i = 0; i < 60 && (coins == 0 || vials == 0); i++) {
            home->createEnemyForestSpirit(spot, true, false, nullptr);
            balanced("a spirit come");
            destroy(home, home->forestSpirits.back(), c);
            spiritsDestroyed++;
            HoldableItem* drop = home->islandHoldableItems.back();
            balanced("a spirit destroyed");
            if (drop->getIsMoney()) {
                coins++;
                coinGold += drop->getValue();
            } else {
                vials++;
            }
            Vector3D at = drop->getPosition();
            home->pickUpItems(&c, &at);
            balanced("its drop picked up");
        }
        ASSERT_GT(coins, 0u);
        ASSERT_GT(vials, 0u);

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
        Island* nine = c.islands[9];
        HoldableItem* ring = firstOfType(nine->islandHoldableItems, ITEM_ONE_RING);
        ASSERT_NE(ring, nullptr);
        Vector3D ringAt = ring->getPosition();
        nine->pickUpItems(&c, &ringAt);
        balanced("the one ring picked up");
        c.setCurrentIsland(5);
        balanced("the king's island entered");
        c.processQuestPoint(KING_RETURN_QUEST);
        balanced("the one ring given to the king");

        Island* five = c.islands[5];
        ASSERT_FALSE(five->forestSpirits.empty());
        destroy(five, five->forestSpirits.front(), c);
        spiritsDestroyed++;
        balanced("a spirit destroyed, its drop left lying");
    }

    // Destroys spirits at `at` on the island until one leaves a coin there,
    // picking up the vials the others leave; the account balanced after
    // each step.
    HoldableItem* coinLeftAt(Controller& c, ItemAccount& account, Island* island, Vector3D at) {
        for (int i = 0; i < 60; i++) {
            island->createEnemyForestSpirit(at, true, false, nullptr);
            EXPECT_EQ(joined(account.check()), "") << "a spirit come";
            destroy(island, island->forestSpirits.back(), c);
            HoldableItem* drop = island->islandHoldableItems.back();
            EXPECT_EQ(joined(account.check()), "") << "a spirit destroyed";
            if (drop->getIsMoney()) return drop;
            Vector3D dropAt = drop->getPosition();
            island->pickUpItems(&c, &dropAt);
            EXPECT_EQ(joined(account.check()), "") << "its vial picked up";
        }
        ADD_FAILURE() << "no spirit left a coin";
        return nullptr;
    }

    struct Case {
        const char* what;
        // Makes the fault; returns the item to be named, or null.
        std::function<HoldableItem*(Controller&, ItemAccount&)> fault;
        // What the fault line says; null when the game is still balanced.
        const char* says;
    };

    // Each case on a game of its own, played to the end, then the fault:
    // the account names the item (its kind and address) or the figure that
    // no longer adds up.
    void expectEachNamed(const std::vector<Case>& cases) {
        for (const Case& k : cases) {
            SCOPED_TRACE(k.what);
            Controller& c = *newStartedGame();
            ItemAccount account(c);
            play(c, account);
            HoldableItem* item = k.fault(c, account);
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
};

TEST_F(ItemAccountGame, BuyingPickingUpDrinkingAndQuestsBalance) {
    Controller& c = *newStartedGame();
    ItemAccount account(c);
    const size_t start = c.inventoryScreen.itemCollection.holdableItems.size();
    play(c, account);
    const ItemAccount::Tally& tally = account.getTally();
    EXPECT_EQ(tally.atStart, start);
    EXPECT_EQ(tally.bought, 2u);
    EXPECT_EQ(tally.pickedUp, vials + 1);
    EXPECT_EQ(tally.used, 1u);
    EXPECT_EQ(tally.given, 1u);
    EXPECT_EQ(tally.givenAway, 1u);
    EXPECT_EQ(tally.coinsToGold, coins);
    EXPECT_EQ(tally.dropped, spiritsDestroyed);
    EXPECT_EQ(c.inventoryScreen.itemCollection.holdableItems.size(), start + 2 + vials);
    EXPECT_EQ(c.hero.getGold(), 200 - 5 - 100 + coinGold);
    EXPECT_EQ(account.faultCount(), 0u);
}

// A fault slipped into the balanced game: an item held twice, lost, or
// freed where the game frees nothing.
TEST_F(ItemAccountGame, AnItemHeldTwiceLostOrFreedWrongIsNamed) {
    std::vector<std::unique_ptr<HoldableItem>> freed;
    expectEachNamed({
        {"nothing wrong", [](Controller&, ItemAccount&) -> HoldableItem* { return nullptr; }, nullptr},
        {"the ring put back on the ground as well",
         [](Controller& c, ItemAccount&) {
             HoldableItem* ring = firstOfType(c.inventoryScreen.itemCollection.holdableItems, ITEM_REGEN_RING);
             c.islands[0]->islandHoldableItems.push_back(ring);
             return ring;
         },
         "is held twice: the ground of island 0 and the inventory"},
        {"the vial taken from the inventory to nowhere",
         [](Controller& c, ItemAccount&) {
             HoldableItem* vial = firstOfType(c.inventoryScreen.itemCollection.holdableItems, ITEM_VIAL);
             erase(c.inventoryScreen.itemCollection.holdableItems, vial);
             return vial;
         },
         "is lost: it left the inventory"},
        {"the dropped vial gone from the ground only",
         [](Controller& c, ItemAccount&) {
             HoldableItem* vial = firstOfType(c.islands[1]->islandHoldableItems, ITEM_VIAL);
             erase(c.islands[1]->islandHoldableItems, vial);
             return vial;
         },
         "is lost: it left the ground of island 1"},
        {"the ring off the world's list while carried",
         [](Controller& c, ItemAccount&) {
             HoldableItem* ring = firstOfType(c.inventoryScreen.itemCollection.holdableItems, ITEM_REGEN_RING);
             erase(c.allHoldableItems, ring);
             return ring;
         },
         "but not on the world's list"},
        {"the map twice on the world's list, to be freed twice",
         [](Controller& c, ItemAccount&) {
             HoldableItem* map = firstOfType(c.allHoldableItems, ITEM_MAP);
             c.allHoldableItems.push_back(map);
             return map;
         },
         "is on the world's list 2 times"},
        {"the shop's boots freed from its stock",
         [&freed](Controller& c, ItemAccount&) {
             std::vector<HoldableItem*>& stock = c.islands[0]->getShop()->itemCollection.holdableItems;
             HoldableItem* boots = firstOfType(stock, ITEM_BOOTS);
             erase(stock, boots);
             erase(c.allHoldableItems, boots);
             freed.emplace_back(boots);
             return boots;
         },
         "left the world's list from the shop of island 0"},
        {"a vial pushed into the inventory without being bought",
         [](Controller& c, ItemAccount&) {
             HoldableItem* vial = new HoldableItem(false, true, false, ITEM_VIAL);
             vial->setPrice(5);
             c.allHoldableItems.push_back(vial);
             c.inventoryScreen.itemCollection.holdableItems.push_back(vial);
             return vial;
         },
         "the gold is "},
    });
}

// An item that appears, or leaves for a quest, without its cause in the
// game: no spirit destroyed where it lies, no quest point fired that gives
// or takes it. Beside each, the same kind of move with its cause balances.
TEST_F(ItemAccountGame, AnItemWithoutItsCauseIsNamed) {
    expectEachNamed({
        {"the lady's quest point takes the sword",
         [](Controller& c, ItemAccount&) -> HoldableItem* {
             c.setCurrentIsland(4);
             c.processQuestPoint(LADY_OF_THE_LAKE_QUEST);
             return nullptr;
         },
         nullptr},
        {"the boss destroyed leaves the princess",
         [](Controller& c, ItemAccount& account) -> HoldableItem* {
             c.setCurrentIsland(12);
             c.processQuestPoint(EVIL_WIZARD_INTRO_QUEST);
             Island* twelve = c.islands[12];
             for (int i = 0; i < 40 && firstOfType(twelve->islandHoldableItems, ITEM_PRINCESS) == nullptr; i++) {
                 EXPECT_EQ(joined(account.check()), "");
                 EnemyForestSpirit* boss = nullptr;
                 for (EnemyForestSpirit* spirit : twelve->forestSpirits) boss = spirit->getIsBoss() ? spirit : boss;
                 if (boss == nullptr) break;
                 destroy(twelve, boss, c);
             }
             EXPECT_NE(firstOfType(twelve->islandHoldableItems, ITEM_PRINCESS), nullptr);
             return nullptr;
         },
         nullptr},
        {"a second one ring on the ground",
         [](Controller& c, ItemAccount&) {
             HoldableItem* ring = new HoldableItem(false, false, false, ITEM_ONE_RING);
             ring->setPosition(Vector3D(-40.6063f, 25.2895f, -58.3563f));
             c.allHoldableItems.push_back(ring);
             c.islands[9]->islandHoldableItems.push_back(ring);
             return ring;
         },
         "appeared on the ground of island 9"},
        {"the island's vial and a coin put back when it is entered again",
         [](Controller& c, ItemAccount&) {
             c.setCurrentIsland(1);
             Island* one = c.islands[1];
             TexturesMeshes* t = &c.texturesMeshes;
             one->createMoneyHoldableItem(t, c.allHoldableItems, Vector3D(20.0f, 1.0f, 20.0f), 10);
             one->createVialHoldableItem(t, c.allHoldableItems, Vector3D(10.0f, 31.0f, 10.0f));
             return one->islandHoldableItems.back();
         },
         "appeared on the ground of island 1, where no spirit of it was destroyed"},
        {"one spirit destroyed, a second coin where it stood",
         [](Controller& c, ItemAccount& account) -> HoldableItem* {
             Island* home = c.islands[0];
             home->createEnemyForestSpirit(c.hero.getPosition(), true, false, nullptr);
             EXPECT_EQ(joined(account.check()), "");
             destroy(home, home->forestSpirits.back(), c);
             TexturesMeshes* t = &c.texturesMeshes;
             home->createMoneyHoldableItem(t, c.allHoldableItems, home->islandHoldableItems.back()->getPosition(), 3);
             // Either of the two may be taken for the spirit's.
             return nullptr;
         },
         "appeared on the ground of island 0, where no spirit of it was destroyed"},
        {"a fresh pair of boots pushed into the inventory",
         [](Controller& c, ItemAccount&) {
             HoldableItem* boots = new HoldableItem(true, false, false, ITEM_BOOTS);
             c.allHoldableItems.push_back(boots);
             c.inventoryScreen.itemCollection.holdableItems.push_back(boots);
             return boots;
         },
         "appeared in the inventory, and no quest that gives it has run"},
        {"the sword removed by a stray call",
         [](Controller& c, ItemAccount&) {
             HoldableItem* sword = firstOfType(c.inventoryScreen.itemCollection.holdableItems, ITEM_SWORD);
             c.inventoryScreen.removeItemOfType(ITEM_SWORD);
             return sword;
         },
         "is lost: it left the inventory and is held nowhere, yet is on the world's list; no quest that takes it"},
        {"the king's quest point taking the sword",
         [](Controller& c, ItemAccount& account) {
             c.islands[5]->addKingRecieveRingQuestItem();
             EXPECT_EQ(joined(account.check()), "");
             HoldableItem* sword = firstOfType(c.inventoryScreen.itemCollection.holdableItems, ITEM_SWORD);
             c.processQuestPoint(KING_RETURN_QUEST);
             c.inventoryScreen.removeItemOfType(ITEM_SWORD);
             return sword;
         },
         "no quest that takes it has run"},
    });
}

// The allocator hands a freed item's block to the next new item, often in
// the same frame: a coin picked up and a new one dropped between two checks
// share an address. Each case first checks that the block really was
// reused, so that it cannot pass without testing the reuse.
TEST_F(ItemAccountGame, ANewItemInAFreedItemsBlockIsToldFromIt) {
#ifdef HEAP_TOP_SANITIZER_ALLOCATOR
    GTEST_SKIP() << "the sanitizer's allocator holds freed blocks back from reuse";
#endif
    auto reused = [](const void* freed, HoldableItem* item) {
        EXPECT_EQ((const void*)item, freed) << "the allocator did not reuse the freed item's block";
        return item;
    };
    // A spirit's coin picked up where the hero stands, and a coin from
    // nowhere 6 to the side, worth worth(what the one picked up was).
    auto coinFromNowhere = [&](Controller& c, ItemAccount& account,
                               const std::function<int(int)>& worth) -> HoldableItem* {
        Island* five = c.islands[5];
        const Vector3D here = c.hero.getPosition();
        HoldableItem* coin = coinLeftAt(c, account, five, here);
        if (coin == nullptr) return nullptr;
        const void* freed = coin;
        const int was = coin->getValue();
        Vector3D coinAt = coin->getPosition();
        five->pickUpItems(&c, &coinAt);
        TexturesMeshes* t = &c.texturesMeshes;
        five->createMoneyHoldableItem(t, c.allHoldableItems, Vector3D(here.x + 6.0f, here.y, here.z), worth(was));
        return reused(freed, five->islandHoldableItems.back());
    };
    // The vial at the inventory's place `at` drunk, and a vial from nowhere,
    // worth nothing, appended.
    auto vialFromNowhere = [&](Controller& c, int at) -> HoldableItem* {
        ItemCollection& carried = c.inventoryScreen.itemCollection;
        std::vector<HoldableItem*>& items = carried.holdableItems;
        const void* freed = items[at];
        // The king's island's cut scene runs: skipped, as a player does.
        EXPECT_TRUE(c.cutScenePlaying);
        tap(c, SDLK_ESCAPE);
        tap(c, SDLK_i);
        carried.setCurrentObject(at);
        tap(c, SDLK_RETURN);
        EXPECT_EQ(std::find(items.begin(), items.end(), freed), items.end()) << "the vial was not drunk";
        HoldableItem* fake = new HoldableItem(false, true, false, ITEM_VIAL);
        c.allHoldableItems.push_back(fake);
        items.push_back(fake);
        tap(c, SDLK_i);
        return reused(freed, fake);
    };
    expectEachNamed({
        {"a coin picked up, and a spirit's coin dropped into its block",
         [&](Controller& c, ItemAccount& account) -> HoldableItem* {
             Island* five = c.islands[5];
             const Vector3D here = c.hero.getPosition(), there(here.x + 6.0f, here.y, here.z);
             for (int i = 0; i < 60; i++) {
                 HoldableItem* coin = coinLeftAt(c, account, five, here);
                 if (coin == nullptr) return nullptr;
                 five->createEnemyForestSpirit(there, true, false, nullptr);
                 EXPECT_EQ(joined(account.check()), "") << "a second spirit come";
                 const void* freed = coin;
                 Vector3D coinAt = coin->getPosition();
                 five->pickUpItems(&c, &coinAt);
                 destroy(five, five->forestSpirits.back(), c);
                 HoldableItem* drop = five->islandHoldableItems.back();
                 if (drop->getIsMoney()) {
                     reused(freed, drop);
                     return nullptr;
                 }
                 // A vial left instead: another type, so try again.
                 EXPECT_EQ(joined(account.check()), "") << "a coin picked up, a vial dropped";
                 Vector3D vialAt = drop->getPosition();
                 five->pickUpItems(&c, &vialAt);
                 EXPECT_EQ(joined(account.check()), "") << "the vial picked up";
             }
             ADD_FAILURE() << "no second spirit left a coin";
             return nullptr;
         },
         nullptr},
        {"a coin picked up, and a coin from nowhere worth 14 in its block",
         [&](Controller& c, ItemAccount& account) { return coinFromNowhere(c, account, [](int) { return 14; }); },
         "appeared on the ground of island 5, where no spirit of it was destroyed"},
        // Only where it lies tells this one from the coin picked up.
        {"a coin picked up, and a coin from nowhere worth as much in its block",
         [&](Controller& c, ItemAccount& account) { return coinFromNowhere(c, account, [](int was) { return was; }); },
         "appeared on the ground of island 5, where no spirit of it was destroyed"},
        {"a vial drunk, and a vial from nowhere in its block",
         [&](Controller& c, ItemAccount&) -> HoldableItem* {
             std::vector<HoldableItem*>& items = c.inventoryScreen.itemCollection.holdableItems;
             HoldableItem* vial = firstOfType(items, ITEM_VIAL);
             const int at = (int)(std::find(items.begin(), items.end(), vial) - items.begin());
             // In the last place, a vial appended would stand where it stood.
             EXPECT_LT(at + 1, (int)items.size());
             return vialFromNowhere(c, at);
         },
         "appeared in the inventory, and no shop sells a vial for 0"},
        // In the last place the order cannot tell it: only its value does.
        {"a vial bought and drunk from the last place, and a vial from nowhere in its block",
         [&](Controller& c, ItemAccount& account) -> HoldableItem* {
             buy(c, c.islands[0]->getShop(), ITEM_VIAL);
             EXPECT_EQ(joined(account.check()), "") << "a vial bought";
             std::vector<HoldableItem*>& items = c.inventoryScreen.itemCollection.holdableItems;
             EXPECT_EQ(items.back()->itemType, ITEM_VIAL);
             EXPECT_NE(items.back()->getValue(), 0) << "the vial from nowhere would be worth as much";
             return vialFromNowhere(c, (int)items.size() - 1);
         },
         "appeared in the inventory, and no shop sells a vial for 0"},
    });
}

}  // namespace
