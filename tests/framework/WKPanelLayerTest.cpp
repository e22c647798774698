/*
 * Tests how a panel layer stacks panels, shows its backdrop and takes panels away again, first
 * with plain panels and then with popups that may push one another out. Panels are opened on a
 * layer inside the harness scene, and an Opener set as their close or cancel target counts the
 * calls that come back. The checks then compare the layer's children, its panel array and those
 * counts. Alerts go to a layer set through a static setter, so tests that show alerts set it first
 * and clear it at the end. The replacement rules and the panel kinds are tables with one row per
 * case.
 */
#include "framework/WKPanelLayer.h"

#include "framework/WKButton.h"
#include "framework/WKButtonLoader.h"
#include "framework/WKInfoPanelPageLoader.h"
#include "framework/WKPanel.h"
#include "app/WKTimeoutPanel.h"
#include "framework/WKDetailPanel.h"
#include "prompts/WKAlertPanel.h"
#include "prompts/WKAnimationInfoPanel.h"
#include "prompts/WKConsumptionConfirmPanel.h"
#include "framework/WKInfoPanelPage.h"
#include "framework/WKInfoPanel.h"
#include "support/Harness.h"
#include "support/LayoutFixture.h"

#include "engine/base/Array.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/runtime/FileUtils.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Scene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

// Counts the close handlers of the panels it watches.
class Opener : public engine::Object {
public:
    void panelClosed() { ++closed; }
    // Has the signature of a control selector, so it can serve as an alert's cancel action. It
    // counts apart from closed, which lets a test tell a cancel from a plain close.
    void cancelled(engine::Object*, unsigned) { ++cancels; }
    int closed = 0;
    int cancels = 0;
};

class WKPanelLayerTest : public testing::Test {
protected:
    // Members are built in the order they are declared, so the harness is up before the layer is
    // created and the scene can take the layer here.
    WKPanelLayerTest() : layer_(WKPanelLayer::create(engine::Rect(0, 0, 960, 640)))
    {
        engine::FileUtils::sharedFileUtils()->addSearchPath("framework");
        harness_.scene()->addChild(layer_);
    }

    // A plain panel (a tab panel, say) shown on the layer, its close handler watched.
    WKPanel* showPanel()
    {
        WKPanel* panel = WKPanel::create(engine::Rect(0, 0, 600, 400));
        panel->setPanelCloseTarget(&opener_);
        // The cast turns a member pointer of Opener into the engine's general selector type. That
        // works because Opener derives from engine::Object and the target set above is an Opener.
        panel->setPanelCloseHandler(static_cast<engine::CallFuncSelector>(&Opener::panelClosed));
        panel->show(layer_);
        return panel;
    }
    // The panel array is null until a first panel is added, so null counts as an empty stack.
    unsigned stacked() const { return layer_->getPanels() ? layer_->getPanels()->count() : 0; }
    void giveBackdrop()
    {
        // The backdrop starts hidden, so a test that later finds it visible knows that the layer
        // showed it. It has to be a child of the layer to be drawn and also be set as the
        // background for the layer to switch it.
        engine::Scale9Sprite* backdrop = engine::Scale9Sprite::create("general/shadow.png");
        backdrop->setVisible(false);
        layer_->addChild(backdrop);
        layer_->setBackground(backdrop);
    }

    support::Harness harness_;
    WKPanelLayer* layer_;
    Opener opener_;
};

TEST_F(WKPanelLayerTest, FirstPanelMakesTheStackAndAHiddenFullLayerButton)
{
    // A null panel must leave no trace: neither the array nor the close button may exist until a
    // real panel arrives.
    layer_->addPanel(nullptr);
    EXPECT_EQ(layer_->getPanels(), nullptr);
    EXPECT_EQ(layer_->getCloseButton(), nullptr);

    WKPanel* panel = showPanel();

    // Asserted, not just expected, because the next line reads index 0.
    ASSERT_EQ(stacked(), 1u);
    EXPECT_EQ(layer_->getPanels()->objectAtIndex(0), panel);
    WKButton* button = layer_->getCloseButton();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getParent(), layer_);
    EXPECT_FALSE(button->isVisible());
    EXPECT_EQ(button->getContentSize(), engine::Size(960, 640));
    EXPECT_EQ(button->getAnchorPoint(), engine::Point(0, 0));
    EXPECT_EQ(button->getPosition(), engine::Point(0, 0));
}

// Two plain panels both stay on the layer and in the stack, and no close handler runs.
TEST_F(WKPanelLayerTest, PlainPanelsReplaceNothing)
{
    WKPanel* first = showPanel();
    WKPanel* second = showPanel();

    EXPECT_EQ(first->getParent(), layer_);
    EXPECT_EQ(second->getParent(), layer_);
    EXPECT_EQ(stacked(), 2u);
    EXPECT_EQ(opener_.closed, 0);
}

TEST_F(WKPanelLayerTest, BackdropShowsWhileTheStackHoldsPanels)
{
    giveBackdrop();
    WKPanel* first = showPanel();
    WKPanel* second = showPanel();
    EXPECT_TRUE(layer_->getBackground()->isVisible());

    // The bottom panel goes first, which shows that the backdrop follows the number of panels
    // left: with one left it stays, with none it hides and the layer stops swallowing touches.
    first->close();
    EXPECT_TRUE(layer_->getBackground()->isVisible());
    second->close();
    EXPECT_FALSE(layer_->getBackground()->isVisible());
    EXPECT_FALSE(layer_->getSwallowsTouches());
    EXPECT_EQ(opener_.closed, 2);
}

TEST_F(WKPanelLayerTest, RemovingAPanelTheStackDoesNotHoldStillTakesItOff)
{
    giveBackdrop();
    WKPanel* stray = WKPanel::create(engine::Rect(0, 0, 100, 100));
    // Added as an ordinary child, so the panel never passes through addPanel and the stack knows
    // nothing of it.
    layer_->addChild(stray);
    // Shown by hand, since giveBackdrop hides it. Without this the last check would hold even if
    // removePanel did nothing to the backdrop.
    layer_->getBackground()->setVisible(true);

    layer_->removePanel(stray);

    EXPECT_EQ(stray->getParent(), nullptr);
    EXPECT_FALSE(layer_->getBackground()->isVisible());
}

TEST_F(WKPanelLayerTest, RemoveLastPanelClosesTheTopOne)
{
    WKPanel* bottom = showPanel();
    WKPanel* top = showPanel();

    layer_->removeLastPanel();

    EXPECT_EQ(top->getParent(), nullptr);
    EXPECT_EQ(bottom->getParent(), layer_);
    EXPECT_EQ(opener_.closed, 1);
    EXPECT_EQ(stacked(), 1u);
}

TEST_F(WKPanelLayerTest, RemoveLastPanelOnlyUnstacksAPanelAlreadyOffTheScreen)
{
    showPanel();
    WKPanel* gone = showPanel();
    // Takes the panel off the layer without closing it, so its entry stays in the stack: two
    // entries but one panel on the screen. removeLastPanel then has to drop that entry and leave
    // the first panel alone.
    gone->removeFromParent();

    layer_->removeLastPanel();

    EXPECT_EQ(opener_.closed, 0) << "no close for a panel no longer shown";
    EXPECT_EQ(stacked(), 1u);
}

TEST_F(WKPanelLayerTest, RemoveAllPanelsClosesEveryPanelAndLeavesOtherChildren)
{
    // A plain node beside the panels. It must survive, so clearing the layer cannot simply remove
    // its children.
    engine::Node* chat = engine::Node::create();
    layer_->addChild(chat);
    showPanel();
    showPanel();

    layer_->removeAllPanels();

    EXPECT_EQ(opener_.closed, 2);
    EXPECT_EQ(stacked(), 0u);
    EXPECT_EQ(chat->getParent(), layer_);
    EXPECT_FALSE(layer_->getCloseButton()->isVisible());
}

TEST_F(WKPanelLayerTest, EmptyLayerOperationsOnlySettleIt)
{
    // Turned on before both calls, so the false that follows must come from the call itself,
    // although no stack was ever made.
    layer_->setSwallowsTouches(true);
    layer_->removeLastPanel();
    EXPECT_FALSE(layer_->getSwallowsTouches());
    layer_->setSwallowsTouches(true);
    layer_->removeAllPanels();
    EXPECT_FALSE(layer_->getSwallowsTouches());
}

}  // namespace

// --- Replacement rules among popups ---

namespace {

// The network trouble panel as the layer knows it: by the kind it answers.
class TroublePanel : public WKPanel {
public:
    static TroublePanel* create() { return engine::createAutoreleased<TroublePanel>(engine::Rect(0, 0, 400, 300)); }
    PopupKind popupKind() const override { return PopupKind::NetworkTrouble; }
};

// What open() builds: a bare WKPanel for Plain, an info popup with the mutex flag on for Exclusive
// and off for Shared, and a popup whose page is given another layout name for SharedUnnamed.
enum class Kind { Plain, Exclusive, Shared, SharedUnnamed, Alert, Trouble };

// The older panel is opened first and the newer one on top of it. The layout fields matter just
// for the info popups, as open() ignores them for the other kinds. olderStays decides both the
// expected children and the expected number of close calls.
struct ReplaceCase {
    const char* name;
    Kind older;
    const char* olderLayout;
    Kind newer;
    const char* newerLayout;
    bool olderStays;
};

// GoogleTest finds this overload by argument type and prints the row's name in messages instead of
// its raw bytes.
void PrintTo(const ReplaceCase& row, std::ostream* out)
{
    *out << row.name;
}

// Popups read "ui/shop-popup" or "ui/notice-popup"; "Shared" popups are not exclusive.
const ReplaceCase kReplaceCases[] = {
    {"ExclusivePopupGoesForAnotherLayout", Kind::Exclusive, "shop-popup", Kind::Shared, "notice-popup", false},
    {"SharedPopupsOfOtherLayoutsStay", Kind::Shared, "shop-popup", Kind::Shared, "notice-popup", true},
    {"SharedPopupOfTheSameLayoutGoes", Kind::Shared, "shop-popup", Kind::Exclusive, "shop-popup", false},
    {"PlainPanelStaysUnderAPopup", Kind::Plain, "", Kind::Exclusive, "shop-popup", true},
    {"PopupStaysUnderAPlainPanel", Kind::Exclusive, "shop-popup", Kind::Plain, "", true},
    {"AlertGoesForAnAlert", Kind::Alert, "", Kind::Alert, "", false},
    {"TroublePanelGoesForAnAlert", Kind::Trouble, "", Kind::Alert, "", false},
    {"AlertGoesForATroublePanel", Kind::Alert, "", Kind::Trouble, "", false},
    {"SharedPopupStaysUnderAnAlert", Kind::Shared, "shop-popup", Kind::Alert, "", true},
    // Pages without a layout name share no layout.
    {"SharedPopupsWithoutLayoutNamesStay", Kind::SharedUnnamed, "shop-popup", Kind::SharedUnnamed, "notice-popup",
     true},
};

class WKPanelLayerReplaceTest : public testing::TestWithParam<ReplaceCase> {
protected:
    WKPanelLayerReplaceTest() : files_(harness_), layer_(WKPanelLayer::create(engine::Rect(0, 0, 960, 640)))
    {
        engine::FileUtils::sharedFileUtils()->addSearchPath("framework");
        harness_.scene()->addChild(layer_);
        engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::sharedNodeLoaderLibrary();
        // The loaders must be known before open() reads a layout, because the library looks up the
        // classes named in the file.
        library->registerNodeLoader("WKInfoPanelPage", WKInfoPanelPageLoader::loader());
        library->registerNodeLoader("WKButton", WKButtonLoader::loader());
        for (const char* layout : {"shop-popup", "notice-popup"}) {
            const std::string json =
                support::readFile(support::Harness::fixtureRoot() + "prompts/layouts/" + layout + ".json");
            // An EXPECT, since GoogleTest's fatal assertions return from the function and cannot
            // be used in a constructor.
            EXPECT_TRUE(files_.write(std::string("ui/") + layout, json));
        }
        WKAlertPanel::setAlertLayer(layer_);
    }
    // The alert layer is static, so without this reset the next test would still point at this
    // test's layer.
    ~WKPanelLayerReplaceTest() override { WKAlertPanel::setAlertLayer(nullptr); }

    WKPanel* open(Kind kind, const char* layout)
    {
        WKPanel* panel = nullptr;
        switch (kind) {
        case Kind::Plain: panel = WKPanel::create(engine::Rect(0, 0, 600, 400)); break;
        case Kind::Exclusive:
        case Kind::Shared:
        case Kind::SharedUnnamed: {
            WKInfoPanel* popup = WKInfoPanel::create(std::string("ui/") + layout, nullptr, nullptr);
            if (popup) popup->setIsMutex(kind == Kind::Exclusive);
            // Done after create, so the page is already built from its file and just the name it
            // answers changes.
            if (popup && kind == Kind::SharedUnnamed && popup->getContentView()) popup->getContentView()->setCcbFile("");
            panel = popup;
            break;
        }
        case Kind::Alert: {
            WKAlertPanel* alert = WKAlertPanel::create("兵力不足", false);
            // An alert picks its own layer, the one set in the constructor, so this branch returns
            // before the common show(layer_) below.
            alert->show();
            return alert;
        }
        case Kind::Trouble: panel = TroublePanel::create(); break;
        }
        if (panel) panel->show(layer_);
        return panel;
    }

    support::Harness harness_;
    support::LayoutFixture files_;
    WKPanelLayer* layer_;
    Opener opener_;
};

TEST_P(WKPanelLayerReplaceTest, NewerPanelTakesAwayOnlyWhatItReplaces)
{
    WKPanel* older = open(GetParam().older, GetParam().olderLayout);
    ASSERT_NE(older, nullptr);
    // The handler has to be set before the newer panel opens, as opening it may already close the
    // older one.
    older->setPanelCloseTarget(&opener_);
    older->setPanelCloseHandler(static_cast<engine::CallFuncSelector>(&Opener::panelClosed));
    WKPanel* newer = open(GetParam().newer, GetParam().newerLayout);
    ASSERT_NE(newer, nullptr);

    std::vector<engine::Node*> expected;
    if (GetParam().olderStays) expected.push_back(older);
    expected.push_back(newer);
    std::vector<engine::Node*> shown;
    // The layer also holds its close button, so children that are not panels are skipped. The
    // order counts too: a panel that stays comes before the newer one.
    for (engine::Node* child : layer_->getChildren()) {
        if (dynamic_cast<WKPanel*>(child)) shown.push_back(child);
    }
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(layer_->getPanels()->count(), expected.size());
    // A replaced panel is closed the way the player would close it, so its opener hears of it.
    EXPECT_EQ(opener_.closed, GetParam().olderStays ? 0 : 1);
}

// The row names become test names, so they must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Popups, WKPanelLayerReplaceTest, testing::ValuesIn(kReplaceCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Each panel class answers its own kind; a subclass answers its nearest base's.
struct KindCase {
    const char* name;
    // A function, not a ready panel, because the table is built before any harness or layout
    // exists. Lambdas without captures convert to this type when they return exactly WKPanel*,
    // hence the casts in the rows.
    WKPanel* (*make)();
    WKPanel::PopupKind kind;
};

const KindCase kKindCases[] = {
    {"Panel", [] { return WKPanel::create(engine::Rect(0, 0, 600, 400)); }, WKPanel::PopupKind::Plain},
    {"InfoPanel", [] { return static_cast<WKPanel*>(WKInfoPanel::create("ui/shop-popup", nullptr, nullptr)); },
     WKPanel::PopupKind::Info},
    {"DetailPanel", [] { return static_cast<WKPanel*>(WKDetailPanel::create("ui/shop-popup", nullptr)); },
     WKPanel::PopupKind::Info},
    {"AnimationInfoPanel",
     [] { return static_cast<WKPanel*>(WKAnimationInfoPanel::create("ui/shop-popup", nullptr)); },
     WKPanel::PopupKind::AnimatedInfo},
    {"AlertPanel", [] { return static_cast<WKPanel*>(WKAlertPanel::create("兵力不足", false)); },
     WKPanel::PopupKind::Alert},
    {"ConsumptionConfirmPanel",
     [] {
         return static_cast<WKPanel*>(
             WKConsumptionConfirmPanel::create("花费&金币加速?,cost", nullptr, nullptr, nullptr, nullptr, 1));
     },
     WKPanel::PopupKind::Alert},
    {"TimeoutPanel", [] { return static_cast<WKPanel*>(WKTimeoutPanel::create(1)); },
     WKPanel::PopupKind::NetworkTrouble},
};

// The replacement tests' layer and layouts, for tests of single panels.
class WKPanelKindTest : public WKPanelLayerReplaceTest {};

// TEST_F works on this parameterised base because neither its constructor nor open() calls
// GetParam, which needs a parameter.
TEST_F(WKPanelKindTest, EveryPanelClassAnswersItsKind)
{
    for (const KindCase& row : kKindCases) {
        SCOPED_TRACE(row.name);
        WKPanel* panel = row.make();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->popupKind(), row.kind);
    }
}

TEST_F(WKPanelKindTest, DismissRunsAnAlertsCancelActionAndClosesAnyOtherPanel)
{
    // The third argument, the accept action, is null and the fourth is the cancel action. The
    // alert gets no close handler, so closed counts the plain panel alone.
    WKAlertPanel* alert = WKAlertPanel::create("确定出征？", &opener_, nullptr,
                                               engine::selector<engine::ControlSelector>(&Opener::cancelled));
    alert->show();
    WKPanel* plain = open(Kind::Plain, "");
    plain->setPanelCloseTarget(&opener_);
    plain->setPanelCloseHandler(static_cast<engine::CallFuncSelector>(&Opener::panelClosed));

    // The alert lies below the plain panel here, so dismiss must work on a panel that is not on
    // top. It gives one cancel; the plain panel then gives one close.
    alert->dismiss();
    EXPECT_EQ(opener_.cancels, 1);
    EXPECT_EQ(alert->getParent(), nullptr);

    plain->dismiss();
    EXPECT_EQ(opener_.closed, 1);
    EXPECT_EQ(plain->getParent(), nullptr);
    EXPECT_EQ(layer_->getPanels()->count(), 0u);
}

TEST_F(WKPanelLayerTest, BackKeyCancelsTheTopAlertThroughItsCancelAction)
{
    WKAlertPanel::setAlertLayer(layer_);
    WKAlertPanel* alert = WKAlertPanel::create("确定出征？", &opener_, nullptr,
                                               engine::selector<engine::ControlSelector>(&Opener::cancelled));
    alert->show();
    layer_->removeLastPanel();
    // This fixture does not reset the alert layer itself. Keep fatal assertions out of the lines
    // above, since an early return would leave the static pointer set.
    WKAlertPanel::setAlertLayer(nullptr);

    EXPECT_EQ(opener_.cancels, 1);
    EXPECT_EQ(alert->getParent(), nullptr);
    EXPECT_EQ(stacked(), 0u);
}

TEST_F(WKPanelLayerTest, AlertShownTwiceLeavesNothingBehindOnceClosed)
{
    giveBackdrop();
    WKAlertPanel::setAlertLayer(layer_);
    // A weak reference, because the alert is expected to be destroyed before the last check.
    engine::WeakRef<WKAlertPanel> alert = WKAlertPanel::create("确定出征？", &opener_, nullptr,
                                                               engine::selector<engine::ControlSelector>(&Opener::cancelled));
    alert->show();
    // The second show must not add a second entry, or one removeLastPanel would leave the stack at
    // 1 and the backdrop visible.
    alert->show();
    EXPECT_EQ(stacked(), 1u);

    layer_->removeLastPanel();
    WKAlertPanel::setAlertLayer(nullptr);
    // The weak reference can be judged only after the drain, as an autoreleased object lives until
    // its pool is emptied.
    harness_.drain();

    EXPECT_EQ(stacked(), 0u);
    EXPECT_FALSE(layer_->getBackground()->isVisible());
    EXPECT_FALSE(alert) << "nothing holds the closed alert";
}

}  // namespace
