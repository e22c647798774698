// The way into the new world: moving over at once, and the application with its typed text.
#include "worldmap/WKApplyToNewWorldPanel.h"

#include "framework/WKEditBox.h"
#include "worldmap/WKApplyToNewWorldOKPanel.h"
#include "worldmap/WKNewWorldScene.h"
#include "worldmap/worldMapTestSupport.h"

#include "engine/ui/EditBox.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

// Opens the first panel with an application state of "2" and runs eight frames before the test
// body starts. Tests get from here to the application panel through openApplication().
class WKApplyToNewWorldPanelTest : public worldtest::WorldMapTest {
protected:
    WKApplyToNewWorldPanelTest()
    {
        engine::Dictionary* data = engine::Dictionary::create();
        data->setObject(engine::String::create("2"), "applystate");
        panel_ = WKApplyToNewWorldPanel::create("ui/xindiquqianxi", data);
        EXPECT_NE(panel_, nullptr);
        panel_->show();
        harness_.stepFrames(8);
    }

    // Presses the button that leads to the application and returns the panel open afterwards. The
    // result is null when no such panel is open, so callers assert on it before using it.
    WKApplyToNewWorldOKPanel* openApplication()
    {
        press(panel_.get(), "shengqingqianyi_btn");
        harness_.stepFrames(8);
        return openPanel<WKApplyToNewWorldOKPanel>();
    }

    // Returns void because gtest's ASSERT macros require that. A failed ASSERT leaves only this
    // function, not the test that called it.
    static void type(WKApplyToNewWorldOKPanel* apply, const std::string& text)
    {
        auto* edit = dynamic_cast<WKEditBox*>(apply->getChildByName("msg_edit", -1));
        ASSERT_NE(edit, nullptr);
        ASSERT_NE(edit->getEditBox(), nullptr);
        edit->getEditBox()->setText(text);
    }

    // Holds a reference, so the pointer stays valid after another panel has taken this one's
    // place.
    engine::Ref<WKApplyToNewWorldPanel> panel_;
};

TEST_F(WKApplyToNewWorldPanelTest, MovingOverMarksThePlayerAsANewWorldPlayerThenShowsTheNewWorld)
{
    // Sets the reply for this command by name; deliver(1) then brings it in. Nothing below is
    // checked before that reply has arrived.
    answer("transferToNewArea", "ok.xml");
    press(panel_.get(), "quxinshijie_btn");
    deliver(1);
    EXPECT_EQ(commands(1).front(), "world!transferToNewArea.action?#transferToNewArea");
    EXPECT_EQ(record()->getInnewarea(), 1);
    EXPECT_NE(dynamic_cast<WKNewWorldScene*>(main_->getCurrentScene()), nullptr);
    EXPECT_THAT(floatingTexts(), ElementsAre("恭喜你迁移新世界成功！"));
}

TEST_F(WKApplyToNewWorldPanelTest, ARefusedMoveLeavesThePanelOpen)
{
    answer("transferToNewArea", "refused.xml");
    press(panel_.get(), "quxinshijie_btn");
    deliver(1);
    EXPECT_THAT(alertTexts(), ElementsAre("操作失败"));
    // The player's flag changes only with an accepted reply, so after a refusal it is still 0 and
    // the very same panel is still open.
    EXPECT_EQ(record()->getInnewarea(), 0);
    EXPECT_EQ(openPanel<WKApplyToNewWorldPanel>(), panel_.get());
}

TEST_F(WKApplyToNewWorldPanelTest, TheApplicationPanelTakesTheFirstPanelsPlaceAndItsData)
{
    WKApplyToNewWorldOKPanel* apply = openApplication();
    ASSERT_NE(apply, nullptr);
    EXPECT_EQ(openPanel<WKApplyToNewWorldPanel>(), nullptr);
    // The "2" was given to the first panel by the fixture, so finding it here shows that the data
    // was handed on.
    EXPECT_EQ(text(apply->getInfo(), "applystate"), "2");
}

TEST_F(WKApplyToNewWorldPanelTest, AnEmptyApplicationSendsNothing)
{
    WKApplyToNewWorldOKPanel* apply = openApplication();
    ASSERT_NE(apply, nullptr);
    press(apply, "queding_btn");
    // The panel was opened but nothing was typed. A total of 0 also shows that opening the panels
    // sends no request.
    EXPECT_EQ(sentCount(), 0u);
}

TEST_F(WKApplyToNewWorldPanelTest, TheTypedTextGoesAsOneEncodedValueAndItsSuccessReloadsTheMap)
{
    WKApplyToNewWorldOKPanel* apply = openApplication();
    ASSERT_NE(apply, nullptr);
    // The text holds & and =, which separate values in a query, plus a space and a Chinese
    // character. They must arrive as %26, %3D, %20 and the three UTF-8 bytes %E6%88%91. The bare &
    // after them ends the parameter and is not part of the typed text.
    type(apply, "a&b=c 我");
    answer("applyToNewArea", "ok.xml");
    press(apply, "queding_btn");
    deliver(1);
    EXPECT_THAT(commands(1),
                ElementsAre("world!applyToNewArea.action?appInfo=a%26b%3Dc%20%E6%88%91&#applyToNewArea"));
    EXPECT_THAT(floatingTexts(), ElementsAre("申请成功，请耐心等待！"));
    // The application panel is looked for only after further frames have run, and must be gone by
    // then.
    harness_.stepFrames(10);
    EXPECT_EQ(openPanel<WKApplyToNewWorldOKPanel>(), nullptr);
}

}  // namespace
