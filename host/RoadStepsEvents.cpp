// The events road's steps: the activity centre list from the HUD's activity button (the stand-in
// site offers the double recharge), the first-recharge offer it opens with the site's answer,
// and back to the list.
#include "host/Road.h"

#include "host/HostTransport.h"
#include "host/roadHelpers.h"

#include "core/TarvoMainScene.h"
#include "events/WKActivityCell.h"
#include "events/WKActivityPanel.h"
#include "framework/WKPanelLayer.h"
#include "hud/WKMainUIView.h"
#include "prompts/WKInfoPanel.h"

#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/scene/LabelTTF.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TableViewCell.h"

#include <string>

namespace host {

using namespace roadHelpers;

namespace {

engine::Array* shownPanels()
{
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    return main && main->getPanelLayer() ? main->getPanelLayer()->getPanels() : nullptr;
}

WKActivityPanel* shownList()
{
    engine::Array* panels = shownPanels();
    if (!panels) return nullptr;
    WKActivityPanel* found = nullptr;
    for (engine::Object* object : *panels) {
        if (auto* list = dynamic_cast<WKActivityPanel*>(object)) found = list;
    }
    return found;
}

// The list's entries, "25,26,..."; empty without a list.
std::string listed()
{
    WKActivityPanel* list = shownList();
    std::string text;
    engine::Array* entries = list ? list->getActivitysArray() : nullptr;
    if (!entries) return text;
    for (engine::Object* entry : *entries) {
        auto* type = dynamic_cast<engine::String*>(entry);
        text += (text.empty() ? "" : ",") + (type ? type->getString() : std::string());
    }
    return text;
}

// The list's cell of that type in its first row; null while there is none.
WKActivityCell* listCell(int type)
{
    WKActivityPanel* list = shownList();
    engine::TableViewCell* row = list && list->getTable() ? list->getTable()->cellAtIndex(0) : nullptr;
    if (!row) return nullptr;
    for (int place = 0; place < WKActivityPanel::kPlacesPerRow; ++place) {
        auto* cell = dynamic_cast<WKActivityCell*>(row->getChildByTag(place));
        if (cell && cell->isVisible() && cell->getActivityType() == type) return cell;
    }
    return nullptr;
}

// The newest info panel above the list that shows the site's gold, as the offers do.
WKInfoPanel* shownOffer()
{
    engine::Array* panels = shownPanels();
    if (!panels) return nullptr;
    WKInfoPanel* found = nullptr;
    for (engine::Object* object : *panels) {
        auto* panel = dynamic_cast<WKInfoPanel*>(object);
        if (panel && !dynamic_cast<WKActivityPanel*>(object) && panel->getChildByName("gold", -1)) found = panel;
    }
    return found;
}

std::string goldShown(WKInfoPanel* panel)
{
    auto* label = panel ? dynamic_cast<engine::LabelTTF*>(panel->getChildByName("gold", -1)) : nullptr;
    return label ? label->getString() : std::string();
}

// A finger on the cell's picture, low in the cell where its row shows it.
void tapCell(WKActivityCell* cell)
{
    if (!cell) return;
    const engine::Point at = cell->convertToWorldSpace(engine::Point(75, 40));
    tapAt(at.x, at.y);
}

bool standsStill(engine::Node* panel)
{
    return panel && panel->getNumberOfRunningActions() == 0;
}

}  // namespace

std::vector<Road::Step> Road::eventsSteps()
{
    auto none = [] { return static_cast<const char*>(nullptr); };
    auto settled = [this] { return !requestsOutstanding(transport_) && !alertLayerBusy(); };
    return {
        // The site offers the double recharge; the player's record flags the gold gift cards and
        // the newbie tasks, the city's reply the weapon, generals and archaeology events.
        {"activity list", 20, none,
         [] {
             TarvoMainScene* main = TarvoMainScene::currentMainScene();
             WKMainUIView* view = main ? main->getMainUIView() : nullptr;
             if (view) tapMiddleOf(view->getHuodongButton());
         },
         [this, settled] {
             return sentTo(transport_, "site/jw_activity/info_0123.php") && listed() == "25,26,1,2,5,6,8" &&
                    standsStill(shownList()) && settled();
         }},
        {"first-recharge offer", 10, none, [] { tapCell(listCell(25)); },
         [settled] {
             WKInfoPanel* offer = shownOffer();
             return offer && goldShown(offer) == "100" && standsStill(offer) && settled();
         }},
        {"back to the list", 10, none,
         [] {
             if (WKInfoPanel* offer = shownOffer()) offer->close();
         },
         [settled] { return !shownOffer() && shownList() && listCell(26) && settled(); }},
    };
}

}  // namespace host
