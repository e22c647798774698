/*
 * Puts the shared singletons and the main scene into the states the HUD tests start from, and
 * reads back what the HUD did to them. The first helpers write to the guide manager and the player
 * store; the next open panels on the current main scene and report them by class name. `Layers`
 * instead builds its own panel and alert layers on a harness scene and registers them as
 * process-wide defaults until it is destroyed. The panel helpers need a current main scene, except
 * `shownTabPage` when it is handed a layer.
 */
#include "hudTestSupport.h"

#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "tutorial/WKGuideManager.h"

#include "engine/base/Array.h"

#include <string>

namespace hudtest {

void tutorialWaitsOn(engine::Node* node)
{
    WKGuideManager::sharedInstance()->getCurGuideNodes()->addObject(node);
    WKGuideManager::sharedInstance()->setIsGuideRun(true);
}

// Reads only the guide's running flag, so the result means a reported tap only after
// `tutorialWaitsOn` has set that flag.
bool tutorialSawTap()
{
    return !WKGuideManager::sharedInstance()->isGuideRun();
}

void setPlayerInNewWorld(bool inNewWorld)
{
    WKPlayerDataManager* store = WKPlayerDataManager::sharedInstance();
    // A record is created only when the store has none, so fields set earlier by a test survive
    // this call.
    if (!store->getPlayerInfo()) store->setPlayerInfo(WKPlayerInfo::create());
    store->getPlayerInfo()->setInnewarea(inNewWorld ? 1 : 0);
}

void setPlayerWithEveryTab()
{
    WKPlayerDataManager* store = WKPlayerDataManager::sharedInstance();
    if (!store->getPlayerInfo()) store->setPlayerInfo(WKPlayerInfo::create());
    // Only the level and the nation are written; an existing record keeps its other values.
    store->getPlayerInfo()->setPlayerlevel(60);
    store->getPlayerInfo()->setNation(1);
}

}  // namespace hudtest

#include "core/TarvoMainScene.h"
#include "framework/WKPanelLayer.h"

#include "framework/WKPageItem.h"
#include "framework/WKTabPanel.h"

#include "engine/base/Array.h"
#include "engine/base/String.h"

namespace hudtest {

// Both pointers are kept, not copied: the name and the list must outlive the panel. The panel
// comes back autoreleased, so a caller that wants to keep it has to show or retain it.
NamedPanel* NamedPanel::create(const char* className, std::vector<std::string>* closed)
{
    auto* panel = new NamedPanel();
    panel->className_ = className;
    panel->closed_ = closed;
    panel->init(engine::Rect(0, 0, 100, 100));
    panel->autorelease();
    return panel;
}

void NamedPanel::close()
{
    // The name is noted before the base class closes the panel, while `className_` can certainly
    // still be read. `closed_` is used without a check, so a list is required.
    closed_->push_back(className_);
    WKPanel::close();
}

void openPanels(const std::vector<const char*>& classNames, std::vector<std::string>* closed)
{
    WKPanelLayer* layer = TarvoMainScene::currentMainScene()->getPanelLayer();
    for (const char* name : classNames) NamedPanel::create(name, closed)->show(layer);
}

std::vector<std::string> openPanelNames()
{
    std::vector<std::string> names;
    engine::Array* panels = TarvoMainScene::currentMainScene()->getPanelLayer()->getPanels();
    if (!panels) return names;
    for (engine::Object* panel : *panels) names.push_back(static_cast<engine::Node*>(panel)->getClassName());
    return names;
}

// Gives "(no tab panel)" when the layer holds none, and "" when the pages are missing, the current
// index is out of range or the page has no layout name. A null layer means the main scene's.
std::string shownTabPage(WKPanelLayer* layer)
{
    WKTabPanel* tabs = nullptr;
    if (!layer) layer = TarvoMainScene::currentMainScene()->getPanelLayer();
    engine::Array* panels = layer->getPanels();
    if (panels) {
        for (engine::Object* panel : *panels) {
            // Each match replaces the one before, so with two tab panels the later one in the
            // array is read.
            if (auto* found = dynamic_cast<WKTabPanel*>(panel)) tabs = found;
        }
    }
    if (!tabs) return "(no tab panel)";
    engine::Array* pages = tabs->getPages();
    const int current = tabs->getCurrentPage();
    if (!pages || current < 0 || static_cast<unsigned>(current) >= pages->count()) return "";
    engine::String* layout = static_cast<WKPageItem*>(pages->objectAtIndex(static_cast<unsigned>(current)))->getCcbFile();
    return layout ? layout->getString() : "";
}

}  // namespace hudtest

#include "app/loaderRegistration.h"
#include "framework/WKInfoPanelPageLoader.h"
#include "widgets/WKSpriteLoader.h"
#include "widgets/WKTimerLabelLoader.h"
#include "widgets/WKValueLabelLoader.h"

#include "engine/layout/NodeLoaderLibrary.h"
#include "prompts/WKAlertPanel.h"
#include "support/Harness.h"

#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scene.h"

namespace hudtest {

Layers::Layers(support::Harness& harness)
    : files_(harness),
      panelLayer_(WKPanelLayer::create(engine::Rect(0, 0, 960, 640))),
      alertLayer_(WKPanelLayer::create(engine::Rect(0, 0, 960, 640)))
{
    // The alert layer gets the higher z-order, 2 against 1, and so draws above the panels.
    harness.scene()->addChild(panelLayer_, 1);
    harness.scene()->addChild(alertLayer_, 2);
    WKPanel::setDefaultParent(panelLayer_);
    WKAlertPanel::setAlertLayer(alertLayer_);
    registerLayoutLoaders();
    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::sharedNodeLoaderLibrary();
    library->registerNodeLoader("WKInfoPanelPage", WKInfoPanelPageLoader::loader());
    library->registerNodeLoader("WKValueLabel", WKValueLabelLoader::loader());
    library->registerNodeLoader("WKTimerLabel", WKTimerLabelLoader::loader());
    library->registerNodeLoader("WKSprite", WKSpriteLoader::loader());
}

// The constructor stored raw layer pointers in static places; clearing them keeps later panels and
// alerts from reaching layers of a scene that is gone.
Layers::~Layers()
{
    WKPanel::setDefaultParent(nullptr);
    WKAlertPanel::setAlertLayer(nullptr);
}

bool Layers::install(const std::string& fixture)
{
    const std::string json = support::readFile(support::Harness::fixtureRoot() + "hud/layouts/" + fixture + ".json");
    // A fixture that reads as empty returns false before anything is written, so a mistyped name
    // shows up in the result.
    return !json.empty() && files_.write("ui/" + fixture, json);
}

std::string Layers::lastAlertText() const
{
    engine::Array* panels = alertLayer_->getPanels();
    // The count is tested before the last object is taken, and a last panel that is no
    // `WKAlertPanel` gives "" as well.
    auto* alert = panels && panels->count() ? dynamic_cast<WKAlertPanel*>(panels->lastObject()) : nullptr;
    return alert && alert->getTextLabel() ? alert->getTextLabel()->getString() : "";
}

int Layers::alertCount() const
{
    engine::Array* panels = alertLayer_->getPanels();
    return panels ? static_cast<int>(panels->count()) : 0;
}

}  // namespace hudtest
