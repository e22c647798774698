/*
 * Drives the promotion page with fixture replies and reads back what its controls, ladder row,
 * popups and the shared player record show. The fixture writes the layouts, fills the list of
 * generals and puts a page on the scene, so a test starts with a page that has been given no reply
 * yet. A reply then comes in over scripted HTTP through loadPageData or directly through reload,
 * and the test goes on to tap a control or call xiangTapped. The default panel parent and the
 * player data outlive the page object, so order matters: both are set before the page is made.
 */
#include "city/WKOfferPage.h"

#include "city/WKRankInfoItem.h"
#include "city/WKRankInfoList.h"
#include "city/rankTestSupport.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "app/loaderRegistration.h"
#include "framework/WKButton.h"
#include "framework/WKPanel.h"
#include "framework/WKTabPanel.h"
#include "framework/WKDetailPanel.h"
#include "support/Harness.h"
#include "support/LayoutFixture.h"
#include "support/ReplyBuilder.h"
#include "support/ScriptedHttp.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Control.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TableViewCell.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing::HasSubstr;
using testing::IsEmpty;

// Relative to the fixture root. Raw reads put the root in front, while the plist load and
// convertedFixture take the path as it is.
const std::string kFixtures = "city/ranks/";

// The promotion page of tests/fixtures/city/ranks/shengguan.json on the scene: office labels,
// the ladder (whose published row the row labels and the promotion button show), the general's
// labels 121 and 122 and its details button 123. Popups open on a plain node, where they stay
// side by side.
class WKOfferPageTest : public testing::Test {
protected:
    // harness_ is declared before layouts_, so it is already built when layouts_ takes it;
    // swapping the two members would hand over an unbuilt harness.
    WKOfferPageTest() : layouts_(harness_), popupParent_(engine::Node::create())
    {
        rankstest::useRankFixtures();
        registerLayoutLoaders();
        const std::string root = support::Harness::fixtureRoot() + kFixtures;
        // Written before the page is made, because create below asks for its layout by name.
        EXPECT_TRUE(layouts_.write("ui/shengguan", support::readFile(root + "shengguan.json")));
        EXPECT_TRUE(layouts_.write("ui/wujiangtanchukuang", support::readFile(root + "wujiangtanchukuang.json")));
        // The details tests depend on this list: the general named in offices-two.xml has two
        // entries in it, the one in offices-none.xml has none.
        WKPlayerDataManager::sharedInstance()->setGeneralInfo(
            engine::Dictionary::createWithContentsOfFile(kFixtures + "generals.plist"));
        harness_.scene()->addChild(popupParent_);
        WKPanel::setDefaultParent(popupParent_);
        // Null when the layout yields no page or one of another class. ASSERT macros cannot be
        // used in a constructor, so the tests that use page_ check it first.
        page_ = dynamic_cast<WKOfferPage*>(WKPanelPage::create("ui/shengguan"));
        if (page_) harness_.scene()->addChild(page_);
    }

    // The body runs before the members are destroyed, so the static default parent is cleared
    // while popupParent_ still holds its node.
    ~WKOfferPageTest() override { WKPanel::setDefaultParent(nullptr); }

    // Skips HTTP and gives the converted reply straight to the page. page_ is not checked here, so
    // a test must have asserted it.
    void reload(const char* reply) { page_->reloadControls(support::convertedFixture(kFixtures + reply)); }

    // A missing control or one that is not a label reads as "(none)", so a comparison fails with
    // readable text instead of crashing.
    std::string text(const char* control) const
    {
        auto* label = dynamic_cast<engine::LabelTTF*>(page_->getControls()->objectForKey(control));
        return label ? label->getString() : "(none)";
    }

    WKButton* promote() const { return dynamic_cast<WKButton*>(page_->getControls()->objectForKey("promote")); }
    WKButton* details() const { return dynamic_cast<WKButton*>(page_->getChildByTag(WKOfferPage::kDetailsButtonTag)); }

    // The row is the table's index, not the office id: row 39 holds office 11. Null when the
    // ladder, its list view, the cell or the item in it is missing.
    WKRankInfoItem* ladderRow(int row) const
    {
        auto* ladder = dynamic_cast<WKRankInfoList*>(page_->getControls()->objectForKey("ladder"));
        engine::TableViewCell* cell =
            ladder && ladder->getListView() ? ladder->getListView()->cellAtIndex(static_cast<unsigned int>(row)) : nullptr;
        return cell ? dynamic_cast<WKRankInfoItem*>(cell->getChildByTag(WKRankInfoList::kItemTag)) : nullptr;
    }

    // Keeps the child order of popupParent_, which lets a test tell two popups of the same general
    // apart by index.
    std::vector<WKDetailPanel*> popups() const
    {
        std::vector<WKDetailPanel*> open;
        for (engine::Node* child : popupParent_->getChildren()) {
            if (auto* panel = dynamic_cast<WKDetailPanel*>(child)) open.push_back(panel);
        }
        return open;
    }

    // Read from the shared player record and not from a label, so it shows whether a reply reached
    // beyond the page.
    std::string officerName() const
    {
        engine::String* name = WKPlayerDataManager::sharedInstance()->getPlayerInfo()->getOfficerName();
        return name ? name->getString() : "(none)";
    }

    support::Harness harness_;
    support::LayoutFixture layouts_;
    engine::Ref<engine::Node> popupParent_;
    // A plain pointer, since the scene holds the page once it has been added.
    WKOfferPage* page_ = nullptr;
};

// --- Page data ---

TEST_F(WKOfferPageTest, PageDataReplyShowsTheCurrentAndNextOffices)
{
    ASSERT_NE(page_, nullptr);
    // Queued before loadPageData, so the answer is ready when the request goes out.
    harness_.http().queueReply("officer!getOfficerInfo.action?",
                               support::ScriptedReply::ok(support::gzipReply(support::readFile(
                                   support::Harness::fixtureRoot() + kFixtures + "offices-two.xml"))));
    page_->loadPageData();
    // The wait covers the HTTP answer; the frame after it gives the page its turn to take the
    // reply in before anything is read.
    ASSERT_TRUE(harness_.http().waitForAnswers(1));
    harness_.stepFrame();

    ASSERT_EQ(harness_.sentRequests(), 1u);
    EXPECT_THAT(harness_.http().requests()[0].url, HasSubstr("root/officer!getOfficerInfo.action?"));
    EXPECT_EQ(text("currentName"), "蜀官10");
    EXPECT_EQ(text("nextName"), "蜀官11");
    EXPECT_EQ(officerName(), "蜀官10");
    engine::Dictionary* root = page_->getRootDict();
    ASSERT_NE(root, nullptr);
    // Compares the whole record as text, so an extra or missing field fails as well as a wrong
    // value.
    EXPECT_EQ(support::compactJson(root->objectForKey("current_officerdto")), R"({"id":"10","name":"蜀官10"})");
    EXPECT_EQ(support::compactJson(root->objectForKey("next_officerdto")), R"({"id":"11","name":"蜀官11"})");
}

// Nothing is tapped here: the row labels must already be filled by the reload itself.
TEST_F(WKOfferPageTest, LadderShowsTheCurrentOfficeRowOnTheFirstLoad)
{
    ASSERT_NE(page_, nullptr);
    reload("offices-two.xml");

    EXPECT_EQ(text("rowName"), "蜀官10");
    EXPECT_EQ(text("rowPrestige"), "1100");
    ASSERT_NE(promote(), nullptr);
    EXPECT_FALSE(promote()->isVisible()) << "the current office is not the next one";
}

TEST_F(WKOfferPageTest, TappedNextOfficeWithinReachEnablesThePromotion)
{
    ASSERT_NE(page_, nullptr);
    reload("offices-two.xml");
    // Checked before the tap, which needs a real node to aim at.
    ASSERT_NE(ladderRow(39), nullptr);

    rankstest::tap(harness_, ladderRow(39));

    EXPECT_EQ(text("rowName"), "蜀官11");
    ASSERT_NE(promote(), nullptr);
    // Visible and enabled are separate conditions. The button is hidden for an office that is not
    // the next one, as the test above shows, so both are checked.
    EXPECT_TRUE(promote()->isVisible());
    EXPECT_TRUE(promote()->isEnabled());
}

TEST_F(WKOfferPageTest, LoneOfficeSetsOnlyTheCurrentOffice)
{
    ASSERT_NE(page_, nullptr);
    reload("offices-top.xml");

    engine::Dictionary* root = page_->getRootDict();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(support::compactJson(root->objectForKey("current_officerdto")), R"({"id":"50","name":"蜀官50"})");
    // With one office in the reply the key is absent altogether, so readers of the root dictionary
    // must expect null here.
    EXPECT_EQ(root->objectForKey("next_officerdto"), nullptr);
    EXPECT_EQ(officerName(), "蜀官50");
}

TEST_F(WKOfferPageTest, ReplyWithoutOfficesLeavesTheOfficerName)
{
    ASSERT_NE(page_, nullptr);
    // A name set beforehand tells "left alone" from "cleared"; without it both could look the
    // same.
    WKPlayerDataManager::sharedInstance()->getPlayerInfo()->setOfficerName(engine::String::create("旧官"));
    reload("offices-none.xml");

    ASSERT_NE(page_->getRootDict(), nullptr);
    EXPECT_EQ(page_->getRootDict()->objectForKey("current_officerdto"), nullptr);
    EXPECT_EQ(officerName(), "旧官");
    EXPECT_EQ(text("generalName"), "无名") << "the controls still reload";
}

TEST_F(WKOfferPageTest, PolicyTabKeyOpensThePageAndLoadsItsData)
{
    WKPlayerDataManager::sharedInstance()->getPlayerInfo()->setPlayerlevel(15);
    WKTabPanel* panel = WKTabPanel::create("policy.shengguan");
    ASSERT_NE(panel, nullptr);
    panel->show();

    EXPECT_NE(dynamic_cast<WKOfferPage*>(panel->getContentView()), nullptr);
    // No reply is queued: what counts is that opening the tab sends the page's request without a
    // call to loadPageData from the test.
    ASSERT_TRUE(harness_.http().waitForRequests(1));
    EXPECT_THAT(harness_.http().requests()[0].url, HasSubstr("root/officer!getOfficerInfo.action?"));
}

// --- General details ---

TEST_F(WKOfferPageTest, DetailsButtonKeepsOneTapActionOverReloads)
{
    ASSERT_NE(page_, nullptr);
    // If each reload added its own tap action, the one tap below would play three sounds instead
    // of one.
    for (int i = 0; i < 3; ++i) reload("offices-none.xml");
    ASSERT_NE(details(), nullptr);

    rankstest::tap(harness_, details());

    EXPECT_EQ(support::buttonSounds(), 1);
}

TEST_F(WKOfferPageTest, GeneralInTwoEntriesOpensTwoPopups)
{
    ASSERT_NE(page_, nullptr);
    reload("offices-two.xml");
    ASSERT_NE(details(), nullptr);

    rankstest::tap(harness_, details());

    const std::vector<WKDetailPanel*> open = popups();
    // Stops the test before open[0] and open[1] are read from a shorter vector.
    ASSERT_EQ(open.size(), 2u);
    EXPECT_EQ(support::compactJson(open[0]->getInfo()),
              R"({"generaldto":{"generalname":"关羽","solidernum":"1200","maxsolidernum":"1200","troopname":"骑兵",)"
              R"("troopintro":"来去如风","skillname":"青龙斩","skillintro":"斩敌一排","intro":"字云长","pic":"guanyu"},)"
              R"("general":{"baseleader":"95","baseforces":"97","baseintelligence":"75",)"
              R"("originalattr":{"plusleader":"0","plusforces":"0","plusintelligence":"0"}}})");
    // Same name and picture as the first popup but other figures, 2000 soldiers against 1200.
    // Texts this entry has no value for are expected as empty strings, not as missing keys.
    EXPECT_EQ(support::compactJson(open[1]->getInfo()),
              R"({"generaldto":{"generalname":"关羽","solidernum":"2000","maxsolidernum":"2000","troopname":"神骑",)"
              R"("troopintro":"","skillname":"","skillintro":"","intro":"","pic":"guanyu"},)"
              R"("general":{"baseleader":"99","baseforces":"99","baseintelligence":"80",)"
              R"("originalattr":{"plusleader":"0","plusforces":"0","plusintelligence":"0"}}})");
    // One tap gives one sound, however many popups it opens.
    EXPECT_EQ(support::buttonSounds(), 1);
}

TEST_F(WKOfferPageTest, PopupLeavesOutThePictureWithoutItsLabel)
{
    ASSERT_NE(page_, nullptr);
    reload("offices-two.xml");
    // Removes only the picture label, so the general is still found by name and both popups open.
    page_->getChildByTag(WKOfferPage::kGeneralPictureTag)->removeFromParent();

    page_->xiangTapped(details(), engine::kControlEventTouchUpInside);

    ASSERT_EQ(popups().size(), 2u);
    auto* general = dynamic_cast<engine::Dictionary*>(popups()[0]->getInfo()->objectForKey("generaldto"));
    ASSERT_NE(general, nullptr);
    // The key is left out and not set to an empty string, unlike the empty texts in the second
    // popup above.
    EXPECT_EQ(general->objectForKey("pic"), nullptr);
}

TEST_F(WKOfferPageTest, UnknownGeneralOpensNothing)
{
    ASSERT_NE(page_, nullptr);
    reload("offices-none.xml");

    page_->xiangTapped(details(), engine::kControlEventTouchUpInside);

    EXPECT_THAT(popups(), IsEmpty());
    // The click is heard even though no entry matches, so the sound does not depend on finding the
    // general.
    EXPECT_EQ(support::buttonSounds(), 1);
}

TEST_F(WKOfferPageTest, NoGeneralNameLabelDoesNothing)
{
    ASSERT_NE(page_, nullptr);
    reload("offices-two.xml");
    page_->getChildByTag(WKOfferPage::kGeneralNameTag)->removeFromParent();

    page_->xiangTapped(details(), engine::kControlEventTouchUpInside);

    EXPECT_THAT(popups(), IsEmpty());
    // Without the name label there is not even a click, whereas an unknown name still plays one.
    EXPECT_EQ(support::buttonSounds(), 0);
}

}  // namespace
