/*
 * Drives the two panels where a player picks a recharge amount, typing it or tapping a price, and
 * checks the note handed to the platform. A good amount shows its gold and is bought by "ok"; a
 * bad one raises an alert and buys nothing. Two further tests follow the chat poll that closing
 * the input panel starts again after a short delay.
 */
#include "shop/WKChongZhiInput.h"

#include "shopFixture.h"
#include "shop/WKChongZhiChoosePanel.h"
#include "login/WKThirdPartyUtilityManager.h"
#include "social/WKChatPanel.h"
#include "framework/WKEditBox.h"

#include "engine/scene/LabelTTF.h"
#include "engine/ui/EditBox.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class WKChongZhiInputTest : public shoptest::ShopFixture {
protected:
    WKChongZhiInputTest() : ShopFixture({"chongzhi_shuru", "chongzhi_xuanze"})
    {
        // These two values open each purchase note: "uid-7", then "3", as in "uid-7#3#jw 12".
        WKThirdPartyUtilityManager::sharedInstance()->setPlayerLoginID(engine::String::create("uid-7"));
        WKThirdPartyUtilityManager::sharedInstance()->setServerID(3);
    }

    // May return null, so the tests assert on the result before using it.
    WKChongZhiInput* openInput()
    {
        WKChongZhiInput* panel = WKChongZhiInput::create("ui/chongzhi_shuru", nullptr);
        if (panel) panel->show();
        return panel;
    }

    // The amount typed into the panel's field and the editing ended.
    static void type(WKChongZhiInput* panel, const std::string& text)
    {
        engine::EditBox* box = panel->getNumField()->getEditBox();
        ASSERT_TRUE(box->beginEditing());
        // The empty case skips typing and just begins and ends the edit, so the panel still has to
        // judge an empty field.
        if (!text.empty()) {
            ASSERT_TRUE(box->typeText(text));
        }
        ASSERT_TRUE(box->endEditing());
    }
};

TEST_F(WKChongZhiInputTest, TypedAmountShowsItsGoldAndOkBuysIt)
{
    WKChongZhiInput* panel = openInput();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->getNumField(), nullptr);
    type(panel, "12");
    // Ten gold for each unit: 12 typed shows 120, while "mibi" repeats the amount itself.
    EXPECT_EQ(textOf(panel, "gold"), "120");
    EXPECT_EQ(textOf(panel, "mibi"), "12");
    tap(panel->getChildByName("ok", -1));
    EXPECT_THAT(purchaseNotes(), ElementsAre("uid-7#3#jw 12"));
    EXPECT_THAT(alertTexts(), IsEmpty());
}

struct BadAmountCase {
    const char* name;
    const char* text;
};

// "12abc" must not pass as 12, and 3000000000 lies above 2147483647, the largest signed 32-bit
// number.
const BadAmountCase kBadAmounts[] = {
    {"Empty", ""}, {"Zero", "0"}, {"Negative", "-3"}, {"TrailingLetters", "12abc"}, {"TooLarge", "3000000000"},
};

class WKChongZhiInputBadAmountTest : public WKChongZhiInputTest, public testing::WithParamInterface<BadAmountCase> {};

TEST_P(WKChongZhiInputBadAmountTest, AlertsAndBuysNothing)
{
    WKChongZhiInput* panel = openInput();
    ASSERT_NE(panel, nullptr);
    type(panel, GetParam().text);
    EXPECT_THAT(alertTexts(), ElementsAre("请输入一个正整数或者自然数"));
    // The label holds a single space here, not an empty text.
    EXPECT_EQ(textOf(panel, "gold"), " ") << "no amount shown";
    // Once the alert is closed by its button, "ok" finds no amount either.
    tap(lastAlert()->getChildByName("1", -1));
    // With the first alert gone, the one found after "ok" must be new.
    EXPECT_THAT(alertTexts(), IsEmpty());
    tap(panel->getChildByName("ok", -1));
    EXPECT_THAT(alertTexts(), ElementsAre("请输入一个正整数或者自然数"));
    EXPECT_THAT(purchaseNotes(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Texts, WKChongZhiInputBadAmountTest, testing::ValuesIn(kBadAmounts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKChongZhiInputTest, ClosingRestartsTheChatPollAfterATenthOfASecond)
{
    WKChongZhiInput* panel = openInput();
    ASSERT_NE(panel, nullptr);
    player()->setPlayerid(5001);
    // The poll is stopped first, so a running poll later can come just from closing the panel.
    WKChatPanel::currentChatPanel()->stopGettingChatLog();
    if (!WKChatPanel::currentChatPanel()->getParent()) main_->addChild(WKChatPanel::currentChatPanel());
    panel->close();
    // Closing alone must not start the poll; the 0.15 second step then passes the delay of a
    // tenth.
    EXPECT_FALSE(WKChatPanel::currentChatPanel()->getIsScheduleChat());
    harness_.stepFrame(0.15f);
    EXPECT_TRUE(WKChatPanel::currentChatPanel()->getIsScheduleChat());
}

TEST_F(WKChongZhiInputTest, ClosingAfterTheGameWasLeftStartsNoPoll)
{
    player()->setPlayerid(5001);
    WKChongZhiInput* panel = openInput();
    ASSERT_NE(panel, nullptr);
    // The game is left while the panel is still open, so the close that follows is the late one
    // under test.
    main_->clearInGameThings();
    WKChatPanel::currentChatPanel()->stopGettingChatLog();
    panel->close();
    harness_.stepFrame(0.15f);
    EXPECT_FALSE(WKChatPanel::currentChatPanel()->getIsScheduleChat());
}

TEST_F(WKChongZhiInputTest, ChosenAmountBuysItsPriceAndAControlWithoutOneNothing)
{
    WKChongZhiChoosePanel* panel = WKChongZhiChoosePanel::create("ui/chongzhi_xuanze", nullptr);
    ASSERT_NE(panel, nullptr);
    panel->show();
    // This tap comes first, while the note list is still empty, so a note from it could not hide
    // behind the later purchase.
    tap(panel->getChildByName("none", -1));
    EXPECT_THAT(purchaseNotes(), IsEmpty());
    tap(panel->getChildByName("six", -1));
    EXPECT_THAT(purchaseNotes(), ElementsAre("uid-7#3#jw 6"));
}

}  // namespace
