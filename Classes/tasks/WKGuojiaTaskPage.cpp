// The national-task page: its two replies, the advice rows and the advice panel.
#include "tasks/WKGuojiaTaskPage.h"

#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/WKWebServiceClient.h"
#include "core/keyPaths.h"
#include "framework/WKButton.h"
#include "prompts/WKAlertPanel.h"
#include "tasks/WKGuojiaTaskJinyanPanel.h"
#include "tasks/nationalTaskTexts.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/ui/Control.h"

#include <cstring>

namespace {

// Turns one or two server replies into a single row list under "nationtaskdto". Page data with a
// running task has its row kept in runDict_ while all the advice is asked for, and the second
// reply is bound with that row in front. Page data without one is bound at once from its own
// advice. Once page data has connected the advice button, a tap opens a panel whose finish action
// makes the parent page load again.
constexpr const char* kButtonSound = "music/anniu.mp3";

bool tagged(const char* tag, const char* expected)
{
    return tag && std::strcmp(tag, expected) == 0;
}

// Completes the rows in place, so the array handed in is the one to bind. Entries that are not
// dictionaries are skipped. A null isKing leaves a row's own "isking" as it was; agreeGold is set
// without a test, so callers must pass a string.
void completeAdvice(engine::Array* advice, engine::String* agreeGold, engine::String* isKing)
{
    for (engine::Object* object : *advice) {
        auto* row = dynamic_cast<engine::Dictionary*>(object);
        if (!row) continue;
        row->setObject(getZhiwei(row), "zhiwei");
        row->setObject(getRewardStr(row), "reward_str");
        row->setObject(agreeGold, "agreegold");
        if (isKing) row->setObject(isKing, "isking");
    }
}

// Tests with objectForKey(), so an absent key leaves the target as it is instead of giving it an
// empty value.
void copyWhenPresent(engine::Dictionary* from, engine::Dictionary* to, const char* key)
{
    if (engine::Object* value = from->objectForKey(key)) to->setObject(value, key);
}

}  // namespace

WKGuojiaTaskPage* WKGuojiaTaskPage::create()
{
    return engine::createAutoreleased<WKGuojiaTaskPage>();
}

WKGuojiaTaskPage::WKGuojiaTaskPage() = default;

WKGuojiaTaskPage::~WKGuojiaTaskPage() = default;

const char* WKGuojiaTaskPage::getClassName() const
{
    return "WKGuojiaTaskPage";
}

engine::Dictionary* WKGuojiaTaskPage::getRunDict() const
{
    return runDict_;
}

void WKGuojiaTaskPage::setRunDict(engine::Dictionary* dict)
{
    runDict_ = dict;
}

// Empty so that a call through the virtual method, such as one after a control's reply, cannot
// rebind the list from data without "nationtaskdto". The two reply handlers name
// WKView::reloadControls() explicitly to get past this override.
void WKGuojiaTaskPage::reloadControls(engine::Dictionary*) {}

void WKGuojiaTaskPage::requestDidFinish(const char* tag, engine::Dictionary* data, const char* error)
{
    // Decides who shows an error: the page alerts for its own two commands, and the base class
    // handles every other failure.
    const bool ownReply = tagged(tag, kPageDataTag) || tagged(tag, kAllAdviceTag);
    // A control's command asks for the page data again; its answer, or its failure, gives the
    // control back.
    if (tagged(tag, kPageDataTag)) setCurrentControlEnabled(true);
    // An error ends the handling here, so the rows already on show stay and neither reply handler
    // sees failed data.
    if (error && *error) {
        if (ownReply) {
            if (WKAlertPanel* alert = WKAlertPanel::create(error, false)) alert->show();
        } else {
            // Also a failure of the page's own requests that came without its tag: one alert.
            WKPanelPage::requestDidFinish(tag, data, error);
        }
        return;
    }
    if (tagged(tag, kPageDataTag)) {
        pageDataArrived(data);
    } else if (tagged(tag, kAllAdviceTag)) {
        allAdviceArrived(data);
    } else if (tag) {
        // A success without a tag is dropped; only tagged replies to other commands reach the base
        // class.
        WKPanelPage::requestDidFinish(tag, data, error);
    }
}

void WKGuojiaTaskPage::pageDataArrived(engine::Dictionary* reply)
{
    if (!reply) return;
    engine::String* agreeGold = reply->valueForKey("agreegold");
    if (reply->valueForKey("runnationtask")->intValue() != 0) {
        const int nation = WKPlayerDataManager::sharedInstance()->getPlayerInfo()->getNation();
        // The nation must be in the reply before getZhiwei() is given it on the next line. The
        // running task's title is made from the whole reply, while an advice row's title is made
        // from that row alone.
        reply->setObject(engine::String::createWithFormat("%d", nation), "nation");
        engine::String* title = getZhiwei(reply);
        // A running task the reply does not describe shows as an empty row.
        auto* row = dynamic_cast<engine::Dictionary*>(reply->objectForKey("nationtask"));
        if (row) {
            row->setObject(title, "zhiwei");
            row->setObject(getRewardStr(row), "reward_str");
            row->setObject(reply->valueForKey("posreward"), "posreward");
            // The list binds the row and not the reply around it, so the price and the cancel time
            // are copied down, each only if the server sent it.
            copyWhenPresent(reply, row, "cost");
            copyWhenPresent(reply, row, "canceltime");
        } else {
            row = engine::Dictionary::create();
        }
        // The row is stored before the request goes out, because allAdviceArrived() puts it at the
        // top of the list. Nothing is bound in this branch; the list fills when the second reply
        // comes.
        setRunDict(row);
        WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, "nation", kAllAdviceTag, nullptr,
                                                                     kAllAdviceTag, true);
    } else {
        if (engine::Array* advice = arrayForKey(reply, "jinyan.nationtask")) {
            auto* isKing = dynamic_cast<engine::String*>(reply->objectForKey("isking"));
            completeAdvice(advice, agreeGold, isKing);
            reply->setObject(advice, "nationtaskdto");
            // Tells WKGuojiaTaskList that no running task comes first, so row 0 gets the titled
            // advice layout. Without advice in the reply the flag is not set.
            reply->setObject(engine::String::create("1"), "only_jinyan");
        }
        WKView::reloadControls(reply);
    }
    // Reached from both branches, since the button is needed with or without a running task.
    connectAdviceButton();
}

void WKGuojiaTaskPage::allAdviceArrived(engine::Dictionary* reply)
{
    if (!reply) return;
    engine::Array* advice = arrayForKey(reply, "jinyan.nationtask");
    if (advice) {
        completeAdvice(advice, reply->valueForKey("agreegold"), nullptr);
        // Inserting at 0 moves the advice down: three advice and a running task give four rows,
        // with the first advice at index 1, where the list expects its titled row.
        if (runDict_) advice->insertObject(runDict_, 0);
    } else {
        // A reply without advice still shows the running task, as the only row.
        advice = engine::Array::create();
        if (runDict_) advice->addObject(runDict_);
    }
    reply->setObject(advice, "nationtaskdto");
    WKView::reloadControls(reply);
}

void WKGuojiaTaskPage::connectAdviceButton()
{
    // Page data arrives many times, but the action is added once; a second connection would open
    // two panels for one tap. While the button is not found the flag stays false, so the next page
    // data tries again.
    if (adviceButtonConnected_) return;
    auto* button = dynamic_cast<WKButton*>(getChildByTag(kAdviceButtonTag));
    if (!button) return;
    button->addTargetWithActionForControlEvents(
        this, engine::selector<engine::ControlSelector>(&WKGuojiaTaskPage::jinyanTapped),
        engine::kControlEventTouchUpInside);
    adviceButtonConnected_ = true;
}

void WKGuojiaTaskPage::jinyanTapped(engine::Object* sender, unsigned)
{
    engine::AudioEngine::sharedEngine()->playEffect(kButtonSound);
    WKGuojiaTaskJinyanPanel* panel = WKGuojiaTaskJinyanPanel::create("guojiarenwu_jinyanliebiao", nullptr);
    if (!panel) return;
    panel->setTarget(this);
    panel->setFinishAction(engine::selector<engine::CallFuncSelector>(&WKGuojiaTaskPage::jinyanPanelClose));
    auto* button = dynamic_cast<WKButton*>(sender);
    // The panel is created without data and gets the button's dictionary here, before show(). A
    // sender that is no WKButton, or has no dictionary, leaves it without.
    if (button && button->getDictValue()) panel->setInfo(button->getDictValue());
    panel->show();
}

void WKGuojiaTaskPage::jinyanPanelClose()
{
    // The reload is asked of the parent page, not of this one. If the parent is not a WKPanelPage
    // nothing happens.
    if (auto* holder = dynamic_cast<WKPanelPage*>(getParent())) holder->loadPageData();
}
