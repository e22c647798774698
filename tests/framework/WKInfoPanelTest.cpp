/*
 * Checks a popup panel from its creation out of a layout to its destruction. The layout supplies
 * size, page and close button, while the data passed in goes through a hook and on to the page. A
 * tap on a page control then sends a command with the panel as its target. The later tests watch
 * lifetime: a reply that arrives after the panel is gone, and a sprite sheet held as long as the
 * panel lives. Pointers are compared directly, to prove that the same dictionary is passed along.
 */
#include "framework/WKInfoPanel.h"

#include "core/WKResourceManager.h"
#include "framework/WKButton.h"
#include "framework/WKInfoPanelPage.h"
#include "prompts/promptsTestSupport.h"
#include "support/Harness.h"
#include "support/ScriptedHttp.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "engine/base/String.h"
#include "engine/scene/Scene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using prompts_test::Layers;
using testing::ElementsAre;

// Counts its `customDict` runs and keeps the data it saw then.
class CountingPopup : public WKInfoPanel {
public:
    static CountingPopup* create(const std::string& layout, engine::Dictionary* data)
    {
        return engine::createAutoreleased<CountingPopup>(layout, data, nullptr);
    }
    void customDict() override
    {
        ++customs;
        // Reading the data inside the hook shows whether it was already stored when the hook ran.
        seen = getInfo();
    }
    int customs = 0;
    // A plain pointer that owns nothing. It is good for comparing with a dictionary the test still
    // has at hand.
    engine::Dictionary* seen = nullptr;
};

class WKInfoPanelTest : public testing::Test {
protected:
    WKInfoPanelTest() : layers_(harness_)
    {
        for (const char* layout : {"shop-popup", "notice-popup", "plain-root"}) EXPECT_TRUE(layers_.install(layout));
    }
    // Builds {"item": {"id": "7"}} anew at each call, so two results have equal content but
    // different addresses.
    static engine::Dictionary* itemData()
    {
        engine::Dictionary* item = engine::Dictionary::create();
        item->setObject(engine::String::create("7"), "id");
        engine::Dictionary* data = engine::Dictionary::create();
        data->setObject(item, "item");
        return data;
    }

    support::Harness harness_;
    Layers layers_;
};

TEST_F(WKInfoPanelTest, PopupTakesItsPageAndSizeFromTheLayout)
{
    engine::Dictionary* data = itemData();
    WKInfoPanel* panel = WKInfoPanel::create("ui/shop-popup", data, nullptr);
    ASSERT_NE(panel, nullptr);

    EXPECT_EQ(panel->getContentSize(), engine::Size(500, 300));
    WKInfoPanelPage* page = panel->getContentView();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getParent(), panel);
    EXPECT_EQ(page->getCcbFile(), "shop-popup") << "the page keeps the name without its folder";
    EXPECT_EQ(page->getAnchorPoint(), engine::Point(0, 1));
    EXPECT_EQ(page->getPosition(), engine::Point(0, 0));
    EXPECT_EQ(page->getRootDict(), data);
    EXPECT_EQ(panel->getInfo(), data);
    EXPECT_TRUE(panel->getIsMutex());
    EXPECT_TRUE(panel->getCloseButton()->isVisible());
    EXPECT_NE(dynamic_cast<WKButton*>(panel->getChildByName("buy", -1)), nullptr);
    EXPECT_EQ(panel->getChildByName("sell", -1), nullptr);
}

TEST_F(WKInfoPanelTest, LayoutThatHidesTheCloseButtonStillNamesIt)
{
    WKInfoPanel* panel = WKInfoPanel::create("ui/notice-popup", nullptr, nullptr);
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->getCloseButton()->isVisible());
    // Hiding the button does not take it out of the lookup by name.
    EXPECT_EQ(panel->getChildByName("close", 0), panel->getCloseButton());
}

// The panel still takes its size, 320 x 180, from a root of another class, but has no content
// view. The lookup by name must cope with that and give null.
TEST_F(WKInfoPanelTest, RootThatIsNoPopupPageGivesAnEmptyPanel)
{
    WKInfoPanel* panel = WKInfoPanel::create("ui/plain-root", nullptr, nullptr);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getContentView(), nullptr);
    EXPECT_EQ(panel->getContentSize(), engine::Size(320, 180));
    EXPECT_TRUE(panel->getCloseButton()->isVisible());
    EXPECT_EQ(panel->getChildByName("buy", 0), nullptr);
}

// A failed creation gives the caller null, not a half-built panel, so callers have to check the
// result.
TEST_F(WKInfoPanelTest, MissingLayoutGivesNullAndOneLogLine)
{
    EXPECT_EQ(WKInfoPanel::create("ui/no-such-popup", nullptr, nullptr), nullptr);
    EXPECT_TRUE(harness_.logged("info panel: the layout gave no root node (ui/no-such-popup)"));
}

TEST_F(WKInfoPanelTest, SettingTheDataRunsTheHookThenRebindsThePage)
{
    CountingPopup* panel = CountingPopup::create("ui/shop-popup", itemData());
    ASSERT_NE(panel, nullptr);
    // The count is 1 straight after creation, so the hook runs once the object is constructed.
    // Called from the base constructor, the override would not be reached and the count would stay
    // 0.
    EXPECT_EQ(panel->customs, 1);

    engine::Dictionary* fresh = itemData();
    panel->setInfo(fresh);
    EXPECT_EQ(panel->customs, 2);
    // The hook saw the new dictionary, so the panel stores the data before it calls the hook.
    EXPECT_EQ(panel->seen, fresh);
    EXPECT_EQ(panel->getContentView()->getRootDict(), fresh);

    // Null counts as a change like any other: the hook runs a third time and the old data is
    // dropped.
    panel->setInfo(nullptr);
    EXPECT_EQ(panel->customs, 3);
    EXPECT_EQ(panel->getInfo(), nullptr);
}

TEST_F(WKInfoPanelTest, ShowsOnThePanelLayerWithTheZoomIn)
{
    WKInfoPanel* panel = WKInfoPanel::create("ui/shop-popup", nullptr, nullptr);
    panel->show(nullptr);

    EXPECT_EQ(panel->getParent(), layers_.panelLayer());
    // The panel starts almost invisibly small and has to reach its full size within the seven
    // frames stepped below.
    EXPECT_FLOAT_EQ(panel->getScale(), 0.001f);
    // 230 = (960 - 500) / 2, nine points right of the centre.
    EXPECT_EQ(panel->getPosition(), engine::Point(239, 170));
    harness_.stepFrames(7);
    EXPECT_FLOAT_EQ(panel->getScale(), 1);
}

TEST_F(WKInfoPanelTest, TheTapOfAPageControlSendsItsCommandWithThePanelAsTarget)
{
    WKInfoPanel* panel = WKInfoPanel::create("ui/shop-popup", itemData(), nullptr);
    panel->show(nullptr);
    auto* buy = static_cast<WKButton*>(panel->getChildByName("buy", -1));
    // Raises the event a finished tap would raise, so the action takes the same way through the
    // page to the panel.
    buy->sendActionsForControlEvents(engine::kControlEventTouchUpInside);

    ASSERT_TRUE(harness_.http().waitForRequests(1));
    EXPECT_NE(harness_.http().requests()[0].url.find("shop!buyItem.action?"), std::string::npos);
    EXPECT_EQ(panel->getCurrentControl(), static_cast<WKControlConfig*>(buy));
    // The button stays disabled while the request is open, which keeps a second tap from sending
    // the command twice.
    EXPECT_FALSE(buy->isEnabled());
}

TEST_F(WKInfoPanelTest, ReplyToADestroyedPopupReachesNobody)
{
    // Holding must be on before the tap, otherwise the reply could arrive while the panel is still
    // alive.
    harness_.http().setHolding(true);
    {
        engine::Ref<WKInfoPanel> panel(WKInfoPanel::create("ui/shop-popup", itemData(), nullptr));
        static_cast<WKButton*>(panel->getChildByName("buy", -1))
            ->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
        ASSERT_TRUE(harness_.http().waitForRequests(1));
        // Drains while the reference still holds the panel, so that the end of the block can give
        // up the last hold on it.
        harness_.drain();
    }
    harness_.drain();
    harness_.http().releaseAll();
    harness_.stepFrames(3);  // the reply is handed over and dropped; the sanitizer watches
    // The late reply must not set off a new request either, so the count stays at the one from the
    // tap.
    EXPECT_EQ(harness_.sentRequests(), 1u);
}

// The resource manager's count of users of a sheet (0 when it keeps none).
int sheetUsers(const char* sheet)
{
    engine::Dictionary* counts = WKResourceManager::sharedInstance()->getSpriteFramesReference();
    // A missing table, a missing entry and an entry of another type all end as null here and count
    // as 0.
    auto* count = counts ? dynamic_cast<engine::Integer*>(counts->objectForKey(sheet)) : nullptr;
    return count ? count->getValue() : 0;
}

TEST_F(WKInfoPanelTest, SpriteSheetIsHeldWhileThePanelLivesEvenWhenNeverShown)
{
    {
        // The panel is never shown, so the sheet's one user must come from creating it, and must
        // go when it is destroyed.
        engine::Ref<WKInfoPanel> panel(WKInfoPanel::create("ui/notice-popup", nullptr, "sheets/icons.plist"));
        harness_.drain();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->getSpriteSheetFile(), "sheets/icons.plist");
        EXPECT_EQ(sheetUsers("sheets/icons.plist"), 1);
    }
    harness_.drain();
    EXPECT_EQ(sheetUsers("sheets/icons.plist"), 0);
}

}  // namespace
