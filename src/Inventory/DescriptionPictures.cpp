#include "Inventory/DescriptionPictures.h"

#include "Inventory/ItemCollection.h"
#include "Object/HoldableItem/HoldableItem.h"

DescriptionPictures::DescriptionPictures(const Entry* table, int count)
    : table(table), count(count), pictures(new Texture[count]) {
    for (int i = 0; i < count; i++) {
        pictures[i].setFile(table[i].file);
    }
}

DescriptionPictures::~DescriptionPictures() {}

Texture* DescriptionPictures::of(int itemType) {
    for (int i = 0; i < count; i++) {
        if (table[i].itemType == itemType) {
            return &pictures[i];
        }
    }
    return nullptr;
}

void DescriptionPictures::draw(HoldableItem* item) {
    Texture* picture = item ? of(item->itemType) : nullptr;
    if (picture) {
        ItemCollection::drawDescription(*picture);
    }
}

void DescriptionPictures::releaseAllBut(HoldableItem* kept) {
    Texture* keptPicture = kept ? of(kept->itemType) : nullptr;
    for (int i = 0; i < count; i++) {
        if (&pictures[i] != keptPicture) {
            pictures[i].release();
        }
    }
}
