// The migration cooldown panel: its data from the record, the token slider and its commands.
#include "worldmap/WKTransferCDPanel.h"

#include "core/TarvoMainScene.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/WKWebServiceClient.h"
#include "core/numbers.h"
#include "framework/WKButton.h"
#include "framework/WKControlConfig.h"
#include "prompts/WKAlertPanel.h"
#include "prompts/WKFloatingMessageManager.h"
#include "widgets/WKControlSlider.h"
#include "framework/WKLabel.h"
#include "worldmap/worldMapData.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Selectors.h"
#include "engine/base/String.h"
#include "engine/ui/Control.h"

#include <algorithm>
#include <string>

namespace {

// Offers two ways to deal with the migration cooldown: attack tokens for hours, or gold for an
// upgrade. Creation copies the player record into the panel's info and sets the slider's range
// from the remaining time and the tokens held. The slider's value is the one source for the label,
// the clear button's state and the number sent. Clearing is requested at once, the upgrade after a
// confirmation; a successful reply to either announces the result, closes the panel and updates
// the new world, while an error leaves the panel open.
const char kSliderTrack[] = "ui/ccbResources/shezhi/shezhi_pic_ladongdi.png";
const char kSliderThumb[] = "ui/ccbResources/shezhi/btn_huadong.png";
constexpr long long kHourMs = 3600000;

// The VIP level must be above the threshold, not equal to it: carriage level 0 needs VIP 4 or
// more, level 3 needs 9 or more. The range check guards the array index and also means that from
// level 4 on no VIP level allows an upgrade.
bool vipAllowsUpgrade(int level, int vip)
{
    static const int kThresholds[] = {3, 5, 6, 8};
    if (level < 0 || level > 3) return false;
    return vip > kThresholds[level];
}

engine::Dictionary* panelData(WKPlayerInfo* player)
{
    engine::Dictionary* data = engine::Dictionary::create();
    setMapInt(data, "tranferlevel", player->getTranferlevel());
    // Added in 64 bits and clamped, so a level at the top of the int range cannot overflow.
    setMapInt(data, "nexttranferlevel", clampToInt(int64_t(player->getTranferlevel()) + 1));
    setMapInt(data, "tranfereffect", player->getTranfereffect());
    setMapInt(data, "nexttranfereffect", player->getNexttranfereffect());
    setMapInt(data, "tranfercdcost", player->getTranfercdcost());
    setMapInt(data, "transfercd", player->getTransferCD());
    setMapInt(data, "atttoken", player->getAtttoken());
    // Stored as text "1" or "0", not as a number.
    setMapText(data, "enableUpdateLV", vipAllowsUpgrade(player->getTranferlevel(), player->getVip()) ? "1" : "0");
    return data;
}


}  // namespace

int WKTransferCDPanel::clearableHours(long long remainingMs, int attackTokens)
{
    // A cooldown already over, or no tokens, gives nothing to clear.
    if (remainingMs <= 0 || attackTokens <= 0) return 0;
    long long hours = remainingMs / kHourMs;
    // Rounds a started hour up: 9000000 ms is 2 hours with 1800000 ms over, so 3. With 2 tokens
    // held the result is then 2. The cap by an int count also keeps the cast in range.
    if (remainingMs % kHourMs != 0) ++hours;
    return static_cast<int>(std::min<long long>(hours, attackTokens));
}

WKTransferCDPanel* WKTransferCDPanel::create(const char* layout, engine::Dictionary* data)
{
    auto* panel = new WKTransferCDPanel();
    if (!panel->WKInfoPanel::init(layout ? layout : "", data, nullptr)) {
        panel->release();
        return nullptr;
    }
    WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
    // With no player record a fresh one stands in, so the code below needs no null checks.
    if (!player) player = WKPlayerInfo::create();
    engine::Dictionary* info = panelData(player);

    const float width = panel->getContentSize().width;
    if (WKLabel* label = WKLabel::create()) {
        label->setFontSize(20);
        label->setString("");
        label->setPosition(engine::Point(width / 2 - 100, 110));
        panel->addChild(label);
        panel->setValueInfoLabel(label);
    }
    // The hours still to run now, not as last received: no token is spent on time already past.
    const int hours = clearableHours(player->getTransferCD(), player->getAtttoken());
    if (WKControlSlider* slider = WKControlSlider::create(kSliderTrack, kSliderTrack, kSliderThumb)) {
        slider->setMinimumValue(0);
        slider->setMaximumValue(static_cast<float>(hours));
        // Starts at the maximum, so the panel opens offering to clear as much as the tokens allow.
        // The range is set first so that this value already lies inside it.
        slider->setValue(static_cast<float>(hours));
        slider->setPosition(engine::Point(width / 2 - 100, 60));
        slider->addTargetWithActionForControlEvents(
            panel, engine::selector<engine::ControlSelector>(&WKTransferCDPanel::sliderDidSlide),
            engine::kControlEventValueChanged);
        panel->addChild(slider);
        panel->setBuyCityhpSlider(slider);
    }
    // The slider got its value before its target was attached, so the label and button are brought
    // into line by hand here.
    panel->sliderDidSlide();
    panel->setInfo(info);
    panel->autorelease();
    return panel;
}

WKTransferCDPanel::WKTransferCDPanel() = default;
WKTransferCDPanel::~WKTransferCDPanel() = default;

const char* WKTransferCDPanel::getClassName() const
{
    return "WKTransferCDPanel";
}

WKLabel* WKTransferCDPanel::getValueInfoLabel() const { return valueInfoLabel_; }
void WKTransferCDPanel::setValueInfoLabel(WKLabel* label) { valueInfoLabel_ = label; }
WKControlSlider* WKTransferCDPanel::getBuyCityhpSlider() const { return buyCityhpSlider_; }
void WKTransferCDPanel::setBuyCityhpSlider(WKControlSlider* slider) { buyCityhpSlider_ = slider; }

void WKTransferCDPanel::customDict() {}

void WKTransferCDPanel::show()
{
    WKPanel::show(nullptr);
}

int WKTransferCDPanel::chosenHours() const
{
    // The slider holds a float; the cast drops the fraction, so 2.9 counts as 2 hours. No slider
    // means 0.
    return buyCityhpSlider_ ? static_cast<int>(buyCityhpSlider_->getValue()) : 0;
}

void WKTransferCDPanel::sliderDidSlide(engine::Object*, unsigned)
{
    const int hours = chosenHours();
    // The same number appears twice because one token removes one hour.
    if (valueInfoLabel_) valueInfoLabel_->setString(formatMapText("使用%d攻击令，消除%d小时", hours, hours));
    if (auto* clear = dynamic_cast<WKButton*>(getChildByName("qingchu_btn", -1))) clear->setEnabled(hours != 0);
}

void WKTransferCDPanel::controlAction(engine::Object* control)
{
    auto* config = dynamic_cast<WKControlConfig*>(control);
    if (!config) return;
    const std::string& name = config->getName();
    if (name == "qingchu_btn") {
        const int hours = chosenHours();
        // Checked again here although the button is disabled at 0, so a request for no hours is
        // not sent.
        if (hours <= 0) return;
        engine::Dictionary* parameters = engine::Dictionary::create();
        setMapInt(parameters, "attTokenNum", hours);
        WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, "world", "recoverNewAreaTranferCD", parameters,
                                                                     "recoverNewAreaTranferCD", true);
    } else if (name == "shengji_btn") {
        WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
        // The price is read from the record at the tap, not from the panel's snapshot. The command
        // itself goes out from the alert's callback, sendUpdateCommand.
        if (WKAlertPanel* confirm = WKAlertPanel::create(
                formatMapText("您确定要花费%d金币升级吗？", player ? player->getTranfercdcost() : 0), true, this,
                engine::selector<engine::ControlSelector>(&WKTransferCDPanel::sendUpdateCommand), false))
            confirm->show();
    }
}

void WKTransferCDPanel::sendUpdateCommand(engine::Object*, unsigned)
{
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, "world", "buyMaxTransferCD", nullptr,
                                                                 "buyMaxTransferCD", true);
}

void WKTransferCDPanel::requestDidFinish(const char* tag, engine::Dictionary* data, const char* error)
{
    if (error) {
        if (*error) showMapAlert(error);
        return;
    }
    const std::string name = tag ? tag : "";
    const engine::Color3B white(255, 255, 255);
    // Holds the panel until the method returns, since close() may drop the last other reference.
    engine::Ref<WKTransferCDPanel> keep(this);
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    if (name == "recoverNewAreaTranferCD") {
        WKFloatingMessageManager::sharedInstance()->showFloatingMessagesWithString(
            formatMapText("迁移CD减少%d小时", static_cast<int>(mapInt(data, "tranfercdadd") / kHourMs)).c_str(), white);
        close();
        if (main) main->updateNewWorld(false);
    } else if (name == "buyMaxTransferCD") {
        WKFloatingMessageManager::sharedInstance()->showFloatingMessagesWithString("成功升级马车！", white);
        close();
        if (main) main->updateNewWorld(false);
    }
}
