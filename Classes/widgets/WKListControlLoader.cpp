// The grid list loader.
#include "widgets/WKListControlLoader.h"

#include "widgets/WKListControl.h"

namespace {

// Ties a preset's layout property name to the cell width and height it sets.
struct CellPreset {
    const char* name;
    float width;
    float height;
};

constexpr CellPreset kCellPresets[] = {
    {"wuqigezi", 90, 90},       {"small cell", 152, 40},     {"big cell", 220, 72},
    {"more big cell", 234, 80}, {"more wide cell", 266, 80},
};

}  // namespace

WKListControlLoader* WKListControlLoader::loader()
{
    auto* made = new WKListControlLoader();
    made->autorelease();
    return made;
}

engine::Node* WKListControlLoader::createCCNode(engine::Node*, engine::LayoutReader*)
{
    return WKListControl::create();
}

void WKListControlLoader::onHandlePropTypeInteger(engine::Node* node, engine::Node* parent, const char* propertyName,
                                                  int number, engine::LayoutReader* reader)
{
    // A node that is not a grid list keeps the plain node loader's handling for every property.
    auto* list = dynamic_cast<WKListControl*>(node);
    if (!list) {
        NodeLoader::onHandlePropTypeInteger(node, parent, propertyName, number, reader);
        return;
    }
    if (named(propertyName, "scheme")) {
        list->setScheme(number);
        return;
    }
    if (named(propertyName, "column count")) {
        // A count below 1 is no count: the list keeps one column.
        list->setcolumnCount(number > 0 ? static_cast<unsigned int>(number) : 1);
        return;
    }
    for (const CellPreset& preset : kCellPresets) {
        if (!named(propertyName, preset.name)) continue;
        // The number is only a switch: non-zero sets the flag and the preset's size, while 0
        // clears the flag and leaves the cell size as it was.
        list->setSmallCell(number != 0);
        if (list->getSmallCell()) list->setCellSize(engine::Size(preset.width, preset.height));
        return;
    }
    if (named(propertyName, "not hold")) {
        // Numbers other than 1 are taken here too but leave the held index unchanged.
        if (number == 1) list->setHoldIndex(WKListControl::kHoldNone);
    } else if (named(propertyName, "IsAlwayScroll")) {
        list->setIsAlwayScroll(number == 1);
    } else if (named(propertyName, "CellSize")) {
        // Width and height are packed into one integer, so 220056 gives 220056 / 1000 = 220 wide
        // and 220056 % 1000 = 56 high. A height must therefore stay below 1000.
        list->setCellSize(engine::Size(static_cast<float>(number / 1000), static_cast<float>(number % 1000)));
    } else {
        NodeLoader::onHandlePropTypeInteger(node, parent, propertyName, number, reader);
    }
}
