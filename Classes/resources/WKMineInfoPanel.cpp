// The silver-mine information panel.
#include "resources/WKMineInfoPanel.h"

#include "core/TarvoMainScene.h"
#include "framework/WKControlConfig.h"
#include "resources/sitePanelReplies.h"
#include "resources/siteRequests.h"

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

namespace {

// Carries out the actions of the silver-mine panel: attack, rush and abandon, each built from the
// ids in the record behind getInfo. Abandoning is confirmed first; the other two are sent at once.
// Replies go to sites::handlePanelReply together with kMine, which fits that shared code to mines
// by supplying the command names and the callbacks for reloading the map, attacking again and
// clearing the cooldown.
void reloadMines()
{
    if (TarvoMainScene* main = TarvoMainScene::currentMainScene()) main->updateMine();
}

void attackAgain(WKInfoPanel* panel)
{
    // The cast is unchecked. It holds because kMine is handed over in requestDidFinish along with
    // a WKMineInfoPanel; using the table with another panel type would be undefined behaviour.
    static_cast<WKMineInfoPanel*>(panel)->attackAction();
}

// The command names are spelled out again where the requests are sent, so a change there has to be
// made here too.
const sites::SitePanelKind kMine = {
    "rushCity", "abandonResource", "attackCity", "singleBattle_m", &reloadMines, &attackAgain,
    engine::selector<engine::ControlSelector>(&WKMineInfoPanel::clearTokenCD)};

}  // namespace

WKMineInfoPanel* WKMineInfoPanel::create(const char* layoutFile, engine::Dictionary* record)
{
    auto* panel = new WKMineInfoPanel();
    if (!sites::initPanel(panel, layoutFile, record)) {
        panel->release();
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

WKMineInfoPanel::WKMineInfoPanel() = default;
WKMineInfoPanel::~WKMineInfoPanel() = default;

const char* WKMineInfoPanel::getClassName() const
{
    return "WKMineInfoPanel";
}

void WKMineInfoPanel::show()
{
    WKPanel::show(nullptr);
}

engine::Node* WKMineInfoPanel::parentToShow()
{
    return WKInfoPanel::parentToShow();
}

void WKMineInfoPanel::customDict() {}

void WKMineInfoPanel::controlAction(engine::Object* control)
{
    auto* config = dynamic_cast<WKControlConfig*>(control);
    // A control that is no config gets an empty name, which matches none of the branches.
    const std::string name = config ? config->getName() : std::string();
    engine::Dictionary* record = getInfo();
    if (name == "zhanling") {
        attackAction();
    } else if (name == "qiangshou") {
        engine::Dictionary* parameters = engine::Dictionary::create();
        parameters->setObject(sites::decimalAt(record, "areaid"), "areaId");
        parameters->setObject(sites::decimalAt(record, "scopeid"), "scopeId");
        // The record's "cityid" travels under a different key in each command: "cityId" for the
        // rush, "toCityId" for the attack and "resourceId" for abandoning.
        parameters->setObject(sites::decimalAt(record, "cityid"), "cityId");
        sites::send(this, "area", "rushCity", parameters);
    } else if (name == "fangqi") {
        // Nothing is sent yet; fangqiCallBack builds the request once the player agrees.
        sites::confirm(this, "您确定要放弃该银矿吗？",
                       engine::selector<engine::ControlSelector>(&WKMineInfoPanel::fangqiCallBack));
    }
}

void WKMineInfoPanel::attackAction(engine::Object*, unsigned)
{
    engine::Dictionary* record = getInfo();
    const std::string holder = sites::holderId(record);
    // This check also covers the repeated attack, which comes back through attackAgain and reads
    // the record afresh.
    if (holder.empty()) return;
    engine::Dictionary* parameters = engine::Dictionary::create();
    parameters->setObject(sites::decimalAt(record, "areaid"), "areaId");
    parameters->setObject(sites::decimalAt(record, "scopeid"), "scopeId");
    parameters->setObject(sites::decimalAt(record, "cityid"), "toCityId");
    parameters->setObject(engine::String::create(holder), "id");
    sites::send(this, "area", "attackCity", parameters);
}

void WKMineInfoPanel::fangqiCallBack(engine::Object*, unsigned)
{
    engine::Dictionary* record = getInfo();
    engine::Dictionary* parameters = engine::Dictionary::create();
    parameters->setObject(sites::decimalAt(record, "areaid"), "areaId");
    parameters->setObject(sites::decimalAt(record, "scopeid"), "scopeId");
    parameters->setObject(sites::decimalAt(record, "cityid"), "resourceId");
    // The farm page abandons with the same command name and "1", so this value marks the site as a
    // mine.
    parameters->setObject(engine::String::create("2"), "resourceType");
    sites::send(this, "area", "abandonResource", parameters);
}

// Reached through the selector in kMine. The request needs no parameters, as it concerns no
// particular mine.
void WKMineInfoPanel::clearTokenCD(engine::Object*, unsigned)
{
    sites::send(this, "battle", "cdRecoverConfirm", nullptr);
}

void WKMineInfoPanel::requestDidFinish(const char* tag, engine::Dictionary* data, const char* error)
{
    sites::handlePanelReply(this, kMine, tag, data, error);
}
