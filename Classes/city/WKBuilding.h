// One tappable building of the main city: a button placed and drawn from its record in the city
// building file, labelled from the server's record of the built building.
#pragma once

#include "framework/WKButton.h"

#include "engine/base/Ref.h"

namespace engine {
class Dictionary;
class LabelTTF;
class Object;
class Sprite;
}  // namespace engine

class WKBuilding : public WKButton {
public:
    // The id of the building that is the gate to the outer city.
    static constexpr int kGateBuildingId = 999;

    // Null when `init` fails.
    static WKBuilding* create();

    WKBuilding();
    ~WKBuilding() override;
    const char* getClassName() const override;

    // The button with its name plate and level plate; false when the button does not initialise.
    bool init() override;

    // The static record from the city building file; an empty dictionary from `init` on.
    virtual engine::Dictionary* getdbDict() const;
    virtual void setdbDict(engine::Dictionary* record);
    // The server record of the building (an element of the player data's building list, shared
    // with it); an empty dictionary until the first update.
    virtual engine::Dictionary* getWebDict() const;
    virtual void setWebDict(engine::Dictionary* record);
    // The name plate and the level plate (children at z 2) and the level text on the plate (z 3).
    virtual engine::Sprite* getNameImg() const;
    virtual void setNameImg(engine::Sprite* sprite);
    virtual engine::Sprite* getLevelBg() const;
    virtual void setLevelBg(engine::Sprite* sprite);
    virtual engine::LabelTTF* getLevelLabel() const;
    virtual void setLevelLabel(engine::LabelTTF* label);

    // Position from "building_pos" ("x,y"), picture and size from "building_pic".
    void setLook(engine::Dictionary* record);
    // Takes a server record as `WebDict`: name plate picture, "Lv" text and plate layout by
    // "buildid", then the look of `dbDict` again. Scales set by an earlier update stay.
    void updateInfo(engine::Dictionary* record);
    // The tap: the click, then the outer city for the gate or the building panel for the others;
    // the sender is reported to the tutorial in both cases. The tutorial calls it directly too.
    void touchAction(engine::Object* sender, unsigned controlEvents = 0);

private:
    void layOutPlates(int buildId, float width, float height);

    engine::Ref<engine::Dictionary> dbDict_;
    engine::Ref<engine::Dictionary> webDict_;
    engine::Ref<engine::Sprite> nameImg_;
    engine::Ref<engine::Sprite> levelBg_;
    engine::Ref<engine::LabelTTF> levelLabel_;
};
