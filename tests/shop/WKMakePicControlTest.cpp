/*
 * Checks the cloth picture of the weaving page and the pick button laid over it. reloadData turns
 * the value under clothid into a file name by way of a pattern and a scheme, and shows that file
 * as child 100 or removes the child. A pick runs the other way: the picker's list holds the chosen
 * id, buttonTapped reads it, and the page's name label and the makeId of child 9999 follow. No
 * server takes part; data is handed straight to the controls.
 */
#include "shop/WKMakePicControl.h"

#include "tradeFixture.h"
#include "framework/WKButton.h"
#include "framework/WKInfoPanelPage.h"
#include "framework/WKObjectPickButton.h"
#include "framework/WKObjectPicker.h"
#include "framework/WKPanelPage.h"
#include "widgets/WKListControl.h"
#include "widgets/WKValueLabel.h"
#include "widgets/layoutNodes.h"

#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

constexpr const char* kFangzhi = "ui/ccbResources/fangzhi/";

engine::Dictionary* withCloth(const char* value)
{
    engine::Dictionary* data = engine::Dictionary::create();
    data->setObject(engine::String::create(value), "clothid");
    return data;
}

class WKMakePicControlTest : public tradetest::TradeFixture {
protected:
    WKMakePicControlTest() : TradeFixture({"fangzhi_cloth", "fangzhi_buliao"})
    {
        page_ = dynamic_cast<WKPanelPage*>(nodeFromCcb("fangzhi_cloth"));
        // Fatal gtest assertions cannot be used in a constructor, so a failed load leaves cloth_
        // null and the tests assert it first.
        if (!page_) return;
        main_->getPanelLayer()->addChild(page_);
        cloth_ = dynamic_cast<WKMakePicControl*>(page_->getChildByTag(4005));
    }

    engine::Sprite* picture() const { return dynamic_cast<engine::Sprite*>(cloth_->getChildByTag(100)); }

    // The picker opened by a tap on the picture and filled with the cloth list; the entry of
    // `id` chosen in its list, then the pick reported.
    void pick(const char* id)
    {
        WKObjectPickButton* button = cloth_->getPickBtn();
        ASSERT_NE(button, nullptr);
        // The button needs its cloths before the tap, because the picker opens on the list the
        // button holds. The id is then written straight into that list, which lets a test choose
        // an id that no row has.
        button->reloadData(reply("makeCloths.xml"));
        tap(button);
        ASSERT_NE(button->getPicker(), nullptr);
        WKControlConfig* list = configOf(button->getPicker()->getContentView()->getChildByTag(99));
        ASSERT_NE(list, nullptr);
        list->setStringValue(engine::String::create(id));
        cloth_->buttonTapped(button, engine::kControlEventValueChanged);
    }

    std::string weaveValue(const char* key) const
    {
        return textAt(configOf(page_->getChildByTag(9999))->getDictValue(), key);
    }

    std::string clothName() const
    {
        auto* label = dynamic_cast<WKValueLabel*>(page_->getChildByTag(4001));
        return label ? label->getString() : "?";
    }

    WKPanelPage* page_ = nullptr;
    WKMakePicControl* cloth_ = nullptr;
};

TEST_F(WKMakePicControlTest, LoaderMakesThePickButtonOverTheWholePicture)
{
    ASSERT_NE(cloth_, nullptr);
    WKObjectPickButton* button = cloth_->getPickBtn();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(cloth_->getChildByTag(99), button);
    EXPECT_EQ(button->getContentSize(), engine::Size(80, 60));
    EXPECT_EQ(button->getPickerCcb()->getString(), "fangzhi_buliao");
    EXPECT_EQ(cloth_->getPicPath()->getString(), "ui/ccbResources/fangzhi/bu_&.png");
    EXPECT_TRUE(cloth_->getHaveMark());
}

struct PathCase {
    const char* name;
    // 0 puts the whole value into the pattern, 1 only its first character.
    int scheme;
    const char* pattern;
    const char* value;
    const char* shown;  // null: no picture
};

const PathCase kPathCases[] = {
    {"WholeValue", 0, "ui/ccbResources/fangzhi/bu_&.png", "37", "bu_37.png"},
    {"FirstCharacter", 1, "ui/ccbResources/fangzhi/bu_&.png", "37", "bu_3.png"},
    {"PatternWithoutPlaceholder", 0, "ui/ccbResources/fangzhi/bu_40.png", "37", "bu_40.png"},
    {"EmptyValue", 0, "ui/ccbResources/fangzhi/bu_&.png", "", nullptr},
    {"FolderInTheValue", 0, "ui/ccbResources/fangzhi/bu_&.png", "../37", nullptr},
    {"WideFirstCharacter", 1, "ui/ccbResources/fangzhi/bu_&.png", "织布", nullptr},
};

class WKMakePicControlPathTest : public WKMakePicControlTest, public testing::WithParamInterface<PathCase> {};

TEST_P(WKMakePicControlPathTest, PictureFollowsThePatternAndTheScheme)
{
    ASSERT_NE(cloth_, nullptr);
    // Scheme and pattern come before reloadData, since the path is put together there.
    cloth_->setScheme(GetParam().scheme);
    cloth_->setPicPath(engine::String::create(GetParam().pattern));
    cloth_->reloadData(withCloth(GetParam().value));
    if (!GetParam().shown) {
        EXPECT_EQ(picture(), nullptr);
        return;
    }
    ASSERT_NE(picture(), nullptr);
    EXPECT_TRUE(shows(picture(), std::string(kFangzhi) + GetParam().shown));
}

INSTANTIATE_TEST_SUITE_P(Paths, WKMakePicControlPathTest, testing::ValuesIn(kPathCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FirstCharacterTest, KeepsOneWholeCharacter)
{
    // Characters are UTF-8, so the first one may take several bytes: three for 织, four in the
    // fourth row. If a lead byte is not followed by its full sequence, as in the last two rows,
    // that one byte is returned and nothing is read past the end. "\xE7" "a" is written as two
    // literals because \xE7a would be taken as a single hex escape.
    const struct {
        const char* text;
        const char* first;
    } cases[] = {{"", ""}, {"37", "3"}, {"织布", "织"}, {"\xF0\x9F\x8C\xB8x", "\xF0\x9F\x8C\xB8"},
                 {"\xE7" "a", "\xE7"}, {"\xE7\xBB", "\xE7"}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(firstCharacter(row.text), row.first);
    }
}

TEST_F(WKMakePicControlTest, StripIsMadeOnceAndASecondValueOnlyChangesThePicture)
{
    ASSERT_NE(cloth_, nullptr);
    cloth_->reloadData(withCloth("37"));
    // Kept to compare addresses below: a second value must reuse this sprite and strip. The child
    // count catches a duplicate that was added beside them.
    engine::Sprite* first = picture();
    engine::Scale9Sprite* strip = cloth_->getMarkPic();
    ASSERT_NE(strip, nullptr);
    ASSERT_NE(cloth_->getMarkLabel(), nullptr);
    EXPECT_EQ(cloth_->getMarkLabel()->getString(), "点击换布");
    // The strip is as wide as the picture, 80, but only 14 high.
    EXPECT_EQ(strip->getContentSize(), engine::Size(80, 14));
    const size_t children = cloth_->getChildren().size();

    cloth_->reloadData(withCloth("40"));
    EXPECT_EQ(picture(), first);
    EXPECT_TRUE(shows(picture(), std::string(kFangzhi) + "bu_40.png"));
    EXPECT_EQ(cloth_->getMarkPic(), strip);
    EXPECT_EQ(cloth_->getChildren().size(), children);
}

TEST_F(WKMakePicControlTest, ClothWithoutAPictureLeavesNoneOfThePreviousCloth)
{
    ASSERT_NE(cloth_, nullptr);
    const struct {
        const char* value;
        const char* why;
    } cases[] = {{"../40", "a refused name"}, {"99", "no picture bu_99.png"}};
    // Cloth 37 is shown before the bad value, so a picture left over from it would be seen. The
    // two values fail differently, one by its name and one for want of a file. Cloth 40 afterwards
    // shows that the removed sprite is made anew.
    for (const auto& row : cases) {
        SCOPED_TRACE(row.why);
        cloth_->reloadData(withCloth("37"));
        ASSERT_TRUE(shows(picture(), std::string(kFangzhi) + "bu_37.png"));
        cloth_->reloadData(withCloth(row.value));
        EXPECT_EQ(picture(), nullptr);
        // The next cloth with a picture shows it again.
        cloth_->reloadData(withCloth("40"));
        EXPECT_TRUE(shows(picture(), std::string(kFangzhi) + "bu_40.png"));
    }
}

TEST_F(WKMakePicControlTest, FirstCharacterSchemeShowsNoStrip)
{
    ASSERT_NE(cloth_, nullptr);
    cloth_->setScheme(1);
    cloth_->reloadData(withCloth("37"));
    EXPECT_NE(picture(), nullptr);
    EXPECT_EQ(cloth_->getMarkPic(), nullptr);
}

TEST_F(WKMakePicControlTest, PickShowsTheChosenClothAndStoresItsId)
{
    ASSERT_NE(cloth_, nullptr);
    pick("40");
    EXPECT_EQ(clothName(), "云锦");
    // The id is stored on child 9999, outside the cloth control, so the pick has to reach across
    // the page.
    EXPECT_EQ(weaveValue("makeId"), "40");
}

TEST_F(WKMakePicControlTest, TapOnAClothOfThePickerShowsItAndStoresItsId)
{
    ASSERT_NE(cloth_, nullptr);
    WKObjectPickButton* button = cloth_->getPickBtn();
    ASSERT_NE(button, nullptr);
    button->reloadData(reply("makeCloths.xml"));
    tap(button);
    ASSERT_NE(button->getPicker(), nullptr);
    auto* list = dynamic_cast<WKListControl*>(button->getPicker()->getContentView()->getChildByTag(99));
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->getAllocCellArray(), nullptr);
    // Guards objectAtIndex(1) below, which needs a second row.
    ASSERT_GT(list->getAllocCellArray()->count(), 1u);
    // The second row holds cloth 40.
    // The list holds its first row, so the picker opens on cloth 37.
    EXPECT_EQ(weaveValue("makeId"), "37");
    tap(dynamic_cast<engine::Node*>(list->getAllocCellArray()->objectAtIndex(1)));
    EXPECT_EQ(clothName(), "云锦");
    EXPECT_EQ(weaveValue("makeId"), "40");
}

TEST_F(WKMakePicControlTest, PickOfAnIdMissingFromTheListStillStoresIt)
{
    ASSERT_NE(cloth_, nullptr);
    pick("55");
    // No row has id 55, so there is no name to look up, but storing the id does not depend on
    // finding one.
    EXPECT_EQ(weaveValue("makeId"), "55");
}

TEST_F(WKMakePicControlTest, PickOfNoIdChangesNothing)
{
    ASSERT_NE(cloth_, nullptr);
    // An id has to be a whole positive number. "4 or 1" is the telling case: reading just its
    // leading digits would store 4.
    for (const char* id : {"0", "abc", "-4", "4 or 1"}) {
        SCOPED_TRACE(id);
        pick(id);
        // What the picker's held first row chose on opening stays.
        EXPECT_EQ(weaveValue("makeId"), "37");
        EXPECT_EQ(clothName(), "蜀锦");
    }
}

}  // namespace
