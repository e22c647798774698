/*
 * Reaches the screens above the tutorial through four tables of named entries, so a caller needs
 * only a name and a key, node or argument. Each table is a function-local static built on first
 * use, so registrations can fill it in whatever order they run. The find, part and text calls pass
 * null or an empty text as the value to fall back on. The remaining functions read the main scene,
 * a key's text or a panel layer directly.
 */
#include "tutorial/guideScreens.h"

#include "engine/base/Array.h"
#include "framework/WKPanel.h"
#include "framework/WKPanelLayer.h"

#include <cstdlib>
#include <cstring>

GuideNodeFinders& guideNodeFinders()
{
    static GuideNodeFinders table("guide", "node finder");
    return table;
}

GuideActions& guideActions()
{
    static GuideActions table("guide", "screen action");
    return table;
}

GuideNodeParts& guideNodeParts()
{
    static GuideNodeParts table("guide", "node part");
    return table;
}

GuideNodeTexts& guideNodeTexts()
{
    static GuideNodeTexts table("guide", "node text");
    return table;
}

engine::Node* findGuideNode(const char* finder, const std::string& key)
{
    return guideNodeFinders().call(finder, nullptr, key);
}

bool runGuideAction(const char* action, const std::string& argument)
{
    return guideActions().call(action, argument);
}

engine::Node* guideNodePart(const char* part, engine::Node* node)
{
    return guideNodeParts().call(part, nullptr, node);
}

std::string guideNodeText(const char* text, engine::Node* node)
{
    return guideNodeTexts().call(text, std::string(), node);
}

bool isGuideSceneShown(const char* className)
{
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    WKBaseScene* scene = main ? main->getCurrentScene() : nullptr;
    return scene && std::strcmp(scene->getClassName(), className) == 0;
}

int guideKeyNumber(const std::string& key)
{
    // Parsing stops at the first non-digit: "12a" gives 12 and "a12" gives 0.
    return static_cast<int>(std::strtol(key.c_str(), nullptr, 10));
}

std::vector<WKPanel*> panelsOf(WKPanelLayer* layer)
{
    std::vector<WKPanel*> panels;
    if (!layer) return panels;
    if (engine::Array* list = layer->getPanels()) {
        for (engine::Object* object : *list)
            if (auto* panel = dynamic_cast<WKPanel*>(object)) panels.push_back(panel);
    }
    // Children are searched only if the list gave no panel, so the two sources are never mixed.
    if (!panels.empty()) return panels;
    for (engine::Node* child : layer->getChildren())
        if (auto* panel = dynamic_cast<WKPanel*>(child)) panels.push_back(panel);
    return panels;
}
