/*
 * Follows an appointment panel from opening to its replies: a page opens it, a list of
 * appointments fills it, and a row's buttons confer or revoke a title. An accepted title change is
 * handled inside the panel by asking for the list again, while a reply with another tag is kept
 * and passed to the opener. Replies are prepared before the step that sends the request, then
 * delivered by a running count that starts from the three used in openPanel().
 */
#include "city/WKCefengPanel.h"

#include "paiweiTestSupport.h"

#include "framework/WKInfoPanelPage.h"

#include "engine/base/Selectors.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using nobilitytest::player;

// The opener's side of an appointment panel: the replies its activity callback was given.
class Opener : public engine::Object {
public:
    // Each call adds an entry, so a reply reported twice would show as a longer vector.
    void acted(engine::Dictionary* reply) { replies.push_back(reply); }
    std::vector<engine::Dictionary*> replies;
};

class WKCefengPanelTest : public nobilitytest::NobilityFixture {
protected:
    // The king of nation 1 opens the panel from the page; its list answered with the fixture.
    WKCefengPanel* openPanel(const std::string& listFixture = "appointments.xml")
    {
        player()->setPlayerid(7);
        if (!openPage("nobilityKingTwoDukes.xml")) return nullptr;
        // The list reply is prepared before the tap, because the tap leads to the request. A null
        // result means that the page did not open or its info panel is missing or of another type,
        // so callers assert before use.
        answerFixture("nation!getAppointments.action", listFixture);
        page_->btnTapped(child<engine::Node>(WKPaiweiPage::kConferButtonTag));
        deliver(3);
        harness_.stepFrames(10);
        return dynamic_cast<WKCefengPanel*>(page_->getInfoPanel());
    }

    static WKPaiweiCell* appointment(WKCefengPanel* panel, int index)
    {
        return card(dynamic_cast<WKListContainer*>(panel->getChildByName("appointments", -1)), index);
    }

    bool isOpen(WKCefengPanel* panel) const { return panel->getParent() == main_->getPanelLayer(); }
};

TEST_F(WKCefengPanelTest, CreateGivesNullWithoutItsLayout)
{
    layouts_.writeBytes("ui/paiwei_cefeng", {});
    EXPECT_EQ(WKCefengPanel::create("ui/paiwei_cefeng", nullptr), nullptr);
}

TEST_F(WKCefengPanelTest, ShowPutsThePanelOnThePanelLayer)
{
    WKCefengPanel* panel = WKCefengPanel::create("ui/paiwei_cefeng", nullptr);
    ASSERT_NE(panel, nullptr);
    EXPECT_STREQ(panel->getClassName(), "WKCefengPanel");
    panel->show();
    EXPECT_TRUE(isOpen(panel));
    harness_.stepFrames(10);
    panel->close();
    EXPECT_FALSE(isOpen(panel));
}

TEST_F(WKCefengPanelTest, ListMarksTheRowsTheKingMayConfer)
{
    WKCefengPanel* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    WKPaiweiCell* marquis = appointment(panel, 0);
    WKPaiweiCell* earl = appointment(panel, 1);
    ASSERT_NE(marquis, nullptr);
    ASSERT_NE(earl, nullptr);
    EXPECT_EQ(marquis->getDictValue()->valueForKey("cefeng")->getString(), "1");
    EXPECT_EQ(earl->getDictValue()->valueForKey("cefeng")->getString(), "0");
}

// Pairs a button with the command it must send. Despite the tag names, the attack button confers
// here and the challenge button revokes.
struct TitleCase {
    const char* name;
    int button;
    const char* command;
};

const TitleCase kTitleCases[] = {
    {"Conferred", WKPaiweiCell::kAttackTag, "assignedOfficer"},
    {"Revoked", WKPaiweiCell::kChallengeTag, "fireOfficer"},
};

class WKCefengPanelTitleTest : public WKCefengPanelTest, public testing::WithParamInterface<TitleCase> {};

TEST_P(WKCefengPanelTitleTest, TitleChangeReloadsTheListAndThePanelStays)
{
    WKCefengPanel* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    engine::Control* pressed = button(appointment(panel, 0), GetParam().button);
    ASSERT_NE(pressed, nullptr);
    answerFixture(std::string("nation!") + GetParam().command + ".action", "accepted.xml");
    // An accepted title change makes the panel ask for the list again, so this second reply must
    // be ready before the press.
    answerFixture("nation!getAppointments.action", "appointments.xml");
    pressed->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
    // Request indexes start at zero, so 3 is the fourth request. The closing "&" keeps id 41 from
    // matching a longer one such as 410.
    EXPECT_NE(requestUrl(3).find(std::string("root/nation!") + GetParam().command + ".action?toplayerId=41&"),
              std::string::npos);
    deliver(4);
    EXPECT_NE(requestUrl(4).find("root/nation!getAppointments.action?"), std::string::npos);
    deliver(5);
    EXPECT_TRUE(isOpen(panel));
    EXPECT_FALSE(panel->hasChanged);
}

INSTANTIATE_TEST_SUITE_P(Commands, WKCefengPanelTitleTest, testing::ValuesIn(kTitleCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKCefengPanelTest, RefusedTitleShowsTheErrorAndReloadsNothing)
{
    WKCefengPanel* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    answerFixture("nation!assignedOfficer.action", "refused.xml");
    button(appointment(panel, 0), WKPaiweiCell::kAttackTag)->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
    deliver(4);
    EXPECT_EQ(alertTexts(), std::vector<std::string>{"服务器繁忙"});
    // Three requests opened the panel and the command was the fourth; a reload would be a fifth.
    EXPECT_FALSE(moreRequestsThan(4));
    EXPECT_TRUE(isOpen(panel));
}

TEST_F(WKCefengPanelTest, RefusedListShowsTheError)
{
    WKCefengPanel* panel = openPanel("refused.xml");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(alertTexts(), std::vector<std::string>{"服务器繁忙"});
    EXPECT_TRUE(isOpen(panel));
}

TEST_F(WKCefengPanelTest, OtherReplyIsKeptAndReportedWithoutClosing)
{
    WKCefengPanel* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    Opener opener;
    panel->setTarget(&opener);
    panel->setActivityAction(engine::selector<WKDetailActivitySelector>(&Opener::acted));
    engine::Dictionary* reply = engine::Dictionary::create();
    // Called directly with a tag that is neither the list nor a title command. The reply is empty
    // because only its identity counts: the same pointer must turn up in getDict() and at the
    // opener.
    panel->getContentView()->requestDidFinish("renameOfficer", reply, nullptr);
    EXPECT_EQ(panel->getDict(), reply);
    EXPECT_EQ(opener.replies, std::vector<engine::Dictionary*>{reply});
    EXPECT_TRUE(panel->hasChanged);
    EXPECT_TRUE(isOpen(panel));
    // `opener` is a local that dies at the end of this test, so the panel must drop its pointer
    // first. The checks above are EXPECTs, which do not return early, so this line is reached even
    // when one fails.
    panel->setTarget(nullptr);
}

}  // namespace
