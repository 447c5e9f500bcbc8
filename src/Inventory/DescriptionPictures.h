#ifndef DESCRIPTIONPICTURES_H
#define DESCRIPTIONPICTURES_H

#include <initializer_list>
#include <memory>

#include "Texture/Texture.h"

class HoldableItem;

// A screen's full-screen description picture for each kind of item it can
// show, from one table: the drawing looks a picture up by kind, and the
// screen gives them back by the same table.
class DescriptionPictures {
public:
    struct Entry {
        int itemType;
        const char* file;
    };

    // `table` is a static table: it is kept, not copied.
    DescriptionPictures(const Entry* table, int count);
    virtual ~DescriptionPictures();

    // Null for a kind without a picture.
    Texture* of(int itemType);
    // The item's picture over the whole screen, if its kind has one; none
    // for no item.
    void draw(HoldableItem* item);
    // Loads the item's picture, if its kind has one, without drawing it.
    void load(HoldableItem* item);
    // Gives back every picture but those of the kept items (null ones keep
    // nothing); with none, all of them. The next draw of a picture given back
    // loads it again.
    void releaseAllBut(std::initializer_list<HoldableItem*> kept);

private:
    const Entry* table;
    int count;
    std::unique_ptr<Texture[]> pictures;

    DescriptionPictures(const DescriptionPictures&) = delete;
    DescriptionPictures& operator=(const DescriptionPictures&) = delete;
};

#endif
