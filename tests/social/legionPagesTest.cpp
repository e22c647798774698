// The legion's badge tile, members, applications and technology pages.
#include "social/WKLegionApplyPage.h"
#include "social/WKLegionDonationSlider.h"
#include "social/WKLegionMemberPage.h"
#include "social/WKLegionPool.h"
#include "social/WKLegionTechPage.h"
#include "social/WKLegionTechYouView.h"

#include "mailFixture.h"
#include "framework/WKButton.h"
#include "framework/WKTabPanel.h"
#include "social/WKMailWritePanel.h"

#include "engine/base/Dictionary.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"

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

// Takes a null dictionary too, so a lookup that found nothing shows up as "-" in a failed
// comparison instead of a crash.
std::string textOf(engine::Dictionary* data, const char* key)
{
    auto* text = data ? dynamic_cast<engine::String*>(data->objectForKey(key)) : nullptr;
    return text ? text->getString() : "-";
}

engine::Dictionary* badge(const char* level, const char* text)
{
    engine::Dictionary* record = engine::Dictionary::create();
    record->setObject(engine::String::create(level), "badagelv");
    record->setObject(engine::String::create(text), "badage");
    return record;
}

// --- Badge tile ---

class WKLegionPoolTest : public mailtest::MailFixture {
protected:
    // Needs no layouts, as these tests create the tile directly instead of opening a panel.
    WKLegionPoolTest() : MailFixture({}) {}
};

TEST_F(WKLegionPoolTest, NewTileShowsTheNormalFrameOnly)
{
    WKLegionPool* tile = WKLegionPool::create();
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->getContentSize(), engine::Size(102, 102));
    EXPECT_FALSE(tile->isCellSelected());
    ASSERT_NE(tile->getSelectedFrame(), nullptr);
    // The selected frame exists from the start and is merely hidden, so selecting a tile can rely
    // on it being there.
    EXPECT_FALSE(tile->getSelectedFrame()->isVisible());
}

TEST_F(WKLegionPoolTest, LaterRecordSwapsThePictureOfTheSameIcon)
{
    WKLegionPool* tile = WKLegionPool::create();
    ASSERT_NE(tile, nullptr);
    tile->setItem(badge("3", "魏"));
    engine::Sprite* icon = tile->getLegionIcon();
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(shows(icon, "ui/ccbResources/juntuan/lbadge3.png"));
    EXPECT_EQ(tile->getBadgeLabel()->getString(), "魏");
    tile->setItem(badge("5", "蜀"));
    // The same sprite object must survive the second record. A new sprite for each record would
    // show the right picture too, but would leave the old one to be removed.
    EXPECT_EQ(tile->getLegionIcon(), icon);
    EXPECT_TRUE(shows(icon, "ui/ccbResources/juntuan/lbadge5.png"));
    EXPECT_EQ(tile->getBadgeLabelShadow()->getString(), "蜀");
}

struct BadgeLevelCase {
    const char* name;
    const char* level;
};

// The level becomes part of the picture's file name, as "3" does in lbadge3.png. The first row is
// a plain number without a usable picture; the others are not plain numbers at all.
const BadgeLevelCase kUnusableLevels[] = {
    {"MissingPicture", "4"},
    {"Path", "../3"},
    {"Signed", "-3"},
    {"Empty", ""},
};

class WKLegionPoolLevelTest : public WKLegionPoolTest, public testing::WithParamInterface<BadgeLevelCase> {};

// A reused tile never shows the badge of the legion it showed before.
TEST_P(WKLegionPoolLevelTest, LevelWithoutAPictureShowsNoBadgeButTheText)
{
    WKLegionPool* tile = WKLegionPool::create();
    ASSERT_NE(tile, nullptr);
    tile->setItem(badge(GetParam().level, "吴"));
    // On a fresh tile an unusable level creates no icon. The text does not depend on the picture
    // and is shown all the same.
    EXPECT_EQ(tile->getLegionIcon(), nullptr);
    EXPECT_EQ(tile->getBadgeLabel()->getString(), "吴");
    tile->setItem(badge("3", "魏"));
    tile->setItem(badge(GetParam().level, "吴"));
    // On a tile that already showed a badge the icon stays and is hidden, so callers must expect
    // both a null icon and an invisible one.
    ASSERT_NE(tile->getLegionIcon(), nullptr);
    EXPECT_FALSE(tile->getLegionIcon()->isVisible());
    EXPECT_EQ(tile->getBadgeLabel()->getString(), "吴");
    EXPECT_TRUE(tile->isVisible());
    tile->setItem(badge("5", "蜀"));
    // Hiding must be undone by the next usable level; swapping the picture alone would leave the
    // badge invisible.
    EXPECT_TRUE(tile->getLegionIcon()->isVisible());
    EXPECT_TRUE(shows(tile->getLegionIcon(), "ui/ccbResources/juntuan/lbadge5.png"));
}

INSTANTIATE_TEST_SUITE_P(Levels, WKLegionPoolLevelTest, testing::ValuesIn(kUnusableLevels),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKLegionPoolTest, NoRecordHidesTheTileUntilTheNext)
{
    WKLegionPool* tile = WKLegionPool::create();
    ASSERT_NE(tile, nullptr);
    // A null record hides the whole tile, unlike an unusable level, which hides just the icon. The
    // next record has to show the tile again.
    tile->setItem(nullptr);
    EXPECT_FALSE(tile->isVisible());
    tile->setItem(badge("3", "魏"));
    EXPECT_TRUE(tile->isVisible());
}

// --- Pages ---

class LegionPagesTest : public mailtest::MailFixture {
protected:
    LegionPagesTest()
        : MailFixture({"juntuanchengyuan", "juntuanshenhe", "juntuankejizuo", "youjian_xiexin"})
    {
        // Replaces the level 20 set by MailFixture, whose constructor has already run and
        // installed the player.
        player()->setPlayerlevel(15);
    }

    // Opens the panel for a key and returns its content as Page. The reply is scripted before
    // show() so that it is ready when the page asks for its data; deliver(1) then hands it over,
    // and the frame step lets the panel settle. The result is null when the panel cannot be
    // created or holds another class, so tests assert on it before use.
    template <typename Page>
    Page* open(const char* key, const char* command, const char* reply)
    {
        answer(command, reply);
        WKTabPanel* panel = WKTabPanel::create(key);
        if (!panel) return nullptr;
        panel->show();
        deliver(1);
        harness_.stepFrame(0.3f);
        return dynamic_cast<Page*>(panel->getContentView());
    }

    // Reads one key from each member row in order. A reply with one member leaves a dictionary
    // under legionbasememberdto and a longer one leaves an array, so both shapes are tried and at
    // most one cast succeeds. Anything else gives an empty list, which fails the ElementsAre
    // checks.
    static std::vector<std::string> memberFlags(WKLegionMemberPage* page, const char* key)
    {
        std::vector<std::string> flags;
        engine::Object* members = page->getRootDict()->objectForKey("legionbasememberdto");
        if (auto* one = dynamic_cast<engine::Dictionary*>(members)) flags.push_back(textOf(one, key));
        if (auto* list = dynamic_cast<engine::Array*>(members)) {
            for (engine::Object* item : *list) flags.push_back(textOf(dynamic_cast<engine::Dictionary*>(item), key));
        }
        return flags;
    }
};

TEST_F(LegionPagesTest, OwnLeaderPostMakesEveryRowLeadersAndMarksTheOwnRow)
{
    auto* page = open<WKLegionMemberPage>("legion.juntuanchengyuan", "getLegionMember", "membersLeader.xml");
    ASSERT_NE(page, nullptr);
    EXPECT_THAT(memberFlags(page, "is_self"), ElementsAre("0", "1"));
    // The flag tells whether the viewing player leads the legion, not whether the row's member
    // does. It is therefore "1" on both rows, though just the second is the player's own.
    EXPECT_THAT(memberFlags(page, "is_leader"), ElementsAre("1", "1"));
    EXPECT_THAT(memberFlags(page, "upneedrank"), ElementsAre("3", "3"));
}

TEST_F(LegionPagesTest, AnotherMembersLeaderPostLeadsNoRow)
{
    auto* page = open<WKLegionMemberPage>("legion.juntuanchengyuan", "getLegionMember", "membersOther.xml");
    ASSERT_NE(page, nullptr);
    // A leader post held by someone else must not set the flag, not even on that member's own row.
    EXPECT_THAT(memberFlags(page, "is_leader"), ElementsAre("0", "0"));
}

TEST_F(LegionPagesTest, LoneMemberIsDecoratedLikeAListOfOne)
{
    auto* page = open<WKLegionMemberPage>("legion.juntuanchengyuan", "getLegionMember", "membersOne.xml");
    ASSERT_NE(page, nullptr);
    // A single member arrives as a dictionary instead of an array, and decoration that walked
    // arrays alone would leave "-" here.
    EXPECT_THAT(memberFlags(page, "is_self"), ElementsAre("1"));
    EXPECT_THAT(memberFlags(page, "is_leader"), ElementsAre("0"));
}

TEST_F(LegionPagesTest, LegionMailButtonWritesToEveryMember)
{
    auto* page = open<WKLegionMemberPage>("legion.juntuanchengyuan", "getLegionMember", "membersOne.xml");
    ASSERT_NE(page, nullptr);
    // The tap opens the write panel above the member page, which is why the next line asks for the
    // topmost panel.
    tap(page->controlByName("juntuanyoujian_btn", -1));
    auto* panel = topPanel<WKMailWritePanel>();
    ASSERT_NE(panel, nullptr);
    auto* box = dynamic_cast<WKEditBox*>(panel->getChildByName("fromname", -1));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getEditBox()->getText(), "【所有军团成员】");
    // The text in the box is what the player sees; this entry is what marks the mail as one to the
    // whole legion.
    EXPECT_EQ(textOf(panel->getInfo(), "isLegionMail"), "1");
    panel->close();
    harness_.stepFrame(0.3f);
}

// count is kept as text because the page stores the number as a string in its dictionary.
struct ApplicantsCase {
    const char* name;
    const char* reply;
    const char* count;
};

const ApplicantsCase kApplicantsCases[] = {
    {"None", "applyNone.xml", "0"},
    {"One", "applyOne.xml", "1"},
    {"Five", "applyFive.xml", "5"},
};

class LegionApplicantsTest : public LegionPagesTest, public testing::WithParamInterface<ApplicantsCase> {};

TEST_P(LegionApplicantsTest, ApplicantsAreCountedAndOnlyTheirNumberLogged)
{
    auto* page = open<WKLegionApplyPage>("legion.juntuanshenhe", "getApplyList", GetParam().reply);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(textOf(page->getRootDict(), "legionbasememberdto_num"), GetParam().count);
    std::vector<std::string> lines;
    // The log holds lines from other code as well, so the page's lines are picked out first and
    // exactly one is expected.
    for (const std::string& line : harness_.logLines()) {
        if (line.find("applications page") != std::string::npos) lines.push_back(line);
    }
    ASSERT_EQ(lines.size(), 1u);
    // The leading "; " pins the start of the number: without it "0 applicants" would also match
    // inside "10 applicants".
    EXPECT_THAT(lines[0], HasSubstr(std::string("; ") + GetParam().count + " applicants"));
    EXPECT_THAT(lines[0], HasSubstr("legionbasememberdto"));
    EXPECT_THAT(lines[0], testing::Not(HasSubstr("许褚")));
}

INSTANTIATE_TEST_SUITE_P(Replies, LegionApplicantsTest, testing::ValuesIn(kApplicantsCases),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Technology and donation ---

class LegionTechTest : public LegionPagesTest {
protected:
    // The technology page with its slider's allowance answered.
    WKLegionTechPage* openTech(const char* allowance)
    {
        // Silver is set before the page opens, because the page's label shows the amount the
        // player has at that moment.
        player()->setCopper(300);
        answer("getCanContri", allowance);
        auto* page = open<WKLegionTechPage>("legion.juntuankejizuo", "getLegionTech", "techOne.xml");
        // The page data was delivery 1 inside open(); the slider's allowance is the second
        // request, so the slider has no maximum from the reply before this line.
        deliver(2);
        return page;
    }

    // Walks from the page to the technology view and on to the slider. A missing view or slider
    // gives null.
    static WKLegionDonationSlider* slider(WKLegionTechPage* page)
    {
        auto* view = dynamic_cast<WKLegionTechYouView*>(page->controlByName("tech", -1));
        return view ? dynamic_cast<WKLegionDonationSlider*>(view->getChildByTag(WKLegionTechYouView::kSliderTag)) : nullptr;
    }

    // Returns a plain node, which is enough for tap().
    static engine::Node* donate(WKLegionTechPage* page)
    {
        auto* view = dynamic_cast<WKLegionTechYouView*>(page->controlByName("tech", -1));
        return view ? view->getChildByTag(WKLegionTechYouView::kDonateButtonTag) : nullptr;
    }
};

TEST_F(LegionTechTest, AllowanceBoundsTheSliderAndThePageShowsTheSilver)
{
    WKLegionTechPage* page = openTech("canContri380.xml");
    ASSERT_NE(page, nullptr);
    ASSERT_NE(slider(page), nullptr);
    EXPECT_THAT(sent(), ElementsAre("legion!getLegionTech?#page data", "legion!getCanContri?#getCanContri"));
    // The maximum comes from the allowance of 380 and not from the 300 silver, so the slider can
    // stand above what the player owns. The donate button has to check the silver itself.
    EXPECT_EQ(slider(page)->getMaximumValue(), 380);
    // 1000 is cut to the maximum, and both the slider's value text and its label must show the cut
    // value, 380.
    slider(page)->setValue(1000);
    EXPECT_EQ(slider(page)->getStringValue()->getString(), "380");
    EXPECT_EQ(slider(page)->getLabel()->getString(), "380");
    auto* silver = dynamic_cast<engine::LabelTTF*>(page->getChildByTag(WKLegionTechPage::kSilverLabelTag));
    ASSERT_NE(silver, nullptr);
    EXPECT_EQ(silver->getString(), "当前银币: 300");
}

struct NoAllowanceCase {
    const char* name;
    const char* reply;
};

const NoAllowanceCase kNoAllowanceCases[] = {
    {"AllGiven", "canContriNone.xml"},
    {"MoreGivenThanAllowed", "canContriBelow.xml"},
};

class LegionNoAllowanceTest : public LegionTechTest, public testing::WithParamInterface<NoAllowanceCase> {};

TEST_P(LegionNoAllowanceTest, SliderStopsAtZeroAndDonatingAsksForSilver)
{
    WKLegionTechPage* page = openTech(GetParam().reply);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(slider(page), nullptr);
    // When more was given than is allowed the remainder would be below zero, so the maximum must
    // stop at 0.
    EXPECT_EQ(slider(page)->getMaximumValue(), 0);
    EXPECT_FALSE(slider(page)->isEnabled());
    // The slider is disabled but the donate button still answers: it shows an alert and sends
    // nothing. The two requests allowed below are the page data and the allowance.
    tap(donate(page));
    EXPECT_THAT(alertTexts(), ElementsAre("主公，您忘记带银两了吧，1银币都没捐出去。"));
    EXPECT_TRUE(noRequestBeyond(2));
}

INSTANTIATE_TEST_SUITE_P(Replies, LegionNoAllowanceTest, testing::ValuesIn(kNoAllowanceCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LegionTechTest, AmountAboveTheSilverIsRefusedAndOneWithinIsSent)
{
    WKLegionTechPage* page = openTech("canContri380.xml");
    ASSERT_NE(page, nullptr);
    // Lowers the silver after the page was shown, so the check must read the player's current
    // amount at the tap. The slider's 300 is within the allowance of 380 but above 200, and the
    // donation is refused.
    player()->setCopper(200);
    slider(page)->setValue(300);
    tap(donate(page));
    EXPECT_THAT(alertTexts(), ElementsAre("主公，您太慷慨了，国库的银两都不够捐了。"));
    EXPECT_TRUE(noRequestBeyond(2));
    harness_.stepFrame(0.3f);
    tap(lastAlert()->getChildByTag(WKAlertPanel::kAcceptTag));
    harness_.stepFrame(0.3f);
    // The slider is not moved again, so the second tap offers the same 300. It now equals the
    // silver and is sent, which makes the limit inclusive.
    player()->setCopper(300);
    tap(donate(page));
    EXPECT_THAT(sent().back(), HasSubstr("legion!contribute?"));
    EXPECT_THAT(sent().back(), HasSubstr("num=300"));
}

TEST_F(LegionTechTest, AfterADonationTheLoneTechnologyAndItsSliderStartAgainAtZero)
{
    WKLegionTechPage* page = openTech("canContri380.xml");
    ASSERT_NE(page, nullptr);
    slider(page)->setValue(100);
    // One donation leads to three requests in this order: the donation itself, the technology list
    // again and the allowance again. They arrive as deliveries 3, 4 and 5, and the replies are
    // scripted before the tap.
    answer("contribute", "contribute.xml");
    answer("getLegionTech", "techOne.xml");
    answer("getCanContri", "canContri380.xml");
    player()->setCopper(300);
    tap(donate(page));
    deliver(3);
    // This must come before delivery 4, as the page shown from the new list takes its silver text,
    // 200, from the player.
    player()->setCopper(200);  // as the reply's player update leaves it
    deliver(4);
    deliver(5);
    // The lone technology is a dictionary here, not an array, and must still receive the mark that
    // sends its slider back to zero after having stood at 100.
    EXPECT_EQ(textOf(dynamic_cast<engine::Dictionary*>(page->getRootDict()->objectForKey("legion_techdto")), "sliderzero"), "1");
    EXPECT_EQ(slider(page)->getValue(), 0);
    EXPECT_EQ(slider(page)->getLabel()->getString(), "0");
    EXPECT_EQ(dynamic_cast<engine::LabelTTF*>(page->getChildByTag(WKLegionTechPage::kSilverLabelTag))->getString(),
              "当前银币: 200");
    // The page's own flag is used up by the reload. If it stayed set, later reloads would reset
    // the slider as well.
    EXPECT_FALSE(page->getSliderZero());
}

}  // namespace

namespace {

// Builds the view by hand with a donate button but no slider, then calls the handler directly. The
// tap must end quietly: no event from the button, no alert and no request.
TEST_F(LegionTechTest, DonateWithoutASliderSendsNothing)
{
    engine::Ref<WKLegionTechYouView> view(WKLegionTechYouView::create());
    ASSERT_NE(view, nullptr);
    WKButton* button = WKButton::create();
    ASSERT_NE(button, nullptr);
    view->addChild(button, 0, WKLegionTechYouView::kDonateButtonTag);
    engine::Ref<support::EventCounter> valueChanged(new support::EventCounter());
    // The Ref holds its own reference, so this gives up the one that came with new and leaves
    // valueChanged as the owner.
    valueChanged->release();
    button->addTargetWithActionForControlEvents(valueChanged, engine::selector<engine::ControlSelector>(&support::EventCounter::changed),
                                                engine::kControlEventValueChanged);
    view->btnTapped(button, 0);
    // The counter listens on the button, so a count above 0 would mean that the handler had
    // treated the button as if it were the slider.
    EXPECT_EQ(valueChanged->count, 0);
    EXPECT_TRUE(alertTexts().empty());
    EXPECT_TRUE(noRequestBeyond(0));
}

}  // namespace
