// The farm list page: the farm commands and their replies.
#include "resources/WKFarmPanel.h"

#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/WKWebServiceClient.h"
#include "core/keyPaths.h"
#include "framework/WKControlConfig.h"
#include "prompts/WKAlertPanel.h"
#include "resources/WKFarmHistoryPanel.h"
#include "resources/siteHistory.h"
#include "resources/siteListRows.h"
#include "widgets/WKListControl.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Selectors.h"
#include "engine/base/String.h"
#include "engine/runtime/Clock.h"

#include <string>

namespace {

constexpr const char* kRushQuestion = "抢收将使产量翻倍，但是会隐藏旗号，可能会受到更多玩家的攻击，您确定要抢收吗？";
constexpr const char* kAbandonQuestion = "您确定要放弃该农田吗？";
constexpr const char* kAttack = "attackResource";
constexpr const char* kRush = "rushResource";
constexpr const char* kAbandon = "abandonResource";

bool named(const char* tag, const char* name)
{
    return tag && std::string(tag) == name;
}

void setText(engine::Dictionary* parameters, const char* key, const std::string& value)
{
    parameters->setObject(engine::String::create(value), key);
}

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
        if (WKAlertPanel* question = WKAlertPanel::create(
                kRushQuestion, true, this, engine::selector<engine::ControlSelector>(&WKFarmPanel::qiangshouConfirmed),
                false))
            question->show();
    } else if (name == "fangqi") {
        if (WKAlertPanel* question = WKAlertPanel::create(
                kAbandonQuestion, true, this, engine::selector<engine::ControlSelector>(&WKFarmPanel::fangqiConfirmed),
                false))
            question->show();
    } else if (name == "xiangqing") {
        historyBtnAction();
    }
}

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
    setText(parameters, "id", holderIdOf(farm));
    // The server's id text is read as a number too: nothing else of it reaches the request.
    setText(parameters, "resourceId", plainIntegerOf(farm, "resourceid"));
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, "area", kAttack, parameters, kAttack, true);
}

void WKFarmPanel::qiangshouCallBack()
{
    engine::Dictionary* farm = selectedFarm();
    if (!farm) return;
    engine::Dictionary* parameters = engine::Dictionary::create();
    setText(parameters, "resourceId", plainIntegerOf(farm, "resourceid"));
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, "area", kRush, parameters, kRush, true);
}

void WKFarmPanel::fangqiCallBack()
{
    engine::Dictionary* farm = selectedFarm();
    if (!farm) return;
    engine::Dictionary* parameters = engine::Dictionary::create();
    setText(parameters, "resourceId", plainIntegerOf(farm, "resourceid"));
    setText(parameters, "resourceType", "1");
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, "area", kAbandon, parameters, kAbandon, true);
}

void WKFarmPanel::historyBtnAction()
{
    engine::Dictionary* farm = selectedFarm();
    WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
    // Names need not be unique; the holder's id says whose farm it is.
    if (!farm || !player || player->getPlayerid() <= 0 || isFarmDataDict(farm)) return;
    if (plainIntegerOf(farm, "playerid") != std::to_string(player->getPlayerid())) return;
    engine::AudioEngine::sharedEngine()->playEffect("music/anniu.mp3");
    prepareHistoryRows(webDict_);
    if (WKFarmHistoryPanel* panel = WKFarmHistoryPanel::create("ui/farm_xianqing", webDict_)) panel->show();
}

// --- Replies ---

void WKFarmPanel::__requestDidFinish(const char* tag, engine::Dictionary* data, const char* error)
{
    // Closing the tab panel lets go of this page: it stays alive until the reply is through.
    engine::Ref<WKFarmPanel> keep(this);
    if (error && *error) {
        if (WKAlertPanel* alert = WKAlertPanel::create(error, false)) alert->show();
        return;
    }
    if (named(tag, kPageDataTag)) {
        if (!data) return;
        setWebDict(data);
        prepareSiteRows(data, "resource", "resourceid", "农田 ", engine::Clock::current()->now().seconds);
        reloadControls(data);
    } else if (named(tag, kAttack)) {
        playSiteBattle(data, "singleBattle_f");
        close();
    } else if (named(tag, kRush) || named(tag, kAbandon)) {
        close();
    }
}
