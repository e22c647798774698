/*
 * Checks who acts for a popup page: the page itself, the panel that holds it, or nobody. Two flags
 * on the page decide this, one for control actions and one for reloading after a reply. The tests
 * build panels from layouts, call the page's action and reply methods directly, and then read
 * which side changed. The rest covers the lookup of names through the parent view, the visibility
 * of the close button and closing from the page.
 */
#include "framework/WKInfoPanelPage.h"

#include "framework/WKPanelLayer.h"
#include "framework/WKButton.h"
#include "framework/WKInfoPanelPageLoader.h"
#include "framework/frameworkTestSupport.h"
#include "prompts/WKAlertPanel.h"
#include "framework/WKDetailPanel.h"
#include "framework/WKInfoPanel.h"
#include "support/Harness.h"
#include "support/ScriptedHttp.h"

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

using frameworktest::replyFixture;

class WKInfoPanelPageTest : public testing::Test {
protected:
    WKInfoPanelPageTest()
        : layouts_(harness_),
          panelLayer_(WKPanelLayer::create(engine::Rect(0, 0, 960, 640))),
          alertLayer_(WKPanelLayer::create(engine::Rect(0, 0, 960, 640)))
    {
        frameworktest::registerFrameworkLoaders(engine::NodeLoaderLibrary::sharedNodeLoaderLibrary());
        // The layouts must be in place before a test creates a panel, since panels find them by
        // name.
        for (const char* fixture : {"popup-shop", "popup-notice"}) layouts_.install(fixture);
        harness_.scene()->addChild(panelLayer_);
        harness_.scene()->addChild(alertLayer_);
        // Both setters are static, so what they store outlives this fixture. The destructor sets
        // them back to null, or the next test could reach layers that went away with this scene.
        WKPanel::setDefaultParent(panelLayer_);
        WKAlertPanel::setAlertLayer(alertLayer_);
    }
    ~WKInfoPanelPageTest() override
    {
        WKPanel::setDefaultParent(nullptr);
        WKAlertPanel::setAlertLayer(nullptr);
    }

    // Gives null when the page has no control of that name or when it is not a button. The page
    // itself must not be null.
    WKButton* buttonOf(WKInfoPanelPage* page, const char* name)
    {
        return dynamic_cast<WKButton*>(page->getControls()->objectForKey(name));
    }

    support::Harness harness_;
    frameworktest::FrameworkLayouts layouts_;
    WKPanelLayer* panelLayer_;
    WKPanelLayer* alertLayer_;
};

TEST_F(WKInfoPanelPageTest, PlainPopupRunsTheActionWhileThePageBindsItsOwnPageData)
{
    WKInfoPanel* popup = WKInfoPanel::create("ui/popup-shop", nullptr, nullptr);
    ASSERT_NE(popup, nullptr);
    popup->show(nullptr);
    WKInfoPanelPage* page = popup->getContentView();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->getProceedControlActionBySelf());
    EXPECT_TRUE(page->getProceedReloadingBySelf());
    WKButton* buy = buttonOf(page, "buy");
    ASSERT_NE(buy, nullptr);

    page->controlAction(buy);
    EXPECT_EQ(popup->getCurrentControl(), static_cast<WKControlConfig*>(buy)) << "the popup ran the action";
    EXPECT_EQ(page->getCurrentControl(), nullptr);
    // Waiting for the action's request before the page sends its own fixes the order: index 0 is
    // the purchase, index 1 the page data checked below.
    ASSERT_TRUE(harness_.http().waitForRequests(1));

    page->loadPageData();
    ASSERT_TRUE(harness_.http().waitForRequests(2));
    EXPECT_EQ(harness_.http().requests()[1].tag, "page data");
    engine::Dictionary* reply = replyFixture("page-reply.xml");
    // The reply is handed to the page directly, under the tag its request was sent with, so the
    // test does not depend on the HTTP script for the answer.
    page->requestDidFinish("page data", reply, nullptr);
    EXPECT_EQ(page->getRootDict(), reply);
    EXPECT_TRUE(buttonOf(page, "vipOnly")->isVisible()) << "vip 4 in the reply";
}

TEST_F(WKInfoPanelPageTest, DetailPanelGetsTheActionAndEveryReply)
{
    WKDetailPanel* detail = WKDetailPanel::create("ui/popup-shop", nullptr);
    ASSERT_NE(detail, nullptr);
    detail->show(nullptr);
    WKInfoPanelPage* page = detail->getContentView();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->getProceedReloadingBySelf());
    WKButton* buy = buttonOf(page, "buy");

    page->controlAction(buy);
    // The button is disabled while its request is under way. The reply tagged "buy" enables it
    // again further down.
    EXPECT_FALSE(buy->isEnabled());
    engine::Dictionary* reply = replyFixture("page-reply.xml");
    // The reply enters through the page, but the page does not reload by itself here, so it goes
    // on to the detail panel and the page's own root dictionary stays null.
    page->requestDidFinish("buy", reply, nullptr);

    EXPECT_TRUE(buy->isEnabled());
    EXPECT_EQ(detail->getDict(), reply) << "the detail panel handled the reply";
    EXPECT_TRUE(detail->hasChanged);
    EXPECT_EQ(page->getRootDict(), nullptr) << "the page did not rebind itself";
}

TEST_F(WKInfoPanelPageTest, ActionsOfAPageOutsideAPopupGoNowhereUnlessItActsBySelf)
{
    WKInfoPanelPage* page = dynamic_cast<WKInfoPanelPage*>(layouts_.read("popup-shop"));
    ASSERT_NE(page, nullptr);
    harness_.scene()->addChild(page);
    WKButton* buy = buttonOf(page, "buy");

    // The page hangs directly on the scene, with no popup to take the action and the flag still
    // off. The action is dropped: the button stays enabled and no request leaves.
    page->controlAction(buy);
    EXPECT_TRUE(buy->isEnabled());
    EXPECT_LT(harness_.sentRequests(), 1u);

    // The same tap now ends on the page, which disables the button and keeps it as its current
    // control.
    page->setProceedControlActionBySelf(true);
    page->controlAction(buy);
    EXPECT_FALSE(buy->isEnabled());
    EXPECT_EQ(page->getCurrentControl(), static_cast<WKControlConfig*>(buy));
}

// A holder that answers names from its own controls, as a picker asks the opener's screen.
class NamingView : public WKView {
public:
    static NamingView* create() { return engine::createAutoreleased<NamingView>(); }
    WKControlConfig* findControlWithName(engine::Node*, const std::string& name) override
    {
        // The name is noted before the lookup, so the list also holds names that were not found.
        asked.push_back(name);
        return configOf(getControls()->objectForKey(name));
    }
    std::vector<std::string> asked;
};

TEST_F(WKInfoPanelPageTest, NamesThePageLacksAreAskedOfTheParentView)
{
    WKInfoPanelPage* page = dynamic_cast<WKInfoPanelPage*>(layouts_.read("popup-shop"));
    ASSERT_NE(page, nullptr);
    NamingView* holder = NamingView::create();
    // The page asks its parent, so it has to be a child of the holder before the lookups start.
    holder->addChild(page);
    frameworktest::ProbeControl* goldField = frameworktest::ProbeControl::create("goldField");
    holder->getControls()->setObject(goldField, "goldField");
    WKButton* buy = buttonOf(page, "buy");

    EXPECT_EQ(page->findControlWithName(buy, "goldField"), static_cast<WKControlConfig*>(goldField));
    EXPECT_EQ(page->findControlWithName(buy, "vipOnly"), static_cast<WKControlConfig*>(buttonOf(page, "vipOnly")));
    EXPECT_EQ(page->findControlWithName(buy, "missing"), nullptr);
    // "vipOnly" is absent from the list because the page found it first. "missing" is there,
    // although the holder had no answer either.
    EXPECT_EQ(holder->asked, (std::vector<std::string>{"goldField", "missing"})) << "found names stay on the page";
}

// The close button exists in both popups and only its visibility differs. The shop popup is the
// counterpart that shows the flag makes the difference.
TEST_F(WKInfoPanelPageTest, ShowCloseOffGivesAPopupWithoutVisibleCloseButton)
{
    WKInfoPanel* notice = WKInfoPanel::create("ui/popup-notice", nullptr, nullptr);
    ASSERT_NE(notice, nullptr);
    ASSERT_NE(notice->getContentView(), nullptr);
    EXPECT_FALSE(notice->getContentView()->getShowClose());
    EXPECT_FALSE(notice->getCloseButton()->isVisible());

    WKInfoPanel* shop = WKInfoPanel::create("ui/popup-shop", nullptr, nullptr);
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->getCloseButton()->isVisible());
}

TEST_F(WKInfoPanelPageTest, PageCloseClosesItsPopup)
{
    WKInfoPanel* popup = WKInfoPanel::create("ui/popup-shop", nullptr, nullptr);
    popup->show(nullptr);
    popup->getContentView()->close();
    EXPECT_EQ(popup->getParent(), nullptr);
    // Runs one more frame after the close, so that anything still scheduled on the popup would
    // come up within this test.
    harness_.stepFrame();
}

}  // namespace
