// The wine choice: the wine list panel and the reload of the open banquet pages.
#include "events/WKYanhuiXuanjiuView.h"

#include "core/TarvoMainScene.h"
#include "events/WKYanhuiPage.h"
#include "framework/WKButton.h"
#include "framework/WKPanelLayer.h"
#include "framework/WKTabPanel.h"
#include "framework/WKDetailPanel.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/ui/Control.h"

namespace {

// Opens the wine list when the choose button is tapped and refreshes the banquet pages once a
// choice has been made. reloadControls wires the button, the tap creates a detail panel with this
// view as its target, and that panel's activity action comes back to dealAction. The view changes
// no wine data itself; the new state arrives through the pages' own page data request.
constexpr const char* kButtonSound = "music/anniu.mp3";
constexpr const char* kWineLayout = "ui/yanhui_xuanjiu";

}  // namespace

WKYanhuiXuanjiuView* WKYanhuiXuanjiuView::create()
{
    return engine::createAutoreleased<WKYanhuiXuanjiuView>();
}

const char* WKYanhuiXuanjiuView::getClassName() const
{
    return "WKYanhuiXuanjiuView";
}

void WKYanhuiXuanjiuView::reloadControls(engine::Dictionary* dictionary)
{
    WKSubView::reloadControls(dictionary);
    auto* button = dynamic_cast<WKButton*>(getChildByTag(kChooseButtonTag));
    if (!button) return;
    const auto action = engine::selector<engine::ControlSelector>(&WKYanhuiXuanjiuView::xuanjiuTapped);
    // The view can be reloaded many times; removing the registration first keeps it single, so one
    // tap does not open several panels.
    button->removeTargetWithActionForControlEvents(this, action, engine::kControlEventTouchUpInside);
    button->addTargetWithActionForControlEvents(this, action, engine::kControlEventTouchUpInside);
}

void WKYanhuiXuanjiuView::xuanjiuTapped(engine::Object*, unsigned)
{
    engine::AudioEngine::sharedEngine()->playEffect(kButtonSound);
    WKDetailPanel* panel = WKDetailPanel::create(kWineLayout, getRootDict());
    if (!panel) return;
    // Target, action and closing behaviour are set before show, so the panel is complete when it
    // appears.
    panel->closeAfterAction = true;
    panel->setTarget(this);
    panel->setActivityAction(engine::selector<WKDetailActivitySelector>(&WKYanhuiXuanjiuView::dealAction));
    panel->show(nullptr);
}

void WKYanhuiXuanjiuView::dealAction(engine::Dictionary*)
{
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    WKPanelLayer* layer = main ? main->getPanelLayer() : nullptr;
    engine::Array* panels = layer ? layer->getPanels() : nullptr;
    if (!panels) return;
    // The reloads may change the stack: walk a copy, newest first.
    engine::Ref<engine::Array> open = engine::Array::createWithArray(panels);
    // The test comes before the decrement, so the unsigned index stays in range: three panels are
    // visited as 2, 1, 0, and an empty array not at all.
    for (unsigned i = open->count(); i-- > 0;) {
        auto* tabs = dynamic_cast<WKTabPanel*>(open->objectAtIndex(i));
        // Only tab panels whose current content is a banquet page are reloaded; other panels and
        // other tabs are passed over.
        if (auto* page = tabs ? dynamic_cast<WKYanhuiPage*>(tabs->getContentView()) : nullptr) page->loadPageData();
    }
}

WKYanhuiXuanjiuViewLoader* WKYanhuiXuanjiuViewLoader::loader()
{
    auto* made = new WKYanhuiXuanjiuViewLoader();
    made->autorelease();
    return made;
}

engine::Node* WKYanhuiXuanjiuViewLoader::createCCNode(engine::Node*, engine::LayoutReader*)
{
    return WKYanhuiXuanjiuView::create();
}
