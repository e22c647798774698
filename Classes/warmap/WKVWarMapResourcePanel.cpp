// The war-map resource panel: the values it shows, its countdown and its tab shortcuts.
#include "warmap/WKVWarMapResourcePanel.h"

#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/TarvoMainScene.h"
#include "framework/WKButton.h"
#include "framework/WKControlConfig.h"
#include "framework/WKInfoPanelPage.h"
#include "framework/WKTabPanel.h"
#include "hud/WKMainUIView.h"
#include "prompts/WKAlertPanel.h"
#include "tutorial/WKGuideManager.h"
#include "widgets/WKCDTimerLabel.h"
#include "widgets/WKValueLabel.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Selectors.h"
#include "engine/base/String.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/ui/Control.h"

#include <cstdio>
#include <string>

namespace {

// Shows the player's resources, orders and war cooldown, and opens the place where each resource
// is got. The player record is fetched anew for every refresh, and the resource values, the order
// label and the countdown are refreshed separately, so a change to one does not update the others.
// The two labels are added after the layout has loaded, and a see-through button over the
// countdown answers taps while there is nothing to clear. When the countdown stops, the callbacks
// write the end of the cooldown back to the record.
constexpr const char* kCoverPicture = "ui/ccbResources/kongjian/wupin_pic_xiaoheidi.png";
constexpr const char* kNoCooldownTip = "尚无需要清除的冷却时间，请主公进行征战！！";

struct TabShortcut {
    const char* control;
    const char* tab;
};
// Control names are compared exactly, and the first match ends the search. A control that is not
// listed here opens no tab.
constexpr TabShortcut kTabs[] = {
    {"yinbi", "economic.zhengshou"},
    {"shibing", "hr.zhengbing"},
    {"liangcao", "hr.liangcao"},
    {"jinbi", "buy.chongzhi"},
};

engine::String* decimal(int value)
{
    return engine::String::createWithFormat("%d", value);
}

// May give null, for instance before a record exists; the refreshes then show zeros and the
// countdown callbacks write nothing.
WKPlayerInfo* player()
{
    return WKPlayerDataManager::sharedInstance()->getPlayerInfo();
}

}  // namespace

std::string getOSVersion()
{
    return "android";
}

WKVWarMapResourcePanel* WKVWarMapResourcePanel::create(const std::string& layout, engine::Dictionary* data)
{
    auto* panel = new WKVWarMapResourcePanel();
    // The call names the base class, so it runs that version of `init` directly. On failure
    // `release` gives up the one reference `new` made; on success `autorelease` hands it over.
    if (!panel->WKInfoPanel::init(layout, data, nullptr)) {
        panel->release();
        return nullptr;
    }
    panel->autorelease();
    // Has to follow `init`, because the labels go into the content page when the panel has one.
    panel->addUI();
    if (engine::Node* close = panel->getChildByName("close", -1)) close->setVisible(false);
    return panel;
}

WKVWarMapResourcePanel::WKVWarMapResourcePanel() = default;
WKVWarMapResourcePanel::~WKVWarMapResourcePanel() = default;

const char* WKVWarMapResourcePanel::getClassName() const
{
    return "WKVWarMapResourcePanel";
}

WKCDTimerLabel* WKVWarMapResourcePanel::getCdLabel() const { return cdLabel_; }
void WKVWarMapResourcePanel::setCdLabel(WKCDTimerLabel* label) { cdLabel_ = label; }
WKValueLabel* WKVWarMapResourcePanel::getTokenLabel() const { return tokenLabel_; }
void WKVWarMapResourcePanel::setTokenLabel(WKValueLabel* label) { tokenLabel_ = label; }

void WKVWarMapResourcePanel::addUI()
{
    WKInfoPanelPage* page = getContentView();
    // Without a content page the labels become children of the panel itself, at the same
    // coordinates.
    engine::Node* parent = page ? static_cast<engine::Node*>(page) : this;
    if (WKValueLabel* token = WKValueLabel::create("", "Helvetica-Bold", 21)) {
        token->setContentSize(engine::Size(66, 33));
        token->setTouchHandle(this, engine::selector<engine::ControlSelector>(&WKVWarMapResourcePanel::touchToken));
        token->setAnchorPoint(engine::Point(0, 0));
        token->setPosition(engine::Point(153, 15));
        parent->addChild(token, 1, 0);
        setTokenLabel(token);
        // Works only after `setTokenLabel`, since `refreshToken` returns at once while no label is
        // stored.
        refreshToken();
    }
    if (WKCDTimerLabel* countdown = WKCDTimerLabel::create()) {
        countdown->setLabelProperty(30, "&", engine::Color3B(255, 255, 255), "00:00", engine::Color3B(0, 255, 0),
                                    engine::Color3B(255, 0, 0), 0, 0);
        countdown->setNoHour(1);
        countdown->setStopPicProperty(nullptr);
        countdown->setPreClear(engine::String::create("battle!cdRecover"));
        countdown->setClear(engine::String::create("battle!cdRecoverConfirm"));
        countdown->setAlertMsg(engine::String::create("你确定花费&金币清除征战冷却时间吗？"));
        countdown->setStopTarget(this);
        countdown->setStopAction(engine::selector<WKTimerCallback>(&WKVWarMapResourcePanel::cdCallback));
        countdown->setStopTimerAction(engine::selector<WKTimerCallback>(&WKVWarMapResourcePanel::stopTimerCallBack));
        countdown->setGoldConfirmID(kWarCooldownConfirmId);
        countdown->setAnchorPoint(engine::Point(0, 0));
        countdown->setPosition(engine::Point(42, 18));
        countdown->setScale(0.75f);
        parent->addChild(countdown, 1, 0);
        setCdLabel(countdown);
    }
    // Comes after the countdown is stored, because the cover button is attached to that label.
    refreshCD();
}

void WKVWarMapResourcePanel::refreshResource()
{
    WKPlayerInfo* record = player();
    engine::Dictionary* data = engine::Dictionary::create();
    data->setObject(decimal(record ? record->getCopper() : 0), "copper");
    // The shown gold is the sum of two balances: 30 system gold and 20 user gold read "50".
    data->setObject(decimal(record ? record->getSys_gold() + record->getUser_gold() : 0), "gold");
    data->setObject(decimal(record ? record->getFood() : 0), "food");
    data->setObject(decimal(record ? record->getForces() : 0), "forces");
    data->setObject(decimal(record ? record->getJyungong() : 0), "jungong");
    setInfo(data);
}

void WKVWarMapResourcePanel::refreshToken()
{
    if (!tokenLabel_) return;
    WKPlayerInfo* record = player();
    char text[32];
    // The 50 is fixed text and not a cap on the count: 53 orders read "53/50".
    std::snprintf(text, sizeof text, "%d/50", record ? record->getToken() : 0);
    tokenLabel_->setString(text);
}

void WKVWarMapResourcePanel::refreshCD()
{
    WKPlayerInfo* record = player();
    const int cooldown = record ? record->getTokencd() : 0;
    // Starts the timer for a positive cooldown; with 0 or less a timer already running is left
    // alone here.
    if (record && cooldown > 0 && cdLabel_) cdLabel_->startTimer(record->getWarCD(), cooldown);
    if (!cdLabel_) return;
    // Built on the first call that finds a countdown and then kept; later calls change nothing but
    // its enabled state.
    if (!coverButton_) {
        WKButton* cover = WKButton::create();
        if (!cover) return;
        if (engine::Scale9Sprite* background = engine::Scale9Sprite::create(kCoverPicture))
            cover->setBackgroundSpriteForState(background, engine::kControlStateNormal);
        // Opacity 0 hides the button without turning off its taps, so the countdown stays readable
        // beneath it.
        cover->setOpacity(0);
        cover->setZoomOnTouchDown(true);
        cover->setPreferredSize(engine::Size(88, 40));
        cover->setAnchorPoint(engine::Point(0, 0));
        cover->setPosition(engine::Point(0, 0));
        cover->addTargetWithActionForControlEvents(
            this, engine::selector<engine::ControlSelector>(&WKVWarMapResourcePanel::tishi),
            engine::kControlEventTouchUpInside);
        // As a child it follows the countdown's position and 0.75 scale, so its 88 x 40 covers 66
        // x 30 in the parent's units.
        cdLabel_->addChild(cover);
        coverButton_ = cover;
    }
    // A cooldown of 12 disables the cover and leaves taps to the countdown's own clearing; 0, or a
    // missing record, enables it and a tap brings the tip.
    coverButton_->setEnabled(cooldown <= 0);
}

void WKVWarMapResourcePanel::tishi(engine::Object*, unsigned)
{
    if (WKAlertPanel* alert = WKAlertPanel::create(kNoCooldownTip, false)) alert->show();
}

// Needs both arguments; if either is null the record keeps its cooldown.
void WKVWarMapResourcePanel::cdCallback(engine::Object* sender, engine::Object* dictionary)
{
    if (!sender || !dictionary) return;
    if (WKPlayerInfo* record = player()) {
        record->setTechcdflag(0);
        record->setTokencd(0);
    }
}

void WKVWarMapResourcePanel::stopTimerCallBack(engine::Object*, engine::Object*)
{
    if (!cdLabel_) return;
    if (WKPlayerInfo* record = player()) {
        record->setTechcdflag(0);
        // Without this the next `refreshCD` would start the timer again from the old cooldown.
        record->setTokencd(0);
    }
}

void WKVWarMapResourcePanel::touchToken(engine::Object*, unsigned)
{
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    if (WKMainUIView* hud = main ? main->getMainUIView() : nullptr) hud->junlingBuyAction(nullptr);
}

void WKVWarMapResourcePanel::controlAction(engine::Object* control)
{
    // Runs before the tab is shown, so that closing the open panels cannot take the new tab with
    // them.
    if (TarvoMainScene* main = TarvoMainScene::currentMainScene()) main->chkScreenPanel();
    auto* config = dynamic_cast<WKControlConfig*>(control);
    const std::string name = config ? config->getName() : "";
    for (const TabShortcut& shortcut : kTabs) {
        if (name != shortcut.control) continue;
        if (WKTabPanel* tabs = WKTabPanel::create(std::string(shortcut.tab))) tabs->show();
        break;
    }
    // Reached for unlisted controls too; an object that is not a node arrives at the hook as null.
    WKGuideManager::sharedInstance()->processNode(dynamic_cast<engine::Node*>(control));
}
