/*
 * Lends a page's own gold question to a command control and takes it back, either for the life of
 * an object or for as long as a switch is on. Both ways first check that the control has a command
 * and no question yet, so a layout's text is not replaced.
 */
#include "items/goldCommands.h"

#include "framework/WKControlConfig.h"

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/scene/Node.h"

namespace {

// A command control whose layout gave it neither a confirmation nor a gold confirmation.
bool takesOurQuestion(WKControlConfig* control)
{
    return !control->getCommandSubmodule().empty() && control->getAlertText().empty() &&
           control->getGoldAlertText().empty();
}

}  // namespace

GoldConfirmationForced::GoldConfirmationForced(WKControlConfig* control, const std::string& text)
{
    if (!control || text.empty() || !takesOurQuestion(control)) return;
    engine::Node* node = nodeOf(control);
    if (!node) return;
    control_ = control;
    node_ = node;
    control->setGoldAlertText(text);
}

GoldConfirmationForced::~GoldConfirmationForced()
{
    // The weak node tells whether the control still exists; control_ is a plain pointer and must
    // not be used once the node is gone.
    if (!control_ || !node_) return;
    control_->setGoldAlertText(std::string());
}

void setGoldConfirmationWhile(WKControlConfig* control, const std::string& text, bool on)
{
    if (!control || text.empty()) return;
    if (on) {
        // Calling this again while on changes nothing, as the text set earlier already counts as a
        // question.
        if (takesOurQuestion(control)) control->setGoldAlertText(text);
    } else if (control->getGoldAlertText() == text) {
        control->setGoldAlertText(std::string());
    }
}

bool postsFromKey(WKControlConfig* control, const std::string& key)
{
    engine::Dictionary* posts = control ? control->getPostKeysValues() : nullptr;
    if (!posts) return false;
    for (const engine::DictElement& post : *posts) {
        auto* source = dynamic_cast<engine::String*>(post.getObject());
        if (source && source->getString() == key) return true;
    }
    return false;
}
