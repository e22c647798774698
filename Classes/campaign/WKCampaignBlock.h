// The node of one army on the campaign grid: nine soldier figures in the army's colour with the
// owner's name above, walking from block to block in one second, hiding figures as troops fall.
#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/LayerColor.h"

#include <string>

namespace engine {
class Array;
class LabelTTF;
}  // namespace engine

class WKCampaignBattleBlockInfo;
class WKCampaignBattleView;

class WKCampaignBlock : public engine::LayerColor {
public:
    // A transparent 100 × 50 node anchored at its top-left; null when it does not initialise.
    static WKCampaignBlock* create();
    // The block's top-left corner in picture pixels (y downwards) for a grid origin.
    static engine::Point getBlockPos(const engine::Point& origin, WKCampaignBattleBlockInfo* blockInfo);

    WKCampaignBlock();
    ~WKCampaignBlock() override;
    bool init() override;
    const char* getClassName() const override;

    // The block's reference point in picture pixels (y downwards); setting them does not move
    // the node.
    float getX() const override { return x_; }
    void setX(float x) override { x_ = x; }
    float getY() const override { return y_; }
    void setY(float y) override { y_ = y; }
    virtual bool getIsUpdate() const { return isUpdate_; }
    virtual void setIsUpdate(bool updated) { isUpdate_ = updated; }
    virtual engine::Array* getSoldiers() const;
    virtual void setSoldiers(engine::Array* soldiers);
    virtual engine::LabelTTF* getName() const;
    virtual void setName(engine::LabelTTF* label);
    virtual engine::LabelTTF* getNameStroke() const;
    virtual void setNameStroke(engine::LabelTTF* label);
    virtual engine::Array* getMoveUpActions() const;
    virtual void setMoveUpActions(engine::Array* actions);
    virtual engine::Array* getMoveDownActions() const;
    virtual void setMoveDownActions(engine::Array* actions);
    virtual engine::Array* getMoveLeftActions() const;
    virtual void setMoveLeftActions(engine::Array* actions);
    virtual engine::Array* getMoveRightActions() const;
    virtual void setMoveRightActions(engine::Array* actions);

    // Shows a block record carrying an army; a record at another place starts the one-second
    // walk there (the node itself is placed by the battle view the first time).
    void setBlockInfo(const engine::Point& origin, WKCampaignBattleBlockInfo* blockInfo);
    WKCampaignBattleBlockInfo* getBlockInfo() const;
    // 0 none, 1 right, 2 left, 3 up, 4 down.
    int getDir() const { return dir_; }
    // Not retained: reads null once the view is gone.
    void setBattleView(WKCampaignBattleView* view);
    WKCampaignBattleView* getBattleView() const;

    void refreshName();
    void refreshSoldiers();
    void loadResource();
    // The end of a walk: the own army's node redraws the view's move arrows.
    void stopMove();

    std::string getSoldierPic() const;
    // Figure 0..8 in the node's upward coordinates.
    static engine::Point getSoldierPos(int index);
    bool isSoldierDeath(int index) const;

    // "green", "red" or "blue".
    const std::string& colourWord() const { return colour_; }

private:
    float x_ = 0;
    float y_ = 0;
    bool isUpdate_ = false;
    engine::Ref<engine::Array> soldiers_;
    engine::Ref<engine::LabelTTF> name_;
    engine::Ref<engine::LabelTTF> nameStroke_;
    engine::Ref<engine::Array> moveUpActions_;
    engine::Ref<engine::Array> moveDownActions_;
    engine::Ref<engine::Array> moveLeftActions_;
    engine::Ref<engine::Array> moveRightActions_;
    engine::Ref<WKCampaignBattleBlockInfo> blockInfo_;
    int dir_ = 0;
    engine::WeakRef<engine::Object> battleView_;
    engine::Point origin_;
    std::string colour_ = "red";
};
