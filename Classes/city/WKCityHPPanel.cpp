// The city-defence popup: panel data from the record, the token slider and the two wall commands.
#include "city/WKCityHPPanel.h"

#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "framework/WKButton.h"
#include "framework/WKControlConfig.h"
#include "prompts/WKAlertPanel.h"
#include "prompts/WKFloatingMessageManager.h"
#include "widgets/WKControlSlider.h"
#include "framework/WKLabel.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Selectors.h"
#include "engine/base/String.h"
#include "engine/ui/Control.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

const char kSliderTrack[] = "ui/ccbResources/shezhi/shezhi_pic_ladongdi.png";
const char kSliderThumb[] = "ui/ccbResources/shezhi/btn_huadong.png";
const char kExchangeName[] = "duihuan_btn";
const char kUpgradeName[] = "shengji_btn";
// The command texts serve twice: they are sent with the request, and requestDidFinish compares the
// reply's tag with them.
const char kRestoreCommand[] = "reStoreCityHp";
const char kUpgradeCommand[] = "buyMaxCityHp";
const char kModule[] = "world";
const engine::Color3B kWhite(255, 255, 255);
constexpr float kInfoFontSize = 20;
constexpr float kInfoY = 110;
constexpr float kSliderY = 60;
constexpr float kLeftOfCentre = 100;

engine::String* decimal(int value)
{
    return engine::String::createWithFormat("%d", value);
}

// The VIP level must lie above the threshold of the wall's upgrade level.
bool vipAllowsUpgrade(int upgradeLevel, int vip)
{
    // The index is the current upgrade level, so level 1 needs a VIP level of at least 6. From
    // level 4 on the table has no entry and the upgrade is refused whatever the VIP level.
    static const int kThresholds[] = {3, 5, 6, 8};
    if (upgradeLevel < 0 || upgradeLevel >= static_cast<int>(sizeof kThresholds / sizeof kThresholds[0])) return false;
    return vip > kThresholds[upgradeLevel];
}

// Enough tokens to fill the wall, a part-token rounding up, but no more than the player owns.
// A record whose durability lies above the maximum offers none: there is nothing to restore.
int usableTokens(int cityHP, int maxCityHP, int tokensOwned)
{
    // With 950 of 1000 points 50 are missing: two whole tokens and a remainder of 10 make 3. A
    // player who owns 2 is offered 2. The outer max keeps a negative token count in the record
    // from becoming a negative slider range.
    const int missing = std::max(0, maxCityHP - cityHP);
    int tokens = missing / WKCityHPPanel::kPointsPerToken;
    if (missing % WKCityHPPanel::kPointsPerToken != 0) ++tokens;
    return std::max(0, std::min(tokens, tokensOwned));
}

engine::Dictionary* panelData(WKPlayerInfo* record)
{
    // The record must not be null; create sees to that. Numbers go in as decimal text, and the
    // next level is simply the current one plus 1, even where no further upgrade is allowed.
    engine::Dictionary* data = engine::Dictionary::create();
    data->setObject(decimal(record->getCityhp()), "cityhp");
    data->setObject(decimal(record->getMaxCityhp()), "maxcityhp");
    data->setObject(decimal(record->getMaxCityhplevel()), "cityhplevel");
    data->setObject(decimal(record->getNextMaxcityhp()), "nextmaxcityhp");
    data->setObject(decimal(record->getMaxCityhplevel() + 1), "nextcityhplevel");
    data->setObject(decimal(record->getMaxcityhpcost()), "nextcityhpcost");
    data->setObject(decimal(record->getAtttoken()), "atttoken");
    const bool allowed = vipAllowsUpgrade(record->getMaxCityhplevel(), record->getVip());
    data->setObject(engine::String::create(allowed ? "1" : "0"), "enableUpdateLV");
    return data;
}

void showErrorAlert(const char* text)
{
    if (WKAlertPanel* alert = WKAlertPanel::create(text, false)) alert->show();
}

}  // namespace

WKCityHPPanel* WKCityHPPanel::create(const char* layout, engine::Dictionary* data)
{
    auto* panel = new WKCityHPPanel();
    // The panel is not autoreleased yet, so a failed init has to release it here.
    if (!panel->WKInfoPanel::init(layout ? layout : "", data, nullptr)) {
        panel->release();
        return nullptr;
    }

    WKPlayerInfo* record = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
    // Before login there is no record: the panel shows an empty wall and offers nothing.
    if (!record) record = WKPlayerInfo::create();
    // Values are copied as text at this moment; a later change of the record does not reach this
    // dictionary.
    engine::Dictionary* info = panelData(record);

    const float width = panel->getContentSize().width;
    if (WKLabel* label = WKLabel::create()) {
        label->setFontSize(kInfoFontSize);
        label->setString("");
        label->setPosition(engine::Point(width / 2 - kLeftOfCentre, kInfoY));
        panel->addChild(label);
        panel->setValueInfoLabel(label);
    }

    const int tokens = usableTokens(record->getCityhp(), record->getMaxCityhp(), record->getAtttoken());
    // Without its pictures the slider does not exist (the texture cache says why); the panel
    // still opens, with nothing to exchange.
    if (WKControlSlider* slider = WKControlSlider::create(kSliderTrack, kSliderTrack, kSliderThumb)) {
        // The range comes before the value, which starts at its upper end, so all usable tokens
        // are chosen at first.
        slider->setMinimumValue(0);
        slider->setMaximumValue(static_cast<float>(tokens));
        slider->setValue(static_cast<float>(tokens));
        slider->setPosition(engine::Point(width / 2 - kLeftOfCentre, kSliderY));
        slider->addTargetWithActionForControlEvents(
            panel, engine::selector<engine::ControlSelector>(&WKCityHPPanel::sliderDidSlide),
            engine::kControlEventValueChanged);
        panel->addChild(slider);
        panel->setBuyCityhpSlider(slider);
    }
    // Called once by hand, so that the label and the exchange button match the starting count even
    // if there is no slider to send an event.
    panel->sliderDidSlide();

    // `setInfo` also rebinds the content page's controls with the data.
    panel->setInfo(info);
    panel->autorelease();
    return panel;
}

// Defined here, where the label and slider types held by the Ref members are complete; the header
// only declares them forward.
WKCityHPPanel::WKCityHPPanel() = default;
WKCityHPPanel::~WKCityHPPanel() = default;

const char* WKCityHPPanel::getClassName() const
{
    return "WKCityHPPanel";
}

WKLabel* WKCityHPPanel::getValueInfoLabel() const { return valueInfoLabel_; }
void WKCityHPPanel::setValueInfoLabel(WKLabel* label) { valueInfoLabel_ = label; }
WKControlSlider* WKCityHPPanel::getBuyCityhpSlider() const { return buyCityhpSlider_; }
void WKCityHPPanel::setBuyCityhpSlider(WKControlSlider* slider) { buyCityhpSlider_ = slider; }

void WKCityHPPanel::customDict() {}

void WKCityHPPanel::show()
{
    WKPanel::show(nullptr);
}

int WKCityHPPanel::chosenTokens() const
{
    // The cast cuts towards zero, so a thumb at 2.9 counts as 2. The label, the button state and
    // the request all take the count from here and therefore agree.
    return buyCityhpSlider_ ? static_cast<int>(buyCityhpSlider_->getValue()) : 0;
}

// --- Slider and buttons ---

void WKCityHPPanel::sliderDidSlide(engine::Object*, unsigned)
{
    // The sender and the events are ignored, which is why create can call this without arguments.
    // For 3 tokens the text names 60 points, which may exceed the points actually missing, as the
    // last token is rounded up.
    const int tokens = chosenTokens();
    if (valueInfoLabel_) {
        char text[128];
        std::snprintf(text, sizeof text, "使用%d攻击令，兑换%d城防值", tokens, tokens * kPointsPerToken);
        valueInfoLabel_->setString(text);
    }
    if (auto* exchange = dynamic_cast<WKButton*>(getChildByName(kExchangeName, -1))) exchange->setEnabled(tokens != 0);
}

void WKCityHPPanel::controlAction(engine::Object* control)
{
    // Controls are told apart by their configured name; an object of another type is ignored.
    auto* config = dynamic_cast<WKControlConfig*>(control);
    if (!config) return;
    const std::string& name = config->getName();
    if (name == kExchangeName) {
        const int tokens = chosenTokens();
        // The button is off at 0 already; a tap that reaches here anyway must not spend nothing.
        if (tokens <= 0) return;
        engine::Dictionary* parameters = engine::Dictionary::create();
        parameters->setObject(decimal(tokens), "attTokenNum");
        startRequest(kRestoreCommand, kModule, kRestoreCommand, parameters);
    } else if (name == kUpgradeName) {
        // Nothing is sent at this point: the tap only opens the question, and accepting it calls
        // sendUpdateCommand. The price is read from the record now, not from the panel data made
        // at creation, and shows as 0 without a record.
        WKPlayerInfo* record = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
        char text[160];
        std::snprintf(text, sizeof text, "您确定要花费%d金币升级城防吗？", record ? record->getMaxcityhpcost() : 0);
        WKAlertPanel* confirm = WKAlertPanel::create(
            text, true, this, engine::selector<engine::ControlSelector>(&WKCityHPPanel::sendUpdateCommand), false);
        if (confirm) confirm->show();
    }
}

void WKCityHPPanel::sendUpdateCommand(engine::Object*, unsigned)
{
    // The request has no parameters, so the price quoted in the question is not sent along.
    startRequest(kUpgradeCommand, kModule, kUpgradeCommand, nullptr);
}

// --- Replies ---

void WKCityHPPanel::requestDidFinish(const char* tag, engine::Dictionary* data, const char* error)
{
    // An error that is present but empty also ends here: no alert, no success message, and the
    // panel stays open.
    if (error) {
        if (*error) showErrorAlert(error);
        return;
    }
    const std::string name = tag ? tag : "";
    WKFloatingMessageManager* messages = WKFloatingMessageManager::sharedInstance();
    if (name == kRestoreCommand) {
        // The amount announced comes from the reply, not from the slider's count times 20, and is
        // 0 when the reply has no data.
        const int added = data ? data->valueForKey("cityhpadd")->intValue() : 0;
        char text[96];
        std::snprintf(text, sizeof text, "城防值增加%d", added);
        messages->showFloatingMessagesWithString(text, kWhite);
        close();
    } else if (name == kUpgradeCommand) {
        messages->showFloatingMessagesWithString("成功升级城墙！", kWhite);
        close();
    }
}
