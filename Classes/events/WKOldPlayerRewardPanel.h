// The returning-player reward panel: the gold awards the activity site lists for the player.
// "ok" redeems their gift codes one after the other with the game server, records each claim at
// the site, mails the player the outcome of every award, starts the tutorial script "1101" and
// closes.
#pragma once

#include "framework/WKInfoPanel.h"

#include "engine/base/Ref.h"

#include <string>

namespace engine {
class Dictionary;
}

class WKOldPlayerRewardPanel : public WKInfoPanel {
public:
    static constexpr float kPauseSeconds = 0.5f;

    // The panel of the layout showing the site's reply; null when the layout does not load.
    static WKOldPlayerRewardPanel* create(const std::string& layout, engine::Dictionary* awards);

    WKOldPlayerRewardPanel();
    ~WKOldPlayerRewardPanel() override;
    const char* getClassName() const override;

    // Reported to the tutorial; "ok" starts the run and stays off until it ends.
    void controlAction(engine::Object* control) override;
    // Replaces the view's reply handling: a redemption's reply, success or not, leads on to the
    // next award or the end of the run.
    void requestDidFinish(const char* tag, engine::Dictionary* dictionary, const char* error) override;
    // The site's replies to the claim records are not read.
    void requestDidFinishWithString(const char* tag, const std::string& text, const char* error) override;

    // On the panel layer.
    virtual void show();
    using WKInfoPanel::show;

    virtual engine::Dictionary* getrecordDict() const;
    virtual void setrecordDict(engine::Dictionary* records);
    virtual int getAwardIndex() const { return awardIndex_; }
    virtual void setAwardIndex(int index) { awardIndex_ = index; }
    virtual int getAwardSum() const { return awardSum_; }
    virtual void setAwardSum(int sum) { awardSum_ = sum; }

    void initRecordDict();
    // Redeems the award at `AwardIndex`; false when it has no code (nothing is sent).
    bool postCode();
    void successRecord(int index);
    void failRecord(int index);
    // The mail listing every award, to the player's own name.
    void writeMailToSelf();
    void toGuide();

    // Whether a run is under way (a redemption in flight or the pause before the next).
    bool isRunning() const { return running_; }

    // The first claim's floating message is shown once per program run; a new run (a test)
    // starts without it.
    static void forgetSuccessMessage();

    // The mail's text for the awards as they stand.
    std::string mailText() const;

private:
    void postCodeFromAction();
    void enableOk(bool enabled);
    engine::Dictionary* award(int index) const;

    engine::Ref<engine::Dictionary> recordDict_;
    int awardIndex_ = 0;
    int awardSum_ = 0;
    bool running_ = false;
};
