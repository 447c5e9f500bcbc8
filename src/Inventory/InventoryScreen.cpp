#include "Inventory/InventoryScreen.h"

#include <cassert>

#include "Object/Character/ForestSpirit/Hero/Hero.h"
#include "Object/HoldableItem/HoldableItem.h"
#include "Object/StaticObject/StaticObject.h"
#include "OpenGL/OpenGL.h"

// Every kind the inventory can hold; money becomes gold at once.
const DescriptionPictures::Entry DESCRIPTIONS[] = {
    {ITEM_VIAL, "Textures/inventoryVial.bmp"},         {ITEM_REGEN_RING, "Textures/inventoryRingRegen.bmp"},
    {ITEM_GAUNTLETS, "Textures/inventoryGauntlets.bmp"}, {ITEM_BOOTS, "Textures/inventoryBoots.bmp"},
    {ITEM_HELMET, "Textures/inventoryHelmet.bmp"},     {ITEM_ONE_RING, "Textures/inventoryOneRing.bmp"},
    {ITEM_COMPASS, "Textures/inventoryCompassNew.bmp"}, {ITEM_MAP, "Textures/inventoryMap.bmp"},
    {ITEM_SWORD, "Textures/inventorySword.bmp"},       {ITEM_RICH, "Textures/inventoryRichTexture.bmp"},
    {ITEM_PRINCESS, "Textures/princessDisplay.bmp"},
};

InventoryScreen::InventoryScreen()
    : sounds(nullptr), itemCollection("inventoryBackground"), hero(nullptr),
      descriptions(DESCRIPTIONS, sizeof(DESCRIPTIONS) / sizeof(DESCRIPTIONS[0])) {}

InventoryScreen::~InventoryScreen() {}

void InventoryScreen::setHero(Hero* hero) {
    assert(hero && "hero");
    this->hero = hero;
}

void InventoryScreen::setSound(Sounds* sounds) {
    this->sounds = sounds;
    itemCollection.setSound(sounds);
}

void InventoryScreen::setDisplayObject(StaticObject* object) { itemCollection.setDisplayObject(object); }

void InventoryScreen::cycleItem(bool left) { itemCollection.cycleItem(left); }

void InventoryScreen::addItem(HoldableItem* item) {
    assert(item && "item");
    itemCollection.addItem(item);
}

void InventoryScreen::removeItemOfType(int type) { itemCollection.removeItemOfType(type); }

HoldableItem* InventoryScreen::equipOrUse(TexturesMeshes* texMesh) {
    HoldableItem* item = itemCollection.getCurrentObject();
    assert(item && "item");
    StaticObject* toEnable = item->getStaticObject();
    assert(toEnable && "toEnable");
    assert(hero && "hero");
    assert(texMesh && "texMesh");
    assert(sounds && "sounds");
    if (item->isEquippable()) {
        item->useOrEquip(hero, texMesh, sounds);
        // Worn items leave the carousel's ring; taken off, they come back.
        toEnable->setEnabledDrawing(!toEnable->isEnabledDrawing());
        return nullptr;
    }
    if (item->isConsumable()) {
        item->useOrEquip(hero, texMesh, sounds);
        itemCollection.removeCurrentItem();
        return item;
    }
    itemCollection.toggleZoom();
    return nullptr;
}

Texture* InventoryScreen::descriptionOf(int itemType) { return descriptions.of(itemType); }

void InventoryScreen::draw(Hero* hero) {
    gluLookAt(0.0, 0.0, 0.0, 0.0, 0.0, -1.0, 0.0, 1.0, 0.0);
    assert(hero && "hero");
    itemCollection.draw(hero->getGold());
    glEnable(GL_DEPTH_TEST);
    hero->drawRotatingAt(Vector3D(-3.0f, 2.0f, -15.0f), 0.0f);
    descriptions.draw(itemCollection.getCurrentObject());
    // Closing keeps it (see close). It is missing only after an island
    // change, or after a turn before the first frame: loaded once then.
    descriptions.load(itemCollection.getFirstObject());
}

void InventoryScreen::close() {
    // An item coming in or leaving while closed (bought, picked up, given or
    // taken) makes the first item current: the next open shows its
    // description. The game's first item, the compass, never leaves.
    descriptions.releaseAllBut({itemCollection.getCurrentObject(), itemCollection.getFirstObject()});
}

void InventoryScreen::releasePictures() {
    itemCollection.releasePictures();
    descriptions.releaseAllBut({});
}
