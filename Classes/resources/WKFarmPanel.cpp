// The farm list page: the farm commands and their replies.
#include "resources/WKFarmPanel.h"

#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/keyPaths.h"
#include "framework/WKControlConfig.h"
#include "resources/WKFarmHistoryPanel.h"
#include "resources/siteHistory.h"
#include "resources/siteListCommands.h"
#include "resources/siteListRows.h"
#include "widgets/WKListControl.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Selectors.h"
#include "engine/runtime/Clock.h"

#include <string>

namespace {

// Turns the buttons of the farm list into server commands about the farm stored in the root data
// under "farmDict", and feeds the replies back into the page. Rush and abandon put a question
// first and send from a confirmed callback; the attack goes out at once. A page-data reply is kept
// in webDict_, prepared and then shown by reloading the controls. Replies with another tag go to
// finishSiteCommand. The history panel is built from the same webDict_, so it shows the state of
// the last page-data reply.
constexpr const char* kAbandonQuestion = "您确定要放弃该农田吗？";
constexpr const char* kAttack = "attackResource";
constexpr const char* kRush = "rushResource";
constexpr const char* kAbandon = "abandonResource";
// The same constants name the requests sent below, so the names given to finishSiteCommand cannot
// drift from them.
constexpr SiteCommands kCommands = {kAttack, kRush, kAbandon, "singleBattle_f"};

}  // namespace

WKFarmPanel* WKFarmPanel::create()
{
    return engine::createAutoreleased<WKFarmPanel>();
}

WKFarmPanel::WKFarmPanel() = default;
WKFarmPanel::~WKFarmPanel() = default;

const char* WKFarmPanel::getClassName() const
{
    return "WKFarmPanel";
}

engine::Dictionary* WKFarmPanel::getWebDict() const { return webDict_; }
void WKFarmPanel::setWebDict(engine::Dictionary* reply) { webDict_ = reply; }

bool WKFarmPanel::isFarmDataDict(engine::Dictionary* row)
{
    return isLocalPowerRow(row);
}

engine::Dictionary* WKFarmPanel::selectedFarm() const
{
    return dictForKey(getRootDict(), "farmDict");
}

// --- Controls ---

void WKFarmPanel::controlAction(engine::Object* control)
{
    // The list is caught before the names are compared, and the return keeps it from also running
    // a button's command.
    if (dynamic_cast<WKListControl*>(control)) {
        WKView::controlAction(control);
        return;
    }
    WKControlConfig* config = configOf(control);
    if (!config) return;
    const std::string& name = config->getName();
    if (name == "zhanling") {
        attack();
    } else if (name == "qiangshou") {
        askSiteQuestion(kSiteRushQuestion, this, engine::selector<engine::ControlSelector>(&WKFarmPanel::qiangshouConfirmed));
    } else if (name == "fangqi") {
        askSiteQuestion(kAbandonQuestion, this, engine::selector<engine::ControlSelector>(&WKFarmPanel::fangqiConfirmed));
    } else if (name == "xiangqing") {
        historyBtnAction();
    }
}

// Has the two parameters a ControlSelector needs and drops both. The farm is looked up after the
// answer, not when the question was put.
void WKFarmPanel::qiangshouConfirmed(engine::Object*, unsigned)
{
    qiangshouCallBack();
}

void WKFarmPanel::fangqiConfirmed(engine::Object*, unsigned)
{
    fangqiCallBack();
}

// --- Commands ---

void WKFarmPanel::attack()
{
    engine::Dictionary* farm = selectedFarm();
    if (!farm) return;
    engine::Dictionary* parameters = engine::Dictionary::create();
    // The attack also names the holder; rush and abandon send the farm's id without it.
    setSiteParameter(parameters, "id", holderIdOf(farm));
    // The server's id text is read as a number too: nothing else of it reaches the request.
    setSiteParameter(parameters, "resourceId", plainIntegerOf(farm, "resourceid"));
    sendSiteCommand(this, kAttack, parameters);
}

void WKFarmPanel::qiangshouCallBack()
{
    engine::Dictionary* farm = selectedFarm();
    if (!farm) return;
    engine::Dictionary* parameters = engine::Dictionary::create();
    setSiteParameter(parameters, "resourceId", plainIntegerOf(farm, "resourceid"));
    sendSiteCommand(this, kRush, parameters);
}

void WKFarmPanel::fangqiCallBack()
{
    engine::Dictionary* farm = selectedFarm();
    if (!farm) return;
    engine::Dictionary* parameters = engine::Dictionary::create();
    setSiteParameter(parameters, "resourceId", plainIntegerOf(farm, "resourceid"));
    // The mine page sends the same command name with "2", so this value tells the server which
    // kind of site is given up.
    setSiteParameter(parameters, "resourceType", "1");
    sendSiteCommand(this, kAbandon, parameters);
}

void WKFarmPanel::historyBtnAction()
{
    engine::Dictionary* farm = selectedFarm();
    WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
    // Names need not be unique; the holder's id says whose farm it is.
    if (!farm || !player || player->getPlayerid() <= 0 || isFarmDataDict(farm)) return;
    // Compared as decimal text: player 42 matches "42". Ids of zero or below were turned away
    // above.
    if (plainIntegerOf(farm, "playerid") != std::to_string(player->getPlayerid())) return;
    engine::AudioEngine::sharedEngine()->playEffect("music/anniu.mp3");
    // The rows are prepared in webDict_ itself, so this has to come before the panel is built from
    // it.
    prepareHistoryRows(webDict_);
    if (WKFarmHistoryPanel* panel = WKFarmHistoryPanel::create("ui/farm_xianqing", webDict_)) panel->show();
}

// --- Replies ---

void WKFarmPanel::__requestDidFinish(const char* tag, engine::Dictionary* data, const char* error)
{
    // Closing the tab panel lets go of this page: it stays alive until the reply is through.
    engine::Ref<WKFarmPanel> keep(this);
    if (alertSiteError(error)) return;
    if (isSiteTag(tag, kPageDataTag)) {
        // A page reply without data leaves the previous webDict_ and the shown rows as they were.
        if (!data) return;
        setWebDict(data);
        // Works on the reply in place and takes the current time in seconds; the controls must
        // reload after it to show the prepared rows.
        prepareSiteRows(data, "resource", "resourceid", "农田 ", engine::Clock::current()->now().seconds);
        reloadControls(data);
    } else {
        finishSiteCommand(this, tag, data, kCommands);
    }
}
