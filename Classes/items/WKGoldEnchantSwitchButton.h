// The gold switch beside the luck of the next strengthening: off, the luck picture of the luck
// value; on, gold raises the luck to 100. Its data carry the luck without and with gold, the
// gold to pay and whether gold is used. Only players above VIP 2 can press it.
#pragma once

#include "framework/WKButton.h"

#include "engine/base/Ref.h"

namespace engine {
class Dictionary;
class Sprite;
}  // namespace engine

class WKGoldEnchantSwitchButton : public WKButton {
public:
    static constexpr int kOnTag = 55;
    static constexpr int kOffTag = 67;
    static constexpr const char* kOnPicture = "ui/ccbResources/wupin/wunpin_pic_kaiqifushen.png";
    static constexpr const char* kOffPicture = "ui/ccbResources/wupin/wunpin_pic_fushenbukeyong.png";

    static WKGoldEnchantSwitchButton* create();
    const char* getClassName() const override;

    virtual engine::Sprite* getMagicIcon() const;
    virtual void setMagicIcon(engine::Sprite* sprite);
    virtual int getMagic() const { return magic_; }
    virtual void setMagic(int magic) { magic_ = magic; }

    // The luck picture of a luck value.
    static const char* luckPicture(int magic);

    // Enabled above VIP 2; the switch data from "magic"; the pictures when the luck changed.
    void reloadData(engine::Dictionary* data) override;
    using WKButton::reloadData;
    // Toggles the switch, its data and pictures.
    void buttonAction(engine::Object* sender, unsigned controlEvents);
    bool isOn() const { return isSelected(); }

private:
    // One switch picture and one luck picture, as the switch and `magic_` say.
    void showPictures();

    engine::Ref<engine::Sprite> magicIcon_;
    int magic_ = 0;
};
