// A unit of the activity-centre strip.
#include "events/WKActivityUnit.h"

#include "core/TarvoMainScene.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/WKWebServiceClient.h"
#include "core/keyPaths.h"
#include "events/WKActivityView.h"
#include "events/activityCommon.h"
#include "events/eventScreens.h"
#include "framework/WKTabPanel.h"
#include "legionbattle/WKBattleManager.h"
#include "prompts/WKAlertPanel.h"
#include "prompts/WKFloatingMessageManager.h"
#include "prompts/WKRunCircleAction.h"
#include "framework/WKLabel.h"

#include "engine/actions/RepeatForever.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/base/Selectors.h"
#include "engine/base/String.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"

#include <cstdio>
#include <string>

namespace {

// Turns an activity type into a button with a look and an action. A tap enters a legion battle,
// sends a server command or opens a panel at once, tried in that order. Replies come back to
// requestDidFinish, which picks the next step by tag. The prestige reward takes two commands, one
// for the question and one for the claim, while the nation task reward is settled by its first
// reply. Both clear their flag in the player record before reloading the strip, whose entries are
// built from that record.
constexpr const char* kPictureFolder = "ui/ccbResources/dangqianhuodong/";

// The look of one type; name and icon are file names inside kPictureFolder, completed by
// picture().
struct UnitLook {
    int type;
    const char* prompt;
    const char* name;
    const char* icon;
};

// Searched by type, so the position of a row does not matter and gaps are allowed. Types 18, 21,
// 22 and 23 have no row, although 21 and 22 do have a tap action. Type 17 shares the icon of type
// 16 but has its own name picture.
const UnitLook kLooks[] = {
    {1, "请主公前去供宝！", "hdzx_pic_bafanggongbao.png", "hdzx_pic_bafanggongbao1.png"},
    {2, "请主公领取奖励！", "hdzx_pic_xinshoutequan.png", "hdzx_pic_xinshoutequan1.png"},
    {3, "请主公试试手气！", "hdzx_pic_dengluhdzx.png", "hdzx_pic_dengluhdzx1.png"},
    {4, "请主公去讨伐吧！", "hdzx_pic_taofadiguo.png", "hdzx_pic_taofadiguo1.png"},
    {5, "兵器活动", "hdzx_pic_bingqihuodong.png", "hdzx_pic_bingqihuodong1.png"},
    {6, "武将活动", "hdzx_pic_wujianghuodong.png", "hdzx_pic_wujianghuodong1.png"},
    {7, "银币翻牌", "hdzx_pic_yinbifanfan.png", "hdzx_pic_yinbifanfanle1.png"},
    {8, "考古活动", "hdzx_pic_kaoguhuodong.png", "hdzx_pic_kaoguhuodong1.png"},
    {9, "碎片收集", "hdzx_pic_suipianshouji.png", "hdzx_pic_suipianshouji1.png"},
    {10, "征收活动", "hdzx_pic_zhengshouhuodong.png", "hdzx_pic_zhengshouhuodong1.png"},
    {11, "威望排名", "hdzx_pic_weiwangpaihang.png", "hdzx_pic_weiwangpaihang1.png"},
    {12, "农场战", "hdzx_pic_nongchangzhan.png", "hdzx_pic_nongchangzhan1.png"},
    {13, "区战", "hdzx_pic_diquzhan.png", "hdzx_pic_diquzhan1.png"},
    {14, "国家任务奖励", "hdzx_pic_guojiarenwu.png", "hdzx_pic_guojiarenwu1.png"},
    {15, "玉石矿战", "hdzx_pic_yushikuangzhan.png", "hdzx_pic_yushikuangzhan1.png"},
    {16, "祭祀活动", "hdzx_pic_jisihuodong.png", "hdzx_pic_jisihuodong1.png"},
    {17, "祭祀", "hdzx_pic_jisi.png", "hdzx_pic_jisihuodong1.png"},
    {19, "每日兵器活动", "hdzx_pic_meiribingqi.png", "hdzx_pic_meiribingqi1.png"},
    {20, "银矿战", "hdzx_pic_yinkuangzhan.png", "hdzx_pic_yinkuangzhan1.png"},
    {24, "奇迹活动", "hdzx_pic_qijihuodong.png", "hdzx_pic_qijihuodong1.png"},
};

const UnitLook* lookOf(int type)
{
    for (const UnitLook& look : kLooks) {
        if (look.type == type) return &look;
    }
    return nullptr;
}

std::string picture(const char* file)
{
    return std::string(kPictureFolder) + file;
}

// Null when the sprite cannot be created; the caller then stores null as its picture. Otherwise
// the parent holds the sprite, and the returned pointer lets the unit change its picture later.
engine::Sprite* addSprite(engine::Node* parent, const std::string& file, const engine::Point& anchor,
                          const engine::Point& at)
{
    engine::Sprite* sprite = engine::Sprite::create(file);
    if (!sprite) return nullptr;
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(at);
    parent->addChild(sprite, 1);
    return sprite;
}

WKPlayerInfo* player()
{
    return WKPlayerDataManager::sharedInstance()->getPlayerInfo();
}

void showLargeAlert(const std::string& text)
{
    if (WKAlertPanel* alert = WKAlertPanel::create(text, true)) alert->show();
}

// The types whose tap leaves for a legion battle.
bool enterLegionBattle(int type)
{
    // True tells touchAction that the tap is dealt with, so no command is sent for these four
    // types.
    WKBattleManager* battles = WKBattleManager::sharedInstance();
    switch (type) {
    case 12: battles->enterResWar(); return true;
    case 13: battles->enterAreaWar(); return true;
    case 15: battles->enterBowlderResWar(); return true;
    case 20: battles->enterMiner(); return true;
    default: return false;
    }
}

// The commands only the strip sends.
const ActivityCommand kStripCommands[] = {
    {11, "nation", "getPrestigeRewardInfo", "getPrestigeRewardInfo"},
    {14, "nation", "getNationTaskReward", "getNationTaskReward"},
    {24, "miracleEvent", "getMiracleInfo", "getMiracleInfo"},
};

// The strip's own commands come first, so types 11, 14 and 24 use the rows above whatever the
// shared lookup holds. Null means the type has no command, and touchAction goes on to its switch.
const ActivityCommand* stripCommandOf(int type)
{
    for (const ActivityCommand& command : kStripCommands) {
        if (command.type == type) return &command;
    }
    return activityCommandOf(type);
}

}  // namespace

WKActivityUnit* WKActivityUnit::create()
{
    return engine::createAutoreleased<WKActivityUnit>();
}

// Sets the type only: the unit goes on showing the pictures from init until updateInfo is called.
WKActivityUnit* WKActivityUnit::create(int type)
{
    WKActivityUnit* unit = create();
    if (unit) unit->setActivityType(type);
    return unit;
}

WKActivityUnit::WKActivityUnit() = default;

WKActivityUnit::~WKActivityUnit()
{
    // A reply still on its way reaches no freed unit.
    WKWebServiceClient::sharedInstance()->cancelRequestsForTarget(this);
}

const char* WKActivityUnit::getClassName() const
{
    return "WKActivityUnit";
}

bool WKActivityUnit::init()
{
    if (!WKButton::init()) return false;
    setOpacity(0);
    setAnchorPoint(engine::Point(0, 0));
    if (engine::Scale9Sprite* frame = engine::Scale9Sprite::create(kFrame))
        setBackgroundSpriteForState(frame, engine::kControlStateNormal);
    addTargetWithActionForControlEvents(this, engine::selector<engine::ControlSelector>(&WKActivityUnit::touchAction),
                                        engine::kControlEventTouchUpInside);
    setPreferredSize(engine::Size(100, 100));
    setActivityType(0);
    // Read after the preferred size is set, because the places below derive from it. At 100 by 100
    // the icon is centred on (50, 50), the foot of the name lies at (50, -8) and the prompt would
    // sit at (50, 80).
    const engine::Size size = getContentSize();
    setIconPic(addSprite(this, picture("hdzx_pic_bafanggongbao1.png"), engine::Point(0.5f, 0.5f),
                         engine::Point(size.width / 2, size.height / 2)));
    setNamePic(addSprite(this, picture("hdzx_pic_bafanggongbao.png"), engine::Point(0.5f, 0),
                         engine::Point(size.width / 2, -8)));
    // Made and placed, never added: the strip shows no prompt texts.
    if (WKLabel* remind = WKLabel::create("请主公前去供宝！", "Helvetica-Bold", 16)) {
        remind->setPosition(engine::Point(size.width / 2, size.height - 20));
        // With no parent to hold it, the label lives on through this reference alone.
        setRemindLabel(remind);
    }
    // Type 0 has no look, so the pictures made above stay.
    updateInfo();
    return true;
}

WKActivityView* WKActivityUnit::getDelegateView() const { return delegateView_.get(); }
void WKActivityUnit::setDelegateView(WKActivityView* view) { delegateView_ = view; }
engine::Sprite* WKActivityUnit::getIconPic() const { return iconPic_; }
void WKActivityUnit::setIconPic(engine::Sprite* picture) { iconPic_ = picture; }
engine::Sprite* WKActivityUnit::getNamePic() const { return namePic_; }
void WKActivityUnit::setNamePic(engine::Sprite* picture) { namePic_ = picture; }
WKLabel* WKActivityUnit::getRemindLabel() const { return remindLabel_; }
void WKActivityUnit::setRemindLabel(WKLabel* label) { remindLabel_ = label; }
engine::Node* WKActivityUnit::getParticleSun() const { return particleSun_; }
void WKActivityUnit::setParticleSun(engine::Node* sun) { particleSun_ = sun; }

// To be called after each change of type, since setActivityType alone changes nothing on screen.
void WKActivityUnit::updateInfo()
{
    const UnitLook* look = lookOf(activityType_);
    if (!look) return;
    if (remindLabel_) remindLabel_->setString(look->prompt);
    showActivityPicture(namePic_, picture(look->name));
    showActivityPicture(iconPic_, picture(look->icon));
}

void WKActivityUnit::touchAction(engine::Object*, unsigned)
{
    engine::Ref<WKActivityUnit> keep(this);  // closing the panels may reload the strip
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    // Comes before any action, so that it closes older panels and not the one this tap opens.
    if (main) main->chkScreenPanel();
    if (enterLegionBattle(activityType_)) return;
    if (const ActivityCommand* command = stripCommandOf(activityType_)) {
        // The tap ends here; requestDidFinish carries on when the reply arrives.
        sendActivityCommand(this, *command);
        return;
    }
    switch (activityType_) {
    case 3:
        // The machine clears the day's flag once the server has paid; a spin that fails leaves
        // the unit on the strip for another try.
        if (main) main->showShouqiView();
        break;
    case 16:
    case 17:
        if (WKTabPanel* tab = WKTabPanel::create("policy.jisi")) tab->show();
        break;
    case 21:
    case 22:
        // These types send no request, so there is no reply to hand to the panel.
        openEventPanel("WKYushiQingxiaoActivity", "ui/yushiqingcang", nullptr);
        break;
    default:
        break;
    }
}

// The running circle is stopped by its tag first, so repeated calls do not pile up actions on the
// sun. If the new action cannot be made, the sun stays still, as the old one has already been
// stopped.
void WKActivityUnit::runFireAction()
{
    if (!particleSun_) return;
    particleSun_->stopActionByTag(kFireActionTag);
    WKRunCircleAction* circle = WKRunCircleAction::create(0.75f, 35);
    engine::RepeatForever* forever = circle ? engine::RepeatForever::create(circle) : nullptr;
    if (!forever) return;
    forever->setTag(kFireActionTag);
    particleSun_->runAction(forever);
}

// The second step of the prestige claim, after the player has seen rank and amount. Its reply
// carries the tag under which requestDidFinish clears the flag.
void WKActivityUnit::prestigeRewardCall()
{
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, "nation", "getPrestigeReward", nullptr,
                                                                 "getPrestigeReward", true);
}

// Gives the claim the signature that the alert's button expects; both arguments are unused.
void WKActivityUnit::prestigeRewardAccepted(engine::Object*, unsigned)
{
    prestigeRewardCall();
}

// The flags in the player record must be changed before this call, because loadInfo builds the
// entries anew from it. Does nothing once the strip is gone.
void WKActivityUnit::reloadStrip()
{
    if (WKActivityView* strip = getDelegateView()) strip->loadInfo();
}

void WKActivityUnit::requestDidFinish(const char* tag, engine::Dictionary* dictionary, const char* error)
{
    // An error ends the handling before any flag is cleared or panel opened, so a failed claim can
    // be tried again from the strip.
    if (showActivityError(error)) return;
    // Reloading the strip may hand this unit to another entry or let it go.
    engine::Ref<WKActivityUnit> keep(this);
    if (activityTagIs(tag, "WuJiangActivity")) {
        openGeneralsEvent(dictionary);
    } else if (activityTagIs(tag, "getMiracleInfo")) {
        openEventPanel("WKQijiActivity", "ui/qijihuodong", dictionary);
    } else if (activityTagIs(tag, "getPrestigeRewardInfo")) {
        showPrestigeQuestion(dictionary);
    } else if (activityTagIs(tag, "getPrestigeReward")) {
        // Cleared before the reload; the other way round, the strip would be built from the old
        // flag.
        if (WKPlayerInfo* record = player()) record->setHasprestigereward(0);
        reloadStrip();
        WKFloatingMessageManager::sharedInstance()->showFloatingMessagesWithString(kPrestigeClaimedText,
                                                                                    engine::Color3B(255, 255, 255));
    } else if (activityTagIs(tag, "getNationTaskReward")) {
        showNationTaskReward(dictionary);
    } else if (activityTagIs(tag, "getPerDayReward")) {
        openEventPanel("WKDengluJiangliPanel", "ui/denglujiangli", dictionary);
    } else if (const ActivityPanelOpening* opening = activityPanelOf(tag)) {
        openActivityPanel(*opening, dictionary);
    }
}

// Adds the event's start and end times from the player record to what the panel receives. They go
// into a copy, so the reply keeps its own keys, and a null reply starts from an empty dictionary.
// A time that is missing or empty in the record is not written, which leaves any value from the
// reply in place.
void WKActivityUnit::openGeneralsEvent(engine::Dictionary* reply)
{
    engine::Dictionary* copy = reply ? engine::Dictionary::createWithDictionary(reply) : engine::Dictionary::create();
    if (WKPlayerInfo* record = player()) {
        engine::String* start = record->getGeneraleventstarttime();
        if (start && !start->getString().empty()) copy->setObject(start, "generaleventstarttime");
        engine::String* end = record->getGeneraleventendtime();
        if (end && !end->getString().empty()) copy->setObject(end, "generaleventendtime");
    }
    openEventPanel("WKWuJiangActivity", "ui/wujianghuodong", copy);
}

// Only asks: nothing is claimed until the alert calls prestigeRewardAccepted. A reply without the
// "prestigereward" dictionary shows no alert.
void WKActivityUnit::showPrestigeQuestion(engine::Dictionary* reply)
{
    engine::Dictionary* reward = dictForKey(reply, "prestigereward");
    if (!reward) return;
    // Room to spare: in UTF-8 the fixed text takes 45 bytes and two 32-bit numbers at most 22, so
    // 68 with the closing zero.
    char text[160];
    std::snprintf(text, sizeof text, "您今日的威望排名为%d名，获得银币%d", integerForKey(reward, "ranking"),
                  integerForKey(reward, "copper"));
    WKAlertPanel* alert = WKAlertPanel::create(
        text, false, this, engine::selector<engine::ControlSelector>(&WKActivityUnit::prestigeRewardAccepted), true);
    if (alert) alert->show();
}

// The reward needs no second command, so the flag is cleared and the strip reloaded as soon as the
// reply is in. The first line of the text is shown in any case, and each amount adds a line only
// when above zero: 500 copper and no jade give two lines.
void WKActivityUnit::showNationTaskReward(engine::Dictionary* reply)
{
    if (WKPlayerInfo* record = player()) record->setNationtaskreward(0);
    reloadStrip();
    std::string text = "恭喜你国策已完成。";
    char line[96];
    const int copper = integerForKey(reply, "holecopperreward");
    if (copper > 0) {
        std::snprintf(line, sizeof line, "\n获得%d银币。", copper);
        text += line;
    }
    const int jade = integerForKey(reply, "holebowlderreward");
    if (jade > 0) {
        std::snprintf(line, sizeof line, "\n获得%d玉石。", jade);
        text += line;
    }
    showLargeAlert(text);
}
