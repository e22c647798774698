// The gem card event: tries, rolls, claims and rewards.
#include "events/WKGupaiBaoshiActivity.h"

#include "core/keyPaths.h"
#include "core/textHelpers.h"
#include "events/WKGupaiBaoshiRound.h"
#include "events/WKGupaiRewardView.h"
#include "framework/WKControlConfig.h"
#include "framework/WKInfoPanelPage.h"
#include "prompts/WKAlertPanel.h"
#include "prompts/WKConsumptionConfirmPanel.h"
#include "prompts/WKFloatingMessageManager.h"
#include "prompts/WKGoldConfirmManager.h"

#include "engine/actions/CallFuncO.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/Selectors.h"
#include "engine/base/String.h"
#include "engine/runtime/Random.h"
#include "engine/ui/Control.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The three faces of "gemcardliststring"; false unless there are exactly three, each 1 to 5.
bool readFaces(engine::Dictionary* card, int faces[3])
{
    // Turns "3,5,1" into {3, 5, 1}. A missing card counts as empty text and fails. The faces are
    // written one by one, so after false the array may be partly filled and must not be used.
    const std::string text = card ? card->valueForKey("gemcardliststring")->getString() : "";
    engine::Array* pieces = componentsOfString(text.c_str(), ",");
    if (!pieces || pieces->count() != 3) return false;
    for (unsigned i = 0; i < 3; ++i) {
        auto* piece = dynamic_cast<engine::String*>(pieces->objectAtIndex(i));
        if (!piece) return false;
        char* end = nullptr;
        const long face = std::strtol(piece->getCString(), &end, 10);
        // Rejects a piece with no digits, with anything after the number such as "3x", or out of
        // range. The range is tested on the long, before it is narrowed to int.
        if (end == piece->getCString() || *end != '\0' || face < 1 || face > 5) return false;
        faces[i] = static_cast<int>(face);
    }
    return true;
}

// One reading of "freetimes" for the question and the claim: a try is free only from 1 up, so
// a value below (-1 included) is a bought try, asked about before any gold is spent.
bool hasFreeTry(engine::Dictionary* card)
{
    return integerForKey(card, "freetimes") >= 1;
}

// Likewise a try can be bought only while "remainbuytimes" is 1 or more.
bool canBuyATry(engine::Dictionary* card)
{
    return integerForKey(card, "remainbuytimes") >= 1;
}

void showGemAlert(const char* text)
{
    if (WKAlertPanel* alert = WKAlertPanel::create(text ? text : "", false)) alert->show();
}

}  // namespace

WKGupaiBaoshiActivity* WKGupaiBaoshiActivity::create(const std::string& layoutFile, engine::Dictionary* dictionary)
{
    auto* panel = new WKGupaiBaoshiActivity();
    // The panel is not autoreleased yet, so a failed init has to release it by hand.
    if (!panel->WKInfoPanel::init(layoutFile, dictionary, nullptr)) {
        panel->release();
        return nullptr;
    }
    const engine::Point places[] = {{125, 152}, {250, 152}, {375, 152}};
    // Starts as nulls, and a round that cannot be made stays null. The setters accept that, and
    // running skips such a round.
    WKGupaiBaoshiRound* rounds[3] = {};
    for (int i = 0; i < 3; ++i) {
        rounds[i] = WKGupaiBaoshiRound::create(engine::Rect(0, 0, 100, 164));
        if (!rounds[i]) continue;
        rounds[i]->setPosition(places[i]);
        panel->addChild(rounds[i], 1);
    }
    panel->setRound1(rounds[0]);
    panel->setRound2(rounds[1]);
    panel->setRound3(rounds[2]);
    auto* card = dictForKey(dictionary, "gemcardinfo");
    // The button blinks from the start when a try can be bought. Otherwise it is disabled and kept
    // steady.
    if (canBuyATry(card)) {
        panel->runBuyBtnAction();
    } else {
        panel->setOkButtonReady(false);
    }
    if (engine::Node* close = panel->getChildByName("close", -1)) close->setPosition(engine::Point(415, 430));
    panel->setIsMutex(false);
    panel->autorelease();
    return panel;
}

WKGupaiBaoshiActivity::WKGupaiBaoshiActivity() = default;
WKGupaiBaoshiActivity::~WKGupaiBaoshiActivity() = default;

WKGupaiBaoshiRound* WKGupaiBaoshiActivity::getRound1() const { return round1_.get(); }
void WKGupaiBaoshiActivity::setRound1(WKGupaiBaoshiRound* round) { round1_ = round; }
WKGupaiBaoshiRound* WKGupaiBaoshiActivity::getRound2() const { return round2_.get(); }
void WKGupaiBaoshiActivity::setRound2(WKGupaiBaoshiRound* round) { round2_ = round; }
WKGupaiBaoshiRound* WKGupaiBaoshiActivity::getRound3() const { return round3_.get(); }
void WKGupaiBaoshiActivity::setRound3(WKGupaiBaoshiRound* round) { round3_ = round; }

void WKGupaiBaoshiActivity::show()
{
    WKPanel::show(nullptr);
}

engine::Node* WKGupaiBaoshiActivity::okButton()
{
    return getChildByName("OK_btn", -1);
}

// Enabled and blinking go together: this keeps a disabled button from inviting a tap. The cast is
// needed because the lookup by name returns a plain node, while the blink works on any node.
void WKGupaiBaoshiActivity::setOkButtonReady(bool ready)
{
    engine::Node* button = okButton();
    if (auto* control = dynamic_cast<engine::Control*>(button)) control->setEnabled(ready);
    if (ready) {
        runBuyBtnAction();
    } else {
        stopBuyBtnAction();
    }
}

void WKGupaiBaoshiActivity::runBuyBtnAction()
{
    engine::Node* button = okButton();
    if (!button) return;
    // The old blink is removed first, since the button can be made ready twice in a row and two
    // fades would then work against each other.
    button->stopActionByTag(kBlinkTag);
    auto* blink = engine::RepeatForever::create(
        engine::Sequence::create(engine::FadeTo::create(0.5f, 0), engine::FadeTo::create(0.5f, 255), nullptr));
    // The tag is what lets stopBuyBtnAction and the next run find this action again.
    blink->setTag(kBlinkTag);
    button->runAction(blink);
}

void WKGupaiBaoshiActivity::stopBuyBtnAction()
{
    engine::Node* button = okButton();
    if (!button) return;
    button->stopActionByTag(kBlinkTag);
    // The blink can be stopped at any opacity between 0 and 255, so full opacity is restored.
    // Without this the button could stay faint or invisible.
    button->setOpacity(255);
}

// The first step of a try: it asks for fresh card info, and the reply goes on in requestDidFinish.
void WKGupaiBaoshiActivity::controlAction(engine::Object* control)
{
    auto* config = dynamic_cast<WKControlConfig*>(control);
    if (config && config->getName() == "OK_btn") {
        startRequest("getGemCardInfo", "gemCard", "getGemCardInfo", nullptr);
        // Switched off right after the request starts, so a second tap cannot begin another try
        // while this one is fetched, rolled and claimed.
        setOkButtonReady(false);
    }
    // The base class handles each control as well, "OK_btn" included.
    WKInfoPanel::controlAction(control);
}

// Leads a try from reply to reply: getGemCardInfo starts the roll, perhaps after a question,
// callBack then claims a free try with receiveGem or buys one with buyGemCardTimes, and the
// purchase's reply sends receiveGem too.
void WKGupaiBaoshiActivity::requestDidFinish(const char* tag, engine::Dictionary* data, const char* error)
{
    const std::string name = tag ? tag : "";
    if (error) {
        showGemAlert(error);
        // A claim that failed leaves the try to the player again.
        if (name == "receiveGem" || name == "buyGemCardTimes") setOkButtonReady(true);
        return;
    }
    if (name == "getGemCardInfo") {
        // Stored before anything else because running and the reward step read the try from
        // getInfo, not from an argument.
        setInfo(data);
        auto* card = dictForKey(data, "gemcardinfo");
        const int price = integerForKey(card, "buygold");
        // The question is asked only when gold would be spent and the manager still wants it:
        // "freetimes" 0 with "remainbuytimes" 2 asks, "freetimes" 1 rolls at once. With neither
        // kind of try left the roll also starts, but callBack then sends no request.
        if (hasFreeTry(card) || !canBuyATry(card) ||
            !WKGoldConfirmManager::sharedInstance()->needsConfirm(kBuyConfirmId)) {
            running();
            return;
        }
        char text[128];
        std::snprintf(text, sizeof text, "你确定要花费%d金币购买宝石乐次数吗", price);
        // Accepting calls running, the same entry as without the question. Declining calls
        // goldCofirmCancelCall, which only gives the button back.
        WKConsumptionConfirmPanel* confirm = WKConsumptionConfirmPanel::create(
            text, this, engine::selector<engine::ControlSelector>(&WKGupaiBaoshiActivity::running),
            engine::selector<engine::ControlSelector>(&WKGupaiBaoshiActivity::goldCofirmCancelCall), nullptr,
            kBuyConfirmId);
        if (confirm) confirm->show();
    } else if (name == "buyGemCardTimes") {
        // Buying only pays for the try. The reward is still claimed by the request a free try
        // uses.
        startRequest("receiveGem", "gemCard", "receiveGem", nullptr);
    } else if (name == "receiveGem") {
        // The reward comes from the info stored when the try was fetched, the same one that gave
        // the rolled faces, and not from this reply.
        if (auto* card = dictForKey(getInfo(), "gemcardinfo")) {
            // A "rewardtype" other than 0 gets the banner. With 0 the reward is a number of
            // one-star gems, told in a floating message.
            if (integerForKey(card, "rewardtype") != 0) {
                if (WKGupaiRewardView* banner = WKGupaiRewardView::create(engine::Rect(0, 0, 380, 150), card)) {
                    banner->setPosition(engine::Point(120, 120));
                    addChild(banner, 1, 0);
                }
            } else {
                char text[96];
                std::snprintf(text, sizeof text, "恭喜您获得%d颗一星宝石", integerForKey(card, "rewardnum"));
                WKFloatingMessageManager::sharedInstance()->showFloatingMessagesWithString(
                    text, engine::Color3B(255, 255, 255));
            }
        }
        // The button waited for this reply: ready again while tries can be bought.
        auto* replied = dictForKey(data, "gemcardinfo");
        // A reply without "gemcardinfo" says nothing about the tries left, so the button is made
        // ready in that case too.
        setOkButtonReady(!replied || canBuyATry(replied));
        if (WKInfoPanelPage* page = getContentView()) page->reloadControls(data);
    }
}

// Starts the three rolls and the timer that ends them. It is called directly and as the question's
// accept action, so it uses neither argument.
void WKGupaiBaoshiActivity::running(engine::Object*, unsigned)
{
    engine::Dictionary* info = getInfo();
    auto* card = dictForKey(info, "gemcardinfo");
    if (!card) return;
    int faces[3];
    if (!readFaces(card, faces)) {
        engine::log("gem cards: faces of the try not three from 1 to 5 (%s)",
                    card->valueForKey("gemcardliststring")->getCString());
        // Without valid faces no roll starts and callBack will not run, so the button is given
        // back here.
        setOkButtonReady(true);
        return;
    }
    WKGupaiBaoshiRound* rounds[] = {round1_.get(), round2_.get(), round3_.get()};
    for (int i = 0; i < 3; ++i) {
        // The remainder 0 to 4 becomes 0.2 to 0.6 seconds in steps of 0.1, drawn separately for
        // each round so that the three need not run in step.
        const double stepTime = static_cast<double>(engine::Random::nextU32() % 5) / 10 + 0.2;
        // The final face is known before the roll begins. The rounds share the same delayTime_ and
        // differ in face and step time.
        if (rounds[i]) rounds[i]->beginRoll(faces[i], delayTime_, static_cast<float>(stepTime));
    }
    // Waits one second longer than delayTime_ before claiming. The info is handed along, so
    // callBack works with the try that was rolled.
    runAction(engine::Sequence::create(
        engine::DelayTime::create(delayTime_ + 1),
        engine::CallFuncO::create(this, engine::selector<engine::CallFuncOSelector>(&WKGupaiBaoshiActivity::callBack), info),
        nullptr));
}

void WKGupaiBaoshiActivity::callBack(engine::Object* object)
{
    auto* info = dynamic_cast<engine::Dictionary*>(object);
    auto* card = dictForKey(info, "gemcardinfo");
    // The button stays off while the claim is under way; its reply makes it ready again.
    setOkButtonReady(false);
    // A free try is used up before one is bought, so gold is not spent while "freetimes" is 1 or
    // more. With neither left nothing is requested and the button stays off.
    if (hasFreeTry(card)) {
        startRequest("receiveGem", "gemCard", "receiveGem", nullptr);
    } else if (canBuyATry(card)) {
        startRequest("buyGemCardTimes", "gemCard", "buyGemCardTimes", nullptr);
    }
    // The page's controls get the new info here, after the roll, so they do not change while the
    // cards are still turning.
    if (WKInfoPanelPage* page = getContentView()) page->reloadControls(info);
}

void WKGupaiBaoshiActivity::goldCofirmCancelCall(engine::Object*, unsigned)
{
    // Nothing has been rolled or bought at this point, so giving back the button that
    // controlAction switched off is enough to end the try.
    setOkButtonReady(true);
}
