/*
 * Tests a cell of the city skin page: how it is put together for a skin id, how selecting and
 * enabling change it, and how a choice travels to the server and back. A tap on a skin not in use
 * raises a question, accepting it sends the request, and the reply sets the player's skin and
 * moves the mark on the page. The player record and the page's dictionary of cells are the shared
 * state. In the tests that go through the server, the reply is prepared first, then choose() sends
 * the request and deliver() brings the answer.
 */
#include "city/WKChangeCityskinCell.h"

#include "skinsFixture.h"

#include "city/WKChangeCityskinPage.h"
#include "core/WKResourceManager.h"
#include "framework/WKButton.h"
#include "framework/WKLabel.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/TextureCache.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

const std::string kFolder = "ui/ccbResources/zhuchengpifu/";

class WKChangeCityskinCellTest : public skinstest::SkinsFixture {
protected:
    WKChangeCityskinCellTest()
    {
        // The VIP badges come from the recharge sheet, which the page loads.
        WKResourceManager::sharedInstance()->addSpriteFramesWithFile(WKChangeCityskinPage::kSheet, nullptr);
    }

    // False when the sprite is null or the sheet has no such frame, so a misspelt frame name fails
    // a check instead of passing it.
    static bool showsFrame(engine::Sprite* sprite, const std::string& frame)
    {
        engine::SpriteFrame* found = WKResourceManager::sharedInstance()->getSpriteFrame(frame.c_str());
        return sprite && found && sprite->isFrameDisplayed(found);
    }

    static engine::Texture2D* picture(const std::string& name)
    {
        // The cache hands back the same texture for the same path, so tests can tell which picture
        // a button shows by comparing pointers.
        return engine::TextureCache::sharedTextureCache()->addImage(kFolder + name);
    }

    // The page read from its layout for a player of VIP 7 using `skin`.
    WKChangeCityskinPage* readPage(int skin)
    {
        // The page's mark depends on the player's skin, so the player is set up before the page is
        // built. page_ then holds a reference that keeps the page alive for the test.
        player_->setVip(7);
        player_->setCityskin(skin);
        if (!installLayout("huanpifu")) return nullptr;
        page_ = dynamic_cast<WKChangeCityskinPage*>(WKPanelPage::create("ui/huanpifu"));
        return page_;
    }

    // Cells are keyed by the skin id as decimal text, "5" for 5. An id the page lacks gives null,
    // so pass only ids it has.
    WKChangeCityskinCell* pageCell(int skinId) const
    {
        return dynamic_cast<WKChangeCityskinCell*>(page_->getCityskinDict()->objectForKey(std::to_string(skinId)));
    }

    bool isMarked(int skinId) const { return shows(pageCell(skinId)->getSelectedImg(), kFolder + "huanpifu_pic_xuanzhong.png"); }

    // A tap on the skin's picture, then the confirmation accepted.
    void choose(int skinId)
    {
        pageCell(skinId)->getSkinButton()->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
        // An ASSERT in a helper ends choose() and not the calling test, which goes on with the
        // failure recorded.
        ASSERT_NE(lastAlert(), nullptr);
        lastAlert()->acceptButtonTapped(nullptr);
    }

    engine::Ref<WKChangeCityskinPage> page_;
};

// --- Building ---

TEST_F(WKChangeCityskinCellTest, BuildsItsPartsAroundTheCentreOfA150PointSquare)
{
    WKChangeCityskinCell* cell = WKChangeCityskinCell::create(0);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->getContentSize(), engine::Size(150, 150));
    EXPECT_FALSE(cell->getSwallowsTouches());

    ASSERT_NE(cell->getSelectedImg(), nullptr);
    EXPECT_EQ(cell->getSelectedImg()->getPosition(), engine::Point(75, 75));
    EXPECT_EQ(cell->getSelectedImg()->getAnchorPoint(), engine::Point(0.5f, 0.5f));
    EXPECT_TRUE(shows(cell->getSelectedImg(), kFolder + "huanpifu_pic_weixuanzhong.png"));

    ASSERT_NE(cell->getVipBg(), nullptr);
    EXPECT_EQ(cell->getVipBg()->getAnchorPoint(), engine::Point(0.5f, 0));
    EXPECT_EQ(cell->getVipBg()->getPosition(), engine::Point(110, 115));
    EXPECT_TRUE(shows(cell->getVipBg(), kFolder + "huanpifu_pic_vipkuang.png"));
    ASSERT_NE(cell->getVipPic(), nullptr);
    EXPECT_EQ(cell->getVipPic()->getParent(), cell->getVipBg());
    EXPECT_EQ(cell->getVipPic()->getPosition(), engine::Point(30, 15));  // the 60 x 30 frame's centre
    EXPECT_TRUE(showsFrame(cell->getVipPic(), "chongzhi_pic_vip0.png"));

    WKButton* button = cell->getSkinButton();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getPosition(), engine::Point(75, 75));
    EXPECT_EQ(button->getContentSize(), engine::Size(148, 106));
    EXPECT_TRUE(button->getZoomOnTouchDown());
    EXPECT_EQ(button->getBackgroundSpriteForState(engine::kControlStateNormal)->getTexture(), picture("zhucheng_v0.png"));
    EXPECT_EQ(button->getBackgroundSpriteForState(engine::kControlStateDisabled)->getTexture(),
              picture("zhucheng_v0_hei.png"));

    engine::Sprite* banner = cell->getFlagImage();
    ASSERT_NE(banner, nullptr);
    // Anchor (1, 0) puts the banner's lower right corner at the cell's centre, so the 37 x 38
    // picture covers x 38 to 75 and y 75 to 113.
    EXPECT_EQ(banner->getAnchorPoint(), engine::Point(1, 0));
    EXPECT_EQ(banner->getPosition(), engine::Point(75, 75));
    EXPECT_EQ(banner->getZOrder(), 2);
    ASSERT_NE(cell->getFlagLabel(), nullptr);
    EXPECT_EQ(cell->getFlagLabel()->getParent(), banner);
    EXPECT_EQ(cell->getFlagLabel()->getString(), "曹");
    EXPECT_EQ(cell->getFlagLabel()->getColor(), engine::Color3B(0, 0, 0));
    // The banner's centre is (18.5, 19); the label sits 4 to the left of it and 2 above.
    EXPECT_EQ(cell->getFlagLabel()->getPosition(), engine::Point(14.5f, 21));  // 37 x 38 banner

    ASSERT_NE(cell->getnamePic(), nullptr);
    EXPECT_EQ(cell->getnamePic()->getPosition(), engine::Point(-11, 79));
    EXPECT_EQ(cell->getnamePic()->getZOrder(), 2);
    EXPECT_FALSE(cell->getnamePic()->isVisible());
    EXPECT_EQ(cell->getNamePicStr(), "");
    EXPECT_EQ(cell->getVipBgStr(), "");
}

TEST_F(WKChangeCityskinCellTest, TheBannerWavesBetweenItsTwoPictures)
{
    WKChangeCityskinCell* cell = WKChangeCityskinCell::create(0);
    ASSERT_NE(cell, nullptr);
    main_->addChild(cell);  // running, so its actions play
    engine::TextureCache* textures = engine::TextureCache::sharedTextureCache();
    // The stops come at 0.1, 0.3 and 0.5 seconds and show pictures 34, 35 and 34, so the third one
    // proves that the animation repeats.
    harness_.stepFrame(0.1f);
    EXPECT_EQ(cell->getFlagImage()->getTexture(), textures->addImage("del/qita/h1image34.png"));
    harness_.stepFrame(0.2f);
    EXPECT_EQ(cell->getFlagImage()->getTexture(), textures->addImage("del/qita/h1image35.png"));
    // Changing a sprite's texture does not by itself change the region it draws, so the rectangle
    // is checked along with the picture.
    EXPECT_EQ(cell->getFlagImage()->getTextureRect(), engine::Rect(0, 0, 37, 38));
    harness_.stepFrame(0.2f);
    EXPECT_EQ(cell->getFlagImage()->getTexture(), textures->addImage("del/qita/h1image34.png"));
}

struct SkinCase {
    const char* name;
    int skinId;
    // The level getVipId() reports for the skin. It usually matches the number in the badge frame,
    // but skin 9 reports 7 while its badge shows vip1.
    int vip;
    const char* badgeFrame;  // "" when the badge keeps the frame it was made with
    // Holds no folder or ending, because the cell adds them by selection: "huanpifu_pic_luoma"
    // becomes "huanpifu_pic_luoma.png", or "huanpifu_pic_luoma2.png" when selected.
    const char* namePlate;
    const char* badgeBackground;
};

// Skins 1 and 5 have both a name plate and the second badge background; the other rows have
// neither.
const SkinCase kSkinCases[] = {
    {"Skin1HasItsPlateAndFrame", 1, 2, "chongzhi_pic_vip2.png", "huanpifu_pic_hefeng", "huanpifu_pic_vipkuang1.png"},
    {"Skin2", 2, 3, "chongzhi_pic_vip3.png", "", "huanpifu_pic_vipkuang.png"},
    {"Skin5HasItsPlateAndFrame", 5, 5, "chongzhi_pic_vip5.png", "huanpifu_pic_luoma", "huanpifu_pic_vipkuang1.png"},
    {"Skin7", 7, 6, "chongzhi_pic_vip6.png", "", "huanpifu_pic_vipkuang.png"},
    // The sheet has no badge for VIP 7.
    {"Skin9KeepsTheFirstBadge", 9, 7, "chongzhi_pic_vip1.png", "", "huanpifu_pic_vipkuang.png"},
    {"AnIdBeyondTheTableNeedsNoVip", 11, 0, "chongzhi_pic_vip0.png", "", "huanpifu_pic_vipkuang.png"},
};

class WKChangeCityskinCellSkinTest : public WKChangeCityskinCellTest, public testing::WithParamInterface<SkinCase> {};

TEST_P(WKChangeCityskinCellSkinTest, ShowsTheSkinsOwnPicturesBadgeAndPlate)
{
    const SkinCase& row = GetParam();
    WKChangeCityskinCell* cell = WKChangeCityskinCell::create(row.skinId);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->getSkinId(), row.skinId);
    EXPECT_EQ(cell->getVipId(), row.vip);
    EXPECT_TRUE(showsFrame(cell->getVipPic(), row.badgeFrame));
    EXPECT_EQ(cell->getNamePicStr(), row.namePlate);
    // The plate is visible exactly when it has a name. The comparison goes through std::string
    // because two plain character pointers would be compared by address.
    EXPECT_EQ(cell->getnamePic()->isVisible(), std::string(row.namePlate) != "");
    EXPECT_TRUE(shows(cell->getVipBg(), kFolder + row.badgeBackground));
    const std::string id = std::to_string(row.skinId <= 10 ? row.skinId : 0);
    WKButton* button = cell->getSkinButton();
    // Id 11 lies beyond the numbered pictures checked here, so its row tests everything except the
    // button's two pictures.
    if (row.skinId <= 10) {
        EXPECT_EQ(button->getBackgroundSpriteForState(engine::kControlStateNormal)->getTexture(),
                  picture("zhucheng_v" + id + ".png"));
        EXPECT_EQ(button->getBackgroundSpriteForState(engine::kControlStateDisabled)->getTexture(),
                  picture("zhucheng_v" + id + "_hei.png"));
    }
    EXPECT_EQ(button->getContentSize(), engine::Size(148, 106));
}

INSTANTIATE_TEST_SUITE_P(Skins, WKChangeCityskinCellSkinTest, testing::ValuesIn(kSkinCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKChangeCityskinCellTest, SelectionShowsTheFrameAndTheSelectedNamePlate)
{
    WKChangeCityskinCell* cell = WKChangeCityskinCell::create(5);
    ASSERT_NE(cell, nullptr);
    // Selecting swaps two pictures at once, the frame and the name plate, and deselecting must
    // bring both back. The selected frame measures 152 x 152, slightly more than the 150 point
    // cell.
    cell->setSelected(true);
    EXPECT_TRUE(shows(cell->getSelectedImg(), kFolder + "huanpifu_pic_xuanzhong.png"));
    EXPECT_EQ(cell->getSelectedImg()->getContentSize(), engine::Size(152, 152));
    EXPECT_TRUE(shows(cell->getnamePic(), kFolder + "huanpifu_pic_luoma2.png"));
    cell->setSelected(false);
    EXPECT_TRUE(shows(cell->getSelectedImg(), kFolder + "huanpifu_pic_weixuanzhong.png"));
    EXPECT_TRUE(shows(cell->getnamePic(), kFolder + "huanpifu_pic_luoma.png"));
}

TEST_F(WKChangeCityskinCellTest, ASkinWithoutAPlateKeepsThePlateItWasMadeWith)
{
    WKChangeCityskinCell* cell = WKChangeCityskinCell::create(2);
    ASSERT_NE(cell, nullptr);
    // Skin 2 has no plate name to build a path from, so selecting must leave the plate alone: the
    // luoma picture from creation stays, still hidden.
    cell->setSelected(true);
    EXPECT_TRUE(shows(cell->getnamePic(), kFolder + "huanpifu_pic_luoma.png"));
    EXPECT_FALSE(cell->getnamePic()->isVisible());
}

TEST_F(WKChangeCityskinCellTest, EnablingTapsGoesWithTheBanner)
{
    WKChangeCityskinCell* cell = WKChangeCityskinCell::create(4);
    ASSERT_NE(cell, nullptr);
    cell->setEnabledTapped(false);
    EXPECT_FALSE(cell->getSkinButton()->isEnabled());
    EXPECT_FALSE(cell->getFlagImage()->isVisible());
    cell->setEnabledTapped(true);
    EXPECT_TRUE(cell->getSkinButton()->isEnabled());
    EXPECT_TRUE(cell->getFlagImage()->isVisible());
}

// --- Choosing ---

TEST_F(WKChangeCityskinCellTest, TappingTheSkinInUseDoesNothing)
{
    // Skin 2 is the one in use, so the tap must stop before the question; an alert would already
    // be wrong, even with no request.
    ASSERT_NE(readPage(2), nullptr);
    pageCell(2)->getSkinButton()->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
    EXPECT_EQ(alertTexts(), std::vector<std::string>{});
    EXPECT_EQ(sent(), std::vector<std::string>{});
}

TEST_F(WKChangeCityskinCellTest, TappingAnotherSkinAsksBeforeItSends)
{
    ASSERT_NE(readPage(0), nullptr);
    // Counted as a difference, so sounds played before the tap do not matter.
    const int before = support::buttonSounds();
    pageCell(5)->getSkinButton()->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
    EXPECT_EQ(support::buttonSounds(), before + 1);
    EXPECT_EQ(alertTexts(), std::vector<std::string>{"您确定要更换主城皮肤吗？"});
    EXPECT_EQ(sent(), std::vector<std::string>{});
    lastAlert()->acceptButtonTapped(nullptr);
    // Sending may take a moment after the question is accepted, so the test waits for the request
    // before it reads sent().
    ASSERT_TRUE(harness_.http().waitForRequests(startRequests_ + 1));
    EXPECT_EQ(sent(), std::vector<std::string>{"mainCity!changeCitySkin?citySkin=5&#changeCitySkin"});
}

TEST_F(WKChangeCityskinCellTest, DecliningTheQuestionSendsNothing)
{
    ASSERT_NE(readPage(0), nullptr);
    pageCell(4)->getSkinButton()->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
    ASSERT_NE(lastAlert(), nullptr);
    lastAlert()->cancelButtonTapped(nullptr);
    // Staying below startRequests_ + 1 means that the count has not grown since the start.
    EXPECT_LT(harness_.sentRequests(), startRequests_ + 1);
}

TEST_F(WKChangeCityskinCellTest, ANewSkinIsAnnouncedKeptAndMarkedOnThePage)
{
    ASSERT_NE(readPage(0), nullptr);
    answer("changeCitySkin", "changeCitySkin-5.xml");
    choose(5);
    deliver(1);
    EXPECT_EQ(floatingTexts(), std::vector<std::string>{"成功更换皮肤！ (255,255,255)"});
    EXPECT_EQ(player_->getCityskin(), 5);
    EXPECT_TRUE(isMarked(5));
    EXPECT_FALSE(isMarked(0));
    // The plate shows its selected picture too, so the whole selection moved and not just the
    // frame.
    EXPECT_TRUE(shows(pageCell(5)->getnamePic(), kFolder + "huanpifu_pic_luoma2.png"));
}

TEST_F(WKChangeCityskinCellTest, ThePageMarksTheSkinTheServerNames)
{
    ASSERT_NE(readPage(0), nullptr);
    // Skin 5 is asked for and 4 comes back, which tells the two sources apart: the player and the
    // mark must follow the reply, not the tap.
    answer("changeCitySkin", "changeCitySkin-4.xml");
    choose(5);
    deliver(1);
    EXPECT_EQ(player_->getCityskin(), 4);
    EXPECT_TRUE(isMarked(4));
    EXPECT_FALSE(isMarked(5));
}

TEST_F(WKChangeCityskinCellTest, ARefusalIsShownAsTheServerWroteIt)
{
    ASSERT_NE(readPage(0), nullptr);
    answer("changeCitySkin", "changeCitySkin-refused.xml");
    choose(7);
    deliver(1);
    // The last alert is now the refusal, no longer the question that choose() accepted.
    EXPECT_EQ(lastAlert()->getTextLabel()->getString(), "VIP等级不足");
    EXPECT_EQ(player_->getCityskin(), 0);
    EXPECT_TRUE(isMarked(0));
    EXPECT_FALSE(isMarked(7));
    EXPECT_EQ(floatingTexts(), std::vector<std::string>{});
}

TEST_F(WKChangeCityskinCellTest, AReplyWithoutTheSkinLeavesTheSkinInUse)
{
    // Starts from skin 1, so that a missing value taken as 0 would show up as a change.
    ASSERT_NE(readPage(1), nullptr);
    answer("changeCitySkin", "changeCitySkin-noskin.xml");
    choose(5);
    deliver(1);
    EXPECT_EQ(player_->getCityskin(), 1);
    EXPECT_TRUE(isMarked(1));
    EXPECT_TRUE(harness_.logged("city skin: change reply without \"skin\" (asked for 5)"));
}

TEST_F(WKChangeCityskinCellTest, OtherTagsAreIgnored)
{
    WKChangeCityskinCell* cell = WKChangeCityskinCell::create(5);
    ASSERT_NE(cell, nullptr);
    engine::Dictionary* reply = engine::Dictionary::create();
    reply->setObject(engine::String::create("5"), "skin");
    // The body has the "skin" entry a real change reply carries, so it is the tag alone that gets
    // it ignored.
    cell->requestDidFinish("page data", reply, nullptr);
    EXPECT_EQ(player_->getCityskin(), 0);
    EXPECT_EQ(floatingTexts(), std::vector<std::string>{});
}

TEST_F(WKChangeCityskinCellTest, AReplyAfterThePageHasGoneStillKeepsTheSkin)
{
    ASSERT_NE(readPage(0), nullptr);
    // Taken before the page is dropped, because this reference keeps the cell alive once the page
    // lets go of it. After drain() the cell must have no delegate view left, so that the late
    // reply does not reach for a page that is gone; the player's skin is still updated.
    engine::Ref<WKChangeCityskinCell> cell = pageCell(5);
    page_ = nullptr;
    harness_.drain();
    EXPECT_EQ(cell->getDelegateView(), nullptr);
    engine::Dictionary* reply = engine::Dictionary::create();
    reply->setObject(engine::String::create("5"), "skin");
    cell->requestDidFinish(WKChangeCityskinCell::kChangeSkinTag, reply, nullptr);
    EXPECT_EQ(player_->getCityskin(), 5);
}

}  // namespace
