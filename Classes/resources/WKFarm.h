// The marker of one farm plot on the farm map: who holds it, as the mine marker shows it, its
// crop badge and cooldown end, and the tap that opens its panel at once.
#pragma once

#include "resources/siteMarkerParts.h"

#include "engine/base/Ref.h"

namespace engine {
class Animation;
class Dictionary;
class Sprite;
class String;
}  // namespace engine

class WKLabel;

class WKFarm : public WKSiteMarker {
public:
    // Null when the button does not initialise.
    static WKFarm* create();
    WKFarm();
    ~WKFarm() override;
    const char* getClassName() const override;
    bool init() override;

    virtual engine::Sprite* getCropImg() const;
    virtual void setCropImg(engine::Sprite* sprite);
    virtual WKLabel* getCropLabel() const;
    virtual void setCropLabel(WKLabel* label);
    virtual engine::String* getBgImgPic() const;
    virtual void setBgImgPic(engine::String* picture);

    // Takes the record ("endcd" added when it has a cooldown) and sets the display from it.
    void updateInfo(engine::Dictionary* record);
    // Back to the state before any record: nothing shown, taps ignored.
    void clearInfo();
    // Opens the farm's panel; a marker without a record ignores the tap.
    void touchAction(engine::Object* sender = nullptr, unsigned controlEvents = 0);

private:
    engine::Ref<engine::Sprite> cropImg_;
    engine::Ref<WKLabel> cropLabel_;
    engine::Ref<engine::String> bgImgPic_;
};
