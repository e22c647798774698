// Through the shell's hooks the widgets ask through the game's own alert panels; without them an
// alert is one log line and a question one log line and a refusal.
#include "framework/widgetHooks.h"

#include "engine/base/Dictionary.h"
#include "engine/runtime/Director.h"
#include "core/TarvoMainScene.h"
#include "framework/WKPanelLayer.h"
#include "framework/WKPanelPage.h"
#include "framework/WKTabPanel.h"
#include "engine/base/String.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "prompts/WKAlertPanel.h"
#include "prompts/WKConsumptionConfirmPanel.h"
#include "support/Harness.h"
#include "support/shellHooks.h"

#include <gtest/gtest.h>

namespace {

// Receives the answers to a question and counts them. Deriving from engine::Object lets it serve
// as a target and its methods be cast to ControlSelector.
class Answers : public engine::Object {
public:
    bool init() { return true; }
    void accepted(engine::Object*, unsigned) { ++accepts; }
    void cancelled(engine::Object*, unsigned) { ++cancels; }
    int accepts = 0;
    int cancels = 0;
};

class widgetHooksTest : public testing::Test {
protected:
    // The layer goes into the scene and is also registered with WKAlertPanel, where the tests
    // expect the panels to appear.
    widgetHooksTest()
    {
        harness_.scene()->addChild(alertLayer_);
        WKAlertPanel::setAlertLayer(alertLayer_);
    }
    // The registration is static and would outlive the fixture, so it is cleared before the
    // members, the layer among them, are released.
    ~widgetHooksTest() override { WKAlertPanel::setAlertLayer(nullptr); }

    WidgetConfirmation question(bool gold)
    {
        WidgetConfirmation confirmation;
        confirmation.text = "您确定要连续征收3次吗?";
        confirmation.gold = gold;
        // Only a gold question carries an id; a plain one gets -1.
        confirmation.goldConfirmID = gold ? 83 : -1;
        confirmation.target = answers_.get();
        // The cast drops the class from the pointer's type, so the selector may be called only on
        // an Answers, which is what target holds.
        confirmation.accept = static_cast<engine::ControlSelector>(&Answers::accepted);
        confirmation.cancel = static_cast<engine::ControlSelector>(&Answers::cancelled);
        return confirmation;
    }

    // Members are destroyed in reverse order, so the harness is there before the hooks, layer and
    // answers and goes after them.
    support::Harness harness_;
    support::ShellHooks shellHooks_;
    engine::Ref<engine::Layer> alertLayer_{engine::Layer::create()};
    engine::Ref<Answers> answers_{engine::createAutoreleased<Answers>()};
};

TEST_F(widgetHooksTest, AlertShowsAnAlertPanelOnTheAlertLayer)
{
    showWidgetAlert("连续征收完成!");
    ASSERT_EQ(alertLayer_->getChildrenCount(), 1u);
    EXPECT_NE(dynamic_cast<WKAlertPanel*>(alertLayer_->getChildren()[0]), nullptr);
}

TEST_F(widgetHooksTest, GoldQuestionOpensTheGoldSpendingConfirmationAndWaitsForTheAnswer)
{
    askWidgetConfirmation(question(true));
    ASSERT_EQ(alertLayer_->getChildrenCount(), 1u);
    EXPECT_NE(dynamic_cast<WKConsumptionConfirmPanel*>(alertLayer_->getChildren()[0]), nullptr);
    // Opening the panel is not an answer, so neither count may move yet.
    EXPECT_EQ(answers_->accepts + answers_->cancels, 0);
}

TEST_F(widgetHooksTest, PlainQuestionOpensATwoButtonAlert)
{
    askWidgetConfirmation(question(false));
    ASSERT_EQ(alertLayer_->getChildrenCount(), 1u);
    auto* alert = dynamic_cast<WKAlertPanel*>(alertLayer_->getChildren()[0]);
    ASSERT_NE(alert, nullptr);
    // Rules out the gold panel, and the child with kCancelTag below shows that the alert offers a
    // way to decline.
    EXPECT_EQ(dynamic_cast<WKConsumptionConfirmPanel*>(alert), nullptr);
    EXPECT_NE(alert->getChildByTag(WKAlertPanel::kCancelTag), nullptr);
}

TEST_F(widgetHooksTest, WithoutAnAlertLayerTheQuestionIsDeclined)
{
    // Undoes the registration made by the constructor. The layer stays in the scene, so its zero
    // children below show that the panel was not put there anyway.
    WKAlertPanel::setAlertLayer(nullptr);
    askWidgetConfirmation(question(true));
    // The cancel selector has run by the time the call returns, so the asker is not left waiting
    // for a panel that cannot open.
    EXPECT_EQ(answers_->cancels, 1);
    EXPECT_EQ(answers_->accepts, 0);
    EXPECT_EQ(alertLayer_->getChildrenCount(), 0u);
}

TEST(widgetHooksUninstalledTest, AlertIsOneLogLineAndShowsNothing)
{
    support::Harness harness;
    engine::Ref<engine::Layer> alertLayer = engine::Layer::create();
    // A layer is registered although no hooks are, so the empty layer below is due to the missing
    // hook and not to a missing layer.
    WKAlertPanel::setAlertLayer(alertLayer);
    showWidgetAlert("连续征收完成!");
    // Cleared before the local Ref lets go of the layer at the end of the test.
    WKAlertPanel::setAlertLayer(nullptr);
    EXPECT_EQ(alertLayer->getChildrenCount(), 0u);
    EXPECT_EQ(harness.logLines(), std::vector<std::string>{"widgets: no showAlert hook installed (连续征收完成!)"});
}

TEST(widgetHooksUninstalledTest, QuestionIsOneLogLineAndDeclined)
{
    support::Harness harness;
    engine::Ref<Answers> answers = engine::createAutoreleased<Answers>();
    WidgetConfirmation confirmation;
    confirmation.text = "您确定要连续征收3次吗?";
    confirmation.target = answers.get();
    confirmation.accept = static_cast<engine::ControlSelector>(&Answers::accepted);
    confirmation.cancel = static_cast<engine::ControlSelector>(&Answers::cancelled);
    askWidgetConfirmation(confirmation);
    // Without a hook the target still gets its answer: cancel once, accept not at all.
    EXPECT_EQ(answers->cancels, 1);
    EXPECT_EQ(answers->accepts, 0);
    EXPECT_EQ(harness.logLines(),
              std::vector<std::string>{"widgets: no confirm hook installed, taken as declined (您确定要连续征收3次吗?)"});
}

}  // namespace

namespace {

// Overrides the loading without calling the base class, so a load does nothing but raise the
// count.
class CountingPage : public WKPanelPage {
public:
    static CountingPage* create() { return engine::createAutoreleased<CountingPage>(); }
    void loadPageData() override { ++loads; }
    int loads = 0;
};

TEST(widgetHooksTabPagesTest, EveryOpenTabPanelsPageLoadsItsDataAgain)
{
    support::Harness harness;
    // currentMainScene() is used on the next line, so the main scene has to be running first.
    engine::Director::getInstance()->replaceScene(TarvoMainScene::scene());
    WKPanelLayer* panels = TarvoMainScene::currentMainScene()->getPanelLayer();
    // The Refs keep the pages alive independently of the panels, so their counts can be read
    // safely afterwards.
    engine::Ref<CountingPage> pages[2] = {CountingPage::create(), CountingPage::create()};
    for (CountingPage* page : pages) {
        WKTabPanel* tabs = WKTabPanel::create(engine::Rect(0, 0, 898, 510));
        ASSERT_NE(tabs, nullptr);
        tabs->addChild(page);
        // Being a child is not enough: the page is also made the content view of its tab panel.
        tabs->setContentView(page);
        panels->addPanel(tabs);
        panels->addChild(tabs, 1);
    }
    reloadOpenTabPages();
    // Exactly one load per page, so building and adding the panels must not have loaded anything
    // either.
    EXPECT_EQ(pages[0]->loads, 1);
    EXPECT_EQ(pages[1]->loads, 1);
    panels->removeAllPanels();
}

}  // namespace
