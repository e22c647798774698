// The player's main city: a scrolling, zooming map of 1470 x 768 design units over a parallax
// backdrop, carrying one building per record of the city building file and filled from the
// server's city state.
#pragma once

#include "framework/WKBaseScene.h"

#include "engine/base/Ref.h"
#include "engine/ui/ScrollViewDelegate.h"

#include <string>

namespace engine {
class Dictionary;
class Object;
class Node;
class ScrollView;
class Sprite;
}  // namespace engine

class WKActivityView;
class WKBuilding;
class WKButton;
class WKInfoPanel;

class WKCityScene : public WKBaseScene, public engine::ScrollViewDelegate {
public:
    static constexpr float kDesignWidth = 1470;
    static constexpr float kDesignHeight = 768;

    // Initialised with the window and design sizes, the buildings loaded and "mainCity" sent,
    // zoomed to fit; null when the base scene does not initialise.
    static WKCityScene* create();

    WKCityScene();
    // Takes the campaign chest layer off its parent and lets go of the city-skin sheets.
    ~WKCityScene() override;
    // Leaving the city takes its campaign chest layer off the top layer.
    void onExit() override;
    const char* getClassName() const override;

    // Building id text ("1", "999") to its building; filled once by `loadData`.
    virtual engine::Dictionary* getBuildingsDict() const;
    virtual void setBuildingsDict(engine::Dictionary* buildings);
    // The outer-city button on the city map, shown after each city reply only while the player
    // is not in the new world area (who has the gate building 999 instead); a tap opens the
    // mine map. Made once, with the buildings.
    virtual WKButton* getGotoOutcityBtn() const;
    virtual void setGotoOutcityBtn(WKButton* button);
    // The jade-quarry gate button; nothing fills it.
    virtual WKButton* getGotoBowlderBtn() const;
    virtual void setGotoBowlderBtn(WKButton* button);
    // The activity strip, reloaded after each city reply when set.
    virtual WKActivityView* getActivityView() const;
    virtual void setActivityView(WKActivityView* view);
    // The newest campaign chest result layer the city put on the top layer, or null.
    virtual engine::Node* getCampaignResult() const;
    virtual void setCampaignResult(engine::Node* layer);
    virtual engine::Sprite* getYun1() const;
    virtual void setYun1(engine::Sprite* sprite);
    virtual engine::Sprite* getYun2() const;
    virtual void setYun2(engine::Sprite* sprite);
    virtual engine::Sprite* getShan1() const;
    virtual void setShan1(engine::Sprite* sprite);
    virtual engine::Sprite* getShan2() const;
    virtual void setShan2(engine::Sprite* sprite);
    virtual engine::Sprite* getShan3() const;
    virtual void setShan3(engine::Sprite* sprite);
    // The content offset x at the previous scroll event; 0 means there was none.
    virtual float getOldOffsetX() const { return oldOffsetX_; }
    virtual void setOldOffsetX(float x) { oldOffsetX_ = x; }

    // The rush-level activity's plain answer (tag "check_level_activity").
    void requestDidFinishWithString(const char* tag, const std::string& text, const char* error) override;
    // The parallax step: the mountain strips follow a third of the horizontal scroll.
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView* view) override;
    // Replies of "mainCity" and "getPerDayReward"; an error text only shows an alert.
    void requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;

    // The backdrop (sky, drifting clouds, mountains, land) on the background sprite, and the
    // scene as its scroll view's delegate. Called once, after the scene has its background.
    void setScroll();
    // The buildings of "datafiles/zhuchengjianzhu.xml", hidden, then `reloadData`.
    void loadData();
    // Asks the server for the city state again.
    void reloadData();
    // The building of that id, scrolled to (animated) so that it shows as centred as the city's
    // edges allow; null, with no scrolling, for an id the file lacks.
    WKBuilding* getBuildingByID(int id);
    // Index 0: the city scrolled to its right end and `GotoBowlderBtn`; other indices null.
    WKButton* getButtonByIndex(int index);
    // Kept for the main scene, which calls it when it enables or disables city buttons.
    void setSomeBtnsEnabel(bool enabled);
    // Steps of the city reply: the team battles the player is enlisted in, and the rush-level
    // activity check on the activity site (in game year 184 only).
    void loadTeamPanel();
    void loadRushLevelActivity();
    // Cloud loop callbacks: back to the left of the city, then a slow drift across it.
    void yun1Over();
    void yun2Over();
    // The outer-city button's tap: the click, the mine map through the main scene, and the tap
    // told to the tutorial.
    void gotoOutcityBtnAction(engine::Object* sender, unsigned event);

private:
    void addOutcityButton();
    void applyCityState(engine::Dictionary* data);
    void showBuildings(engine::Array* built);
    void applyEventFlags(engine::Dictionary* data);
    void openNoticeOfTheKing(engine::Dictionary* notice);
    void driftCloud(engine::Sprite* cloud, void (WKCityScene::*over)());

    engine::Ref<engine::Dictionary> buildingsDict_;
    engine::Ref<WKButton> gotoOutcityBtn_;
    engine::Ref<WKButton> gotoBowlderBtn_;
    engine::Ref<WKActivityView> activityView_;
    engine::Ref<engine::Node> campaignResult_;
    engine::Ref<engine::Sprite> yun1_;
    engine::Ref<engine::Sprite> yun2_;
    engine::Ref<engine::Sprite> shan1_;
    engine::Ref<engine::Sprite> shan2_;
    engine::Ref<engine::Sprite> shan3_;
    float oldOffsetX_ = 0;
    // The campaign view and the king's notice of the latest reply: a later reply replaces them.
    // Not owned: the top layer and the panel layer hold them, and the player may close them.
    engine::WeakRef<engine::Node> campaignView_;
    engine::WeakRef<WKInfoPanel> noticeOfTheKing_;
};
