// The silver-mine list page: scopes, the mine commands and their replies.
#include "resources/WKMinePanel.h"

#include "core/WKWebServiceClient.h"
#include "core/keyPaths.h"
#include "framework/WKControlConfig.h"
#include "prompts/WKAlertPanel.h"
#include "resources/WKMineHistoryPanel.h"
#include "resources/siteHistory.h"
#include "resources/siteListRows.h"
#include "widgets/WKListControl.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/base/Selectors.h"
#include "engine/base/String.h"
#include "engine/runtime/Clock.h"

#include <string>

namespace {

constexpr const char* kRushQuestion = "抢收将使产量翻倍，但是会隐藏旗号，可能会受到更多玩家的攻击，您确定要抢收吗？";
constexpr const char* kAbandonQuestion = "您确定要放弃该银矿吗？";
constexpr const char* kAttack = "attackCity";
constexpr const char* kRush = "rushCity";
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

WKMinePanel* WKMinePanel::create()
{
    return engine::createAutoreleased<WKMinePanel>();
}

const char* WKMinePanel::getClassName() const
{
    return "WKMinePanel";
}

bool WKMinePanel::isMineDataDict(engine::Dictionary* row)
{
    return isLocalPowerRow(row);
}

engine::Dictionary* WKMinePanel::selectedMine() const
{
    return dictForKey(getRootDict(), "mineDict");
}

// --- Controls ---

void WKMinePanel::controlAction(engine::Object* control)
{
    if (dynamic_cast<WKListControl*>(control)) {
        WKView::controlAction(control);
        return;
    }
    WKControlConfig* config = configOf(control);
    if (!config) return;
    const std::string& name = config->getName();
    if (name == "up") {
        --scopeIndex_;
        loadPageData();
    } else if (name == "down") {
        ++scopeIndex_;
        loadPageData();
    } else if (name == "zhanling") {
        zhanling();
    } else if (name == "qiangshou") {
        if (WKAlertPanel* question = WKAlertPanel::create(
                kRushQuestion, true, this, engine::selector<engine::ControlSelector>(&WKMinePanel::qiangshouConfirmed),
                false))
            question->show();
    } else if (name == "fangqi") {
        if (WKAlertPanel* question = WKAlertPanel::create(
                kAbandonQuestion, true, this, engine::selector<engine::ControlSelector>(&WKMinePanel::fangqiConfirmed),
                false))
            question->show();
    } else if (name == "xiangqing") {
        history();
    }
}

void WKMinePanel::qiangshouConfirmed(engine::Object*, unsigned)
{
    qiangshou();
}

void WKMinePanel::fangqiConfirmed(engine::Object*, unsigned)
{
    fangqi();
}

void WKMinePanel::loadPageData()
{
    if (scopeIndex_ >= 1 && scopeIndex_ <= scopeCount_) {
        engine::Dictionary* posts = engine::Dictionary::create();
        setText(posts, "scopeId", std::to_string(scopeIndex_));
        setOtherPosts(posts);
    }
    WKPanelPage::loadPageData();
}

void WKMinePanel::updateUpDown()
{
    if (engine::Node* up = controlByName("up", -1)) up->setVisible(scopeIndex_ > 1);
    if (engine::Node* down = controlByName("down", -1)) down->setVisible(scopeIndex_ < scopeCount_);
}

// --- Commands ---

void WKMinePanel::zhanling()
{
    engine::Dictionary* mine = selectedMine();
    if (!mine) return;
    engine::Dictionary* parameters = engine::Dictionary::create();
    setText(parameters, "areaId", plainIntegerOf(mine, "areaid"));
    setText(parameters, "scopeId", plainIntegerOf(mine, "scopeid"));
    setText(parameters, "toCityId", plainIntegerOf(mine, "cityid"));
    setText(parameters, "id", holderIdOf(mine));
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, "area", kAttack, parameters, kAttack, true);
}

void WKMinePanel::qiangshou()
{
    engine::Dictionary* mine = selectedMine();
    if (!mine) return;
    engine::Dictionary* parameters = engine::Dictionary::create();
    setText(parameters, "areaId", plainIntegerOf(mine, "areaid"));
    setText(parameters, "scopeId", plainIntegerOf(mine, "scopeid"));
    setText(parameters, "cityId", plainIntegerOf(mine, "cityid"));
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, "area", kRush, parameters, kRush, true);
}

void WKMinePanel::fangqi()
{
    engine::Dictionary* mine = selectedMine();
    if (!mine) return;
    engine::Dictionary* parameters = engine::Dictionary::create();
    setText(parameters, "areaId", plainIntegerOf(mine, "areaid"));
    setText(parameters, "scopeId", plainIntegerOf(mine, "scopeid"));
    setText(parameters, "resourceId", plainIntegerOf(mine, "cityid"));
    setText(parameters, "resourceType", "2");
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, "area", kAbandon, parameters, kAbandon, true);
}

void WKMinePanel::history()
{
    engine::AudioEngine::sharedEngine()->playEffect("music/anniu.mp3");
    engine::Dictionary* data = getRootDict();
    prepareHistoryRows(data);
    if (WKMineHistoryPanel* panel = WKMineHistoryPanel::create("ui/yinkuang_xianqing", data)) panel->show();
}

// --- Replies ---

void WKMinePanel::__requestDidFinish(const char* tag, engine::Dictionary* data, const char* error)
{
    // Closing the tab panel lets go of this page: it stays alive until the reply is through.
    engine::Ref<WKMinePanel> keep(this);
    if (error && *error) {
        if (WKAlertPanel* alert = WKAlertPanel::create(error, false)) alert->show();
        return;
    }
    if (named(tag, kPageDataTag)) {
        if (!data) return;
        scopeCount_ = integerForKey(data, "scopecount");
        prepareSiteRows(data, "city", "cityid", "田矿 ", engine::Clock::current()->now().seconds);
        updateUpDown();
        reloadControls(data);
    } else if (named(tag, kAttack)) {
        playSiteBattle(data, "singleBattle_m");
        close();
    } else if (named(tag, kRush) || named(tag, kAbandon)) {
        close();
    }
}
