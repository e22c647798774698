// The delay-test popup: its pictures revealed one after another on the panel's own action.
#include "hud/WKTestDelayPanel.h"

#include "framework/WKControlConfig.h"
#include "hud/hudActions.h"
#include "prompts/WKAlertPanel.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Selectors.h"

namespace {
// Reveals the pictures of a popup through one action sequence. create hides them first, then runs
// alternating waits and callbacks, and each callback shows one picture by name. Control taps and
// server replies are handled apart from that sequence and do not alter it.
constexpr float kRevealDelay = 0.5f;

// The target must be a WKTestDelayPanel, because the step is a member function of that class and
// is invoked on it.
engine::CallFunc* call(engine::Object* target, void (WKTestDelayPanel::*step)())
{
    return engine::CallFunc::create(target, engine::selector<engine::CallFuncSelector>(step));
}
}  // namespace

WKTestDelayPanel* WKTestDelayPanel::create(const std::string& layout, engine::Dictionary* data)
{
    auto* panel = new WKTestDelayPanel();
    if (!panel->WKInfoPanel::init(layout, data, nullptr)) {
        panel->release();
        return nullptr;
    }
    for (const char* name : {"pic1", "pic2", "pic3"}) panel->reveal(name, false);
    // Each wait begins when the step before it has finished, so the delays add up; the closing
    // nullptr ends the argument list.
    engine::Sequence* sequence = engine::Sequence::create(
        engine::DelayTime::create(kRevealDelay), call(panel, &WKTestDelayPanel::delayShowPanel1),
        engine::DelayTime::create(kRevealDelay), call(panel, &WKTestDelayPanel::delayShowPanel2),
        engine::DelayTime::create(kRevealDelay), call(panel, &WKTestDelayPanel::delayShowPanel3), nullptr);
    sequence->setTag(kRevealActionTag);
    // Stopping comes before running: afterwards it would end the new sequence, which carries the
    // same tag.
    panel->stopActionByTag(kRevealActionTag);
    panel->runAction(sequence);
    panel->autorelease();
    return panel;
}

// A picture the layout lacks is skipped, so the others still appear on time.
void WKTestDelayPanel::reveal(const char* name, bool visible)
{
    if (engine::Node* picture = getChildByName(name, -1)) picture->setVisible(visible);
}

void WKTestDelayPanel::delayShowPanel1()
{
    reveal("pic1", true);
}

void WKTestDelayPanel::delayShowPanel2()
{
    reveal("pic2", true);
}

void WKTestDelayPanel::delayShowPanel3()
{
    reveal("pic3", true);
}

void WKTestDelayPanel::controlAction(engine::Object* control)
{
    auto* config = dynamic_cast<WKControlConfig*>(control);
    if (config && config->getName() == "dengchu") playHudClick();
}

void WKTestDelayPanel::requestDidFinish(const char*, engine::Dictionary*, const char* error)
{
    // Only a failed request is shown; a successful reply needs no action.
    if (!error) return;
    if (WKAlertPanel* alert = WKAlertPanel::create(error, false)) alert->show();
}

void WKTestDelayPanel::show()
{
    WKPanel::show(nullptr);
}
