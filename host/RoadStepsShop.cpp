// The shop road's steps: the recharge page from the HUD's gold button, the VIP browser, a
// purchase the platform stand-in pays once the stand-in server credited it, an exchange code,
// 100 food bought at the food market from the HUD's food button and a trade with a merchant card.
#include "host/Road.h"

#include "host/HostPlatform.h"
#include "host/roadHelpers.h"

#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "framework/WKPanelPage.h"
#include "framework/WKTabPanel.h"
#include "framework/WKInfoPanel.h"
#include "shop/WKChongzhiControl.h"
#include "shop/WKDuiHuanMaPage.h"
#include "shop/WKFoodTradePage.h"
#include "shop/WKShangduiControl.h"
#include "shop/WKShangduiItem.h"
#include "shop/WKTongshangPage.h"
#include "framework/WKEditBox.h"
#include "widgets/WKListContainer.h"

#include "engine/scene/LabelTTF.h"
#include "engine/ui/EditBox.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace host {

using namespace roadHelpers;

namespace {

constexpr const char* kRoadCode = "TARVO2026GO";  // 11 characters: straight to the game server
constexpr int kTradeBoardTag = 10;                 // the trade page's board of merchant cards
constexpr int kTradedMerchant = 3;                 // a card the page's board shows face up

WKTabPanel* shownTabs()
{
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    engine::Array* panels = main && main->getPanelLayer() ? main->getPanelLayer()->getPanels() : nullptr;
    if (!panels) return nullptr;
    WKTabPanel* found = nullptr;
    for (engine::Object* object : *panels) {
        if (auto* tabs = dynamic_cast<WKTabPanel*>(object)) found = tabs;
    }
    return found;
}

template <class Page>
Page* shownPage()
{
    WKTabPanel* tabs = shownTabs();
    return tabs ? dynamic_cast<Page*>(tabs->getContentView()) : nullptr;
}

// The recharge page: the tab panel's page that holds the recharge control.
WKPanelPage* rechargePage()
{
    WKTabPanel* tabs = shownTabs();
    WKPanelPage* page = tabs ? tabs->getContentView() : nullptr;
    if (!page) return nullptr;
    for (engine::Node* child : page->getChildren()) {
        if (dynamic_cast<WKChongzhiControl*>(child)) return page;
    }
    return nullptr;
}

int browsedLevel()
{
    WKPanelPage* page = rechargePage();
    auto* list = page ? dynamic_cast<WKListContainer*>(page->getChildByTag(WKChongzhiControl::kPrivilegeListTag)) : nullptr;
    return list ? list->getVipLevel() : -1;
}

// The newest info panel holding a label named "gold", as the success panel does.
WKInfoPanel* successPanel()
{
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    engine::Array* panels = main && main->getPanelLayer() ? main->getPanelLayer()->getPanels() : nullptr;
    if (!panels) return nullptr;
    WKInfoPanel* found = nullptr;
    for (engine::Object* object : *panels) {
        auto* panel = dynamic_cast<WKInfoPanel*>(object);
        if (panel && !dynamic_cast<WKTabPanel*>(object) && panel->getChildByName("gold", -1)) found = panel;
    }
    return found;
}

std::string labelText(WKInfoPanel* panel, const char* name)
{
    auto* label = panel ? dynamic_cast<engine::LabelTTF*>(panel->getChildByName(name, -1)) : nullptr;
    return label ? label->getString() : std::string();
}

// The trade page's card of merchant `id`, as its board holds it.
WKShangduiItem* tradeCard(int id)
{
    auto* page = shownPage<WKTongshangPage>();
    auto* board = page ? dynamic_cast<WKShangduiControl*>(page->getChildByTag(kTradeBoardTag)) : nullptr;
    return board ? dynamic_cast<WKShangduiItem*>(board->getChildByTag(WKShangduiControl::kCardTagBase + id)) : nullptr;
}

WKMainUIView* hud()
{
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    return main ? main->getMainUIView() : nullptr;
}

}  // namespace

std::vector<Road::Step> Road::shopSteps()
{
    auto none = [] { return static_cast<const char*>(nullptr); };
    auto settled = [this] { return !requestsOutstanding(transport_) && !alertLayerBusy(); };
    return {
        {"recharge page", 20, none,
         [] {
             if (WKMainUIView* view = hud()) tapMiddleOf(view->getJinbiByButton());
         },
         [this, settled] { return rechargePage() && sentTo(transport_, "vip!getVipInfo") && browsedLevel() == 1 && settled(); }},
        {"next VIP level", 5, none,
         [] {
             if (WKPanelPage* page = rechargePage()) tapMiddleOf(page->getChildByTag(WKChongzhiControl::kNextButtonTag));
         },
         [] { return browsedLevel() == 2; }},
        {"previous VIP level", 5, none,
         [] {
             if (WKPanelPage* page = rechargePage())
                 tapMiddleOf(page->getChildByTag(WKChongzhiControl::kPreviousButtonTag));
         },
         [] { return browsedLevel() == 1; }},
        // The platform stand-in keeps the note, the stand-in server credits the order, the
        // platform reports it paid and the page asks the server for the record the panel shows.
        {"recharge paid", 20, none,
         [] {
             if (WKPanelPage* page = rechargePage())
                 tapMiddleOf(page->getChildByTag(WKChongzhiControl::kRechargeButtonTag));
         },
         [this, settled] {
             WKInfoPanel* panel = successPanel();
             return platform_.purchasesReported() == 1 && panel && labelText(panel, "gold") == "100" &&
                    labelText(panel, "money") == "10" && panel->getNumberOfRunningActions() == 0 && settled();
         }},
        {"exchange code page", 20, none,
         [] {
             if (WKInfoPanel* panel = successPanel()) panel->close();
             WKTabPanel* tabs = shownTabs();
             engine::Array* buttons = tabs ? tabs->getTabButtons() : nullptr;
             // The "buy" group's third tab, when the panel holds it.
             if (buttons && buttons->count() > 2) {
                 tapMiddleOf(dynamic_cast<engine::Node*>(buttons->objectAtIndex(2)));
                 return;
             }
             if (tabs) tabs->close();
             std::printf("the HUD's gold button opens the recharge tab alone: the road opens the tab \"buy.duihuanma\"\n");
             if (WKTabPanel* codes = WKTabPanel::create("buy.duihuanma")) codes->show();
         },
         [settled] {
             auto* page = shownPage<WKDuiHuanMaPage>();
             return page && page->getChildByTag(WKDuiHuanMaPage::kCodeFieldTag) && settled();
         }},
        {"code redeemed", 20, none,
         [] {
             auto* page = shownPage<WKDuiHuanMaPage>();
             auto* field = page ? dynamic_cast<WKEditBox*>(page->getChildByTag(WKDuiHuanMaPage::kCodeFieldTag)) : nullptr;
             engine::EditBox* box = field ? field->getEditBox() : nullptr;
             if (!box) return;
             tapMiddleOf(box);
             if (box->typeText(kRoadCode) && box->endEditing()) {
                 tapMiddleOf(page->getChildByTag(WKDuiHuanMaPage::kRedeemButtonTag));
             }
         },
         [this, settled] {
             auto* page = shownPage<WKDuiHuanMaPage>();
             auto* field = page ? dynamic_cast<WKEditBox*>(page->getChildByTag(WKDuiHuanMaPage::kCodeFieldTag)) : nullptr;
             return sentTo(transport_, "root/gift.action") && field && field->getEditBox() &&
                    field->getEditBox()->getText().empty() && settled();
         }},
        {"food market", 20, none,
         [] {
             for (int i = 0; i < 3; ++i) {
                 if (WKTabPanel* tabs = shownTabs()) tabs->close();
             }
             if (WKMainUIView* view = hud()) tapMiddleOf(view->getLiangcaoOpenBtn());
         },
         [this, settled] {
             auto* page = shownPage<WKFoodTradePage>();
             return page && sentTo(transport_, "food!getFoodMarket") && settled();
         }},
        {"100 food bought", 20, none,
         [this] {
             auto* page = shownPage<WKFoodTradePage>();
             if (!page) return;
             // The server's player pays for the food at the day's price, its silver rounded up.
             expectedPlayer_.copper -= static_cast<int>(std::ceil(page->getUnitPrice() * 100));
             tapMiddleOf(page->controlByName("buy100", -1));
         },
         // The market asked again shows the purchase counted (1,250 traded before), and the
         // player holds the food bought (1,026 before).
         [this, settled] {
             auto* page = shownPage<WKFoodTradePage>();
             WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
             return sentTo(transport_, "food!buyFood") && sentCount(transport_, "food!getFoodMarket") >= 2 && page &&
                    page->getTraded() == 1350 && player && player->getFood() == 1126 && settled();
         }},
        {"trade page", 20, none,
         [] {
             for (int i = 0; i < 3; ++i) {
                 if (WKTabPanel* tabs = shownTabs()) tabs->close();
             }
             std::printf("the road opens the trade tab by its key \"economic.tongshang\"\n");
             if (WKTabPanel* trade = WKTabPanel::create("economic.tongshang")) trade->show();
         },
         [this, settled] {
             WKShangduiItem* card = tradeCard(kTradedMerchant);
             // The card has turned face up: its front shows and neither side is still turning.
             WKButton* front = card ? card->getFront() : nullptr;
             engine::Node* back = card ? card->getBack() : nullptr;
             return front && card->isFrontShown() && front->isVisible() && front->getNumberOfRunningActions() == 0 &&
                    (!back || back->getNumberOfRunningActions() == 0) &&
                    sentTo(transport_, "trade!getTradeInfo") && settled();
         }},
        {"trade made", 20, none,
         [] {
             if (WKShangduiItem* card = tradeCard(kTradedMerchant)) tapMiddleOf(card->getFront());
         },
         [this, settled] {
             return sentTo(transport_, "trade!trade") && sentCount(transport_, "trade!getTradeInfo") >= 2 && settled();
         }},
    };
}

}  // namespace host
