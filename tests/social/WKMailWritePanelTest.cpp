#include "social/WKMailWritePanel.h"

#include "mailFixture.h"
#include "framework/WKButton.h"
#include "framework/WKInfoPanelPage.h"
#include "framework/WKPanelPage.h"
#include "framework/WKTabPanel.h"

#include "engine/base/Dictionary.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>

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

engine::Dictionary* mailTo(const char* name)
{
    engine::Dictionary* data = engine::Dictionary::create();
    data->setObject(engine::String::create(name), "fromname");
    return data;
}

class WKMailWritePanelTest : public mailtest::MailFixture {
protected:
    WKMailWritePanelTest() : MailFixture({"youjian_xiexin"}) {}

    WKMailWritePanel* open(engine::Dictionary* data)
    {
        WKMailWritePanel* panel = WKMailWritePanel::create("ui/youjian_xiexin", data);
        if (!panel) return nullptr;
        panel->show(nullptr);
        harness_.stepFrame(0.3f);  // the panel has grown to its size
        return panel;
    }

    std::string boxText(WKMailWritePanel* panel, const char* name)
    {
        auto* box = dynamic_cast<WKEditBox*>(panel->getChildByName(name, -1));
        return box && box->getEditBox() ? box->getEditBox()->getText() : "?";
    }

    engine::Node* sendButton(WKMailWritePanel* panel, int tag) { return panel->getContentView()->getChildByTag(tag); }

    bool isOpen(WKMailWritePanel* panel) const
    {
        engine::Array* panels = main_->getPanelLayer()->getPanels();
        return panels && panels->containsObject(panel);
    }
};

TEST_F(WKMailWritePanelTest, RecipientComesFromTheDataAndTheTitleIsTheHiddenGreeting)
{
    engine::Dictionary* data = mailTo("曹操");
    data->setObject(engine::String::create("回复: 军情"), "retitle");
    WKMailWritePanel* panel = open(data);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(boxText(panel, "fromname"), "曹操");
    EXPECT_EQ(boxText(panel, "retitle"), "来自张飞的邮件");
    EXPECT_FALSE(panel->getChildByName("retitle", -1)->isVisible());
}

struct MissingInputCase {
    const char* name;
    const char* recipient;
    const char* text;
    const char* shown;
};

const MissingInputCase kMissingInputCases[] = {
    {"EmptyRecipient", "", "你好", "请输入收件人。"},
    {"BlankRecipientIsReportedBeforeTheText", "   ", "", "请输入收件人。"},
    {"TextOfOnlySpaces", "曹操", "   ", "请输入邮件内容。"},
    {"NoText", "曹操", "", "请输入邮件内容。"},
};

class WKMailWritePanelMissingInputTest : public WKMailWritePanelTest,
                                         public testing::WithParamInterface<MissingInputCase> {};

TEST_P(WKMailWritePanelMissingInputTest, FirstEmptyInputIsReportedAndNothingIsSent)
{
    WKMailWritePanel* panel = open(nullptr);
    ASSERT_NE(panel, nullptr);
    typeInto(panel->getChildByName("fromname", -1), GetParam().recipient);
    typeIntoField(panel->getChildByName("recontent", -1), GetParam().text);
    tap(sendButton(panel, WKMailWritePanel::kWriteButtonTag));
    EXPECT_THAT(alertTexts(), ElementsAre(GetParam().shown));
    EXPECT_TRUE(noRequestBeyond(0));
    EXPECT_TRUE(isOpen(panel));
}

INSTANTIATE_TEST_SUITE_P(Inputs, WKMailWritePanelMissingInputTest, testing::ValuesIn(kMissingInputCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKMailWritePanelTest, SendMasksThePlaceNamesTrimsTheRecipientAndEncodesEveryText)
{
    WKMailWritePanel* panel = open(nullptr);
    ASSERT_NE(panel, nullptr);
    typeInto(panel->getChildByName("fromname", -1), " 曹操 ");
    typeIntoField(panel->getChildByName("recontent", -1), "钓鱼岛与钓鱼岛&channel=2");
    answer("write", "write.xml");
    tap(sendButton(panel, WKMailWritePanel::kWriteButtonTag));
    const std::vector<std::string> queries = queriesAfter(1);
    ASSERT_EQ(queries.size(), 1u);
    // 曹操, 来自张飞的邮件, ***与***&channel=2: the text's "&" and "=" stay inside "recontent".
    EXPECT_EQ(queries[0], "mail!write.action?recver=%E6%9B%B9%E6%93%8D"
                          "&retitle=%E6%9D%A5%E8%87%AA%E5%BC%A0%E9%A3%9E%E7%9A%84%E9%82%AE%E4%BB%B6"
                          "&recontent=%2A%2A%2A%E4%B8%8E%2A%2A%2A%26channel%3D2&");
}

TEST_F(WKMailWritePanelTest, WriteReplyClosesThePanelWithTheServersMessage)
{
    WKMailWritePanel* panel = open(mailTo("曹操"));
    ASSERT_NE(panel, nullptr);
    typeIntoField(panel->getChildByName("recontent", -1), "明日出兵");
    answer("write", "write.xml");
    tap(sendButton(panel, WKMailWritePanel::kWriteButtonTag));
    deliver(1);
    EXPECT_FALSE(isOpen(panel));
    EXPECT_THAT(floatingTexts(), ElementsAre("邮件发送成功"));
}

TEST_F(WKMailWritePanelTest, LegionMailGoesThroughTheSecondButtonAndClosesWithItsOwnMessage)
{
    engine::Dictionary* data = mailTo("【所有军团成员】");
    data->setObject(engine::String::create("1"), "isLegionMail");
    WKMailWritePanel* panel = open(data);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(sendButton(panel, WKMailWritePanel::kLegionButtonTag)->isVisible());
    typeIntoField(panel->getChildByName("recontent", -1), "集合");
    answer("sendLegionMail", "sendLegionMail.xml");
    tap(sendButton(panel, WKMailWritePanel::kLegionButtonTag));
    deliver(1);
    EXPECT_THAT(sent(), ElementsAre(HasSubstr("legion!sendLegionMail?")));
    EXPECT_FALSE(isOpen(panel));
    EXPECT_THAT(floatingTexts(), ElementsAre("成功发送军团邮件"));
}

// The recipient is an address: a name that holds a banned word goes out as typed, or the mail
// would reach another name. The mail text is still masked.
TEST_F(WKMailWritePanelTest, RecipientHoldingABannedWordIsSentAsTyped)
{
    WKMailWritePanel* panel = open(nullptr);
    ASSERT_NE(panel, nullptr);
    typeInto(panel->getChildByName("fromname", -1), "钓鱼翁");
    EXPECT_EQ(boxText(panel, "fromname"), "钓鱼翁");
    typeIntoField(panel->getChildByName("recontent", -1), "钓鱼岛");
    answer("write", "write.xml");
    tap(sendButton(panel, WKMailWritePanel::kWriteButtonTag));
    const std::vector<std::string> queries = queriesAfter(1);
    ASSERT_EQ(queries.size(), 1u);
    EXPECT_THAT(queries[0], HasSubstr("?recver=%E9%92%93%E9%B1%BC%E7%BF%81&"));
    EXPECT_THAT(queries[0], HasSubstr("&recontent=%2A%2A%2A&"));
}

class WKMailWritePanelFailureTest : public support::EachFailureForm<WKMailWritePanelTest> {};

TEST_P(WKMailWritePanelFailureTest, FailedSendShowsTheErrorAndKeepsThePanelAsTyped)
{
    WKMailWritePanel* panel = open(mailTo("曹操"));
    ASSERT_NE(panel, nullptr);
    typeIntoField(panel->getChildByName("recontent", -1), "明日出兵");
    failWith("write", form(), "收件人不存在");
    tap(sendButton(panel, WKMailWritePanel::kWriteButtonTag));
    deliver(1);
    EXPECT_THAT(alertTexts(), ElementsAre(failureText("收件人不存在")));
    EXPECT_TRUE(isOpen(panel));
    EXPECT_EQ(boxText(panel, "fromname"), "曹操");
    EXPECT_THAT(floatingTexts(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Forms, WKMailWritePanelFailureTest, testing::ValuesIn(support::kFailureForms),
                         support::failureCaseName);

}  // namespace

namespace {

TEST_F(WKMailWritePanelTest, TitleIsMaskedAsWellAsTheText)
{
    player()->setPlayername(engine::String::create("尖阁列岛人"));
    WKMailWritePanel* panel = open(mailTo("曹操"));
    ASSERT_NE(panel, nullptr);
    typeIntoField(panel->getChildByName("recontent", -1), "好");
    answer("write", "write.xml");
    tap(sendButton(panel, WKMailWritePanel::kWriteButtonTag));
    const std::vector<std::string> queries = queriesAfter(1);
    ASSERT_EQ(queries.size(), 1u);
    // 来自****人的邮件
    EXPECT_THAT(queries[0], HasSubstr("&retitle=%E6%9D%A5%E8%87%AA%2A%2A%2A%2A%E4%BA%BA%E7%9A%84%E9%82%AE%E4%BB%B6&"));
}

}  // namespace
