// The challenge history: its two lists, the page's request, replays.
#include "region/WKRecommandBattleReportPage.h"

#include "core/keyPaths.h"
#include "framework/WKControlConfig.h"
#include "region/regionRequests.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"

#include <string>

// Turns a fight-list reply into two row lists and lets a tapped row replay its fight, on a page or
// in a popup. The page sends "getComboList" when created, and its reply passes through
// `recommandBattleHistory` into `reloadControls`; the popup is given its history in `create`. In
// both, a tap goes through `tappedRow` to `replay`, which sends "fight" with the tapping object as
// target, so the answer comes back to that object's `requestDidFinish`. Rows are completed in
// place: the picture names are written into the reply's own dictionaries.
engine::Dictionary* recommandBattleHistory(engine::Dictionary* reply, bool page)
{
    engine::Array* first = engine::Array::create();
    engine::Array* second = engine::Array::create();
    engine::Array* rows = arrayForKey(reply, "report");
    // A reply without "report" counts as zero rows, so both lists are still made, only empty.
    const unsigned count = rows ? rows->count() : 0;
    for (unsigned i = 0; i < count; ++i) {
        auto* row = dynamic_cast<engine::Dictionary*>(rows->objectAtIndex(i));
        if (!row) continue;
        row->setObject(engine::String::createWithFormat("tiaozhan_pic_guojia%d.png", region::intAt(row, "nation")),
                       "nationPic");
        row->setObject(engine::String::createWithFormat("zhanbao_pic_win%d.png", region::intAt(row, "win")), "winPic");
        // Must follow the line above, whose "winPic" it replaces. A row with win 1 and state 2
        // shows zhanbao_pic_win2.png on the page but keeps zhanbao_pic_win1.png in the popup.
        if (page && region::intAt(row, "state") == 2) row->setObject(engine::String::create("zhanbao_pic_win2.png"), "winPic");
        (region::intAt(row, "att") == 1 ? first : second)->addObject(row);
    }
    engine::Dictionary* history = engine::Dictionary::create();
    history->setObject(first, "report1");
    history->setObject(second, "report2");
    if (page) {
        history->setObject(region::decimal(static_cast<int>(first->count())), "report1_num");
        history->setObject(region::decimal(static_cast<int>(second->count())), "report2_num");
    }
    return history;
}

namespace {

// The row of a tapped list of "report1" or "report2"; null for any other control.
engine::Dictionary* tappedRow(engine::Object* control)
{
    // The cast gives null for a null control or one of another type, so callers can pass on
    // whatever was tapped.
    auto* config = dynamic_cast<WKControlConfig*>(control);
    if (!config || (config->getName() != "report1" && config->getName() != "report2")) return nullptr;
    return config->getDictValue();
}

void replay(ClientProtocol* target, engine::Dictionary* row)
{
    // The id comes from reply data, so it is checked before it becomes a request parameter.
    const std::string report = region::textAt(row, "reportid");
    if (!region::isPlainName(report)) {
        engine::log("challenge history: report id \"%s\" is not a plain name; nothing sent", report.c_str());
        return;
    }
    engine::Dictionary* parameters = engine::Dictionary::create();
    parameters->setObject(engine::String::create(report), "id");
    region::send(target, "", "fight", parameters);
}

}  // namespace

WKRecommandBattleReportPage* WKRecommandBattleReportPage::create()
{
    auto* page = new WKRecommandBattleReportPage();
    if (!page->init()) {
        page->release();
        return nullptr;
    }
    // Sent only once `init` has succeeded, so a page that failed to build is never the target of a
    // request.
    region::send(page, "battle", "getComboList", nullptr);
    page->autorelease();
    return page;
}

const char* WKRecommandBattleReportPage::getClassName() const
{
    return "WKRecommandBattleReportPage";
}

void WKRecommandBattleReportPage::controlAction(engine::Object* control)
{
    engine::Dictionary* row = tappedRow(control);
    // Rows in another state ignore the tap without a message.
    if (row && region::intAt(row, "state") == 0) replay(this, row);
}

void WKRecommandBattleReportPage::reloadControls(engine::Dictionary* data)
{
    WKView::reloadControls(data);
}

void WKRecommandBattleReportPage::requestDidFinish(const char* tag, engine::Dictionary* data, const char* error)
{
    if (error) {
        // An empty error text still ends the handling here, only without an alert.
        if (*error) region::showAlert(error);
        return;
    }
    // A null tag becomes an empty name, which matches neither request.
    const std::string name = tag ? tag : "";
    if (name == "getComboList") reloadControls(recommandBattleHistory(data, true));
    else if (name == "fight") region::playFight(data, "singleBattle_n");
}

WKRecommandBattleReportPageLoader* WKRecommandBattleReportPageLoader::loader()
{
    auto* made = new WKRecommandBattleReportPageLoader();
    made->autorelease();
    return made;
}

engine::Node* WKRecommandBattleReportPageLoader::createCCNode(engine::Node*, engine::LayoutReader*)
{
    return WKRecommandBattleReportPage::create();
}

WKRecommandBattleReportPanel* WKRecommandBattleReportPanel::create(const char* layout, engine::Dictionary* history)
{
    auto* panel = new WKRecommandBattleReportPanel();
    // Only a null layout is replaced; the history is passed on as it is.
    if (!panel->WKInfoPanel::init(layout ? layout : "", history, nullptr)) {
        panel->release();
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

const char* WKRecommandBattleReportPanel::getClassName() const
{
    return "WKRecommandBattleReportPanel";
}

// Empty on purpose of the override: the base class's own `customDict` does not run for this popup.
void WKRecommandBattleReportPanel::customDict() {}

void WKRecommandBattleReportPanel::show()
{
    // The qualified name calls `WKPanel`'s version directly instead of dispatching to an override.
    WKPanel::show(nullptr);
}

void WKRecommandBattleReportPanel::controlAction(engine::Object* control)
{
    if (engine::Dictionary* row = tappedRow(control)) replay(this, row);
}

void WKRecommandBattleReportPanel::requestDidFinish(const char* tag, engine::Dictionary* data, const char* error)
{
    if (error) {
        if (*error) region::showAlert(error);
        return;
    }
    // The tag is tested first because a `std::string` must not be built from null.
    if (tag && std::string(tag) == "fight") region::playFight(data, "singleBattle_n");
}
