// The recruit page: slot hints, reworded refusals and the picker closed after a change.
#include "generals/WKZhaomuPage.h"

#include "framework/WKObjectPickButton.h"
#include "framework/WKObjectPicker.h"
#include "generals/WKGeneralInfoCell.h"
#include "prompts/WKAlertPanel.h"
#include "widgets/WKListContainer.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

#include <cstring>
#include <string>

namespace {

// Sorts the page's replies by tag: page data becomes the root dictionary and reloads the controls,
// while other tagged replies go to the panel page's own handling unless a refusal matches one of
// two known texts. The slot hint reads the same root dictionary, so it follows the last page data
// that arrived. A successful recruit or dismissal also closes the picker of the selected card.
constexpr const char* kButtonSound = "music/anniu.mp3";
constexpr const char* kRecruitCommand = "recruitmentGeneral";
constexpr const char* kDismissCommand = "fireGeneralNew";
constexpr const char* kListName = "zhaomu";
// Searched for inside the server's error, so it must stay character for character what the server
// sends; without a match the panel page handles the raw error.
constexpr const char* kBarracksFull = "你的武将数量已达到当前最大值";
constexpr const char* kBarracksFullText = "主公，将营已满，不能在招募武将了。";
constexpr const char* kLastGeneral = "您只有一个在野武将";
constexpr const char* kLastGeneralText = "您目前只有一个武将了，不能下野该武将。";

bool named(const char* text, const char* expected)
{
    return text && std::strcmp(text, expected) == 0;
}

bool contains(const char* text, const char* part)
{
    return text && std::strstr(text, part) != nullptr;
}

void alert(const char* text)
{
    if (WKAlertPanel* panel = WKAlertPanel::create(text, false)) panel->show();
}

}  // namespace

WKZhaomuPage* WKZhaomuPage::create()
{
    return engine::createAutoreleased<WKZhaomuPage>();
}

const char* WKZhaomuPage::getClassName() const
{
    return "WKZhaomuPage";
}

engine::ControlSelector WKZhaomuPage::onResolveCCBCCControlSelector(engine::Object* target, const char* selectorName)
{
    // Selectors aimed at another object stay unresolved here. "upAction" is bound through the
    // two-argument wrapper because a control selector passes a sender and an event mask.
    if (target != static_cast<engine::Object*>(this)) return nullptr;
    if (named(selectorName, "controlAction")) return WKView::onResolveCCBCCControlSelector(target, selectorName);
    if (named(selectorName, "upAction")) return engine::selector<engine::ControlSelector>(&WKZhaomuPage::upActionForEvents);
    return nullptr;
}

void WKZhaomuPage::upActionForEvents(engine::Object*, unsigned)
{
    upAction();
}

void WKZhaomuPage::upAction()
{
    engine::AudioEngine::sharedEngine()->playEffect(kButtonSound);
    engine::Dictionary* root = getRootDict();
    if (!root) return;
    engine::String* slots = root->valueForKey("maxnum");
    // A missing "maxnum" counts as 0 and gives the hint for the fourth slot; 4 gives the fifth and
    // 5 the sixth.
    const int maxnum = slots ? slots->intValue() : 0;
    if (maxnum <= 3) {
        alert("升级到武卫校尉可以获得第4个招募位");
    } else if (maxnum == 4) {
        alert("升级到裨将军可以获得第5个招募位");
    } else {
        alert("升级到讨逆将军可以获得第6个招募位");
    }
}

void WKZhaomuPage::closeOpenPicker()
{
    auto* list = dynamic_cast<WKListContainer*>(controlByName(kListName, -1));
    if (!list) return;
    // Each step down from the list may yield null, when no card is selected or the cell is of
    // another class, and the walk then ends without closing anything.
    auto* card = dynamic_cast<WKGeneralInfoCell*>(list->getChildByIndex(list->getDefaultIdx()));
    auto* button = card ? dynamic_cast<WKObjectPickButton*>(card->getChildByTag(WKGeneralInfoCell::kRowButtonTag))
                        : nullptr;
    WKObjectPicker* picker = button ? button->getPicker() : nullptr;
    // A picker is open while it stands on screen.
    if (picker && picker->getParent()) picker->close();
}

void WKZhaomuPage::__requestDidFinish(const char* tag, engine::Dictionary* data, const char* error)
{
    // The reply may close this page's panel: it stays alive until the reply is through.
    engine::Ref<WKZhaomuPage> keep(this);
    // An empty error text counts as success, just like null.
    const bool failed = error && *error;
    // An untagged reply matters only when it failed; a successful one is dropped.
    if (!tag) {
        if (failed) WKPanelPage::__requestDidFinish(tag, data, error);
        return;
    }
    if (named(tag, kPageDataTag)) {
        // A failed page load leaves the former root dictionary and the controls as they were.
        if (failed) {
            alert(error);
            return;
        }
        setRootDict(data);
        WKView::reloadControls(data);
        return;
    }
    if (failed) {
        // Tag and text must both match: the full-barracks text in answer to a dismissal still goes
        // to the panel page.
        if (named(tag, kRecruitCommand) && contains(error, kBarracksFull)) {
            alert(kBarracksFullText);
        } else if (named(tag, kDismissCommand) && contains(error, kLastGeneral)) {
            alert(kLastGeneralText);
        } else {
            WKPanelPage::__requestDidFinish(tag, data, error);
        }
    } else {
        WKPanelPage::__requestDidFinish(tag, data, error);
        // Only success gets here, after the panel page has handled the reply; a refused recruit or
        // dismissal does not close the picker from here.
        if (named(tag, kRecruitCommand) || named(tag, kDismissCommand)) closeOpenPicker();
    }
    // Reached after success and refusal alike, so a refused command also gives its control back to
    // the player.
    setCurrentControlEnabled(true);
}
