// The silver-mine list page: scopes, the mine commands and their replies.
#include "resources/WKMinePanel.h"

#include "core/keyPaths.h"
#include "framework/WKControlConfig.h"
#include "resources/WKMineHistoryPanel.h"
#include "resources/siteHistory.h"
#include "resources/siteListCommands.h"
#include "resources/siteListRows.h"
#include "widgets/WKListControl.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/base/Selectors.h"
#include "engine/runtime/Clock.h"

#include <string>

namespace {

// Runs the silver-mine list: it steps through numbered scopes, sends commands for the mine stored
// in the root data under "mineDict", and shows the replies. The up and down buttons move
// scopeIndex_, which goes out as "scopeId". Each page reply with data renews scopeCount_, which
// limits both that parameter and the visible arrows. Rush and abandon wait for the player's
// confirmation, while the attack is sent directly. Replies other than page data are left to
// finishSiteCommand.
constexpr const char* kAbandonQuestion = "您确定要放弃该银矿吗？";
constexpr const char* kAttack = "attackCity";
constexpr const char* kRush = "rushCity";
constexpr const char* kAbandon = "abandonResource";
// Built from the constants the requests use, so sent and expected names stay the same.
constexpr SiteCommands kCommands = {kAttack, kRush, kAbandon, "singleBattle_m"};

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
    // Must come before the comparison of names: the list has its own standard handling and is
    // finished after it.
    if (dynamic_cast<WKListControl*>(control)) {
        WKView::controlAction(control);
        return;
    }
    WKControlConfig* config = configOf(control);
    if (!config) return;
    const std::string& name = config->getName();
    if (name == "up") {
        // The index moves first, because loadPageData reads it for the request. Its range is
        // tested there, not here.
        --scopeIndex_;
        loadPageData();
    } else if (name == "down") {
        ++scopeIndex_;
        loadPageData();
    } else if (name == "zhanling") {
        zhanling();
    } else if (name == "qiangshou") {
        askSiteQuestion(kSiteRushQuestion, this, engine::selector<engine::ControlSelector>(&WKMinePanel::qiangshouConfirmed));
    } else if (name == "fangqi") {
        askSiteQuestion(kAbandonQuestion, this, engine::selector<engine::ControlSelector>(&WKMinePanel::fangqiConfirmed));
    } else if (name == "xiangqing") {
        history();
    }
}

// Fits the selector's signature and ignores its arguments; the mine is read from the root data
// when the player has answered.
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
    // With three scopes, 1 to 3 are sent as "scopeId". Any other index sets no new parameters, and
    // the page request below goes out all the same.
    if (scopeIndex_ >= 1 && scopeIndex_ <= scopeCount_) {
        engine::Dictionary* posts = engine::Dictionary::create();
        setSiteParameter(posts, "scopeId", std::to_string(scopeIndex_));
        // Has to be set before the base class's loadPageData, which asks for the page.
        setOtherPosts(posts);
    }
    WKPanelPage::loadPageData();
}

void WKMinePanel::updateUpDown()
{
    // With three scopes, the first shows "down" alone, the second both arrows and the third "up"
    // alone; a single scope shows neither. A layout without one of the buttons is accepted.
    if (engine::Node* up = controlByName("up", -1)) up->setVisible(scopeIndex_ > 1);
    if (engine::Node* down = controlByName("down", -1)) down->setVisible(scopeIndex_ < scopeCount_);
}

// --- Commands ---

void WKMinePanel::zhanling()
{
    engine::Dictionary* mine = selectedMine();
    if (!mine) return;
    engine::Dictionary* parameters = engine::Dictionary::create();
    setSiteParameter(parameters, "areaId", plainIntegerOf(mine, "areaid"));
    setSiteParameter(parameters, "scopeId", plainIntegerOf(mine, "scopeid"));
    // The attack calls the target "toCityId", while the rush sends the same value as "cityId".
    setSiteParameter(parameters, "toCityId", plainIntegerOf(mine, "cityid"));
    setSiteParameter(parameters, "id", holderIdOf(mine));
    sendSiteCommand(this, kAttack, parameters);
}

void WKMinePanel::qiangshou()
{
    engine::Dictionary* mine = selectedMine();
    if (!mine) return;
    engine::Dictionary* parameters = engine::Dictionary::create();
    setSiteParameter(parameters, "areaId", plainIntegerOf(mine, "areaid"));
    setSiteParameter(parameters, "scopeId", plainIntegerOf(mine, "scopeid"));
    setSiteParameter(parameters, "cityId", plainIntegerOf(mine, "cityid"));
    sendSiteCommand(this, kRush, parameters);
}

void WKMinePanel::fangqi()
{
    engine::Dictionary* mine = selectedMine();
    if (!mine) return;
    engine::Dictionary* parameters = engine::Dictionary::create();
    setSiteParameter(parameters, "areaId", plainIntegerOf(mine, "areaid"));
    setSiteParameter(parameters, "scopeId", plainIntegerOf(mine, "scopeid"));
    // Abandoning is shared with the farms, so the mine's city id travels under the general key
    // "resourceId", and the type "2" below tells it from a farm's "1".
    setSiteParameter(parameters, "resourceId", plainIntegerOf(mine, "cityid"));
    setSiteParameter(parameters, "resourceType", "2");
    sendSiteCommand(this, kAbandon, parameters);
}

void WKMinePanel::history()
{
    engine::AudioEngine::sharedEngine()->playEffect("music/anniu.mp3");
    engine::Dictionary* data = getRootDict();
    // The history comes from the root data and not from a separately kept reply. Its rows are
    // prepared in place, so this must run before the panel is created.
    prepareHistoryRows(data);
    if (WKMineHistoryPanel* panel = WKMineHistoryPanel::create("ui/yinkuang_xianqing", data)) panel->show();
}

// --- Replies ---

void WKMinePanel::__requestDidFinish(const char* tag, engine::Dictionary* data, const char* error)
{
    // Closing the tab panel lets go of this page: it stays alive until the reply is through.
    engine::Ref<WKMinePanel> keep(this);
    // Checked ahead of the tag, so page and command replies share the same error alert and a
    // failed one changes nothing on the page.
    if (alertSiteError(error)) return;
    if (isSiteTag(tag, kPageDataTag)) {
        if (!data) return;
        // Stored before updateUpDown, which compares the index with it.
        scopeCount_ = integerForKey(data, "scopecount");
        // The rows must be prepared before reloadControls shows them, since both work on the same
        // dictionary.
        prepareSiteRows(data, "city", "cityid", "田矿 ", engine::Clock::current()->now().seconds);
        updateUpDown();
        reloadControls(data);
    } else {
        finishSiteCommand(this, tag, data, kCommands);
    }
}
