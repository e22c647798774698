/*
 * Checks the page on which a player picks a skin for the city: where its cells lie, which of them
 * can be chosen at a VIP level, which one is marked, and how long the page holds a sprite sheet.
 * Each test starts with readPage(), which fills the player record, installs the layout and keeps
 * the page in page_. The helpers then read the cells through the page's dictionary and do not
 * check page_ for null, so a test has to assert the result of readPage() first. Sets of skin ids
 * are compared whole, so an extra skin fails a test just as a missing one does.
 */
#include "city/WKChangeCityskinPage.h"

#include "skinsFixture.h"

#include "city/WKChangeCityskinCell.h"
#include "core/WKResourceManager.h"
#include "framework/WKButton.h"
#include "framework/WKPageScrollView.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "engine/base/Ref.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/TextureCache.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

constexpr const char* kSheet = "ui/ccbResources/chongzhi/chongzhiPak.plist";
constexpr const char* kSkinFolder = "ui/ccbResources/zhuchengpifu/";

class WKChangeCityskinPageTest : public skinstest::SkinsFixture {
protected:
    // The page as the layout reader makes it, for a player of that VIP level and skin.
    WKChangeCityskinPage* readPage(int vip, int skin)
    {
        // The record is filled before the page is created, because the marks are already expected
        // to be right when create() returns. A test that changes the record later has to call
        // updateInfo().
        player_->setVip(vip);
        player_->setCityskin(skin);
        if (!installLayout("huanpifu")) return nullptr;
        // The cast gives null when the layout yields another kind of panel, so the caller's
        // assertion catches that case too.
        page_ = dynamic_cast<WKChangeCityskinPage*>(WKPanelPage::create("ui/huanpifu"));
        return page_;
    }

    WKChangeCityskinCell* cell(int skinId) const
    {
        // Cells are keyed by the skin id in decimal text, so skin 9 is found under "9". A missing
        // key or an object of another type comes back as null.
        return dynamic_cast<WKChangeCityskinCell*>(page_->getCityskinDict()->objectForKey(std::to_string(skinId)));
    }

    WKPageScrollView* scroll() const
    {
        return dynamic_cast<WKPageScrollView*>(page_->getChildByTag(WKChangeCityskinPage::kScrollViewTag));
    }

    static bool showsFrame(engine::Sprite* sprite, const char* frame)
    {
        engine::SpriteFrame* found = WKResourceManager::sharedInstance()->getSpriteFrame(frame);
        // A frame that is not loaded counts as not shown, so these checks also fail when the sheet
        // is absent.
        return sprite && found && sprite->isFrameDisplayed(found);
    }

    // The shown skins the player may choose now: button enabled and banner waving.
    std::set<int> choosable() const
    {
        std::set<int> skins;
        for (int id = 0; id <= WKChangeCityskinCell::kLastSkinId; ++id) {
            WKChangeCityskinCell* one = cell(id);
            // All three conditions must hold. The visibility test keeps out hidden cells, whose
            // button and banner may still be switched on by the VIP level. The cell itself is used
            // unchecked, which relies on each id up to kLastSkinId having one.
            if (one->isVisible() && one->getSkinButton()->isEnabled() && one->getFlagImage()->isVisible())
                skins.insert(id);
        }
        return skins;
    }

    // The shown skins marked as in use.
    std::set<int> marked() const
    {
        std::set<int> skins;
        for (int id = 0; id <= WKChangeCityskinCell::kLastSkinId; ++id) {
            if (cell(id)->isVisible() && shows(cell(id)->getSelectedImg(), std::string(kSkinFolder) + "huanpifu_pic_xuanzhong.png"))
                skins.insert(id);
        }
        return skins;
    }

    // The reference keeps the page alive between the steps of a test. Setting it to null is how
    // the last test lets the page go.
    engine::Ref<WKChangeCityskinPage> page_;
};

// --- Layout of the cells ---

struct PlaceCase {
    // Becomes the suffix of the generated test's name, so it must be unique in the table and hold
    // only letters and digits.
    const char* name;
    int skinId;
    bool shown;
    engine::Point place;  // lower-left corner in the scroll content
};

// Shown skins fill three columns, 255 apart from x = 70, in rows at y = 280 and y = 50. Hidden
// skins take no slot: skin 3 is skipped, so skin 4 opens the bottom row. Skin 9 is the seventh one
// shown and starts the second page, at 810 + 70 = 880.
const PlaceCase kPlaceCases[] = {
    {"Skin0FirstPageTopLeft", 0, true, {70, 280}},
    {"Skin1FirstPageTopMiddle", 1, true, {325, 280}},
    {"Skin2FirstPageTopRight", 2, true, {580, 280}},
    {"Skin3Hidden", 3, false, {0, 0}},
    {"Skin4FirstPageBottomLeft", 4, true, {70, 50}},
    {"Skin5FirstPageBottomMiddle", 5, true, {325, 50}},
    {"Skin6Hidden", 6, false, {0, 0}},
    {"Skin7FirstPageBottomRight", 7, true, {580, 50}},
    {"Skin8Hidden", 8, false, {0, 0}},
    {"Skin9SecondPageTopLeft", 9, true, {880, 280}},
    {"Skin10Hidden", 10, false, {0, 0}},
};

class WKChangeCityskinPagePlaceTest : public WKChangeCityskinPageTest,
                                      public testing::WithParamInterface<PlaceCase> {};

TEST_P(WKChangeCityskinPagePlaceTest, EverySkinHasACellInTheScrollContentShownOrHidden)
{
    ASSERT_NE(readPage(0, 0), nullptr) << testing::PrintToString(harness_.logLines());
    WKChangeCityskinCell* one = cell(GetParam().skinId);
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->getSkinId(), GetParam().skinId);
    EXPECT_EQ(one->getDelegateView(), page_.get());
    // The cells hang in the container and not in the scroll view itself, so they move with the
    // content.
    EXPECT_EQ(one->getParent(), scroll()->getContainer());
    EXPECT_EQ(one->isVisible(), GetParam().shown);
    // With the anchor at the corner, the position compared below is the cell's lower-left corner
    // and not its middle.
    EXPECT_EQ(one->getAnchorPoint(), engine::Point(0, 0));
    // The table's {0, 0} for hidden skins is only a filler, so their position is not compared.
    if (GetParam().shown) {
        EXPECT_EQ(one->getPosition(), GetParam().place);
    }
}

INSTANTIATE_TEST_SUITE_P(Skins, WKChangeCityskinPagePlaceTest, testing::ValuesIn(kPlaceCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKChangeCityskinPageTest, ScrollsTwoPagesInsideTheIndicatorDots)
{
    ASSERT_NE(readPage(0, 0), nullptr);
    EXPECT_EQ(page_->getCityskinDict()->count(), 11u);
    ASSERT_NE(scroll(), nullptr);
    EXPECT_EQ(scroll()->getViewSize(), engine::Size(810, 500));
    // Two pages of 810 make the content 1620 wide, while the height equals the view's, which
    // leaves nothing to scroll vertically.
    EXPECT_EQ(scroll()->getContentSize(), engine::Size(1620, 500));
    EXPECT_EQ(scroll()->getPageSize(), engine::Size(810, 500));
    EXPECT_EQ(scroll()->getPosition(), engine::Point(45, 40));
    EXPECT_EQ(scroll()->getAnchorPoint(), engine::Point(0, 0));
    EXPECT_EQ(scroll()->getDirection(), engine::ScrollViewDirection::Horizontal);
    EXPECT_EQ(scroll()->getZOrder(), 1);

    ASSERT_NE(page_->getPagePic1(), nullptr);
    ASSERT_NE(page_->getpagePic2(), nullptr);
    EXPECT_EQ(page_->getPagePic1()->getPosition(), engine::Point(420, 50));
    EXPECT_EQ(page_->getpagePic2()->getPosition(), engine::Point(470, 50));
    EXPECT_EQ(page_->getPagePic1()->getTag(), 1);
    EXPECT_EQ(page_->getpagePic2()->getZOrder(), 2);
    // The page opens on the first page, so the first dot is yellow and the second grey.
    EXPECT_TRUE(showsFrame(page_->getPagePic1(), "biaoqian_pic_huang.png"));
    EXPECT_TRUE(showsFrame(page_->getpagePic2(), "biaoqian_pic_hui.png"));
}

TEST_F(WKChangeCityskinPageTest, TheYellowDotFollowsThePageAndBack)
{
    ASSERT_NE(readPage(0, 0), nullptr);
    // The scroll view calls the page when it has come to rest on the second page.
    scroll()->scrollToPage(2, 0);
    // The handler is called by hand, so the test does not depend on frames or on a scroll
    // animation coming to its end.
    scroll()->callHandler();
    EXPECT_TRUE(showsFrame(page_->getPagePic1(), "biaoqian_pic_hui.png"));
    EXPECT_TRUE(showsFrame(page_->getpagePic2(), "biaoqian_pic_huang.png"));
    page_->pageScrollCall(1);
    EXPECT_TRUE(showsFrame(page_->getPagePic1(), "biaoqian_pic_huang.png"));
    EXPECT_TRUE(showsFrame(page_->getpagePic2(), "biaoqian_pic_hui.png"));
}

// The dots are first brought to page 2, a state that differs from the opening one. A wrong number
// that reset them to page 1 would therefore be noticed.
TEST_F(WKChangeCityskinPageTest, APageNumberBeyondTheTwoChangesNoDot)
{
    ASSERT_NE(readPage(0, 0), nullptr);
    page_->pageScrollCall(2);
    page_->pageScrollCall(3);
    // The page number arrives as a float. If 1.5 were cut down to 1, the first dot would turn
    // yellow again.
    page_->pageScrollCall(1.5f);
    EXPECT_TRUE(showsFrame(page_->getPagePic1(), "biaoqian_pic_hui.png"));
    EXPECT_TRUE(showsFrame(page_->getpagePic2(), "biaoqian_pic_huang.png"));
}

// --- Marks by the player record ---

struct VipCase {
    const char* name;
    int vip;
    std::set<int> choosable;
};

// Each row lists the full set for its level. Skin 1 is open at level 2, skins 2, 4 and 5 at level
// 5, skin 7 at level 6 and skin 9 at level 7. Levels 1, 3 and 4 have no row, so the exact step for
// skins 2, 4 and 5 is not fixed here.
const VipCase kVipCases[] = {
    {"Vip0OnlyTheFirstSkin", 0, {0}},
    {"Vip2", 2, {0, 1}},
    {"Vip5NotTheSeventhOrNinth", 5, {0, 1, 2, 4, 5}},
    {"Vip6", 6, {0, 1, 2, 4, 5, 7}},
    {"Vip7Everything", 7, {0, 1, 2, 4, 5, 7, 9}},
};

class WKChangeCityskinPageVipTest : public WKChangeCityskinPageTest, public testing::WithParamInterface<VipCase> {};

TEST_P(WKChangeCityskinPageVipTest, OnlySkinsTheVipLevelAllowsBearTheBannerAndTakeTaps)
{
    ASSERT_NE(readPage(GetParam().vip, 0), nullptr);
    EXPECT_EQ(choosable(), GetParam().choosable);
    // Skin 0 is left out because every row allows it, and the hidden skins because no player sees
    // them.
    for (int id : {1, 2, 4, 5, 7, 9}) {
        if (GetParam().choosable.count(id)) continue;
        SCOPED_TRACE(id);
        // The disabled picture is the skin's darkened one.
        engine::Scale9Sprite* background = cell(id)->getSkinButton()->getBackgroundSprite();
        ASSERT_NE(background, nullptr);
        // Textures are compared by pointer, which works because the cache hands out the same
        // texture for the same path.
        EXPECT_EQ(background->getTexture(), engine::TextureCache::sharedTextureCache()->addImage(
                                                std::string(kSkinFolder) + "zhucheng_v" + std::to_string(id) + "_hei.png"));
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, WKChangeCityskinPageVipTest, testing::ValuesIn(kVipCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKChangeCityskinPageTest, MarksTheSkinInUse)
{
    ASSERT_NE(readPage(7, 7), nullptr);
    EXPECT_EQ(marked(), std::set<int>{7});
}

TEST_F(WKChangeCityskinPageTest, AHiddenSkinInUseMarksNoShownCell)
{
    ASSERT_NE(readPage(7, 3), nullptr);
    EXPECT_EQ(marked(), std::set<int>{});
    // The hidden cell itself carries the mark.
    EXPECT_TRUE(shows(cell(3)->getSelectedImg(), std::string(kSkinFolder) + "huanpifu_pic_xuanzhong.png"));
}

TEST_F(WKChangeCityskinPageTest, UpdateInfoMovesTheMarkAndTheChoicesWithTheRecord)
{
    ASSERT_NE(readPage(0, 0), nullptr);
    player_->setCityskin(5);
    player_->setVip(5);
    // Both values are changed before the one call, which has to bring the mark and the choices up
    // to date together.
    page_->updateInfo();
    EXPECT_EQ(marked(), std::set<int>{5});
    EXPECT_EQ(choosable(), (std::set<int>{0, 1, 2, 4, 5}));
}

TEST_F(WKChangeCityskinPageTest, ThePageDataChangesNoCell)
{
    ASSERT_NE(readPage(5, 1), nullptr);
    engine::Dictionary* data = engine::Dictionary::create();
    // The data names skin 9 while the record says 1. The mark staying on 1 shows that the cells
    // follow the record, although the page does keep the dictionary as its root.
    data->setObject(engine::String::create("9"), "skin");
    page_->reloadControls(data);
    EXPECT_EQ(page_->getRootDict(), data);
    EXPECT_EQ(marked(), std::set<int>{1});
    EXPECT_EQ(choosable(), (std::set<int>{0, 1, 2, 4, 5}));
}

// --- The recharge sheet ---

TEST_F(WKChangeCityskinPageTest, HoldsTheRechargeSheetWhileItLives)
{
    ASSERT_NE(readPage(0, 0), nullptr);
    // The resource manager counts the holders of each sheet in a dictionary keyed by the sheet's
    // path.
    auto* count = dynamic_cast<engine::Integer*>(
        WKResourceManager::sharedInstance()->getSpriteFramesReference()->objectForKey(kSheet));
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->getValue(), 1);
    page_ = nullptr;
    // Dropping the reference comes first, then the drain releases what is still waiting for
    // release. Only after both is the page gone and its hold on the sheet given back.
    harness_.drain();
    // The entry is removed when the last holder goes, and does not stay behind with a count of 0.
    EXPECT_EQ(WKResourceManager::sharedInstance()->getSpriteFramesReference()->objectForKey(kSheet), nullptr);
    EXPECT_EQ(WKResourceManager::sharedInstance()->getSpriteFrame("biaoqian_pic_huang.png"), nullptr);
}

}  // namespace
