// Test helpers for the input controls: a target that records the control events it gets (and
// may run a step inside the handler), and the names of the effects the audio engine played.
#pragma once

#include "engine/audio/AudioEngine.h"
#include "engine/base/Object.h"
#include "engine/base/Selectors.h"
#include "engine/ui/Control.h"

#include <functional>
#include <string>
#include <vector>

namespace widgetstest {

class EventRecorder : public engine::Object {
public:
    static EventRecorder* create()
    {
        auto* made = new EventRecorder();
        made->autorelease();
        return made;
    }
    void listenTo(engine::Control* control, engine::ControlEvent mask = engine::kControlEventValueChanged)
    {
        control->addTargetWithActionForControlEvents(
            this, engine::selector<engine::ControlSelector>(&EventRecorder::onEvent), mask);
    }
    void onEvent(engine::Object* sender, unsigned event)
    {
        events.push_back(event);
        if (inside) inside(sender);
    }

    std::vector<unsigned> events;
    std::function<void(engine::Object*)> inside;
};

inline std::vector<std::string> playedEffects()
{
    std::vector<std::string> files;
    for (const auto& play : engine::AudioEngine::sharedEngine()->getPlayedEffects()) files.push_back(play.file);
    return files;
}

}  // namespace widgetstest
