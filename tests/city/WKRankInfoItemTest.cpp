/*
 * Checks one row of the office ladder on its own: its size, its picture and name, and its
 * behaviour without a ladder. A row is drawn by setting its index first and then calling load_Cur
 * with the office's data and whether the office is attained, as the index and that flag together
 * choose the picture.
 */
#include "city/WKRankInfoItem.h"

#include "city/rankTestSupport.h"
#include "support/Harness.h"

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Node.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using rankstest::pictureOf;

// Holds only the name, the one field these tests need for drawing a row.
engine::Dictionary* office(const char* name)
{
    engine::Dictionary* row = engine::Dictionary::create();
    row->setObject(engine::String::create(name), "mingcheng");
    return row;
}

class WKRankInfoItemTest : public testing::Test {
protected:
    WKRankInfoItemTest()
    {
        // Runs with harness_ already built, since members are constructed before this body, and
        // comes before create so that the row's pictures can be found.
        rankstest::useRankFixtures();
        item_ = WKRankInfoItem::create(engine::Size(299, 55));
    }

    support::Harness harness_;
    WKRankInfoItem* item_ = nullptr;
};

TEST_F(WKRankInfoItemTest, CreateSizesTheButtonAtTheOrigin)
{
    ASSERT_NE(item_, nullptr);
    EXPECT_EQ(item_->getContentSize(), engine::Size(299, 55));
    EXPECT_EQ(item_->getAnchorPoint(), engine::Point(0, 0));
    EXPECT_EQ(item_->getPosition(), engine::Point(0, 0));
    EXPECT_EQ(item_->getIndex(), 0);
    // A row belongs to no ladder until one is set on it; the tap test relies on this.
    EXPECT_EQ(item_->getInfoList(), nullptr);
}

TEST_F(WKRankInfoItemTest, RedrawShowsOnlyThePictureAndTheName)
{
    ASSERT_NE(item_, nullptr);
    // This stand-alone child represents a mark left from an earlier drawing. load_Cur must remove
    // it, which leaves exactly the picture and the name.
    item_->addChild(engine::Node::create(), 0, WKRankInfoItem::kCurrentFrameTag);
    item_->setIndex(20);
    item_->load_Cur(office("蜀官30"), true);

    ASSERT_EQ(item_->getChildren().size(), 2u);
    EXPECT_EQ(pictureOf(item_->getChildren()[0]), "shengguan_pic_xinxikuang.png");
    EXPECT_EQ(item_->getChildren()[0]->getAnchorPoint(), engine::Point(0, 0));
    auto* name = dynamic_cast<engine::LabelTTF*>(item_->getChildByTag(WKRankInfoItem::kNameTag));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getString(), "蜀官30");
    EXPECT_EQ(name->getPosition(), engine::Point(112, 14));
    EXPECT_EQ(name->getAnchorPoint(), engine::Point(0, 0));
    EXPECT_EQ(name->getDimensions(), engine::Size(194, 32));
    EXPECT_FLOAT_EQ(name->getFontSize(), 26);
    EXPECT_EQ(name->getHorizontalAlignment(), engine::TextAlignment::Center);
    EXPECT_EQ(name->getZOrder(), 1);
}

TEST_F(WKRankInfoItemTest, UpgradeIndicatorGoesWhenThereIsOne)
{
    ASSERT_NE(item_, nullptr);
    // The first call has nothing to remove and must simply return; the second, after the child is
    // added, must take it away.
    item_->hideUpgradeIndicatorIfExists();
    item_->addChild(engine::Node::create(), 0, WKRankInfoItem::kUpgradeIndicatorTag);
    item_->hideUpgradeIndicatorIfExists();
    EXPECT_EQ(item_->getChildByTag(WKRankInfoItem::kUpgradeIndicatorTag), nullptr);
}

TEST_F(WKRankInfoItemTest, TapWithoutALadderOnlySounds)
{
    ASSERT_NE(item_, nullptr);
    // With no ladder to report to, the row still plays its click but gets no selection picture.
    item_->btnClickWithSoundEffect(nullptr, 0);
    EXPECT_EQ(support::buttonSounds(), 1);
    EXPECT_EQ(item_->getSelectState(), nullptr);
}

struct PictureCase {
    const char* name;
    int index;
    bool attained;
    const char* picture;
};

// The index sets the picture's kind and the flag its variant: rows 0 to 10 use the dadudu picture,
// rows 11 to 50 the plain one, each with a "2" version when not attained. Row 51 is past the last
// office and has one picture for both cases. Rows 10 and 11 pin the border between the first two
// kinds, and 50 and 51 the next.
const PictureCase kPictureCases[] = {
    {"TopRowAttained", 0, true, "shengguan_pic_xinxikuangdadudu.png"},
    {"RowTenAttained", 10, true, "shengguan_pic_xinxikuangdadudu.png"},
    {"RowTenNotAttained", 10, false, "shengguan_pic_xinxikuangdadudu2.png"},
    {"RowElevenAttained", 11, true, "shengguan_pic_xinxikuang.png"},
    {"RowElevenNotAttained", 11, false, "shengguan_pic_xinxikuang2.png"},
    {"LowestOfficeNotAttained", 50, false, "shengguan_pic_xinxikuang2.png"},
    {"ClosingRowAttained", 51, true, "shengguan_pic_gundongdibu.png"},
    {"ClosingRowNotAttained", 51, false, "shengguan_pic_gundongdibu.png"},
};

class WKRankInfoItemPictureTest : public WKRankInfoItemTest, public testing::WithParamInterface<PictureCase> {};

TEST_P(WKRankInfoItemPictureTest, RowPictureFollowsTheRankAndWhetherItIsAttained)
{
    ASSERT_NE(item_, nullptr);
    item_->setIndex(GetParam().index);
    item_->load_Cur(office("官"), GetParam().attained);
    ASSERT_FALSE(item_->getChildren().empty());
    // The background is the first child, ahead of the name label, so it is read by position.
    EXPECT_EQ(pictureOf(item_->getChildren()[0]), GetParam().picture);
}

INSTANTIATE_TEST_SUITE_P(Rows, WKRankInfoItemPictureTest, testing::ValuesIn(kPictureCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
