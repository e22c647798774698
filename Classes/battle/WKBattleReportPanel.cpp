// The army report list: its request, the three nation lists and the replay of a report.
#include "battle/WKBattleReportPanel.h"

#include "battle/WKSingleBattleView.h"
#include "battle/WKSingleBattleXmlInfo.h"
#include "battle/battleReportLists.h"
#include "core/TarvoMainScene.h"
#include "core/WKPlayerDataManager.h"
#include "framework/WKInfoPanelPage.h"
#include "prompts/WKAlertPanel.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/runtime/Director.h"

#include <cstring>

namespace {

constexpr const char* kLayout = "ui/zhanbao";
// The tag of a reply to a row's replay command; it must match the tag under which the page sends
// that command.
constexpr const char* kFightTag = "fight";

// A null tag matches nothing, so replies without a tag pass through the handler without effect.
bool isTag(const char* tag, const char* expected)
{
    return tag && std::strcmp(tag, expected) == 0;
}

}  // namespace

WKBattleReportPanel* WKBattleReportPanel::create(int armyId)
{
    return engine::createAutoreleased<WKBattleReportPanel>(armyId);
}

WKBattleReportPanel::WKBattleReportPanel() = default;
WKBattleReportPanel::~WKBattleReportPanel() = default;

const char* WKBattleReportPanel::getClassName() const
{
    return "WKBattleReportPanel";
}

// Sets the division of work with the page: the page sends the rows' commands itself, but does not
// reload itself from a reply, because __requestDidFinish must first sort the reports into the
// nation lists.
bool WKBattleReportPanel::init(int armyId)
{
    if (!WKInfoPanel::init(kLayout, nullptr, nullptr)) return false;
    ArmyID_ = armyId;
    if (WKInfoPanelPage* page = getContentView()) {
        page->setProceedReloadingBySelf(false);
        page->setProceedControlActionBySelf(true);
    }
    return true;
}

// Opens first and asks second, so the panel is already up while the request runs, and its lists
// are filled when the reply reaches __requestDidFinish.
void WKBattleReportPanel::show(engine::Node* view)
{
    WKInfoPanel::show(view);
    WKInfoPanelPage* page = getContentView();
    if (!page) return;
    page->setRequestModule(engine::String::create("battleReport"));
    page->setRequestCommand(engine::String::create("getBattleReport"));
    engine::Dictionary* posts = engine::Dictionary::create();
    // The army ID is sent as decimal text, so 12 goes out as "12". It is read here, so an ID set
    // before show still counts.
    posts->setObject(engine::String::createWithFormat("%d", ArmyID_), "armyId");
    page->setOtherPosts(posts);
    // Comes last, since the module, command and posts set above make up the request.
    page->loadPageData();
}

// Takes the replies to both requests and tells them apart by tag. An error ends the handling
// before the tag is looked at, so a failed replay leaves the panel open with its lists.
void WKBattleReportPanel::__requestDidFinish(const char* tag, engine::Dictionary* data, const char* error)
{
    // Closing for a replay lets go of the panel; it must outlive this handler.
    engine::Ref<WKBattleReportPanel> keep(this);
    WKInfoPanelPage* page = getContentView();
    // The control that asked is given back whatever the answer.
    if (page) page->setCurrentControlEnabled(true);
    if (error && *error) {
        if (WKAlertPanel* alert = WKAlertPanel::create(error, false)) alert->show();
        return;
    }
    if (isTag(tag, WKPanelPage::kPageDataTag)) {
        // Without data an empty reply is used, so the page is still reloaded. The nation lists are
        // written into the reply itself, next to the server's own entries.
        engine::Dictionary* reply = data ? data : engine::Dictionary::create();
        engine::Dictionary* lists = battleReportLists(reply);
        for (const char* nation : {"wei", "shu", "wu"}) reply->setObject(lists->objectForKey(nation), nation);
        if (page) page->reloadControls(reply);
    } else if (isTag(tag, kFightTag)) {
        // The panel closes before the battle view is added to the top layer. `data` is still
        // needed after that.
        close();
        playReport(data);
    }
}

// Stores the report as the current single battle and opens the battle view on the top layer. A
// reply without "battlereport" is ignored before anything is stored.
void WKBattleReportPanel::playReport(engine::Dictionary* reply)
{
    if (!reply || !reply->objectForKey("battlereport")) return;
    WKSingleBattleXmlInfo* record = WKSingleBattleXmlInfo::create(reply);
    if (!record) return;
    WKPlayerDataManager* store = WKPlayerDataManager::sharedInstance();
    // The record is stored before the view is made, because the view's create call is given only
    // sizes and no report.
    store->setSingleBattleXmlInfo(record);
    // A stored report changes nothing in the player's state when its result screen is left.
    store->getTempInfo()->setObject(engine::String::create("singleBattle_n"), "battleType");
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    engine::Node* top = main ? main->getTopLayer() : nullptr;
    if (!top) {
        engine::log("battle reports: no top layer to play the report on");
        return;
    }
    engine::Size window = engine::Director::getInstance()->getWinSize();
    // The new view is kept alive by the layer it is added to.
    if (WKSingleBattleView* view = WKSingleBattleView::create(window, engine::Size(1024, 768))) top->addChild(view);
}
