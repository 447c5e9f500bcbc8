#ifndef TESTS_SUPPORT_ITEMACCOUNT_H
#define TESTS_SUPPORT_ITEMACCOUNT_H

// An account of every holdable item, read from the game's own lists: the
// world's list owns each item once, and each is held in exactly one place
// (an island's ground, a shop's stock or the inventory) or has been given
// away to a quest. Between two checks an item may only move the ways the
// game moves it: picked up from the ground, bought from a shop, taken from
// the inventory by the quest whose point fired, used up from the inventory
// or, a coin, turned into gold from the ground. An item new since the last
// check needs its cause there too: a vial in the inventory is paid for, at
// the price of a shop's vial; a coin or a vial on the ground lies where a
// spirit of that island stood at the last check and stands no more, one for
// each such spirit; the princess appears on the ground of an island whose
// boss is gone; the sword comes into the inventory when the elder's quest
// point fires; any other new item is a fault. The causes are read from the islands' spirit
// and quest point lists. The inventory's size must equal what it held at
// the first check plus what came in, less what went out, and the gold what
// it was plus the coins less the prices. check() returns each new fault,
// naming the item.
//
// An address alone does not name an item: the allocator hands a freed
// item's block to the next new one, often in the same frame. The item at an
// address is the one seen there only if what the game never changes is
// unchanged: its type and value; where it lies, if it is on the same
// island's ground still; its order among those that stay, if it is in the
// inventory or a shop still, which only remove and append. Otherwise the
// one seen left and a new one arrived, each with its own cause. So an item
// gone from the inventory or a shop (a vial drunk from any place) and an
// identical one appended there in its block are one item to the account
// when every item after the gone one has gone too and those ahead of the
// new one stood ahead of the gone one, at the same addresses and in order.
//
// Check once a frame, after the frame and before the next input: a spirit
// is destroyed where the last check saw it, as missiles move before spirits.

#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "Controller/Controller.h"
#include "Inventory/Shop.h"
#include "Island/Island.h"
#include "Object/Character/ForestSpirit/EnemyForestSpirit/EnemyForestSpirit.h"
#include "Object/HoldableItem/HoldableItem.h"
#include "QuestPoint/QuestPoint.h"

class ItemAccount {
public:
    // What came into the inventory and went out of it since the first check.
    struct Tally {
        size_t atStart = 0;
        size_t bought = 0;
        size_t pickedUp = 0;
        size_t given = 0;  // by a quest, such as the elder's sword
        size_t used = 0;
        size_t givenAway = 0;  // to a quest, such as the ring to the king
        size_t coinsToGold = 0;
        size_t dropped = 0;  // left on the ground by a destroyed spirit
        size_t inventory() const { return atStart + bought + pickedUp + given - used - givenAway; }
    };

    // The first check: what the game holds now is the start.
    explicit ItemAccount(Controller& c) : c(c) { check(); }

    // PAGEDOWN sets the gold outright: the next check takes it as it is.
    void goldWasSet() { goldSet = true; }

    // The faults found now that were not reported before.
    std::vector<std::string> check() {
        fresh.clear();
        readCauses();
        std::unordered_map<HoldableItem*, int> owned;
        for (HoldableItem* item : c.allHoldableItems) owned[item]++;
        std::unordered_map<HoldableItem*, std::vector<Place>> held;
        for (int i = 0; i < ISLAND_COUNT; i++) {
            for (HoldableItem* item : c.islands[i]->islandHoldableItems) held[item].push_back({GROUND, i});
            if (Shop* shop = c.islands[i]->getShop()) {
                for (HoldableItem* item : shop->itemCollection.holdableItems) held[item].push_back({SHOP, i});
            }
        }
        for (HoldableItem* item : c.inventoryScreen.itemCollection.holdableItems) held[item].push_back({INVENTORY, -1});
        std::set<HoldableItem*> stayed;
        keptInOrder(lastInventory, c.inventoryScreen.itemCollection.holdableItems, stayed);
        for (int i = 0; i < ISLAND_COUNT; i++) {
            Shop* shop = c.islands[i]->getShop();
            static const std::vector<HoldableItem*> none;
            keptInOrder(lastShop[i], shop ? shop->itemCollection.holdableItems : none, stayed);
        }

        // Held: owned once and held once; a freed item is on no list.
        for (auto& h : held) {
            HoldableItem* item = h.first;
            // An item off the world's list may have been freed: its type is
            // the one last seen.
            auto before = known.find(item);
            const std::string name = nameOf(item, before != known.end() ? before->second.type : item->itemType);
            if (h.second.size() > 1) {
                std::string where;
                for (const Place& p : h.second) where += (where.empty() ? "" : " and ") + placeName(p);
                fault(name + " is held twice: " + where);
            }
            if (owned.count(item) == 0) {
                fault(name + " is held in " + placeName(h.second[0]) +
                      " but not on the world's list (freed, or never freed)");
            }
        }

        const int gold = c.hero.getGold();
        goldDue = goldSet ? gold : lastGold;
        goldSet = false;
        goldMoves.clear();
        std::map<HoldableItem*, Entry> now;
        for (auto& o : owned) {
            HoldableItem* item = o.first;
            if (o.second > 1) fault(nameOf(item) + " is on the world's list " + std::to_string(o.second) + " times");
            auto h = held.find(item);
            Place place = h == held.end() ? Place{NOWHERE, -1} : h->second[0];
            auto before = known.find(item);
            bool isNew = before == known.end() || !sameItem(before->second, item, place, stayed);
            if (isNew && before != known.end()) {
                // The one seen at this address was freed, and its block reused.
                leave(item, before->second);
                known.erase(before);
            }
            if (isNew && started) {
                arrive(item, place);
            } else if (isNew && place.kind == NOWHERE) {
                fault(nameOf(item) + " is lost: on the world's list, held nowhere");
            } else if (!isNew && !(before->second.place == place)) {
                move(item, before->second, place);
            }
            now[item] = Entry{item->itemType, item->getValue(), item->isConsumable(), place, item->getPosition()};
        }
        for (auto& k : known) {
            if (now.count(k.first) == 0) leave(k.first, k.second);
        }
        known.swap(now);
        lastInventory = c.inventoryScreen.itemCollection.holdableItems;
        for (int i = 0; i < ISLAND_COUNT; i++) {
            Shop* shop = c.islands[i]->getShop();
            lastShop[i] = shop ? shop->itemCollection.holdableItems : std::vector<HoldableItem*>();
        }

        if (goldDue != gold) {
            fault("the gold is " + std::to_string(gold) + ", the account says " + std::to_string(goldDue) +
                  (goldMoves.empty() ? "" : " (" + goldMoves + ")"));
        }
        lastGold = gold;
        const size_t inventorySize = c.inventoryScreen.itemCollection.holdableItems.size();
        if (!started) tally.atStart = inventorySize;
        started = true;
        if (inventorySize != tally.inventory()) {
            fault("the inventory holds " + std::to_string(inventorySize) + " items, the account says " +
                  std::to_string(tally.inventory()) + " (" + tallyText() + ")");
        }
        return fresh;
    }

    // "2 at start + 80 bought + 20 picked up + 0 given - 5 used - 0 given away"
    std::string tallyText() const {
        char text[200];
        std::snprintf(text, sizeof text, "%zu at start + %zu bought + %zu picked up + %zu given - %zu used - %zu given away",
                      tally.atStart, tally.bought, tally.pickedUp, tally.given, tally.used, tally.givenAway);
        return text;
    }

    const Tally& getTally() const { return tally; }
    size_t faultCount() const { return reported.size(); }

    // "vial 0x1234 (type 0)"
    static std::string nameOf(const void* item, int type) {
        static const char* const names[] = {"vial", "regen ring", "gauntlets", "boots", "helmet", "coin", "one ring",
                                            "?",    "compass",    "map",       "sword", "rich gem", "princess"};
        char text[80];
        std::snprintf(text, sizeof text, "%s %p (type %d)", type >= 0 && type <= ITEM_PRINCESS ? names[type] : "?",
                      item, type);
        return text;
    }
    static std::string nameOf(HoldableItem* item) { return nameOf(item, item->itemType); }

private:
    enum Kind { NOWHERE, GROUND, SHOP, INVENTORY, GIVEN_AWAY };
    struct Place {
        Kind kind;
        int island;
        bool operator==(const Place& o) const { return kind == o.kind && island == o.island; }
    };
    struct Entry {
        int type;
        int value;
        bool consumable;
        Place place;
        Vector3D at;
    };

    // Whether the item now at an address can be the one seen there: nothing
    // the game never changes has changed.
    static bool sameItem(const Entry& before, HoldableItem* item, const Place& place,
                         const std::set<HoldableItem*>& stayed) {
        if (before.type != item->itemType || before.value != item->getValue() ||
            before.consumable != item->isConsumable()) {
            return false;
        }
        // Nothing moves an item lying on the ground.
        if (before.place.kind == GROUND && place.kind == GROUND) {
            Vector3D at = item->getPosition();
            return before.place == place && before.at.x == at.x && before.at.y == at.y && before.at.z == at.z;
        }
        // The carousel moves its items, but never reorders them.
        if (before.place == place && (place.kind == INVENTORY || place.kind == SHOP)) return stayed.count(item) > 0;
        return true;
    }

    // Adds to stayed the items that stayed in a collection: it removes items
    // and appends new ones, so those that stay come first, in their old
    // order. From the first item that breaks that order on, each is new, even
    // at an address that was there: a freed item's block.
    static void keptInOrder(const std::vector<HoldableItem*>& was, const std::vector<HoldableItem*>& now,
                            std::set<HoldableItem*>& stayed) {
        size_t next = 0;
        for (HoldableItem* item : now) {
            while (next < was.size() && was[next] != item) next++;
            if (next == was.size()) return;
            stayed.insert(item);
            next++;
        }
    }

    // Each fault once: a lasting one would otherwise come back every check.
    void fault(const std::string& text) {
        if (reported.insert(text).second) fresh.push_back(text);
    }

    static std::string placeName(const Place& p) {
        switch (p.kind) {
        case GROUND: return "the ground of island " + std::to_string(p.island);
        case SHOP: return "the shop of island " + std::to_string(p.island);
        case INVENTORY: return "the inventory";
        case GIVEN_AWAY: return "a quest's hands";
        default: return "no place";
        }
    }
    // The quest whose point gives or takes an item of the type, or -1.
    static int questGiving(int type) { return type == ITEM_SWORD ? VILLAGE_ELDER_QUEST : -1; }
    static int questTaking(int type) {
        return type == ITEM_ONE_RING ? KING_RETURN_QUEST : type == ITEM_SWORD ? LADY_OF_THE_LAKE_QUEST : -1;
    }

    // A spirit as a check saw it: a missile destroys it where it stood.
    struct Spirit {
        EnemyForestSpirit* spirit;
        float x, z;
        bool boss;
        bool spent;  // its drop is accounted for
    };
    static const int QUEST_IDS = EVIL_WIZARD_INTRO_QUEST + 1;

    // Since the last check: the spirits gone from each island's list and
    // the quest points fired (gone from their island's list), by id.
    void readCauses() {
        std::vector<Spirit> spiritsNow[ISLAND_COUNT];
        std::map<QuestPoint*, int> pointsNow;
        for (int i = 0; i < ISLAND_COUNT; i++) {
            for (EnemyForestSpirit* spirit : c.islands[i]->forestSpirits) {
                Vector3D at = spirit->getPosition();
                spiritsNow[i].push_back({spirit, at.x, at.z, spirit->getIsBoss(), false});
            }
            for (QuestPoint* point : c.islands[i]->questPoints) pointsNow[point] = point->getId();
        }
        for (int i = 0; i < ISLAND_COUNT; i++) {
            fallen[i].clear();
            for (const Spirit& was : spirits[i]) {
                bool stands = false;
                for (const Spirit& is : spiritsNow[i]) {
                    stands = stands || (is.spirit == was.spirit && is.boss == was.boss);
                }
                if (!stands) fallen[i].push_back(was);
            }
            spirits[i].swap(spiritsNow[i]);
        }
        for (int& n : fired) n = 0;
        for (auto& p : points) {
            auto now = pointsNow.find(p.first);
            if ((now == pointsNow.end() || now->second != p.second) && p.second >= 0 && p.second < QUEST_IDS) {
                fired[p.second]++;
            }
        }
        points.swap(pointsNow);
    }

    // Takes the drop of a spirit gone from the island: a boss's anywhere,
    // another's where it stood.
    bool spiritFell(int island, bool boss, const Vector3D& at) {
        for (Spirit& s : fallen[island]) {
            if (s.spent || s.boss != boss) continue;
            if (!boss && !(std::fabs(s.x - at.x) < 0.001f && std::fabs(s.z - at.z) < 0.001f)) continue;
            s.spent = true;
            return true;
        }
        return false;
    }

    // Takes one firing of the quest's point.
    bool questRan(int id) {
        if (id < 0 || fired[id] == 0) return false;
        fired[id]--;
        return true;
    }

    void spend(const std::string& name, int price) {
        tally.bought++;
        goldDue -= price;
        goldMoves += (goldMoves.empty() ? "" : ", ") + name + " bought for " + std::to_string(price);
    }

    // A new item: a destroyed spirit's drop on its island's ground, a
    // bought vial or a quest's gift in the inventory.
    void arrive(HoldableItem* item, const Place& place) {
        const int type = item->itemType;
        if (place.kind == GROUND && (type == ITEM_MONEY || type == ITEM_VIAL)) {
            if (spiritFell(place.island, false, item->getPosition())) {
                tally.dropped++;
            } else {
                fault(nameOf(item) + " appeared on " + placeName(place) + ", where no spirit of it was destroyed");
            }
        } else if (place.kind == GROUND && type == ITEM_PRINCESS) {
            if (spiritFell(place.island, true, item->getPosition())) {
                tally.dropped++;
            } else {
                fault(nameOf(item) + " appeared on " + placeName(place) + ", whose boss was not destroyed");
            }
        } else if (place.kind == INVENTORY && type == ITEM_VIAL && aShopSellsAVialFor(item->getValue())) {
            spend(nameOf(item), item->getValue());
        } else if (place.kind == INVENTORY && type == ITEM_VIAL) {
            fault(nameOf(item) + " appeared in the inventory, and no shop sells a vial for " +
                  std::to_string(item->getValue()));
        } else if (place.kind == INVENTORY && questRan(questGiving(type))) {
            tally.given++;
        } else if (place.kind == INVENTORY) {
            fault(nameOf(item) + " appeared in the inventory, and no quest that gives it has run");
        } else {
            fault(nameOf(item) + " appeared " + (place.kind == GROUND ? "on " : "in ") + placeName(place));
        }
    }

    // A bought vial is a new one at the price of the shop's, which stays.
    bool aShopSellsAVialFor(int price) const {
        for (int i = 0; i < ISLAND_COUNT; i++) {
            Shop* shop = c.islands[i]->getShop();
            if (shop == nullptr) continue;
            for (HoldableItem* item : shop->itemCollection.holdableItems) {
                if (item->itemType == ITEM_VIAL && item->getValue() == price) return true;
            }
        }
        return false;
    }

    // place becomes "given away" for an item a quest took.
    void move(HoldableItem* item, const Entry& before, Place& place) {
        Kind from = before.place.kind;
        if (place.kind == INVENTORY && from == GROUND && !item->getIsMoney()) {
            tally.pickedUp++;
        } else if (place.kind == INVENTORY && from == SHOP) {
            spend(nameOf(item), before.value);
        } else if (place.kind == NOWHERE && from == GIVEN_AWAY) {
            place.kind = GIVEN_AWAY;
        } else if (place.kind == NOWHERE && from == INVENTORY && questRan(questTaking(item->itemType))) {
            tally.givenAway++;
            place.kind = GIVEN_AWAY;
        } else if (place.kind == NOWHERE) {
            fault(nameOf(item) + " is lost: it left " + placeName(before.place) +
                  " and is held nowhere, yet is on the world's list" +
                  (from == INVENTORY && questTaking(item->itemType) >= 0 ? "; no quest that takes it has run" : ""));
        } else {
            fault(nameOf(item) + " moved from " + placeName(before.place) + " to " + placeName(place));
        }
    }

    // Gone from the world's list: freed, which only a used-up item from the
    // inventory and a coin from the ground may be.
    void leave(HoldableItem* item, const Entry& before) {
        Kind from = before.place.kind;
        if (from == INVENTORY && before.consumable) {
            tally.used++;
        } else if (from == GROUND && before.type == ITEM_MONEY) {
            tally.coinsToGold++;
            goldDue += before.value;
            goldMoves += (goldMoves.empty() ? "" : ", ") + nameOf(item, before.type) + " worth " +
                         std::to_string(before.value);
        } else {
            fault(nameOf(item, before.type) + " left the world's list from " + placeName(before.place));
        }
    }

    Controller& c;
    std::map<HoldableItem*, Entry> known;
    // The inventory and the shops as the last check saw them, in order.
    std::vector<HoldableItem*> lastInventory;
    std::vector<HoldableItem*> lastShop[ISLAND_COUNT];
    std::vector<Spirit> spirits[ISLAND_COUNT];
    std::vector<Spirit> fallen[ISLAND_COUNT];
    std::map<QuestPoint*, int> points;  // and their ids
    int fired[QUEST_IDS] = {};
    std::set<std::string> reported;
    Tally tally;
    std::vector<std::string> fresh;
    int lastGold = 0;
    int goldDue = 0;
    std::string goldMoves;  // what changed the gold since the last check
    bool goldSet = true;
    bool started = false;
};

#endif
