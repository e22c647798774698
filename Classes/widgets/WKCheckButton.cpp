// The toggle button: its tap, its reload from page data and the published state.
#include "widgets/WKCheckButton.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Selectors.h"
#include "engine/base/String.h"
#include "core/keyPaths.h"
#include "framework/frameworkHooks.h"

namespace {

constexpr const char* kTapSound = "music/anniu.mp3";
constexpr WKCheckButtonScheme kRebirthScheme = 1;

}  // namespace

WKCheckButton* WKCheckButton::create() { return engine::createAutoreleased<WKCheckButton>(); }

WKCheckButton::WKCheckButton() = default;
WKCheckButton::~WKCheckButton() = default;

bool WKCheckButton::init()
{
    if (!WKButton::init()) return false;
    addTargetWithActionForControlEvents(this, engine::selector<engine::ControlSelector>(&WKCheckButton::toggleCheck),
                                        engine::kControlEventTouchUpInside);
    setDictValue(engine::Dictionary::create());
    return true;
}

const char* WKCheckButton::getClassName() const { return "WKCheckButton"; }

void WKCheckButton::publishState(bool selected)
{
    engine::Dictionary* values = getDictValue();
    if (!values || WKControlConfig::getName().empty()) return;
    values->setObject(engine::String::create(selected ? "1" : "0"), WKControlConfig::getName());
}

void WKCheckButton::toggleCheck(engine::Object*, unsigned)
{
    engine::AudioEngine::sharedEngine()->playEffect(kTapSound);
    const bool selected = !isSelected();
    setSelected(selected);
    publishState(selected);
    const bool announce = scheme_ == kRebirthScheme;
    // A target of the event may free the button; the message needs nothing of it.
    sendActionsForControlEvents(engine::kControlEventValueChanged);
    if (!announce) return;
    showFloatingText(
        selected ? "已开启该武将的自动转生" : "已关闭该武将的自动转生", engine::Color3B(255, 255, 255));
}

void WKCheckButton::reloadData(engine::Dictionary* data)
{
    if (getKey().empty() || !data) return;
    engine::String* value = valueForKeyPath(data, getKey());
    const bool selected = value && value->boolValue();
    setSelected(selected);
    // The state goes into the page data that becomes the value dictionary, so the page's
    // request lookups (which end in its root data) find it under the button's name.
    setDictValue(data);
    publishState(selected);
}
