// The automatic attack's log: the history request, the rows' pictures, replays and the stop.
#include "region/WKRegionCityAttLogPanel.h"

#include "core/TarvoMainScene.h"
#include "core/keyPaths.h"
#include "framework/WKControlConfig.h"
#include "framework/WKInfoPanelPage.h"
#include "prompts/WKAlertPanel.h"
#include "region/regionRequests.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/Selectors.h"
#include "engine/base/String.h"

#include <string>

// Builds the panel, then asks for the history at once; the rows appear when the "getAttackHistory"
// reply reaches requestDidFinish. An owner id that is not a plain integer still gives a panel,
// only no request goes out for it.
WKRegionCityAttLogPanel* WKRegionCityAttLogPanel::create(const char* layout, engine::Dictionary* data)
{
    // Starts with one reference, dropped by release when init fails and handed to the autorelease
    // pool once the request has been sent.
    auto* panel = new WKRegionCityAttLogPanel();
    if (!panel->WKInfoPanel::init(layout ? layout : "", data, nullptr)) {
        panel->release();
        return nullptr;
    }
    int playerId = 0;
    const std::string owner = region::textOf(valueForKeyPath(data, "cityDict.playerid"));
    if (region::readPlainInteger(owner, &playerId)) {
        engine::Dictionary* parameters = engine::Dictionary::create();
        parameters->setObject(region::decimal(playerId), "playerId");
        region::send(panel, "world", "getAttackHistory", parameters);
    } else {
        engine::log("attack log: owner id \"%s\" is not a plain integer; nothing sent", owner.c_str());
    }
    panel->autorelease();
    return panel;
}

const char* WKRegionCityAttLogPanel::getClassName() const
{
    return "WKRegionCityAttLogPanel";
}

void WKRegionCityAttLogPanel::show()
{
    WKPanel::show(nullptr);
}

void WKRegionCityAttLogPanel::controlAction(engine::Object* control)
{
    auto* config = dynamic_cast<WKControlConfig*>(control);
    if (!config) return;
    const std::string& name = config->getName();
    if (name == "report") {
        // The report id is read from the tapped control's own dictionary, not from a selection
        // kept by the panel.
        const std::string report = region::textAt(config->getDictValue(), "reportid");
        if (!region::isPlainName(report)) {
            engine::log("attack log: report id \"%s\" is not a plain name; nothing sent", report.c_str());
            return;
        }
        engine::Dictionary* parameters = engine::Dictionary::create();
        parameters->setObject(engine::String::create(report), "id");
        region::send(this, "", "fight", parameters);
    } else if (name == "zhongzhi_btn") {
        WKAlertPanel* confirm = WKAlertPanel::create(
            "你确定要中止扫讨吗？", true, this,
            engine::selector<engine::ControlSelector>(&WKRegionCityAttLogPanel::endAutoAttack), false);
        if (confirm) confirm->show();
    }
}

// Given to the confirm alert as its selector, so both parameters are there for the signature and
// go unread. The reply to this request updates the region and closes the panel.
void WKRegionCityAttLogPanel::endAutoAttack(engine::Object*, unsigned)
{
    region::send(this, "world", "stopAutoAttack", nullptr);
}

// A null error means success, an empty one ends silently and a text is shown; after either kind of
// error the panel stays open.
void WKRegionCityAttLogPanel::requestDidFinish(const char* tag, engine::Dictionary* data, const char* error)
{
    if (error) {
        if (*error) region::showAlert(error);
        return;
    }
    const std::string name = tag ? tag : "";
    if (name == "getAttackHistory") {
        engine::Array* rows = arrayForKey(data, "report");
        const unsigned count = rows ? rows->count() : 0;
        for (unsigned i = 0; i < count; ++i) {
            auto* row = dynamic_cast<engine::Dictionary*>(rows->objectAtIndex(i));
            if (!row) continue;
            // The picture names are written into the row dictionaries inside data, so this loop
            // must run before reloadControls(data). Nation 2 with win 1 gives
            // "tiaozhan_pic_guojia2.png" and "zhanbao_pic_win1.png".
            row->setObject(engine::String::createWithFormat("tiaozhan_pic_guojia%d.png", region::intAt(row, "nation")),
                           "nationPic");
            row->setObject(engine::String::createWithFormat("zhanbao_pic_win%d.png", region::intAt(row, "win")),
                           "winPic");
        }
        if (getContentView()) getContentView()->reloadControls(data);
    } else if (name == "fight") {
        region::playFight(data, "singleBattle_n");
    } else if (name == "stopAutoAttack") {
        // Holds a reference until the block ends, so the panel is not destroyed during
        // updateRegion or close() should they drop the others.
        engine::Ref<WKRegionCityAttLogPanel> keep(this);
        if (TarvoMainScene* main = TarvoMainScene::currentMainScene()) main->updateRegion();
        close();
    }
}
