// The stage campaign's map screen, opened on the panel layer for one campaign: the stage
// picture, the campaign's name and reward amounts, the player's troops, the enemy army to fight
// next facing the player's own block, and the buttons to recruit, retreat or go back to the
// city. Tapping a block opens the formation panel; a finished campaign opens its result panel.
#pragma once

#include "framework/WKBaseScene.h"

#include "engine/base/Ref.h"

namespace engine {
class Dictionary;
class LabelTTF;
class Node;
class Object;
}  // namespace engine

class WKNewCampaignMapView : public WKBaseScene {
public:
    static constexpr int kEnemyBlockTag = 1001;
    static constexpr int kOwnBlockTag = 1002;
    static constexpr int kRecruitTag = 5001;
    static constexpr int kRetreatTag = 5002;
    static constexpr int kBackTag = 5003;

    // The map of the campaign (its "id", "name" and "already_start"), its zoom fixed; null when
    // the scene does not initialise.
    static WKNewCampaignMapView* create(engine::Dictionary* campaignDict);

    WKNewCampaignMapView();
    ~WKNewCampaignMapView() override;
    const char* getClassName() const override;

    // The window-sized black scene over the 1000 x 600 map, swallowing touches; builds the
    // interface and starts or resumes the campaign.
    using WKBaseScene::init;
    bool init(engine::Dictionary* campaignDict);

    virtual engine::Dictionary* getCampaignDict() const;
    virtual void setCampaignDict(engine::Dictionary* campaign);
    virtual engine::LabelTTF* getLabelYinbi() const;
    virtual void setLabelYinbi(engine::LabelTTF* label);
    virtual engine::LabelTTF* getLabelYushi() const;
    virtual void setLabelYushi(engine::LabelTTF* label);
    virtual engine::LabelTTF* getLabelTufeiling() const;
    virtual void setLabelTufeiling(engine::LabelTTF* label);
    virtual engine::LabelTTF* getLabelBing() const;
    virtual void setLabelBing(engine::LabelTTF* label);
    virtual engine::Dictionary* getCampaignPosDict() const;
    virtual void setCampaignPosDict(engine::Dictionary* positions);
    virtual engine::Dictionary* getStartWarDict() const;
    virtual void setStartWarDict(engine::Dictionary* state);

    // The fixed interface, the position file, then "startWar" (new) or "getCampaignNewInfo".
    void loadUI();
    // The three buttons: recruit, retreat (after a confirmation), back to the city.
    void btnTapped(engine::Object* sender, unsigned controlEvents);
    // The accepted retreat: the plain claim under "chejun"; the campaign is no longer pending.
    void exit(engine::Object* sender, unsigned controlEvents);
    void __requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;

    // The enemy army to fight next (the first of status 1) and the own block facing it.
    void loadSoldierBlock();
    // The reward amounts and the troops, when the state holds "reward".
    void loadInfo();
    // The result panel of a finished campaign.
    void loadResult();
    // Either block: asks for the player's formation.
    void blockTapped(engine::Object* sender, unsigned controlEvents);
    // The formation panel and the recruit panel closed: the campaign is read again.
    void formationPanelClose();
    void zhengbingClose();
    // Scrolls the map so that the node is centred, resting against an edge where centring
    // would show beyond it.
    void offsetScene(engine::Node* node);

private:
    void send(const char* module, const char* command, engine::Dictionary* parameters, const char* tag);

    engine::Ref<engine::Dictionary> campaignDict_;
    engine::Ref<engine::LabelTTF> labelYinbi_;
    engine::Ref<engine::LabelTTF> labelYushi_;
    engine::Ref<engine::LabelTTF> labelTufeiling_;
    engine::Ref<engine::LabelTTF> labelBing_;
    engine::Ref<engine::Dictionary> campaignPosDict_;
    engine::Ref<engine::Dictionary> startWarDict_;
};
