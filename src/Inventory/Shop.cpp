/*
 * Runs a shop screen by joining an ItemCollection carousel, which has its own background and
 * sound, with a DescriptionPictures table keyed by item type. buy takes the carousel's current
 * item and checks its value against the hero's gold. On a sale it either gives the hero a new
 * vial, leaving the shop's vial in place, or moves the item from the carousel into the inventory.
 * draw shows the carousel and then the current item's description. close and releasePictures give
 * back pictures.
 */
#include "Inventory/Shop.h"

#include <cassert>

#include "Inventory/InventoryScreen.h"
#include "Object/Character/ForestSpirit/Hero/Hero.h"
#include "Object/HoldableItem/HoldableItem.h"
#include "Object/StaticObject/StaticObject.h"
#include "Sounds/Sounds.h"
#include "TexturesMeshes/TexturesMeshes.h"

// The price set on each vial given to the hero. The gold charged comes from getValue of the shop's
// own vial.
const int VIAL_PRICE = 5;
const float VIAL_DISPLAY_SCALE = 0.3f;

// Shops sell only these kinds.
const DescriptionPictures::Entry DESCRIPTIONS[] = {
    {ITEM_VIAL, "Textures/shopVial.bmp"},     {ITEM_REGEN_RING, "Textures/shopRingRegen.bmp"},
    {ITEM_BOOTS, "Textures/shopBoots.bmp"},   {ITEM_HELMET, "Textures/shopHelmet.bmp"},
    {ITEM_RICH, "Textures/shopRichTexture.bmp"},
};

Shop::Shop(Sounds* sounds)
    : sounds(sounds), itemCollection("shopBackground"),
      descriptions(DESCRIPTIONS, sizeof(DESCRIPTIONS) / sizeof(DESCRIPTIONS[0])) {
    itemCollection.setSound(sounds);
}

Shop::~Shop() {}

void Shop::setDisplayObject(StaticObject* object) { itemCollection.setDisplayObject(object); }

void Shop::addItem(HoldableItem* item) {
    assert(item && "item");
    itemCollection.addItem(item);
}

void Shop::cycleItem(bool left) { itemCollection.cycleItem(left); }

void Shop::buy(Hero* hero, InventoryScreen* inventory, TexturesMeshes* texMesh, std::vector<HoldableItem*>& items) {
    HoldableItem* item = itemCollection.getCurrentObject();
    assert(item && "item");
    assert(sounds && "sounds");
    assert(hero && "hero");
    assert(texMesh && "texMesh");
    int price = item->getValue();
    // Equal gold is enough: with 5 gold and a price of 5 the sale goes ahead and leaves 0.
    if (price > hero->getGold()) {
        sounds->playError(1);
        return;
    }
    // The inventory is checked only once a sale goes through, so a refused purchase never touches
    // it.
    assert(inventory && "inventory");
    sounds->playGetCoins(1);
    // Gold is taken before the item is handed over, in both branches.
    hero->setGold(hero->getGold() - price);
    if (item->itemType == ITEM_VIAL) {
        // The shop's vial stays for the next customer; the hero gets a new one.
        StaticObject* vial = new StaticObject();
        vial->addMesh(texMesh->vialMesh);
        HoldableItem* newItem = new HoldableItem(false, true, false, ITEM_VIAL);
        newItem->setStaticObject(vial);
        newItem->setDisplayScale(VIAL_DISPLAY_SCALE);
        newItem->setPrice(VIAL_PRICE);
        assert(vial && "vial");
        assert(newItem && "newItem");
        // The new vial joins `items`, the owning list, before the inventory shows it.
        items.push_back(newItem);
        inventory->addItem(newItem);
    } else {
        // The local pointer keeps the item after the carousel drops it, and that same pointer goes
        // to the inventory. Each non-vial item is sold once.
        itemCollection.removeCurrentItem();
        inventory->addItem(item);
    }
}

Texture* Shop::descriptionOf(int itemType) { return descriptions.of(itemType); }

void Shop::draw(int gold) {
    itemCollection.draw(gold);
    descriptions.draw(itemCollection.getCurrentObject());
}

// Only the current item's description is kept. The carousel's pictures are left alone.
void Shop::close() { descriptions.releaseAllBut({itemCollection.getCurrentObject()}); }

void Shop::releasePictures() {
    itemCollection.releasePictures();
    descriptions.releaseAllBut({});
}
