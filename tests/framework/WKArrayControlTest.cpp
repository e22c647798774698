/*
 * Loads a page whose array controls each hold a sub-view, binds replies to it and looks at the
 * dictionary every tested sub-view ends up with. A control takes the array at its array key, keeps
 * the entries whose key equals its key value, and binds its sub-view with the result, leaving the
 * reply as it was. The remaining tests cover what happens when the key, the key value, the array
 * or the sub-view is missing.
 */
#include "framework/WKArrayControl.h"

#include "framework/WKSubView.h"
#include "framework/frameworkTestSupport.h"
#include "support/Harness.h"
#include "support/ReplyBuilder.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class WKArrayControlTest : public testing::Test {
protected:
    WKArrayControlTest() : layouts_(harness_)
    {
        // The cells are installed before the page is read, because reading the page already builds
        // the sub-views from them.
        layouts_.install("slot-cell");
        layouts_.install("plain-cell");
        page_ = dynamic_cast<WKSubView*>(layouts_.read("array-page"));
    }

    WKArrayControl* control(const char* name)
    {
        // Null when the page did not load, when the name is not there, or when it belongs to
        // another kind of control.
        return page_ ? dynamic_cast<WKArrayControl*>(page_->getControls()->objectForKey(name)) : nullptr;
    }
    // What the control's sub-view was bound with, at the array key.
    std::string boundSlots(const char* name)
    {
        WKArrayControl* place = control(name);
        if (!place || !place->getView() || !place->getView()->getRootDict()) return "unbound";
        // Walks "slots" and then "slot", the two steps of the array key "slots.slot", and gives
        // the entries as JSON text so that they compare in one line.
        return support::compactJson(dynamic_cast<engine::Dictionary*>(
                                        place->getView()->getRootDict()->objectForKey("slots"))
                                        ->objectForKey("slot"));
    }

    support::Harness harness_;
    frameworktest::FrameworkLayouts layouts_;
    WKSubView* page_ = nullptr;
};

TEST_F(WKArrayControlTest, LayoutReadsTheSubViewOfItsCcb)
{
    ASSERT_NE(page_, nullptr);
    WKArrayControl* first = control("first");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getArrayKey(), "slots.slot");
    EXPECT_EQ(first->getKeyValue(), "1");
    EXPECT_EQ(first->getKey(), "pos");
    EXPECT_EQ(first->getCcb(), "slot-cell");
    ASSERT_NE(first->getView(), nullptr);
    EXPECT_EQ(first->getView()->getParent(), first);
    EXPECT_EQ(first->getView()->getAnchorPoint(), engine::Point(0, 0));
    EXPECT_EQ(first->getView()->getContentSize(), engine::Size(100, 40));
}

TEST_F(WKArrayControlTest, EachPlaceGetsTheEntriesOfItsOwnValue)
{
    ASSERT_NE(page_, nullptr);
    engine::Dictionary* reply = frameworktest::replyFixture("slots-reply.xml");
    // A snapshot as text, taken before binding, to show afterwards that filtering did not change
    // the reply.
    const std::string whole = support::compactJson(reply);

    page_->reloadControls(reply);

    // This place has the key "pos" and the value "1", so of all entries only the one whose pos is
    // exactly "1" is left.
    EXPECT_EQ(boundSlots("first"), R"([{"pos":"1","name":"关羽"}])") << "01 is not 1 as text";
    EXPECT_EQ(boundSlots("second"), R"([{"pos":"2","name":"张飞"}])");
    EXPECT_EQ(support::compactJson(reply), whole) << "the page data is not narrowed";
    auto* after = dynamic_cast<WKSubView*>(page_->getControls()->objectForKey("after"));
    // A plain sub-view of the same page is bound with the reply itself, so the filtering stays
    // inside the array controls.
    EXPECT_EQ(after->getRootDict(), reply);
}

TEST_F(WKArrayControlTest, WithoutKeyValueThePlaceGetsThePageData)
{
    ASSERT_NE(page_, nullptr);
    engine::Dictionary* reply = frameworktest::replyFixture("slots-reply.xml");
    page_->reloadControls(reply);
    // The same object, not a filtered copy.
    EXPECT_EQ(control("whole")->getView()->getRootDict(), reply);
}

TEST_F(WKArrayControlTest, EntriesThatAreNotDictionariesAllStay)
{
    ASSERT_NE(page_, nullptr);
    page_->reloadControls(frameworktest::replyFixture("number-slots-reply.xml"));
    // Plain texts have no "pos" to compare, so they are kept instead of being dropped.
    EXPECT_EQ(boundSlots("first"), R"(["3","4"])");
}

TEST_F(WKArrayControlTest, ReplyWithoutTheArrayGivesAnEmptyOne)
{
    ASSERT_NE(page_, nullptr);
    page_->reloadControls(frameworktest::replyFixture("level-reply.xml"));
    // The sub-view still gets the path "slots.slot", ending in an empty array, so it shows no
    // entries instead of failing on a missing one.
    EXPECT_EQ(boundSlots("first"), "[]");
}

TEST_F(WKArrayControlTest, CcbWhoseRootIsNotASubViewLeavesThePlaceEmpty)
{
    ASSERT_NE(page_, nullptr);
    WKArrayControl* empty = control("empty");
    ASSERT_NE(empty, nullptr);
    // The control itself is made, but its layout gives no sub-view, so it has neither view nor
    // children, and the log names the layout.
    EXPECT_EQ(empty->getView(), nullptr);
    EXPECT_EQ(empty->getChildrenCount(), 0u);
    EXPECT_TRUE(harness_.logged("plain-cell"));
    page_->reloadControls(frameworktest::replyFixture("slots-reply.xml"));  // nothing to bind, no harm
}

TEST_F(WKArrayControlTest, KeyValueWithoutKeyBindsThePageDataUnchanged)
{
    WKArrayControl* place = WKArrayControl::create();
    place->setView(WKSubView::create());
    place->setArrayKey("slots.slot");
    place->setKeyValue("1");
    engine::Dictionary* reply = frameworktest::replyFixture("slots-reply.xml");

    // Called on the control directly, as no page holds it. A value without a key to compare cannot
    // select anything, so the reply is passed on whole and the log says why.
    place->reloadData(reply);

    EXPECT_EQ(place->getView()->getRootDict(), reply);
    EXPECT_TRUE(harness_.logged("without \"key\""));
}

}  // namespace
