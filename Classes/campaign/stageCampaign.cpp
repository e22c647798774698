/*
 * Reads loosely typed dictionary values and empties the panel layer. The intOf and textOf readers
 * fall back to 0 or empty text, while plainInteger reports failure instead.
 */
#include "campaign/stageCampaign.h"

#include "core/TarvoMainScene.h"
#include "framework/WKPanelLayer.h"
#include "framework/WKPanel.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"

#include <vector>

int intOf(engine::Object* value)
{
    if (auto* text = dynamic_cast<engine::String*>(value)) return text->intValue();
    if (auto* number = dynamic_cast<engine::Integer*>(value)) return number->getValue();
    return 0;
}

int intOf(engine::Dictionary* dictionary, const char* key)
{
    return dictionary ? intOf(dictionary->objectForKey(key)) : 0;
}

// Only a string object counts here: an Integer gives empty text, though intOf would read it.
std::string textOf(engine::Dictionary* dictionary, const char* key)
{
    auto* text = dictionary ? dynamic_cast<engine::String*>(dictionary->objectForKey(key)) : nullptr;
    return text ? text->getString() : "";
}

bool plainInteger(engine::Object* value, std::string& digits)
{
    if (auto* number = dynamic_cast<engine::Integer*>(value)) {
        digits = std::to_string(number->getValue());
        return true;
    }
    auto* text = dynamic_cast<engine::String*>(value);
    if (!text) return false;
    const std::string& s = text->getString();
    const size_t start = !s.empty() && s[0] == '-' ? 1 : 0;
    // At most nine digits pass, so the text always fits a 32-bit int: "-999999999" is accepted,
    // "1234567890" and a lone "-" are not. On false, digits is left untouched.
    if (s.size() == start || s.size() - start > 9) return false;
    for (size_t i = start; i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
    }
    digits = s;
    return true;
}

void clearPanelLayer()
{
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    WKPanelLayer* layer = main ? main->getPanelLayer() : nullptr;
    if (!layer) return;
    // The loop works on a copy because removing panels can change the layer's own child list.
    std::vector<engine::Ref<engine::Node>> children;
    for (engine::Node* child : layer->getChildren()) children.emplace_back(child);
    for (const engine::Ref<engine::Node>& child : children) {
        // Kept to the end of the frame: the caller may be one of them.
        child->retain();
        child->autorelease();
        if (auto* panel = dynamic_cast<WKPanel*>(child.get())) layer->removePanel(panel);
    }
    // Takes whatever is still on the layer, such as children that are not panels.
    layer->removeAllChildrenWithCleanup(true);
}
