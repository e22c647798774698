// The tax-collection set-up panel.
#include "tasks/WKSecretaryAddZhenshouPanel.h"

#include "engine/base/Dictionary.h"

// Turns a tap on either of two layout buttons into one "addTask" request; the inherited frame
// deals with the reply, so the class keeps no state of its own.
WKSecretaryAddZhenshouPanel* WKSecretaryAddZhenshouPanel::create(const std::string& layout, engine::Dictionary* data)
{
    return engine::createAutoreleased<WKSecretaryAddZhenshouPanel>(layout, data, static_cast<const char*>(nullptr));
}

const char* WKSecretaryAddZhenshouPanel::getClassName() const
{
    return "WKSecretaryAddZhenshouPanel";
}

void WKSecretaryAddZhenshouPanel::controlNamed(const std::string& name)
{
    const char* choice = name == "select_btn1" ? "1" : name == "select_btn2" ? "2" : nullptr;
    // Taps on other named controls send nothing.
    if (!choice) return;
    const std::string params[6] = {choice, "0", "0", "0", "0", "0"};
    sendTask(taskPosts(kTaskId, "", "", "", params));
}
