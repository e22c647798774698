// The taps of the HUD's buttons: the resource rows' switches and shortcuts, gold, mail, orders,
// activities, the daily reward and the wars, with the answers they wait for.
#include "hud/WKMainUIView.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Dictionary.h"
#include "engine/base/JsonConverter.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "core/WKPlayerInfo.h"
#include "core/WKStaticDataManager.h"
#include "core/WKWebServiceClient.h"
#include "core/TarvoMainScene.h"
#include "framework/WKBaseScene.h"
#include "core/keyPaths.h"
#include "framework/WKButton.h"
#include "hud/WKCDLabelsPanel.h"
#include "hud/WKTestDelayPanel.h"
#include "hud/WKTokenPanel.h"
#include "hud/hudActions.h"
#include "hud/hudScreenCalls.h"
#include "hud/hudWebActivities.h"
#include "hud/mainUIViewParts.h"
#include "prompts/WKAlertPanel.h"
#include "prompts/WKConsumptionConfirmPanel.h"
#include "prompts/WKFloatingMessageManager.h"
#include "prompts/WKGoldConfirmManager.h"
#include "tutorial/WKGuideManager.h"
#include "widgets/WKEffectButton.h"

#include <string>

using namespace mainUIViewParts;

namespace {

// A figure's shortcut: the open tab and building panels close, then the tab panel of the key
// opens.
void openShortcut(WKMainUIView* hud, const char* key)
{
    // Closing comes first: chkScreenPanel clears whatever is open, so run after the opening it
    // would take the new panel with it.
    hud->chkScreenPanel();
    openHudTabPanel(key);
}

}  // namespace

// The four resource pairs share this step. The two handlers of a pair pass the same two pictures
// in opposite order, so a tap on the visible one swaps in its partner and the next tap swaps back.
// The tap is reported last, once the new picture shows.
void WKMainUIView::switchPair(engine::Node* hidden, engine::Node* shown, engine::Object* sender)
{
    setVisibleIf(hidden, false);
    setVisibleIf(shown, true);
    reportHudTap(sender);
}

void WKMainUIView::liangcaoIconBtnFuc(engine::Object* sender, unsigned)
{
    switchPair(liangcaoImg_.get(), shibingImg_.get(), sender);
}

void WKMainUIView::shibingIconBtnFuc(engine::Object* sender, unsigned)
{
    switchPair(shibingImg_.get(), liangcaoImg_.get(), sender);
}

void WKMainUIView::jungongIconBtnFuc(engine::Object* sender, unsigned)
{
    switchPair(jungongImg_.get(), weiwangImg_.get(), sender);
}

void WKMainUIView::weiwangIconBtnFuc(engine::Object* sender, unsigned)
{
    switchPair(weiwangImg_.get(), jungongImg_.get(), sender);
}

// When innewarea is 0 the tap ends before the swap, so the picture stays as it is and nothing is
// reported. yushiIconBtnFuc holds the same guard, which keeps the pair consistent in both
// directions.
void WKMainUIView::yinbiIconBtnFuc(engine::Object* sender, unsigned)
{
    if (record()->getInnewarea() == 0) return;
    switchPair(yinbiImg_.get(), yushiImg_.get(), sender);
}

void WKMainUIView::yushiIconBtnFuc(engine::Object* sender, unsigned)
{
    if (record()->getInnewarea() == 0) return;
    switchPair(yushiImg_.get(), yinbiImg_.get(), sender);
}

// This shortcut and the next three leave the sender unused and report no tap; the liangcao and
// shibing shortcuts further down do report theirs.
void WKMainUIView::yinbiOpenBtnFuc(engine::Object*, unsigned)
{
    openShortcut(this, "economic.zhengshou");
}

void WKMainUIView::yushiOpenBtnFuc(engine::Object*, unsigned)
{
    openShortcut(this, "jade.caiji");
}

void WKMainUIView::jungongOpenBtnFuc(engine::Object*, unsigned)
{
    openShortcut(this, "policy.paiwei");
}

void WKMainUIView::weiwangOpenBtnFuc(engine::Object*, unsigned)
{
    openShortcut(this, "policy.paiwei");
}

// The report follows the opening, so the panel has already been asked for when the tap is made
// known.
void WKMainUIView::liangcaoOpenBtnFuc(engine::Object* sender, unsigned)
{
    openShortcut(this, "hr.liangcao");
    reportHudTap(sender);
}

void WKMainUIView::shibingOpenBtnFuc(engine::Object* sender, unsigned)
{
    openShortcut(this, "hr.zhengbing");
    reportHudTap(sender);
}

// Unlike activityAction, this one does not call chkScreenPanel, so it closes nothing itself before
// the purchase tab opens.
void WKMainUIView::jinbiBuyAction(engine::Object* sender, unsigned)
{
    playHudClick();
    openHudTabPanel("buy.chongzhi");
    reportHudTap(sender);
}

void WKMainUIView::activityAction(engine::Object* sender, unsigned)
{
    playHudClick();
    chkScreenPanel();
    openHudTabPanel("secretary.zhengwu");
    reportHudTap(sender);
}

// One button serves two notices, and new mail wins over an attack. With both pending, the first
// tap opens the mailbox and clears only the mail mark and flag; the second tap then finds no new
// mail, opens the battle history and clears the attack mark and its data.
void WKMainUIView::mailButtonAction(engine::Object* sender, unsigned)
{
    playHudClick();
    chkScreenPanel();
    WKPlayerInfo* info = record();
    if (info->getHasNewMail()) {
        openHudTabPanel("mail.youjian");
        if (mailButton_) setVisibleIf(mailButton_->getChildByTag(kNewMailMarkTag), false);
        info->setHasNewMail(false);
    } else {
        // The tab is chosen from deffData before that data is emptied below; emptied first, the
        // choice would have nothing left to go by. Without an attack the tap falls back to the
        // mailbox.
        openHudTabPanel(deffDataTellsOfAttack(info) ? "mail.duizhanlishi" : "mail.youjian");
        if (mailButton_) setVisibleIf(mailButton_->getChildByTag(kAttackMarkTag), false);
        info->setDeffData(engine::String::create(""));
    }
    reportHudTap(sender);
}

// This goes straight to the battle history and leaves the mail button's marks and the deffData as
// they are.
void WKMainUIView::tuijianBtnAction(engine::Object*, unsigned)
{
    openHudTabPanel("mail.duizhanlishi");
}

void WKMainUIView::cityHPBtnFc(engine::Object*, unsigned)
{
    callHudScreen(hudScreens::kCityShowWallPanel);
}

// The tap opens the settings panel of the main scene and does not leave the game. Without a main
// scene no panel opens, but the tap is still reported.
void WKMainUIView::quitButtonAction(engine::Object* sender, unsigned)
{
    playHudClick();
    if (TarvoMainScene* main = TarvoMainScene::currentMainScene()) main->showConfigPanel();
    reportHudTap(sender);
}

void WKMainUIView::cdLabelsButtonAction(engine::Object* sender, unsigned)
{
    playHudClick();
    if (WKCDLabelsPanel* panel = WKCDLabelsPanel::create("ui/jianzhuduilie", nullptr)) panel->show();
    reportHudTap(sender);
}

void WKMainUIView::delayShowPanel(engine::Object*, unsigned)
{
    if (WKTestDelayPanel* panel = WKTestDelayPanel::create("ui/yanchiceshi", nullptr)) panel->show();
}

// The order panel gets a snapshot of the player's figures as decimal strings, taken at the moment
// of the tap. Later changes to the record do not reach this dictionary.
void WKMainUIView::junlingBuyAction(engine::Object* sender, unsigned)
{
    playHudClick();
    WKPlayerInfo* info = record();
    engine::Dictionary* data = engine::Dictionary::create();
    data->setObject(engine::String::create(format("%d", info->getTokencd())), "tokencd");
    data->setObject(engine::String::create(format("%d", info->getInnewarea())), "innewarea");
    data->setObject(engine::String::create(format("%d", info->getToken())), "token");
    data->setObject(engine::String::create(format("%d", info->getMaxtoken())), "maxtoken");
    data->setObject(engine::String::create(format("%d", info->getAtttoken())), "atttoken");
    data->setObject(engine::String::create(format("%d", info->getMaxAtttoken())), "maxatttoken");
    // The four picture keys are set only when their flag is exactly 1. For any other value the key
    // is missing altogether, so a reader of the dictionary must test for its presence.
    if (info->getExtrazhengzhan() == 1) data->setObject(engine::String::create("junling_pic_zhan.png"), "zhanPic");
    if (info->getExtranongtian() == 1) data->setObject(engine::String::create("junling_pic_tian.png"), "tianPic");
    if (info->getExtragongji() == 1) data->setObject(engine::String::create("junling_pic_gong.png"), "gongPic");
    if (info->getExtrayinkuang() == 1) data->setObject(engine::String::create("junling_pic_kuang.png"), "kuangPic");
    if (WKTokenPanel* panel = WKTokenPanel::create("ui/junling", data)) panel->show();
    reportHudTap(sender);
}

// It has the shape of a button handler so that the confirm panel can fire it, while
// answerOrderPrice calls it directly without arguments.
void WKMainUIView::sendBuyJunlingCommand(engine::Object*, unsigned)
{
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, "battle", "buyToken", nullptr, "buyToken", true);
}

// The answer to a price request ends in one of three ways: the purchase is sent at once, an alert
// shows the server's message, or the player is asked to confirm the cost. In the last case the
// purchase goes out only through the confirm panel's action.
void WKMainUIView::answerOrderPrice(engine::Dictionary* data)
{
    // When no confirmation is wanted the price is not even read, so the purchase goes out whatever
    // the answer holds. The same id is handed to the confirm panel below, which ties its question
    // to this check.
    if (!WKGoldConfirmManager::sharedInstance()->needsConfirm(WKTokenPanel::kMilitaryOrderConfirmId)) {
        sendBuyJunlingCommand();
        return;
    }
    // Without a price there is nothing to confirm: the server's message says why.
    const int cost = intOf(data, "cost");
    // The answer itself may be null here, hence the guards on data and message; the alert then
    // opens with an empty text.
    if (cost == 0) {
        engine::String* message = data ? data->valueForKey("message") : nullptr;
        engine::log("hud: order price without a cost (%s)", message ? message->getString().c_str() : "");
        if (WKAlertPanel* alert = WKAlertPanel::create(message ? message->getString() : std::string(), false))
            alert->show();
        return;
    }
    // The cost is written into the question, so a cost of 20 asks about spending 20 gold. The
    // panel's action is the same command that the unconfirmed path sends.
    WKConsumptionConfirmPanel* confirm = WKConsumptionConfirmPanel::create(
        format("您确定要花费%d金币购买军令吗？", cost), this, hudAction(&WKMainUIView::sendBuyJunlingCommand), nullptr,
        nullptr, WKTokenPanel::kMilitaryOrderConfirmId);
    if (confirm) confirm->show();
}

// This request and the two after it pass the HUD as the receiver, and requestDidFinishWithString
// tells their answers apart by tag.
void WKMainUIView::huodongAction(engine::Object*, unsigned) { sendRechargeActivities(this); }

void WKMainUIView::meirijiangliAction(engine::Object*, unsigned) { sendDailyRewardClaim(this); }

void WKMainUIView::checkMeirijiangli() { sendDailyRewardCheck(this); }

// Answers are sorted by tag. An empty body is dropped before parsing, and a tag that matches none
// of the branches changes nothing.
void WKMainUIView::requestDidFinishWithString(const char* tag, const std::string& text, const char*)
{
    if (text.empty()) return;
    engine::Dictionary* answer = engine::JsonConverter::sharedConverter()->dictionaryFrom(text);
    // A std::string must not be built from a null pointer, so a missing tag becomes an empty name.
    const std::string name = tag ? tag : "";
    if (name == kDailyRewardCheckTag) {
        // The offer has three outcomes. Unchanged leaves the button as it stands, while the other
        // two set its visibility outright.
        const DailyRewardOffer offer = dailyRewardOffer(answer);
        if (offer != DailyRewardOffer::Unchanged) setVisibleIf(meirijiangliButton_.get(), offer == DailyRewardOffer::Show);
        // The flag is taken before the scene test below hides the button. Outside the city it
        // therefore still remembers that an offer is open, although the button is gone from view.
        isShowMeiriJiangli_ = meirijiangliButton_ && meirijiangliButton_->isVisible();
        // Only the main city shows the offer; elsewhere it waits for the next switch there.
        TarvoMainScene* main = TarvoMainScene::currentMainScene();
        WKBaseScene* scene = main ? main->getCurrentScene() : nullptr;
        // The class names are compared as text, since comparing the raw pointers would test
        // addresses. A missing scene counts as being outside the city.
        if (!scene || std::string(scene->getClassName()) != "WKCityScene") setVisibleIf(meirijiangliButton_.get(), false);
    } else if (name == kDailyRewardClaimTag) {
        // dailyRewardClaimText returns the line to float and reports through this flag whether the
        // reward was given. The two are handled apart, so a refusal can show its text without a
        // reload of the player's record.
        bool granted = false;
        const std::string floated = dailyRewardClaimText(answer, &granted);
        if (!floated.empty()) {
            WKFloatingMessageManager::sharedInstance()->showFloatingMessagesWithString(floated.c_str(),
                                                                                        engine::Color3B(255, 255, 255));
        }
        if (granted) {
            // A granted reward changes the player's holdings on the server, so the record is
            // requested anew.
            WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, "server", "getPlayerInfoByUserId",
                                                                         nullptr, "getPlayerInfoByUserId", true);
        }
        // The button goes after any parsed claim answer, granted or refused.
        setVisibleIf(meirijiangliButton_.get(), false);
    } else if (name == kRechargeActivityTag) {
        engine::String* gold = answer ? valueForKeyPath(answer, "gold") : nullptr;
        engine::log("gold = %s", gold ? gold->getCString() : "");
        callHudScreenWithData(hudScreens::kEventsShowActivityList, answer);
    }
}

void WKMainUIView::taskGuideBtnAction(engine::Object*, unsigned)
{
    playHudClick();
}

// The tap is reported even outside the new-player guide. Inside it, the stored levels choose a
// script: a first level of 6 runs packGuide1 whatever the second is; 7 with a second level of 15
// runs packGuide2; 7 with 16 runs nothing.
void WKMainUIView::packGuideBtnAction(engine::Object* sender, unsigned)
{
    engine::AudioEngine::sharedEngine()->playEffect("music/jinnang.mp3");
    reportHudTap(sender);
    WKGuideManager* guide = WKGuideManager::sharedInstance();
    if (!guide->isInNewGuide()) return;
    const char* script = nullptr;
    if (guideTempValue("guide_chixiajian_level") < 7) {
        script = "packGuide1";
    } else if (guideTempValue("guide_jiazhou_level") <= 15) {
        script = "packGuide2";
    }
    // When neither script fits, the button stays visible for a later tap; it is hidden only once a
    // script has been started.
    if (!script) return;
    guide->runScriptFile(script);
    setVisibleIf(packGuideBtn_.get(), false);
}

void WKMainUIView::juntuanzhanBtnAction(engine::Object*, unsigned)
{
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, "", "resWar", nullptr, "resWar", true);
}

void WKMainUIView::quzhanBtnAction(engine::Object*, unsigned)
{
    playHudClick();
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, "", "areaWar", nullptr, "areaWar", true);
}

void WKMainUIView::loginAwardAction(engine::Object*, unsigned) {}

// The higher status comes first, and equal statuses fall back to the order in the static data,
// lowest first. Status 2 thus precedes status 1, and within one status order 3 precedes order 8.
// Entries equal in both give false either way round, as a sort's comparison requires.
bool WKMainUIView::compareTaskGuideOrder(engine::Dictionary* a, engine::Dictionary* b)
{
    const int statusA = intOf(a, "status");
    const int statusB = intOf(b, "status");
    if (statusA != statusB) return statusA > statusB;
    WKStaticDataManager* data = WKStaticDataManager::sharedInstance();
    return data->getTaskGuideOrder(intOf(a, "id")) < data->getTaskGuideOrder(intOf(b, "id"));
}
