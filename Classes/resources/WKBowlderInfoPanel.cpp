// The jade-quarry information panel.
#include "resources/WKBowlderInfoPanel.h"

#include "core/TarvoMainScene.h"
#include "framework/WKControlConfig.h"
#include "resources/sitePanelReplies.h"
#include "resources/siteRequests.h"

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

namespace {

// Stored in kQuarry so that the shared reply code can refresh the quarries without knowing this
// panel. Without a main scene it does nothing.
void reloadQuarries()
{
    if (TarvoMainScene* main = TarvoMainScene::currentMainScene()) main->updateBowlder();
}

void plunderAgain(WKInfoPanel* panel)
{
    // The cast is unchecked. It holds because kQuarry is handed over only in requestDidFinish
    // below, together with a WKBowlderInfoPanel.
    static_cast<WKBowlderInfoPanel*>(panel)->lueduoCallBack();
}

// Filled by position, so the order must follow the fields of SitePanelKind. The first three names
// repeat the commands sent below and have to be changed together with them.
const sites::SitePanelKind kQuarry = {
    "rushHarvestBowlderRes", "cancelHarvestBowlderRes", "attackBowlderRes", "singleBattle_b", &reloadQuarries,
    &plunderAgain, engine::selector<engine::ControlSelector>(&WKBowlderInfoPanel::clearTokenCD)};

// "resId" and "scopeId" of the quarry, the parameters of every quarry command.
engine::Dictionary* quarryParameters(engine::Dictionary* record)
{
    engine::Dictionary* parameters = engine::Dictionary::create();
    // The record's key is spelled "resouceid" and the request's "resId"; both spellings are part
    // of the exchange with the server and must stay as they are.
    parameters->setObject(sites::decimalAt(record, "resouceid"), "resId");
    parameters->setObject(sites::decimalAt(record, "scopeid"), "scopeId");
    return parameters;
}

}  // namespace

WKBowlderInfoPanel* WKBowlderInfoPanel::create(const char* layoutFile, engine::Dictionary* record)
{
    auto* panel = new WKBowlderInfoPanel();
    // On failure the only reference is released and null returned, which WKBowlder::touchAction
    // checks before showing the panel.
    if (!sites::initPanel(panel, layoutFile, record)) {
        panel->release();
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

WKBowlderInfoPanel::WKBowlderInfoPanel() = default;
WKBowlderInfoPanel::~WKBowlderInfoPanel() = default;

const char* WKBowlderInfoPanel::getClassName() const
{
    return "WKBowlderInfoPanel";
}

void WKBowlderInfoPanel::show()
{
    WKPanel::show(nullptr);
}

engine::Node* WKBowlderInfoPanel::parentToShow()
{
    return WKInfoPanel::parentToShow();
}

void WKBowlderInfoPanel::customDict()
{
    // Reads the end time that WKBowlder::updateInfo put into the record and adds the remaining
    // time as text under a second key, leaving the end time itself for later use.
    sites::addRemainingText(getInfo(), "endremaintime", "newremaintime");
}

void WKBowlderInfoPanel::controlAction(engine::Object* control)
{
    auto* config = dynamic_cast<WKControlConfig*>(control);
    const std::string name = config ? config->getName() : std::string();
    // Occupying and plundering end in the same attack command. Only plundering asks first, as it
    // takes the quarry from another player; rushing the harvest is sent at once, and giving up
    // asks as well.
    if (name == "zhanling") {
        lueduoCallBack();
    } else if (name == "lueduo") {
        sites::confirm(this, "掠夺成功后您将获得对方积累量的一半并占领此矿。你确定要掠夺此矿吗？",
                       engine::selector<engine::ControlSelector>(&WKBowlderInfoPanel::lueduoCallBack));
    } else if (name == "qiangshou") {
        sites::send(this, "bowlderRes", "rushHarvestBowlderRes", quarryParameters(getInfo()));
    } else if (name == "fangqi") {
        sites::confirm(this, "您确定要放弃玉矿吗？",
                       engine::selector<engine::ControlSelector>(&WKBowlderInfoPanel::fangqiCallBack));
    }
}

void WKBowlderInfoPanel::lueduoCallBack(engine::Object*, unsigned)
{
    // Reached from the tap, from the confirmation and from plunderAgain, so it ignores the sender.
    // The ids are read from the record at the moment of sending, not when the question was put.
    sites::send(this, "bowlderRes", "attackBowlderRes", quarryParameters(getInfo()));
}

void WKBowlderInfoPanel::fangqiCallBack(engine::Object*, unsigned)
{
    sites::send(this, "bowlderRes", "cancelHarvestBowlderRes", quarryParameters(getInfo()));
}

void WKBowlderInfoPanel::clearTokenCD(engine::Object*, unsigned)
{
    // Unlike the other commands, this one carries no quarry ids. It is reached through the
    // selector in kQuarry, not from controlAction.
    sites::send(this, "battle", "cdRecoverConfirm", nullptr);
}

void WKBowlderInfoPanel::requestDidFinish(const char* tag, engine::Dictionary* data, const char* error)
{
    // The replies to all commands of this panel go to the shared handler; what is particular to
    // the quarry comes from kQuarry, so a new command with its own reply needs support there.
    sites::handlePanelReply(this, kQuarry, tag, data, error);
}
