// One formation of the formation list: a square picture button whose picture tells the
// formation and its level, with a selection sprite drawn under it while picked.
#pragma once

#include "framework/WKButton.h"

#include "engine/base/Ref.h"

#include <string>

namespace engine {
class Dictionary;
class Sprite;
}  // namespace engine

class WKFormationListCell : public WKButton {
public:
    // Where the selection sprite sits in the cell.
    static constexpr float kSelectedBackgroundX = 31;
    static constexpr float kSelectedBackgroundY = 31;
    static constexpr int kBackgroundZ = 2;

    // Null when the button does not initialise.
    static WKFormationListCell* create();

    // The picture tier of a formation level: 2 up to level 1, 3 up to 4, 4 up to 9, else 5.
    static int levelTier(int level);
    // The button picture prefix of a formation name; "" for a name outside the eight.
    static const char* picturePrefixOf(const std::string& name);
    // The effect text shown when the formation is picked; "" for a name outside the eight.
    static const char* effectTextOf(const std::string& name);

    WKFormationListCell();
    ~WKFormationListCell() override;
    const char* getClassName() const override;

    virtual engine::Sprite* getSelectedBackground() const;
    virtual void setSelectedBackground(engine::Sprite* sprite);
    // Shows the entry's picture by name and level tier; a null entry hides the cell.
    virtual void setItem(engine::Dictionary* entry);
    virtual engine::Dictionary* getItem() const;
    // The selection sprite is made on first use and shown exactly while selected.
    virtual void setCellSelected(bool selected);
    virtual bool getCellSelected() const { return cellSelected_; }

private:
    engine::Ref<engine::Dictionary> item_;
    engine::Ref<engine::Sprite> selectedBackground_;
    bool cellSelected_ = false;
};
