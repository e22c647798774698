// The daily-task page in its page form: the four offered tasks or the chosen one in cells built
// from the page data, the next score milestone, the combo's next task type, and the results of
// the layout's task buttons announced.
#pragma once

#include "framework/WKPanelPage.h"

#include "engine/base/Ref.h"

namespace engine {
class Dictionary;
class Sprite;
class String;
}  // namespace engine

class WKSubView;

class WKMeiriPage : public WKPanelPage {
public:
    static constexpr int kMilestoneHighlightTag = 100;
    static constexpr int kAllRewardsButtonTag = 300;

    // Null when the view cannot be made.
    static WKMeiriPage* create();

    WKMeiriPage();
    ~WKMeiriPage() override;
    const char* getClassName() const override;

    // Errors go to the base handling alone (one alert or guide); page data rebuilds the display;
    // claims and completions are announced before the base handling.
    void __requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;
    // "cell<n>" and "cell<n>.<control>" are looked up among the cells (null before the first
    // page data); other names as on any page.
    engine::Node* controlByName(const std::string& name, int index) override;

    // The cells' container; null before the first page data.
    virtual WKSubView* getPanel() const;
    virtual void setPanel(WKSubView* panel);
    // The reward text of the next milestone.
    virtual engine::String* getReward() const;
    virtual void setReward(engine::String* reward);

    // The milestone, then the controls, then the cells.
    void analyseDict(engine::Dictionary* data);
    // Writes "zhengji", "award_pic", "award_str", "rewardid" (and "have_award" once reached).
    void analyseZhengji(engine::Dictionary* data);
    void analyseRenwu(engine::Dictionary* data);
    void blinkPic(engine::Sprite* sprite, int times);
    // Opens "ui/meirirenwu_jiangli" with every milestone as "score<n>", "pic<n>", "str<n>".
    void showAllAward(engine::Object* button);

private:
    void showAllAwardForEvents(engine::Object* button, unsigned controlEvents);
    void setChildVisible(int tag, bool visible);
    void announceCompletion(engine::Dictionary* reply);
    void announceClaim();

    engine::Ref<WKSubView> panel_;
    engine::Ref<engine::String> reward_;
    int comboReward_ = 0;
    int taskReward_ = 0;
};
