// The HUD's task button and the task tab group open the pages of this folder through the tab
// group table and the loader library.
#include "tasksFixture.h"
#include "hud/WKInternalView.h"
#include "hud/hudActions.h"
#include "tasks/WKMainTaskPage.h"
#include "tasks/WKMeiriPage.h"
#include "tasks/WKSecretaryAddPage.h"
#include "tasks/WKSecretaryAddUnit.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using testing::ElementsAre;

class TaskTabsTest : public taskstest::TasksFixture {
protected:
    TaskTabsTest()
        : TasksFixture({"zhuxianrenwu", "huodongfangkuai", "zhuxianfangkuai_daibiaoti", "zhuxianfangkuai", "meirirenwu",
                        "meirirenwu_neirong1", "meirirenwu_neirong2", "xiaomishu_zidong"})
    {
    }

    // The tab panel the HUD left open on the panel layer, or null.
    WKTabPanel* openTabPanel() const
    {
        // Runs through all children without stopping, so with several panels the last one in child
        // order is returned.
        WKTabPanel* found = nullptr;
        for (engine::Node* child : main_->getPanelLayer()->getChildren()) {
            if (auto* panel = dynamic_cast<WKTabPanel*>(child)) found = panel;
        }
        return found;
    }
};

TEST_F(TaskTabsTest, HudTaskButtonOpensTheMainLineTasks)
{
    WKInternalView* menu = WKInternalView::create();
    ASSERT_NE(menu, nullptr);
    main_->getTopLayer()->addChild(menu);
    // Both replies are queued before the panel opens, because opening it sends the first request
    // straight away.
    answer("getCurrEvent", "eventPageData.xml");
    answer("/task.action", "oneTask.xml");
    menu->showTaskPanel(nullptr);
    WKTabPanel* panel = openTabPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_NE(dynamic_cast<WKMainTaskPage*>(panel->getContentView()), nullptr);
    deliver(1);
    deliver(2);
    // The order matters: the page asks for its event data first and for the task list second.
    EXPECT_THAT(sent(), ElementsAre("task!getCurrEvent?#page data", "task?#task"));
}

TEST_F(TaskTabsTest, DailyTabOfTheGroupIsThePageFormFromLevelForty)
{
    // The level is set before the tab opens, since the page form is chosen while the panel is
    // being built. 40 is the lowest level that gets this form.
    player()->setPlayerlevel(40);
    WKTabPanel* panel = openTab("task.meiri");
    ASSERT_NE(panel, nullptr);
    EXPECT_NE(dynamic_cast<WKMeiriPage*>(panel->getContentView()), nullptr);
}

TEST_F(TaskTabsTest, TheHudsSecretaryGroupHoldsTheSecretaryPageSecond)
{
    answer("/secretary.action", "secretary.xml");
    ASSERT_TRUE(openHudTabPanel("secretary.zhengwu"));
    WKTabPanel* panel = openTabPanel();
    ASSERT_NE(panel, nullptr);
    // Pages count from 0, so 1 is the second tab; the group itself was opened on
    // "secretary.zhengwu".
    panel->showPage(1);
    auto* page = dynamic_cast<WKSecretaryAddPage*>(panel->getContentView());
    ASSERT_NE(page, nullptr);
    // The slots are filled from the reply, so it has to be handled before slot 13 is looked at.
    deliver(1);
    EXPECT_TRUE(page->slotOf(13)->isVisible());
}

}  // namespace
