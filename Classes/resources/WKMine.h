// The marker of one silver-mine plot on the mine map: who holds it (nothing for the local power,
// a flag, the player's own waving flag and arrow, the name and "(产量加倍)" while the harvest is
// rushed), its crop badge, and the tap that asks for the mine's details and opens its panel.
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

class WKMine : public WKSiteMarker {
public:
    // Null when the button does not initialise.
    static WKMine* create();
    WKMine();
    // Cancels the details request still under way.
    ~WKMine() override;
    const char* getClassName() const override;
    bool init() override;

    virtual engine::Sprite* getCropImg() const;
    virtual void setCropImg(engine::Sprite* sprite);
    virtual WKLabel* getCropLabel() const;
    virtual void setCropLabel(WKLabel* label);
    virtual engine::String* getBgImgPic() const;
    virtual void setBgImgPic(engine::String* picture);

    void requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;

    // Takes the record and sets the whole display from it.
    void updateInfo(engine::Dictionary* record);
    // Back to the state before any record: nothing shown, taps ignored.
    void clearInfo();
    // Asks for the mine's details; a marker without a record ignores the tap.
    void touchAction(engine::Object* sender = nullptr, unsigned controlEvents = 0);

private:
    engine::Ref<engine::Sprite> cropImg_;
    engine::Ref<WKLabel> cropLabel_;
    engine::Ref<engine::String> bgImgPic_;
};
