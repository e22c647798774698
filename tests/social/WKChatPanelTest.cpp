/*
 * Drives the chat panel on the running main scene against scripted HTTP replies and checks what it
 * sends, lists and draws. A typical test scripts a reply, opens the panel, sends a line or steps
 * the clock to a poll, then calls `deliver` with the running total of replies and looks at the
 * box, the rows and the alerts. Sends and polls share one row list, since both kinds of reply
 * carry chat rows. Time moves just through `stepFrame`, so slides and the ten-second poll happen
 * when a test steps that far.
 */
#include "social/WKChatPanel.h"

#include "support/mainSceneTestSupport.h"

#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/TableView.h"
#include "framework/WKButton.h"
#include "login/WKThirdPartyUtilityManager.h"
#include "social/WKChatLogCell.h"
#include "social/WKChatMenu.h"
#include "engine/scene/RichLabel.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/ui/ControlButton.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

// A table row prints as its name when a parameterized test fails.
template <class Row>
auto operator<<(std::ostream& out, const Row& row) -> decltype(row.name, out)
{
    return out << row.name;
}

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The poll as its URL holds it, and as `sent()` writes it with its tag.
constexpr char kPoll[] = "chat.action?channel=1%2C2%2C3%2C4%2C5%2C6%2C7%2C8%2C9&time=0&length=30";
// `%2C` is an encoded comma, so one request covers channels 1 to 9. `time=0` is the same in later
// polls too, which is why rows already listed come back and have to be recognised.
constexpr char kPollSent[] = "chat?channel=1%2C2%2C3%2C4%2C5%2C6%2C7%2C8%2C9&time=0&length=30&#chat";

class WKChatPanelTest : public coretest::MainScenePageTest {
protected:
    WKChatPanelTest() : MainScenePageTest("social/")
    {
        // The scene has to be up first, because `currentChatPanel()` is the panel that sits on its
        // panel layer.
        showMainScene();
        WKPlayerDataManager::sharedInstance()->getPlayerInfo()->setPlayerid(9);
        panel_ = WKChatPanel::currentChatPanel();
    }

    engine::EditBox* messageBox() const
    {
        return dynamic_cast<engine::EditBox*>(panel_->getChildByTag(WKChatPanel::kMessageBoxTag));
    }
    engine::EditBox* recipientBox() const
    {
        // This box belongs to the private page, while the message box is a child of the panel
        // itself and so serves both modes.
        return dynamic_cast<engine::EditBox*>(panel_->getprivateChatNode()->getChildByTag(WKChatPanel::kRecipientBoxTag));
    }
    engine::Node* channelButton(int tag) const { return panel_->getPublicChatNode()->getChildByTag(tag); }
    // The send button: the panel's only button at (370, H - 15).
    engine::Node* sendButton() const
    {
        for (engine::Node* child : panel_->getChildren()) {
            if (dynamic_cast<WKButton*>(child) && child->getPosition() == engine::Point(370, 525)) return child;
        }
        return nullptr;
    }
    engine::Node* hint() const { return panel_->getChildByTag(WKChatPanel::kNewRowsHintTag); }
    // The public page's private chat button, at (420, 20).
    WKButton* privateChatButton() const
    {
        for (engine::Node* child : panel_->getPublicChatNode()->getChildren()) {
            if (child->getPosition() == engine::Point(420, 20)) return dynamic_cast<WKButton*>(child);
        }
        return nullptr;
    }
    // The private page's back button, its only button.
    WKButton* backButton() const
    {
        for (engine::Node* child : panel_->getprivateChatNode()->getChildren()) {
            if (auto* button = dynamic_cast<WKButton*>(child)) return button;
        }
        return nullptr;
    }
    // A tap through the window on the middle of the picture a button draws.
    void tapPicture(engine::ControlButton* button)
    {
        // A failed ASSERT in a void helper returns from the helper, not from the calling test,
        // which then runs on with the failure recorded.
        ASSERT_NE(button, nullptr);
        engine::Node* picture = button->getBackgroundSprite();
        ASSERT_NE(picture, nullptr);
        ASSERT_TRUE(picture->isVisible());
        tap(picture);
    }
    // The texts the list's rows draw, oldest first.
    std::vector<std::string> drawnRows() const
    {
        std::vector<std::string> texts;
        engine::TableView* table = panel_->getTableView();
        for (unsigned i = 0; i < panel_->numberOfCellsInTableView(table); ++i) {
            auto* cell = dynamic_cast<WKChatLogCell*>(table->cellAtIndex(i));
            // An index without a chat cell reads "?", so the number of texts equals the number of
            // rows.
            texts.push_back(cell ? cell->getLabel()->getPlainText() : "?");
        }
        return texts;
    }

    // The player's way in: the pull tab tapped and the slide finished.
    void openPanel()
    {
        tap(panel_->getToggleButton());
        // 0.3 seconds cover the whole slide; until then the panel's position and what a tap on it
        // hits are still changing.
        harness_.stepFrame(0.3f);
    }
    // Typed without the return key, which would send.
    void type(engine::EditBox* box, const std::string& text)
    {
        // A box already being edited is left so, and the text is added to what it holds: "f" and
        // then "g" gives "fg".
        if (!box->isEditing()) {
            ASSERT_TRUE(box->beginEditing());
        }
        ASSERT_TRUE(box->typeText(text));
    }
    // The message typed and the send button tapped.
    void send(const std::string& text)
    {
        type(messageBox(), text);
        // Calls the handler directly, so it works on a closed panel too. Whether a touch reaches
        // the button is checked by the tests that use `tapPicture(sendButton())`.
        panel_->sendButtonTapped(nullptr);
    }

    std::vector<std::string> rowNames() const
    {
        std::vector<std::string> names;
        // The list is null, not empty, before the first rows and after a stop; both read here as
        // no names.
        if (!panel_->getChatLogs()) return names;
        for (engine::Object* object : *panel_->getChatLogs()) {
            names.push_back(static_cast<engine::Dictionary*>(object)->valueForKey("name")->getString());
        }
        return names;
    }

    WKChatPanel* panel_ = nullptr;
};

TEST_F(WKChatPanelTest, IsLaidOutFromItsBackgroundClosedInPublicModeOnTheNationChannel)
{
    // The background is 470 x 540.
    EXPECT_EQ(panel_->getContentSize(), engine::Size(517, 540));
    EXPECT_EQ(panel_->getParent(), main_->getPanelLayer());
    // Closed means shifted left by the background's 470, which leaves 47 of the 517 width on
    // screen for the pull tab.
    EXPECT_EQ(panel_->getPositionX(), -470);
    EXPECT_EQ(panel_->getToggleButton()->getPosition(), engine::Point(462, 270 - 0.2f));
    EXPECT_FALSE(panel_->getToggleButton()->isSelected());
    EXPECT_TRUE(panel_->getPublicChatButton()->isSelected());
    EXPECT_FALSE(panel_->getPrivateChatButton()->isSelected());
    EXPECT_FALSE(panel_->getprivateChatNode()->isVisible());
    EXPECT_EQ(panel_->getCurrentChannel(), 3);
    EXPECT_TRUE(static_cast<engine::Control*>(channelButton(3))->isSelected());
    EXPECT_FALSE(hint()->isVisible());
    // The height is 540 less 154 and 20, so 366.
    EXPECT_EQ(panel_->getTableView()->getViewSize(), engine::Size(445, 540 - 154 - 20));
    EXPECT_EQ(panel_->getTableView()->getPosition(), engine::Point(20, 10));
    EXPECT_EQ(messageBox()->getPosition(), engine::Point(30, 540 - 65));
    EXPECT_EQ(panel_->getMenu(), nullptr);
    EXPECT_EQ(support::buttonSounds(), 0);
}

TEST_F(WKChatPanelTest, PullTabSlidesThePanelOpenAndClosed)
{
    tap(panel_->getToggleButton());
    EXPECT_EQ(support::buttonSounds(), 1);
    EXPECT_TRUE(panel_->getToggleButton()->isSelected());
    harness_.stepFrame(0.1f);
    // One tenth of a second is partway through the slide, so the position lies strictly between
    // closed and open; the next 0.2 seconds finish it.
    EXPECT_GT(panel_->getPositionX(), -470);
    EXPECT_LT(panel_->getPositionX(), 0);
    harness_.stepFrame(0.2f);
    EXPECT_EQ(panel_->getPositionX(), 0);
    // While the panel is open, the private page waits one background width to the right, and
    // closing puts it back at the origin. It stays hidden in public mode either way.
    EXPECT_EQ(panel_->getprivateChatNode()->getPosition(), engine::Point(470, 0));
    EXPECT_FALSE(panel_->getprivateChatNode()->isVisible());

    tap(panel_->getToggleButton());
    harness_.stepFrame(0.3f);
    EXPECT_EQ(panel_->getPositionX(), -470);
    EXPECT_FALSE(panel_->getToggleButton()->isSelected());
    EXPECT_EQ(panel_->getprivateChatNode()->getPosition(), engine::Point(0, 0));
}

TEST_F(WKChatPanelTest, SendsToTheNationRightAfterStartUp)
{
    openPanel();
    answer("chat!send", "chatSent.xml");
    send("你好");
    // Text goes out as percent-encoded UTF-8, three bytes for each of these characters. A public
    // channel also sends a `recver`, a fixed text per channel.
    EXPECT_THAT(sent(), ElementsAre(HasSubstr("chat!send?channel=3&recver=%E5%9B%BD%E5%AE%B6&contant=%E4%BD%A0%E5%A5%BD")));
    // The line stays until the server has taken it.
    EXPECT_EQ(messageBox()->getText(), "你好");
    deliver(1);
    EXPECT_EQ(messageBox()->getText(), "");
}

struct ChannelCase {
    const char* name;
    int tag;
    const char* query;
};

// A button's tag is also the channel number in the query, so tag 6 sends `channel=6`.
const ChannelCase kChannelCases[] = {
    {"Legion", 6, "channel=6&recver=%E5%86%9B%E5%9B%A2&contant=a"},
    {"Region", 4, "channel=4&recver=%E5%9C%B0%E5%8C%BA&contant=a"},
    {"Nation", 3, "channel=3&recver=%E5%9B%BD%E5%AE%B6&contant=a"},
};

class WKChatPanelChannelTest : public WKChatPanelTest, public testing::WithParamInterface<ChannelCase> {};

TEST_P(WKChatPanelChannelTest, ChannelButtonChoosesWhereTheMessageGoes)
{
    openPanel();
    tap(channelButton(GetParam().tag));
    EXPECT_EQ(panel_->getCurrentChannel(), GetParam().tag);
    // The three buttons act as one group: choosing a channel has to clear the mark on the one
    // chosen before.
    for (int tag : {3, 4, 6}) {
        EXPECT_EQ(static_cast<engine::Control*>(channelButton(tag))->isSelected(), tag == GetParam().tag) << tag;
    }
    send("a");
    EXPECT_THAT(sent(), ElementsAre(HasSubstr(std::string("chat!send?") + GetParam().query)));
}

INSTANTIATE_TEST_SUITE_P(Channels, WKChatPanelChannelTest, testing::ValuesIn(kChannelCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKChatPanelTest, TappingTheSelectedChannelOnlyClicks)
{
    openPanel();
    // Opening the panel has already made a sound, so the tap is measured against the count at this
    // point.
    const int before = support::buttonSounds();
    tap(channelButton(3));
    EXPECT_EQ(support::buttonSounds(), before + 1);
    EXPECT_EQ(panel_->getCurrentChannel(), 3);
    EXPECT_TRUE(static_cast<engine::Control*>(channelButton(3))->isSelected());
}

TEST_F(WKChatPanelTest, ServerWideChannelAsksForItsPriceFirst)
{
    // The handler takes the channel from the button's tag, so a button made here with tag 2 is
    // enough to reach the server-wide case.
    WKButton* server = WKButton::create();
    server->setTag(2);
    panel_->getPublicChatNode()->addChild(server);
    panel_->channelButtonDidTap(server, 1);
    EXPECT_THAT(alertTexts(), ElementsAre("您确定要花费2金币在全服频道发言吗？"));
    // The question alone changes nothing: until it is accepted, a message would still go to the
    // nation.
    EXPECT_EQ(panel_->getCurrentChannel(), 3);

    tap(lastAlert()->getChildByTag(WKAlertPanel::kAcceptTag));
    EXPECT_EQ(panel_->getCurrentChannel(), 2);
    // The accepted button takes over the selection from the nation button, just as with the free
    // channels.
    EXPECT_TRUE(server->isSelected());
    EXPECT_FALSE(static_cast<engine::Control*>(channelButton(3))->isSelected());
    send("a");
    EXPECT_THAT(sent(), ElementsAre(HasSubstr("chat!send?channel=2&recver=%E5%85%A8%E6%9C%8D&contant=a")));
}

TEST_F(WKChatPanelTest, PrivateMessageGoesToTheTypedRecipient)
{
    openPanel();
    panel_->showPrivateField(nullptr);
    harness_.stepFrame(0.3f);
    // The mode switch slides the operation node left by one background width, and
    // `showPublicField` brings it back to 0.
    EXPECT_EQ(panel_->getOprationNode()->getPositionX(), -470);
    EXPECT_TRUE(panel_->getprivateChatNode()->isVisible());
    type(recipientBox(), "貂蝉");
    send("b");
    // In private mode the message goes out on channel 1 with the typed name, whatever public
    // channel is selected.
    EXPECT_THAT(sent(), ElementsAre(HasSubstr("chat!send?channel=1&recver=%E8%B2%82%E8%9D%89&contant=b")));
    EXPECT_EQ(recipientBox()->getText(), "貂蝉");

    panel_->showPublicField(nullptr);
    harness_.stepFrame(0.3f);
    EXPECT_EQ(panel_->getOprationNode()->getPositionX(), 0);
    EXPECT_FALSE(panel_->getprivateChatNode()->isVisible());
}

TEST_F(WKChatPanelTest, PrivateChatAndBackButtonsSwitchTheModeByTaps)
{
    openPanel();
    tapPicture(privateChatButton());
    harness_.stepFrame(0.3f);
    EXPECT_TRUE(panel_->getPrivateChatButton()->isSelected());
    EXPECT_EQ(panel_->getOprationNode()->getPositionX(), -470);
    EXPECT_TRUE(panel_->getprivateChatNode()->isVisible());

    tapPicture(backButton());
    harness_.stepFrame(0.3f);
    EXPECT_TRUE(panel_->getPublicChatButton()->isSelected());
    EXPECT_EQ(panel_->getOprationNode()->getPositionX(), 0);
    EXPECT_FALSE(panel_->getprivateChatNode()->isVisible());
    EXPECT_EQ(support::buttonSounds(), 3);  // the tab and both buttons
}

TEST_F(WKChatPanelTest, EmptyMessageOrRecipientSendsNothing)
{
    openPanel();
    // This first send fails on the empty message. The second has the text "c" but no recipient in
    // private mode, and its text must stay in the box.
    panel_->sendButtonTapped(nullptr);
    panel_->showPrivateField(nullptr);
    send("c");
    EXPECT_THAT(sent(), IsEmpty());
    EXPECT_EQ(messageBox()->getText(), "c");
    EXPECT_EQ(support::buttonSounds(), 4);  // the tab, both sends and the mode switch
}

TEST_F(WKChatPanelTest, ReturnKeyOfTheMessageBoxSends)
{
    openPanel();
    answer("chat!send", "chatSent.xml");
    type(messageBox(), "d");
    // Ending the edit plays the part of the return key, so the line goes out without a tap on the
    // send button.
    ASSERT_TRUE(messageBox()->endEditing());
    EXPECT_THAT(sent(), ElementsAre(HasSubstr("chat!send?channel=3&recver=%E5%9B%BD%E5%AE%B6&contant=d")));
    deliver(1);
    EXPECT_EQ(messageBox()->getText(), "");
}

TEST_F(WKChatPanelTest, ReturnKeyOfTheRecipientBoxSendsNothing)
{
    openPanel();
    type(messageBox(), "d");
    // Editing the second box while the first is still in use, and then ending the second, must
    // both leave `sent()` empty.
    type(recipientBox(), "e");
    ASSERT_TRUE(recipientBox()->endEditing());
    EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(WKChatPanelTest, SendButtonTapSends)
{
    openPanel();
    type(messageBox(), "f");
    ASSERT_NE(sendButton(), nullptr);
    tapPicture(static_cast<WKButton*>(sendButton()));
    EXPECT_THAT(sent(), ElementsAre(HasSubstr("chat!send?channel=3&recver=%E5%9B%BD%E5%AE%B6&contant=f")));
}

TEST_F(WKChatPanelTest, MessageOnItsWayIsSentOnceAndWhatWasTypedSinceStays)
{
    openPanel();
    // Replies are held back, so the first send is still unanswered when the second tap comes.
    harness_.http().setHolding(true);
    answer("chat!send", "chatSent.xml");
    type(messageBox(), "f");
    tapPicture(static_cast<WKButton*>(sendButton()));
    tapPicture(static_cast<WKButton*>(sendButton()));
    EXPECT_EQ(queriesAfter(1).size(), 1u);
    // The box still holds "f", as nothing has been confirmed yet, so this makes it "fg".
    type(messageBox(), "g");
    harness_.http().setHolding(false);
    harness_.http().releaseAll();
    deliver(1);
    // A reply clears the box just when it still holds the text that was sent. "f" was sent and
    // "fg" is there now, so the whole line stays, the sent letter included.
    EXPECT_EQ(messageBox()->getText(), "fg");
    // The second tap was dropped, not queued: the reply's arrival must not set off another
    // request.
    EXPECT_TRUE(noRequestBeyond(1));
}

TEST_F(WKChatPanelTest, BannedPlaceNameIsMaskedEverywhere)
{
    send("尖阁列岛和尖阁列岛");
    // The name has four characters, so each occurrence becomes four asterisks, `%2A` in the query.
    // The closing `&` in the pattern shows that nothing follows the second mask.
    EXPECT_THAT(sent(), ElementsAre(HasSubstr("&contant=%2A%2A%2A%2A%E5%92%8C%2A%2A%2A%2A&")));
}

TEST_F(WKChatPanelTest, MessageThatLooksLikeParametersStaysOneParameter)
{
    send("x&channel=2");
    // `&` turns into `%26` and `=` into `%3D`. Unescaped, the typed text would add a second
    // `channel` parameter to the request.
    EXPECT_THAT(sent(), ElementsAre(HasSubstr("chat!send?channel=3&recver=%E5%9B%BD%E5%AE%B6&contant=x%26channel%3D2")));
}

TEST_F(WKChatPanelTest, TypedEmojiLeaveTheBoxes)
{
    // This emoji takes four bytes in UTF-8 and the one below three, as many as each Chinese
    // character that stays. The length of the encoding alone therefore cannot decide what to
    // remove.
    type(messageBox(), "好\xF0\x9F\x98\x81");
    EXPECT_EQ(messageBox()->getText(), "好");
    type(recipientBox(), "\xE2\x98\x80" "吕布");
    EXPECT_EQ(recipientBox()->getText(), "吕布");
}

TEST_F(WKChatPanelTest, SentLineIsListedOnceTheReplyBringsIt)
{
    answer("chat!send", "chatSent.xml");
    send("大家好");
    // Sending adds no row of its own. The row comes from the reply, so a line the server has not
    // taken never shows up in the list.
    EXPECT_THAT(rowNames(), IsEmpty());
    deliver(1);
    EXPECT_THAT(rowNames(), ElementsAre("曹操"));
    auto* cell = dynamic_cast<WKChatLogCell*>(panel_->getTableView()->cellAtIndex(0));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->getLabel()->getPlainText(), "曹操：大家好");
}

// --- Polling --------------------------------------------------------------------------------

TEST_F(WKChatPanelTest, PollsEveryTenSecondsWithoutIndicator)
{
    // Starting sets the timer but does not poll at once: 9.9 seconds bring no request, and 10.1
    // bring the first.
    panel_->startGettingChatLog();
    answer(kPoll, "chatLog.xml");
    harness_.stepFrame(9.9f);
    EXPECT_THAT(queries(), IsEmpty());
    harness_.stepFrame(0.2f);
    EXPECT_THAT(sent(), ElementsAre(HasSubstr(kPollSent)));
    // A poll runs in the background, so the waiting indicator must not come up over the game.
    EXPECT_FALSE(WKActivityIndicator::sharedIndicator()->isVisible());
    deliver(1);
    EXPECT_THAT(rowNames(), ElementsAre("[系统]", "荀彧", "郭嘉", "貂蝉", "张辽"));
    answer(kPoll, "chatLog.xml");
    harness_.stepFrame(10);
    // `queries()` keeps counting from the start of the test, so 2 means one further poll.
    EXPECT_EQ(queries().size(), 2u);
}

TEST_F(WKChatPanelTest, NoPollWhileTheLastIsStillOnItsWay)
{
    harness_.http().setHolding(true);
    answer(kPoll, "chatLog.xml");
    panel_->startGettingChatLog();
    harness_.stepFrame(10);
    ASSERT_EQ(queries().size(), 1u);
    // A second period passes with the first poll unanswered. The tick is skipped and not made up
    // later.
    harness_.stepFrame(10);
    EXPECT_EQ(queries().size(), 1u);

    harness_.http().setHolding(false);
    harness_.http().releaseAll();
    // Handing over the reply is what lets the next tick send again; releasing it from the HTTP
    // queue is not enough for the panel to have seen it.
    deliver(1);
    answer(kPoll, "chatLog.xml");
    harness_.stepFrame(10);
    EXPECT_EQ(queries().size(), 2u);
}

TEST_F(WKChatPanelTest, RepeatedPollsListEachRowOnce)
{
    panel_->startGettingChatLog();
    for (int poll = 1; poll <= 3; ++poll) {
        answer(kPoll, "chatLog.xml");
        harness_.stepFrame(10);
        // The total rises with each round, so the reply has been taken in before the next poll
        // falls due.
        deliver(poll);
    }
    // Fifteen rows arrive and five are kept. The table's count is compared as well, since it must
    // follow the list.
    EXPECT_EQ(panel_->getChatLogs()->count(), 5u);
    EXPECT_EQ(panel_->numberOfCellsInTableView(panel_->getTableView()), 5u);
}

TEST_F(WKChatPanelTest, LogKeepsItsNewestRowsUpToTheBound)
{
    std::string rows;
    // The times rise with the index, so n0 is the oldest row and n249 the newest.
    for (int i = 0; i < 250; ++i) {
        rows += "<chatlog><name>n" + std::to_string(i) + "</name><content>c</content><time>" + std::to_string(i) +
                "</time></chatlog>";
    }
    answerWith("chat!send", "<results><state>1</state><chats><nationchatlog>" + rows +
                                "</nationchatlog></chats></results>");
    send("x");
    deliver(1);
    // Of 250 rows the oldest 50, n0 to n49, are dropped, which leaves n50 in front.
    ASSERT_EQ(panel_->getChatLogs()->count(), 200u);
    EXPECT_EQ(rowNames().front(), "n50");
    EXPECT_EQ(rowNames().back(), "n249");
}

TEST_F(WKChatPanelTest, StopEmptiesTheListAndEndsPolling)
{
    panel_->startGettingChatLog();
    answer(kPoll, "chatLog.xml");
    harness_.stepFrame(10);
    deliver(1);
    panel_->stopGettingChatLog();
    // Stopping discards the list itself, so the table's row count has to cope with a null list.
    EXPECT_EQ(panel_->getChatLogs(), nullptr);
    EXPECT_EQ(panel_->numberOfCellsInTableView(panel_->getTableView()), 0u);
    // Three polling periods go by without a request; the count stays at the one poll made before
    // the stop.
    harness_.stepFrame(30);
    EXPECT_EQ(queries().size(), 1u);

    panel_->startGettingChatLog();
    // Starting again does not bring back the old rows, and the list stays null until new ones
    // arrive.
    EXPECT_EQ(panel_->getChatLogs(), nullptr);
}

TEST_F(WKChatPanelTest, ForegroundPollsOnceOnlyWhilePolling)
{
    // `pause()` is the call that leads to the extra poll. Before polling has been started it must
    // send nothing.
    WKThirdPartyUtilityManager::sharedInstance()->pause();
    EXPECT_THAT(queries(), IsEmpty());
    panel_->startGettingChatLog();
    answer(kPoll, "chatLog.xml");
    WKThirdPartyUtilityManager::sharedInstance()->pause();
    // No frame has been stepped, so this request comes from the call itself and not from the
    // ten-second timer.
    EXPECT_THAT(queries(), ElementsAre(HasSubstr(kPoll)));
}

TEST_F(WKChatPanelTest, PlatformRestartStartsPollingAfterATenthOfASecond)
{
    WKThirdPartyUtilityManager::sharedInstance()->startGettingChatLog();
    EXPECT_FALSE(panel_->getIsScheduleChat());
    // At 0.05 seconds the start is still pending; the next step brings the total to 0.15, past the
    // tenth of a second.
    harness_.stepFrame(0.05f);
    EXPECT_FALSE(panel_->getIsScheduleChat());
    harness_.stepFrame(0.1f);
    EXPECT_TRUE(panel_->getIsScheduleChat());
}

class WKChatPanelFailureTest : public support::EachFailureForm<WKChatPanelTest> {};

TEST_P(WKChatPanelFailureTest, FailedPollIsShownAndPollingGoesOn)
{
    panel_->startGettingChatLog();
    failWith(kPoll, form(), "聊天太频繁");
    harness_.stepFrame(10);
    deliver(1);
    EXPECT_THAT(alertTexts(), ElementsAre(failureText("聊天太频繁")));
    answer(kPoll, "chatLog.xml");
    // A failed reply has to count as an answer as well. If the panel still took the poll for
    // unanswered, this tick would be skipped and polling would end for good.
    harness_.stepFrame(10);
    EXPECT_EQ(queries().size(), 2u);
}

// This set does not hold the refused connection, for which a poll shows no alert; that case has a
// test of its own further down. The sends below run over all forms.
INSTANTIATE_TEST_SUITE_P(Forms, WKChatPanelFailureTest, testing::ValuesIn(support::kFailureForms),
                         support::failureCaseName);

// The player's own line is never passed off as sent: whatever the failure, the connection's
// included, it is told at once and the line stays to be sent again.
class WKChatPanelSendFailureTest : public support::EachFailureForm<WKChatPanelTest> {};

TEST_P(WKChatPanelSendFailureTest, FailedSendIsToldAtOnceAndTheLineStaysToSendAgain)
{
    openPanel();
    failWith("chat!send", form(), "禁言中");
    send("x");
    deliver(1);
    EXPECT_THAT(alertTexts(), ElementsAre(failureText("禁言中")));
    EXPECT_EQ(messageBox()->getText(), "x");

    // The alert is accepted and given time to go before the next tap. The box still holds "x", so
    // the send button alone is enough to repeat the line.
    tap(lastAlert()->getChildByTag(WKAlertPanel::kAcceptTag));
    harness_.stepFrame(0.3f);
    answer("chat!send", "chatSent.xml");
    tapPicture(static_cast<WKButton*>(sendButton()));
    // The failed reply was the first, so the total to wait for is now 2.
    deliver(2);
    EXPECT_EQ(queries().size(), 2u);
    EXPECT_EQ(messageBox()->getText(), "");
}

INSTANTIATE_TEST_SUITE_P(Forms, WKChatPanelSendFailureTest, testing::ValuesIn(support::kAllFailureForms),
                         support::failureCaseName);

// A poll and a send on their way at once, both tagged "chat": each reply is taken for its own
// request, in either order of arrival.
struct CrossingRepliesCase {
    const char* name;
    bool pollFirst;
    bool sendFails;  // else the poll fails
};

const CrossingRepliesCase kCrossingReplies[] = {
    {"PollFirstSendRefused", true, true},
    {"SendFirstSendRefused", false, true},
    {"PollFirstPollRefused", true, false},
    {"SendFirstPollRefused", false, false},
};

class WKChatPanelCrossingRepliesTest : public WKChatPanelTest,
                                       public testing::WithParamInterface<CrossingRepliesCase> {};

TEST_P(WKChatPanelCrossingRepliesTest, EachReplyAppliesToTheRequestItAnswers)
{
    const CrossingRepliesCase& order = GetParam();
    openPanel();
    harness_.http().setHolding(true);
    // The requests made so far are counted, so that the two that follow can be released by index.
    const size_t seen = harness_.http().requests().size();
    if (order.sendFails) {
        answer(kPoll, "chatLog.xml");
        refuseWith("chat!send", "禁言中");
    } else {
        refuseWith(kPoll, "聊天太频繁");
        answer("chat!send", "chatSent.xml");
    }
    panel_->startGettingChatLog();
    // The poll is made here and the send on the next line, so the poll gets index `seen` and the
    // send `seen + 1`.
    harness_.stepFrame(10);
    send("x");
    // Both requests have to be settled in the holding queue before either is released, or the
    // chosen order of arrival would not be certain.
    ASSERT_TRUE(harness_.http().waitForSettled(seen + 2));
    const size_t poll = seen;
    const size_t sendRequest = seen + 1;
    ASSERT_TRUE(harness_.http().release(order.pollFirst ? poll : sendRequest));
    deliver(1);
    ASSERT_TRUE(harness_.http().release(order.pollFirst ? sendRequest : poll));
    deliver(2);

    // A refused send keeps "x" in the box while the poll still lists its five rows. A refused poll
    // leaves the send to clear the box and list its one row. Replies matched by their shared tag
    // alone could give the refusal to the wrong request, and these results would come out swapped.
    if (order.sendFails) {
        EXPECT_THAT(alertTexts(), ElementsAre("禁言中"));
        EXPECT_EQ(messageBox()->getText(), "x");
        EXPECT_EQ(rowNames().size(), 5u);
    } else {
        EXPECT_THAT(alertTexts(), ElementsAre("聊天太频繁"));
        EXPECT_EQ(messageBox()->getText(), "");
        EXPECT_THAT(rowNames(), ElementsAre("曹操"));
    }
}

INSTANTIATE_TEST_SUITE_P(Orders, WKChatPanelCrossingRepliesTest, testing::ValuesIn(kCrossingReplies),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKChatPanelTest, RefusedConnectionShowsNoAlertAndPollingGoesOn)
{
    panel_->startGettingChatLog();
    failWith(kPoll, support::FailureForm::RefusedConnection, "");
    harness_.stepFrame(10);
    deliver(1);
    // The contrast with a send is deliberate in the checks: a lost connection during a poll is
    // passed over in silence, as the next tick tries again.
    EXPECT_THAT(alertTexts(), IsEmpty());
    answer(kPoll, "chatLog.xml");
    harness_.stepFrame(10);
    EXPECT_EQ(queries().size(), 2u);
}

// --- Taking in rows -------------------------------------------------------------------------

engine::Dictionary* row(const char* name, const char* content, const char* time = "1")
{
    engine::Dictionary* row = engine::Dictionary::create();
    row->setObject(engine::String::create(name), "name");
    row->setObject(engine::String::create(content), "content");
    // Time and channel help to tell rows apart, so two rows with the same name and content need
    // different times if both are to be listed.
    row->setObject(engine::String::create(time), "time");
    row->setObject(engine::String::create("3"), "channel");
    return row;
}

engine::Array* batch(std::initializer_list<engine::Dictionary*> rows)
{
    engine::Array* array = engine::Array::create();
    // The rows keep the order of the arguments, which the tests give oldest first.
    for (engine::Dictionary* each : rows) array->addObject(each);
    return array;
}

TEST_F(WKChatPanelTest, SystemDevelopmentZoneRowsAreLeftOut)
{
    // Both spellings of the system's name count, and the words may stand anywhere in the content,
    // at its start or after another character.
    panel_->appendLogs(batch({row("系统", "开发区开放", "1"), row("[系统]", "新开发区", "2"), row("甲", "好", "3")}));
    EXPECT_THAT(rowNames(), ElementsAre("甲"));
}

TEST_F(WKChatPanelTest, OnlyTheOldestPlayersDevelopmentZoneRowGoesPerBatch)
{
    panel_->appendLogs(batch({row("甲", "去开发区", "1"), row("乙", "开发区见", "2"), row("丙", "好", "3")}));
    // Both 甲 and 乙 mention the zone, but one player row per batch is left out, the older one with
    // time 1. 乙's row is therefore listed.
    EXPECT_THAT(rowNames(), ElementsAre("乙", "丙"));
}

TEST_F(WKChatPanelTest, SameRowOfAnotherChannelOrTimeIsListed)
{
    // This row differs from the first in its channel alone, as setting the key again replaces the
    // "3" that `row` put there.
    engine::Dictionary* legion = row("甲", "好", "1");
    legion->setObject(engine::String::create("6"), "channel");
    panel_->appendLogs(batch({row("甲", "好", "1"), row("甲", "好", "1"), legion, row("甲", "好", "2")}));
    // Of the four rows the second repeats the first in full and is dropped. The legion row and the
    // one with time 2 each differ in one field and stay.
    EXPECT_EQ(panel_->getChatLogs()->count(), 3u);
}

TEST_F(WKChatPanelTest, RowsWhileClosedShowTheHintUntilOpened)
{
    panel_->appendLogs(batch({row("甲", "好")}));
    EXPECT_TRUE(hint()->isVisible());
    openPanel();
    EXPECT_FALSE(hint()->isVisible());
    // The panel is open now, so new rows are in view and must not raise the hint again.
    panel_->appendLogs(batch({row("乙", "好")}));
    EXPECT_FALSE(hint()->isVisible());
}

TEST_F(WKChatPanelTest, NullBatchChangesNothing)
{
    panel_->appendLogs(nullptr);
    // Not even an empty list is created.
    EXPECT_EQ(panel_->getChatLogs(), nullptr);
}

TEST_F(WKChatPanelTest, HidePanelClosesAtOnce)
{
    openPanel();
    panel_->hidePanel();
    // No frame is stepped after the call, so the panel has to jump to its closed place without a
    // slide.
    EXPECT_EQ(panel_->getPositionX(), -470);
    EXPECT_FALSE(panel_->getToggleButton()->isSelected());
}

TEST_F(WKChatPanelTest, HidePanelDuringTheOpeningSlideLeavesItClosed)
{
    tap(panel_->getToggleButton());
    harness_.stepFrame(0.1f);
    // The opening slide is still running here. It has to be stopped as well, or the next 0.3
    // seconds would carry the panel on to 0.
    panel_->hidePanel();
    harness_.stepFrame(0.3f);
    EXPECT_EQ(panel_->getPositionX(), -470);
    EXPECT_FALSE(panel_->getToggleButton()->isSelected());

    // The interrupted slide must leave no state behind that would keep a later tap from opening
    // the panel.
    openPanel();
    EXPECT_EQ(panel_->getPositionX(), 0);
    EXPECT_TRUE(panel_->getToggleButton()->isSelected());
}

// Every poll brings the newest rows again; one that brings nothing new changes nothing.
TEST_F(WKChatPanelTest, PollWithNothingNewLeavesTheListItsOrderAndTheHint)
{
    const std::string batch =
        "<results><state>1</state><chats><nationchatlog>"
        "<chatlog><name>甲</name><content>去开发区</content><time>1</time></chatlog>"
        "<chatlog><name>乙</name><content>开发区见</content><time>2</time></chatlog>"
        "<chatlog><name>丙</name><content>好</content><time>3</time></chatlog>"
        "</nationchatlog></chats></results>";
    panel_->startGettingChatLog();
    answerWith(kPoll, batch);
    harness_.stepFrame(10);
    deliver(1);
    // 甲's row is the oldest player row about the zone, so the first poll lists two of the three.
    EXPECT_THAT(drawnRows(), ElementsAre("乙：开发区见", "丙：好"));
    EXPECT_TRUE(hint()->isVisible());
    openPanel();
    // Opening the panel cleared the hint, and it is closed again because new rows raise the hint
    // just while it is closed. A false hint could not show on an open panel.
    tap(panel_->getToggleButton());
    harness_.stepFrame(0.3f);
    ASSERT_FALSE(panel_->getToggleButton()->isSelected());
    EXPECT_FALSE(hint()->isVisible());

    for (size_t poll = 2; poll <= 3; ++poll) {
        SCOPED_TRACE(poll);
        answerWith(kPoll, batch);
        harness_.stepFrame(10);
        deliver(poll);
        // 甲's row was never listed, so a comparison with the list alone would take it for new on
        // each poll. It must stay out without raising the hint, and 乙's listed row must not be
        // removed in its place.
        EXPECT_THAT(drawnRows(), ElementsAre("乙：开发区见", "丙：好"));
        EXPECT_FALSE(hint()->isVisible());
    }
}

// --- The row menu ---------------------------------------------------------------------------

TEST_F(WKChatPanelTest, MenuAnswerFillsTheRecipientBoxInPrivateMode)
{
    WKChatMenu* menu = WKChatMenu::create();
    ASSERT_NE(menu, nullptr);
    menu->setDelegate(panel_);
    menu->setChatLog(row("貂蝉", "hi"));
    // The state of an open menu is put together by hand: the panel is its delegate, it knows its
    // row, and the panel holds it, so that answering can hide it again.
    panel_->setMenu(menu);
    menu->setPosition(200, 300);
    panel_->addChild(menu, 3);
    panel_->getHideMenuButton()->setVisible(true);
    openPanel();

    // Child 2 is the answer button. One tap fills in the speaker, switches to private mode and
    // hides both the menu and the catcher behind it.
    tap(menu->getChildren()[2]);
    EXPECT_EQ(recipientBox()->getText(), "貂蝉");
    EXPECT_TRUE(panel_->getPrivateChatButton()->isSelected());
    EXPECT_FALSE(menu->isVisible());
    EXPECT_FALSE(panel_->getHideMenuButton()->isVisible());
}

TEST_F(WKChatPanelTest, TapBesideTheMenuClosesItThroughTheCatcher)
{
    WKChatMenu* menu = WKChatMenu::create();
    ASSERT_NE(menu, nullptr);
    menu->setDelegate(panel_);
    menu->setChatLog(row("貂蝉", "hi"));
    panel_->setMenu(menu);
    menu->setPosition(200, 300);
    panel_->addChild(menu, 3);
    panel_->getHideMenuButton()->setVisible(true);
    openPanel();

    // The lower left of the background, far from the menu and from every other control.
    const engine::Point beside = panel_->convertToWorldSpace(engine::Point(60, 40));
    // The point was converted after the panel had opened; on the closed panel it would lie 470
    // further left and the touch would miss.
    harness_.touchBegan(1, beside.x, beside.y);
    harness_.touchEnded(1, beside.x, beside.y);
    EXPECT_FALSE(menu->isVisible());
    EXPECT_FALSE(panel_->getHideMenuButton()->isVisible());
    // Closing the menu this way is not an answer, so the panel stays in public mode.
    EXPECT_TRUE(panel_->getPublicChatButton()->isSelected());
}

}  // namespace
