// The nation treasure chest ("ui/guojiabaoxiang"): opened once or five times, each reward
// announced with its icon, the chest's state asked for again after every draw.
#pragma once

#include "framework/WKInfoPanel.h"

#include "engine/base/Ref.h"

class WKNewWorldTreasurePanel : public WKInfoPanel {
public:
    static WKNewWorldTreasurePanel* create(const char* layout, engine::Dictionary* data);

    WKNewWorldTreasurePanel();
    ~WKNewWorldTreasurePanel() override;
    const char* getClassName() const override;

    // "kaiqi_btn" one draw, "kaiqi5_btn" five; others nothing.
    void controlAction(engine::Object* control) override;
    void requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;
    engine::Node* parentToShow() override;
    void customDict() override;
    virtual void show();
    using WKInfoPanel::show;
    // "rewardtype" text to the reward's name.
    virtual engine::Dictionary* getRewardType() const;
    virtual void setRewardType(engine::Dictionary* table);

    void updateInfo();
    // world!getNewAreaTreasureInfo.
    void reloadWebData();

private:
    engine::Object* rewardMessage(engine::Dictionary* reward, bool iconFromText);

    engine::Ref<engine::Dictionary> rewardType_;
};
