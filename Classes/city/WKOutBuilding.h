// One tappable building of the outer city: a button drawn from the outer-city sprite sheet,
// with a name plate and a level plate laid out by the building's type.
#pragma once

#include "framework/WKButton.h"

#include "engine/base/Ref.h"

namespace engine {
class Dictionary;
class LabelTTF;
class Sprite;
}  // namespace engine

// The static record (`dbDict`) comes from the outer-city building file; the server record
// (`WebDict`) is an element of the "outcitydto" list of the "outCity" reply. Building 999 is
// the gate back to the main city.
class WKOutBuilding : public WKButton {
public:
    static constexpr int kGateId = 999;

    // Null when the button does not initialise.
    static WKOutBuilding* create();

    WKOutBuilding();
    ~WKOutBuilding() override;
    const char* getClassName() const override;

    virtual engine::Dictionary* getdbDict() const;
    virtual void setdbDict(engine::Dictionary* record);
    virtual engine::Dictionary* getWebDict() const;
    virtual void setWebDict(engine::Dictionary* record);
    virtual engine::Sprite* getNameImg() const;
    virtual void setNameImg(engine::Sprite* plate);
    virtual engine::Sprite* getLevelBg() const;
    virtual void setLevelBg(engine::Sprite* plate);
    virtual engine::LabelTTF* getLevelLabel() const;
    virtual void setLevelLabel(engine::LabelTTF* label);

    // The button with its placeholder look, its two plates and the tap handler; false when the
    // button base fails.
    bool init() override;
    // Places the building at "building_pos" and draws it from the sheet frames "<building_pic>.png"
    // (normal) and "<building_pic>_1.png" (highlighted), at the normal frame's size.
    void setLook(engine::Dictionary* record);
    // Takes a server record: the name plate's frame, the level text and the plate layout of
    // its "buildid"; then the static look again.
    void updateInfo(engine::Dictionary* record);
    // The tap (also called by the tutorial): the gate shows the main city, any other building
    // opens its outer building panel.
    void touchAction(engine::Object* sender, unsigned controlEvents = 0);

private:
    engine::Ref<engine::Dictionary> dbDict_;
    engine::Ref<engine::Dictionary> webDict_;
    engine::Ref<engine::Sprite> nameImg_;
    engine::Ref<engine::Sprite> levelBg_;
    engine::Ref<engine::LabelTTF> levelLabel_;
};
