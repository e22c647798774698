// The machine's buttons, the reward request and reply, and its close.
#include "events/WKPerDayRewardView.h"

#include "core/TarvoMainScene.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/WKWebServiceClient.h"
#include "core/keyPaths.h"
#include "events/WKPerDayRewardRound.h"
#include "framework/WKButton.h"
#include "prompts/WKAlertPanel.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/ui/ScrollView.h"

#include <cstring>

namespace {

// Builds two reels and lets the server's reply decide where they stop. A tap on start spins both;
// the gold reel's waiting report sends the request and arms the alert timer; the reply sets both
// targets and cancels the timer; the reels' end reports then bring up the close button. rewarded_
// remembers whether the reply came, and close() uses it to decide if the day's reward is used up.
constexpr const char* kButtonSound = "music/anniu.mp3";
constexpr const char* kRewardTag = "getPerDayReward";
constexpr const char* kNoAnswer = "连接服务器失败，请检查网络后重试。";

// Links an amount from the reply to the picture its reel stops on and to the badge shown for it.
struct RewardRow {
    int amount;
    int picture;
    int multiplier;
};

// The multiplier is the amount divided by the lowest one in its table: 60 / 15 = 4 for gold and 50
// / 5 = 10 for tokens. The pictures must stay within 1 to 4, the numbers a turning reel cycles
// through, or it would never find its target.
constexpr RewardRow kGoldRewards[] = {{15, 1, 1}, {30, 2, 2}, {60, 3, 4}, {150, 4, 10}};
constexpr RewardRow kTokenRewards[] = {{5, 1, 1}, {10, 2, 2}, {20, 3, 4}, {50, 4, 10}};

// An amount the table does not know still stops the reel, on the lowest picture and without a
// badge, so the machine can always be closed.
RewardRow rewardFor(const RewardRow (&table)[4], int amount)
{
    // Only exact amounts match: 30 gold gives picture 2 with multiplier 2, while 45 falls through
    // to the default below.
    for (const RewardRow& row : table) {
        if (row.amount == amount) return row;
    }
    engine::log("perDayReward: amount outside the table (%d)", amount);
    return {amount, 1, 1};
}

}  // namespace

WKPerDayRewardView* WKPerDayRewardView::create()
{
    return engine::createAutoreleased<WKPerDayRewardView>();
}

WKPerDayRewardView::WKPerDayRewardView() = default;
WKPerDayRewardView::~WKPerDayRewardView() = default;

const char* WKPerDayRewardView::getClassName() const
{
    return "WKPerDayRewardView";
}

engine::Node* WKPerDayRewardView::getClipNode() const { return clipNode_; }
void WKPerDayRewardView::setClipNode(engine::Node* node) { clipNode_ = node; }
WKPerDayRewardRound* WKPerDayRewardView::getRound1() const { return round1_; }
void WKPerDayRewardView::setRound1(WKPerDayRewardRound* round) { round1_ = round; }
WKPerDayRewardRound* WKPerDayRewardView::getRound2() const { return round2_; }
void WKPerDayRewardView::setRound2(WKPerDayRewardRound* round) { round2_ = round; }

bool WKPerDayRewardView::initView()
{
    // As high as one reel, so a picture waiting at 160 lies just above the window.
    engine::ScrollView* window = engine::ScrollView::create(engine::Size(400, 160));
    if (!window) return false;
    window->setAnchorPoint(engine::Point(0, 0));
    window->setPosition(engine::Point(72, 106));
    addChild(window, 0, -1);

    const float xs[] = {80, 238};
    // The loop index doubles as the reel's reward kind and as the index of its x position; 0 is
    // gold and 1 tokens.
    for (int kind = 0; kind < 2; ++kind) {
        WKPerDayRewardRound* reel = WKPerDayRewardRound::create();
        if (!reel) return false;
        reel->setMachine(this);
        reel->setContentSize(engine::Size(92, 160));
        reel->initView(kind);
        reel->setAnchorPoint(engine::Point(0, 0));
        reel->setPosition(engine::Point(xs[kind], 0));
        window->addChild(reel);
        if (kind == 0) {
            setRound1(reel);
        } else {
            setRound2(reel);
        }
    }

    // The buttons are looked up by tag among the children, so they must already be there when this
    // runs. A missing one is skipped.
    for (int tag : {kStartButtonTag, kCloseButtonTag}) {
        auto* button = dynamic_cast<WKButton*>(getChildByTag(tag));
        if (!button) continue;
        button->addTargetWithActionForControlEvents(
            this, engine::selector<engine::ControlSelector>(&WKPerDayRewardView::btnTapped),
            engine::kControlEventTouchUpInside);
        if (tag == kCloseButtonTag) button->setVisible(false);
    }
    endedReels_ = 0;
    rewarded_ = false;
    return true;
}

void WKPerDayRewardView::btnTapped(engine::Object* sender, unsigned)
{
    engine::AudioEngine::sharedEngine()->playEffect(kButtonSound);
    auto* button = dynamic_cast<WKButton*>(sender);
    if (!button) return;
    if (button->getTag() == kStartButtonTag) {
        if (round1_) round1_->changeState(RoundStateSpeedUp);
        if (round2_) round2_->changeState(RoundStateSpeedUp);
        // A second start would queue another chain of moves on pictures that are already moving.
        button->setEnabled(false);
        return;
    }
    // Any button other than start ends up here, whatever its tag.
    close();
}

void WKPerDayRewardView::close()
{
    engine::Ref<WKPerDayRewardView> keep = this;  // the parent may hold the only count
    if (auto* parent = dynamic_cast<WKView*>(getParent())) parent->setSwallowsTouches(false);
    // Also drops an alert timer still pending, so no alert appears for a machine that has closed.
    unscheduleAllSelectors();
    removeFromParent();
    // Without the server's answer the day's reward is still to be had; once paid, the strip's
    // unit of the machine goes.
    if (rewarded_) {
        if (WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo()) player->setPerdayreward(0);
        if (TarvoMainScene* main = TarvoMainScene::currentMainScene()) main->updateActivityView();
    }
}

void WKPerDayRewardView::roundChangState(WKPerDayRewardRound* reel)
{
    // Both reels report when they wait, but only the gold one gets past this check, so one spin
    // sends one request.
    if (!reel || reel->getRewardKind() != 0 || reel->getState() != RoundStateWaiting) return;
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, "mainCity", "getPerDayReward", nullptr,
                                                                 kRewardTag, true);
    engine::log("getPerDayReward ......");
    // Armed with the request and cancelled by a usable reply in requestDidFinish().
    scheduleOnce(engine::selector<engine::ScheduleSelector>(&WKPerDayRewardView::showAlertForTimer), kAlertDelay);
}

void WKPerDayRewardView::requestDidFinish(const char* tag, engine::Dictionary* dictionary, const char* error)
{
    // An error or a reply without data changes nothing: the reels keep turning and the timer runs
    // on until the alert offers a way out.
    if (error || !tag || std::strcmp(tag, kRewardTag) != 0 || !dictionary) return;
    // A reply of 60 gold and 5 tokens stops the gold reel on picture 3 with multiplier 4 and the
    // token reel on picture 1 without a badge.
    const RewardRow gold = rewardFor(kGoldRewards, integerForKey(dictionary, "gold"));
    const RewardRow token = rewardFor(kTokenRewards, integerForKey(dictionary, "token"));
    rewarded_ = true;
    if (round1_) {
        // Target before state, because the reel looks for its picture as soon as it is stopping.
        // The token reel may still be slowing down at this point; it then keeps the pace it has
        // reached.
        round1_->setTarget(gold.picture, gold.multiplier);
        round1_->changeState(RoundStateStopping);
    }
    if (round2_) {
        round2_->setTarget(token.picture, token.multiplier);
        round2_->changeState(RoundStateStopping);
    }
    unschedule(engine::selector<engine::ScheduleSelector>(&WKPerDayRewardView::showAlertForTimer));
}

void WKPerDayRewardView::roundEnd(WKPerDayRewardRound*)
{
    ++endedReels_;
    // The first report leaves the buttons alone; the second hides start and shows close.
    if (endedReels_ <= 1) return;
    if (engine::Node* start = getChildByTag(kStartButtonTag)) start->setVisible(false);
    if (engine::Node* finish = getChildByTag(kCloseButtonTag)) finish->setVisible(true);
}

void WKPerDayRewardView::showAlertForTimer(float)
{
    showAlert();
}

// Confirming the alert leads to doneAlert(), which closes the machine. Without a reply rewarded_
// is still false, so the day's reward is kept; a reply that arrives while the alert is open sets
// it, and closing then marks the reward as taken.
void WKPerDayRewardView::showAlert()
{
    WKAlertPanel* alert = WKAlertPanel::create(
        kNoAnswer, false, this, engine::selector<engine::ControlSelector>(&WKPerDayRewardView::doneAlert), false);
    if (alert) alert->show();
}

void WKPerDayRewardView::doneAlert(engine::Object*, unsigned)
{
    close();
}
