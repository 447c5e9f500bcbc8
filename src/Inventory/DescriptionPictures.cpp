/*
 * Keeps one picture per table row, with the two arrays sharing indices, so a lookup by item kind
 * finds the first matching row and returns the picture beside it. Drawing, loading and giving back
 * all go through that lookup.
 */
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

void DescriptionPictures::load(HoldableItem* item) {
    Texture* picture = item ? of(item->itemType) : nullptr;
    // The picture is tried only when it is neither loaded nor failed, so a file that failed is not
    // tried again on later calls.
    if (picture && !picture->textureLoaded && !picture->textureFailed) {
        picture->bindGLTexture();
    }
}

void DescriptionPictures::releaseAllBut(std::initializer_list<HoldableItem*> kept) {
    for (int i = 0; i < count; i++) {
        bool keep = false;
        for (HoldableItem* item : kept) {
            // The match is by kind, so two kept items of one kind keep the same single picture.
            keep = keep || (item && item->itemType == table[i].itemType);
        }
        if (!keep) {
            pictures[i].release();
        }
    }
}
