// The jade gathering page: completing the gathering event of the page data.
#include "resources/WKCaijiPage.h"

#include "prompts/WKAlertPanel.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"

#include <cstring>
#include <string>

namespace {

// Fills in the gathering keys of the page data before the layout's controls are loaded from it.
// Replies are sorted by tag: page data is completed in place, by looking the event's name up in a
// fixed table, and then goes to reloadControls, while replies to controls go to the base class.
// The completion has to come first, because reloadControls works from the same dictionary.
struct GatheringEvent {
    const char* name;
    const char* id;
    bool allowsLock;
};

const GatheringEvent kEvents[] = {
    {"丰富矿源", "1", true}, {"情绪高昂", "2", true}, {"余料大丰", "3", true}, {"消极怠工", "4", false},
    {"矿场坍塌", "5", true}, {"龙脉", "6", true},     {"棱彩矿脉", "7", false}, {"矿石难觅", "8", true},
};

void setText(engine::Dictionary* data, const char* key, const char* value)
{
    data->setObject(engine::String::create(value), key);
}

void completeGatheringEvent(engine::Dictionary* data)
{
    // Without an event the notice texts take the event's place, with id "0" and "default" at "1";
    // "allowlock" is not written in this case.
    if (!data->objectForKey("pickevent")) {
        setText(data, "pickeventid_new", "0");
        setText(data, "pickevent", "当前无采集事件");
        setText(data, "pickeventintro", "收取矿石时有概率触发采集事件");
        setText(data, "lock", "2");
        setText(data, "default", "1");
        return;
    }
    setText(data, "default", "0");
    // Starts as allowed and is withdrawn by the table: "消极怠工" gets id "4" and "allowlock" "0". A
    // name the table does not hold keeps "1" and gets no new id here.
    setText(data, "allowlock", "1");
    const std::string name = data->valueForKey("pickevent")->getString();
    for (const GatheringEvent& event : kEvents) {
        if (name != event.name) continue;
        setText(data, "pickeventid_new", event.id);
        if (!event.allowsLock) setText(data, "allowlock", "0");
        return;
    }
}

}  // namespace

WKCaijiPage* WKCaijiPage::create()
{
    return engine::createAutoreleased<WKCaijiPage>();
}

const char* WKCaijiPage::getClassName() const
{
    return "WKCaijiPage";
}

void WKCaijiPage::__requestDidFinish(const char* tag, engine::Dictionary* data, const char* error)
{
    // A reply may close the tab panel: the page stays alive until the reply is through.
    engine::Ref<WKCaijiPage> keep(this);
    const bool failed = error && *error;
    if (!tag) {
        // A reply without a tag matters only when it failed; a successful one is dropped.
        if (failed) WKPanelPage::__requestDidFinish(tag, data, error);
        return;
    }
    if (std::strcmp(tag, kPageDataTag) == 0) {
        if (failed) {
            if (WKAlertPanel* alert = WKAlertPanel::create(error, false)) alert->show();
            return;
        }
        if (!data) return;
        completeGatheringEvent(data);
        reloadControls(data);
        return;
    }
    WKPanelPage::__requestDidFinish(tag, data, error);
    // Reached after failed replies too, so the control does not stay disabled after an error.
    setCurrentControlEnabled(true);
}
