// The switch of one kind of gold spending and its round trip to the server.
#include "prompts/WKGoldConfirmSwitch.h"

#include "core/WKWebServiceClient.h"
#include "prompts/WKAlertPanel.h"
#include "prompts/WKGoldConfirmInfo.h"
#include "prompts/WKGoldConfirmManager.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

#include <cstring>

namespace {
constexpr const char* kChangeCommand = "goldConfirmShowChange";
constexpr const char* kButtonSound = "music/anniu.mp3";
}  // namespace

WKGoldConfirmSwitch* WKGoldConfirmSwitch::create(WKGoldConfirmInfo* info)
{
    return engine::createAutoreleased<WKGoldConfirmSwitch>(info);
}

WKGoldConfirmSwitch::WKGoldConfirmSwitch() = default;

WKGoldConfirmSwitch::~WKGoldConfirmSwitch()
{
    // Each request is sent with this switch as its target; without the cancel, a reply that comes
    // after the switch is gone would be delivered to a dead object.
    WKWebServiceClient::sharedInstance()->cancelRequestsForTarget(this);
}

const char* WKGoldConfirmSwitch::getClassName() const
{
    return "WKGoldConfirmSwitch";
}

bool WKGoldConfirmSwitch::init(WKGoldConfirmInfo* info)
{
    if (!info) return false;
    engine::String* name = info->getName();
    if (!WKCheckBox::init(name ? name->getCString() : "", false)) return false;
    setGcID(info->getGcID());
    // State runs opposite to the tick: a true state means the game does not ask, so the box starts
    // unticked.
    setChecked(!info->getState());
    return true;
}

void WKGoldConfirmSwitch::updateInfo(WKGoldConfirmInfo* info)
{
    if (!info) return;
    setText(info->getName() ? info->getName()->getString() : std::string());
    setGcID(info->getGcID());
    setChecked(!info->getState());
}

void WKGoldConfirmSwitch::checkButtonTapped(engine::Object*, unsigned)
{
    engine::AudioEngine::sharedEngine()->playEffect(kButtonSound);
    engine::Dictionary* parameters = engine::Dictionary::create();
    // The tick has not moved yet, so it equals the new state: a ticked box has state 0 now and
    // sends "1".
    parameters->setObject(engine::String::create(isChecked() ? "1" : "0"), "goldConfirmState");
    parameters->setObject(engine::String::createWithFormat("%d", gcID_), "goldConfirmId");
    // The command name is passed a second time as the tag, which `requestDidFinish` compares
    // before it flips anything.
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, "server", kChangeCommand, parameters,
                                                                 kChangeCommand, true);
}

void WKGoldConfirmSwitch::requestDidFinish(const char* tag, engine::Dictionary*, const char* error)
{
    if (error && *error) {
        if (WKAlertPanel* alert = WKAlertPanel::create(error, false)) alert->show();
        return;
    }
    if (!tag || std::strcmp(tag, kChangeCommand) != 0) return;
    // The flip comes first because the manager is given the new tick. A ticked box becomes
    // unticked, passes false, and the entry's state turns true.
    setChecked(!isChecked());
    WKGoldConfirmManager::sharedInstance()->setNeedsConfirm(gcID_, isChecked());
}
