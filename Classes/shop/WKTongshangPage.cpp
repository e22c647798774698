// The trade page's replies: profits, combos and the newest trade's flash.
#include "shop/WKTongshangPage.h"

#include "core/keyPaths.h"
#include "prompts/WKAlertPanel.h"
#include "prompts/WKFloatingMessageManager.h"
#include "widgets/WKValueLabel.h"

#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/scene/Sprite.h"

#include <cstring>
#include <string>

namespace {

const engine::Color3B kWhite(255, 255, 255);

bool hasText(const char* text)
{
    return text && *text;
}

bool tagged(const char* tag, const char* expected)
{
    // strcmp must not be given a null pointer, so a missing tag simply matches nothing.
    return tag && std::strcmp(tag, expected) == 0;
}

struct ComboKind {
    const char* unit;
    const char* rewardKey;
};

// Combos 1 and 2 pay silver, 3 and 4 jade, 5 and 6 gems; another id has no kind.
const ComboKind* comboKindOf(int id)
{
    static const ComboKind kinds[] = {{"银币", "goldcombo"}, {"玉石", "bowldercombo"}, {"宝石", "jewelcombo"}};
    // Integer division pairs the ids: 1 and 2 give index 0, 3 and 4 give 1, 5 and 6 give 2. The
    // lower bound matters, as (0 - 1) / 2 is also 0 and would pass id 0 off as silver.
    return id >= 1 && id <= 6 ? &kinds[(id - 1) / 2] : nullptr;
}

void alertWith(const char* text)
{
    if (WKAlertPanel* alert = WKAlertPanel::create(text, false)) alert->show();
}

}  // namespace

WKTongshangPage* WKTongshangPage::create()
{
    return engine::createAutoreleased<WKTongshangPage>();
}

const char* WKTongshangPage::getClassName() const
{
    return "WKTongshangPage";
}

void WKTongshangPage::__requestDidFinish(const char* tag, engine::Dictionary* data, const char* error)
{
    // A reply without a tag matters only when it carries an error, which the base class handles.
    // Neither this path nor page data reaches the line that enables the current control again.
    if (!tag) {
        if (hasText(error)) WKPanelPage::__requestDidFinish(tag, data, error);
        return;
    }
    if (tagged(tag, kPageDataTag)) {
        handlePageData(data, error);
        return;
    }
    if (tagged(tag, "trade")) {
        handleTrade(data, error);
    } else if (tagged(tag, "refreshTrader") || tagged(tag, "buyTradeTimes")) {
        WKPanelPage::__requestDidFinish(tag, data, error);
    }
    setCurrentControlEnabled(true);
}

void WKTongshangPage::handlePageData(engine::Dictionary* data, const char* error)
{
    // A failed load leaves tradeFlag_ set, so the flash waits for the next page data that arrives
    // without error.
    if (hasText(error)) {
        alertWith(error);
        return;
    }
    WKView::reloadControls(data);
    if (!tradeFlag_) return;
    // Cleared before the searches below, so one trade flashes at most once, even when no recent
    // entry or highlight is found.
    tradeFlag_ = false;
    engine::Array* recent = arrayForKey(data, "recent");
    int newest = -1;
    for (unsigned i = 0; recent && i < recent->count(); ++i) {
        // The last dictionary in the list counts as the newest. With three of them newest is 2,
        // and the highlight sought has tag 3002.
        if (dynamic_cast<engine::Dictionary*>(recent->objectAtIndex(i))) newest = static_cast<int>(i);
    }
    if (newest < 0) return;
    if (auto* highlight = dynamic_cast<engine::Sprite*>(getChildByTag(kRecentHighlightTag + newest))) blinkPic(highlight, 1);
}

void WKTongshangPage::handleTrade(engine::Dictionary* data, const char* error)
{
    if (hasText(error)) {
        alertWith(error);
        return;
    }
    // Set first and taken back below for a combo; what is left tells both the profit message and
    // the next page data that this was a plain trade.
    tradeFlag_ = true;
    auto* comboId = data ? dynamic_cast<engine::String*>(data->objectForKey("comboid")) : nullptr;
    if (comboId && !comboId->getString().empty()) {
        if (const ComboKind* kind = comboKindOf(comboId->intValue())) {
            // Combo id 3 with a "bowldercombo" of 5 gives "5玉石".
            const std::string text = std::to_string(integerForKey(data, kind->rewardKey)) + kind->unit;
            if (engine::Node* picture = getChildByTag(kComboPictureTag)) picture->setVisible(true);
            if (auto* label = dynamic_cast<WKValueLabel*>(getChildByTag(kComboTextTag))) {
                label->setVisible(true);
                label->setString(text);
            }
            // A combo that follows within two seconds must drop the earlier timer, or its own text
            // would be hidden too soon.
            unschedule(engine::selector<engine::ScheduleSelector>(&WKTongshangPage::hideCombo));
            scheduleOnce(engine::selector<engine::ScheduleSelector>(&WKTongshangPage::hideCombo), kComboSeconds);
        }
        // A combo of no known kind shows nothing, but is still a combo: no profit, no flash.
        tradeFlag_ = false;
    }
    if (data && data->objectForKey("gold") && tradeFlag_) {
        // A "gold" of 200 with "baoji" 1 reads "通商出现2倍暴击", then "获得利润200银币" on the next line. The
        // number is shown as received; nothing is doubled here.
        const std::string head = integerForKey(data, "baoji") == 1 ? "通商出现2倍暴击\n获得利润" : "获得利润";
        const std::string message = head + std::to_string(integerForKey(data, "gold")) + "银币";
        // Stored in the reply itself before the base class receives it below, so the base handler
        // gets the message along with the data.
        data->setObject(engine::String::create(message), "tongshang");
        WKFloatingMessageManager::sharedInstance()->showFloatingMessagesWithString(message.c_str(), kWhite);
    }
    // Reached for combos and plain trades alike, but not after an error, which has ended in the
    // alert above.
    WKPanelPage::__requestDidFinish("trade", data, error);
}

void WKTongshangPage::hideCombo(float)
{
    if (engine::Node* picture = getChildByTag(kComboPictureTag)) picture->setVisible(false);
    if (auto* label = dynamic_cast<WKValueLabel*>(getChildByTag(kComboTextTag))) {
        label->setVisible(false);
        label->setString("");
    }
}

void WKTongshangPage::blinkPic(engine::Sprite* sprite, int times)
{
    if (!sprite) return;
    sprite->setOpacity(0);
    // One round takes 0.3 + 0.2 + 0.2 + 0.1 = 0.8 s; the closing delay keeps repeated flashes
    // apart. Counts below 1 become 1 before the cast to unsigned.
    sprite->runAction(engine::Repeat::create(
        engine::Sequence::create(engine::FadeIn::create(0.3f), engine::DelayTime::create(0.2f),
                                 engine::FadeOut::create(0.2f), engine::DelayTime::create(0.1f), nullptr),
        static_cast<unsigned>(times > 0 ? times : 1)));
}
