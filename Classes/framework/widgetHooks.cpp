/*
 * Passes the widgets' requests to the installed hooks, and handles a request itself when its hook
 * is empty. The hook table is read on each request, so the order to keep is that hooks are
 * installed before widgets need them. A confirmation's answer goes back to the asker through
 * `answerConfirmation`, whether the hook gives it or the missing hook turns it into a refusal.
 */
#include "framework/widgetHooks.h"

#include "core/hookTable.h"

#include "engine/base/Log.h"
#include "engine/ui/Control.h"
#include "core/TarvoMainScene.h"
#include "framework/WKPanelLayer.h"
#include "engine/base/Array.h"
#include "framework/WKPanelPage.h"
#include "framework/WKTabPanel.h"
#include "framework/WKView.h"

#include <utility>

namespace {

const WidgetHooks& hooks() { return HookTable<WidgetHooks>::get(); }

}  // namespace

void setWidgetHooks(WidgetHooks installed)
{
    HookTable<WidgetHooks>::install(std::move(installed));
}

const WidgetHooks& widgetHooks()
{
    return hooks();
}

void showWidgetAlert(const std::string& text, int style)
{
    if (!hooks().showAlert) {
        engine::log("widgets: no showAlert hook installed (%s)", text.c_str());
        return;
    }
    hooks().showAlert(text, style);
}

void askWidgetConfirmation(const WidgetConfirmation& confirmation)
{
    if (!hooks().confirm) {
        // Nothing to ask with: nothing is spent unasked.
        engine::log("widgets: no confirm hook installed, taken as declined (%s)", confirmation.text.c_str());
        // The asker's cancel action runs before this call returns, so a caller must be ready for
        // the answer at once.
        answerConfirmation(confirmation, false);
        return;
    }
    hooks().confirm(confirmation);
}

engine::Node* widgetTopLayer()
{
    if (hooks().topLayer) return hooks().topLayer();
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    return main ? main->getTopLayer() : nullptr;
}

void reloadOpenTabPages()
{
    if (hooks().reloadOpenTabPages) {
        hooks().reloadOpenTabPages();
        return;
    }
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    WKPanelLayer* layer = main ? main->getPanelLayer() : nullptr;
    engine::Array* panels = layer ? layer->getPanels() : nullptr;
    if (!panels) return;
    // A copy: a page's reload may open or close panels.
    engine::Ref<engine::Array> open = engine::Array::createWithArray(panels);
    // The test comes before the decrement, so an empty array ends the loop without the unsigned
    // index being used; three panels are visited as 2, 1, 0.
    for (unsigned i = open->count(); i-- > 0;) {
        auto* tabs = dynamic_cast<WKTabPanel*>(open->objectAtIndex(i));
        // Panels of other kinds fail the cast and are passed over.
        WKPanelPage* page = tabs ? tabs->getContentView() : nullptr;
        if (page) page->loadPageData();
    }
}

void answerConfirmation(const WidgetConfirmation& confirmation, bool accepted)
{
    engine::Object* target = confirmation.target.get();
    engine::ControlSelector action = accepted ? confirmation.accept : confirmation.cancel;
    // A refusal without a cancel action ends here with no call.
    if (target && action) (target->*action)(nullptr, engine::kControlEventTouchUpInside);
}
