/*
 * Checks how the privileges page turns its reply into list rows. The reply's order is reversed,
 * the last privilege reached is marked as new and the one after it as the target, and the list is
 * scrolled and selected to match. The tests open the page with replies of varying progress and
 * read the rows, the root dictionary and the table's offset back.
 */
#include "shop/WKWanJiaTeQuanPage.h"

#include "shopFixture.h"
#include "framework/WKSubView.h"
#include "widgets/WKListContainer.h"
#include "widgets/WKListContainerCell.h"
#include "core/keyPaths.h"

#include "engine/base/Dictionary.h"
#include "engine/ui/TableView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class WKWanJiaTeQuanPageTest : public shoptest::ShopFixture {
protected:
    WKWanJiaTeQuanPageTest() : ShopFixture({"tequan", "tequan_row", "tequan_xiangqing"}) {}

    // The answer is set before loading, and the page joins the panel layer first, so that the
    // layer holds it while page_ keeps a plain pointer. Null means that the layout didn't give a
    // page of the expected class.
    WKWanJiaTeQuanPage* open(const char* reply)
    {
        answer("getAchievement", reply);
        page_ = dynamic_cast<WKWanJiaTeQuanPage*>(WKPanelPage::create("ui/tequan"));
        if (!page_) return nullptr;
        main_->getPanelLayer()->addChild(page_);
        page_->loadPageData();
        deliver(1);
        return page_;
    }

    WKListContainer* list() const
    {
        return dynamic_cast<WKListContainer*>(page_->getChildByTag(WKWanJiaTeQuanPage::kListTag));
    }

    // Each row as "name new target".
    std::vector<std::string> rows() const
    {
        std::vector<std::string> shown;
        // A missing list or missing items read as no rows, so an empty result doesn't prove that
        // the list is there.
        engine::Array* items = list() ? list()->getItems() : nullptr;
        for (engine::Object* object : items ? *items : *engine::Array::create()) {
            auto* row = dynamic_cast<engine::Dictionary*>(object);
            shown.push_back(row->valueForKey("name")->getString() + " " + row->valueForKey("new")->getString() + " " +
                            row->valueForKey("target")->getString());
        }
        return shown;
    }

    // Gives "none" when the page stored no newest privilege.
    std::string newest() const
    {
        auto* row = dynamic_cast<engine::Dictionary*>(page_->getRootDict()->objectForKey("newtequan"));
        return row ? row->valueForKey("name")->getString() : "none";
    }

    float offsetY() const { return list()->getTable()->getContentOffset().y; }

    WKWanJiaTeQuanPage* page_ = nullptr;
};

TEST_F(WKWanJiaTeQuanPageTest, RowsAreReversedWithTheNewestAndTheTargetMarked)
{
    ASSERT_NE(open("privilegesTwoReached.xml"), nullptr);
    // The reply runs from A1 to A5 with two reached. A2 is the last of these and so the new one,
    // and A3, the next to reach, is the target. Reversing puts A3 directly above A2.
    EXPECT_THAT(rows(), ElementsAre("A5 0 0", "A4 0 0", "A3 0 1", "A2 1 0", "A1 0 0"));
    EXPECT_EQ(newest(), "A2");
    // Index 4 is the last row, A1. Its level and pass conditions can be read from the row itself
    // under their own keys, while gold can't.
    auto* first = dynamic_cast<engine::Dictionary*>(list()->getItems()->objectAtIndex(4));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(valueForKeyPath(first, "plv.value")->getString(), "20");
    EXPECT_EQ(valueForKeyPath(first, "npcpass.value")->getString(), "5");
    EXPECT_EQ(first->objectForKey("gold"), nullptr) << "other conditions stay where they are";
}

TEST_F(WKWanJiaTeQuanPageTest, TargetRowIsMarkedWithoutTheTapsSoundPanelOrRequest)
{
    ASSERT_NE(open("privilegesTwoReached.xml"), nullptr);
    // The target is selected by the page without a tap, so the checks below make sure that none of
    // a tap's effects come with it.
    WKListContainerCell* marked = list()->getSelectCell();
    ASSERT_NE(marked, nullptr);
    EXPECT_EQ(marked->getItem()->valueForKey("name")->getString(), "A3");
    EXPECT_TRUE(marked->getContent()->getChildByTag(WKListContainer::kSelectionPictureTag)->isVisible());
    EXPECT_EQ(support::buttonSounds(), 0);
    EXPECT_EQ(panelWith("detailname"), nullptr);
    EXPECT_TRUE(noRequestBeyond(1));
}

TEST_F(WKWanJiaTeQuanPageTest, EveryRowReachedHasNoTargetAndStaysPut)
{
    ASSERT_NE(open("privilegesAllReached.xml"), nullptr);
    EXPECT_THAT(rows(), ElementsAre("A3 1 0", "A2 0 0", "A1 0 0"));
    EXPECT_EQ(newest(), "A3");
    // With nothing left to reach there is no target, and so no row is selected.
    EXPECT_EQ(list()->getSelectCell(), nullptr);
}

TEST_F(WKWanJiaTeQuanPageTest, NoneReachedGoesToTheTopAndTargetsTheFirstRow)
{
    ASSERT_NE(open("privilegesNoneReached.xml"), nullptr);
    // With none reached, the target is the first privilege of the reply, A1, which the reversal
    // has put last. Offset 0 is the end of the content where the last row shows.
    EXPECT_THAT(rows(), ElementsAre("A3 0 0", "A2 0 0", "A1 0 1"));
    EXPECT_EQ(newest(), "none");
    EXPECT_EQ(offsetY(), 0.0f);
}

TEST_F(WKWanJiaTeQuanPageTest, ReplyWithoutAchievementsReloadsFromNothing)
{
    ASSERT_NE(open("privilegesNone.xml"), nullptr);
    EXPECT_THAT(rows(), IsEmpty());
    // The page's dictionary stays empty too, so no part of such a reply is kept.
    EXPECT_EQ(page_->getRootDict()->count(), 0u);
}

TEST_F(WKWanJiaTeQuanPageTest, NewestRowFarDownIsScrolledToTheMiddle)
{
    // Six rows (660 high) in a list 220 high; the newest at position 4 (offset 440) is within
    // 220 .. 550, so the content moves by 440 - 110 from where the table put its top (-440).
    ASSERT_NE(open("privilegesLong.xml"), nullptr);
    // Reversed, the rows run from A6 to A1, so A2 has four rows of 110 above it. Moving by 330
    // from -440 gives -110.
    EXPECT_EQ(newest(), "A2");
    EXPECT_EQ(offsetY(), -110.0f);
}

}  // namespace
