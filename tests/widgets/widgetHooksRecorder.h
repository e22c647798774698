// Installs widget hooks that record what the widgets ask for: alerts, confirmations (answered
// by the test), the top layer and tab page reloads.
#pragma once

#include "engine/scene/Node.h"
#include "framework/widgetHooks.h"

#include <string>
#include <vector>

namespace widgettest {

struct RecordedAlert {
    std::string text;
    int style = 0;
};

class HooksRecorder {
public:
    explicit HooksRecorder(engine::Node* topLayer = nullptr) : topLayer_(topLayer)
    {
        WidgetHooks hooks;
        hooks.showAlert = [this](const std::string& text, int style) { alerts.push_back({text, style}); };
        hooks.confirm = [this](const WidgetConfirmation& confirmation) { confirmations.push_back(confirmation); };
        hooks.topLayer = [this]() { return topLayer_; };
        hooks.reloadOpenTabPages = [this]() { ++tabPageReloads; };
        setWidgetHooks(hooks);
    }
    ~HooksRecorder() { setWidgetHooks(WidgetHooks()); }
    HooksRecorder(const HooksRecorder&) = delete;
    HooksRecorder& operator=(const HooksRecorder&) = delete;

    // Answers the last question asked.
    void answerLast(bool accepted)
    {
        if (confirmations.empty()) return;
        WidgetConfirmation last = confirmations.back();
        answerConfirmation(last, accepted);
    }

    std::vector<RecordedAlert> alerts;
    std::vector<WidgetConfirmation> confirmations;
    int tabPageReloads = 0;

private:
    engine::Node* topLayer_;
};

}  // namespace widgettest
