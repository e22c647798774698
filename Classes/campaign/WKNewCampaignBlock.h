// One army on the stage campaign's map: a transparent button holding up to nine soldier
// pictures in a diamond, and for an enemy army a name plate above them.
#pragma once

#include "engine/base/Ref.h"
#include "engine/ui/ControlButton.h"

#include <string>

namespace engine {
class Array;
class Dictionary;
class Scale9Sprite;
}  // namespace engine

class WKNewCampaignBlock : public engine::ControlButton {
public:
    // Null when the background is null.
    static WKNewCampaignBlock* create(engine::Scale9Sprite* background);

    WKNewCampaignBlock();
    ~WKNewCampaignBlock() override;
    const char* getClassName() const override;

    virtual engine::Array* getSoldierArray() const;
    virtual void setSoldierArray(engine::Array* soldiers);
    virtual engine::Dictionary* getArmyDict() const;
    virtual void setArmyDict(engine::Dictionary* army);

    // Keeps the army and lays out soldier i for every i with ratio >= i × 0.1: red pictures for
    // the own block, blue for an enemy, the facing chosen by whether `direction` is "left". An
    // enemy block gets the plate with the army's "name".
    void loadSoldiers(const std::string& direction, bool isOwn, float ratio, engine::Dictionary* army);
    // The place of soldier i (block-local); outside 0 to 8 the base point (34, 26).
    static engine::Point getSoldierPos(int i);

private:
    engine::Ref<engine::Array> soldierArray_;
    engine::Ref<engine::Dictionary> armyDict_;
};
