// One tile of the legion badge list: a 102 x 102 button with the badge picture, the badge text
// over it, and the frame that marks it selected.
#pragma once

#include "engine/base/Ref.h"
#include "engine/ui/ControlButton.h"

#include <string>

namespace engine {
class Dictionary;
class LabelTTF;
class Sprite;
}  // namespace engine

class WKLegionPool : public engine::ControlButton {
public:
    // Null when the button does not initialise.
    static WKLegionPool* create();

    WKLegionPool();
    ~WKLegionPool() override;
    const char* getClassName() const override;
    // The frames and labels; not selected.
    bool init() override;

    virtual engine::Sprite* getLegionIcon() const;
    virtual void setLegionIcon(engine::Sprite* icon);
    virtual engine::LabelTTF* getBadgeLabelShadow() const;
    virtual void setBadgeLabelShadow(engine::LabelTTF* label);
    virtual engine::LabelTTF* getBadgeLabel() const;
    virtual void setBadgeLabel(engine::LabelTTF* label);
    virtual engine::Sprite* getSelectedFrame() const;
    virtual void setSelectedFrame(engine::Sprite* frame);
    virtual engine::Sprite* getNormalFrame() const;
    virtual void setNormalFrame(engine::Sprite* frame);

    // The badge record shown; null hides the tile. The picture is "lbadge<badagelv>.png" of the
    // legion pictures, only for a plain-integer level; without one that loads the icon is
    // hidden (never the badge of the record before). Both labels show "badage".
    void setItem(engine::Dictionary* record);
    engine::Dictionary* getItem() const;
    void setCellSelected(bool selected);
    bool isCellSelected() const { return cellSelected_; }

    // "ui/ccbResources/juntuan/lbadge<level>.png" for a plain-integer level text; "" otherwise.
    static std::string badgePicture(const std::string& level);

private:
    engine::Ref<engine::Sprite> legionIcon_;
    engine::Ref<engine::LabelTTF> badgeLabelShadow_;
    engine::Ref<engine::LabelTTF> badgeLabel_;
    engine::Ref<engine::Sprite> selectedFrame_;
    engine::Ref<engine::Sprite> normalFrame_;
    engine::Ref<engine::Dictionary> item_;
    bool cellSelected_ = false;
};
