/*
 * Feeds JSON items to a picture control and checks what it shows: the picture held by its button,
 * the background behind it and the gem marker on top. The helpers turn the button and the marker
 * into file paths, so that tables of cases can compare names. Most tests set the control's
 * properties first and then reload, since the reload is what turns a value into a picture. The
 * player level is set on the shared player data and has to be in place before the item is loaded.
 */
#include "widgets/WKItemPicControl.h"

#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "framework/WKButton.h"
#include "support/Harness.h"
#include "widgets/listTestSupport.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/runtime/FileUtils.h"
#include "engine/runtime/Touch.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture2D.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::Point;
using engine::Size;

class WKItemPicControlTest : public testing::Test {
protected:
    WKItemPicControlTest() : layouts_(harness_), control_(WKItemPicControl::create())
    {
        // The size is fixed here so that the centre is known: pictures and background are expected
        // at 50, 50.
        control_->setContentSize(Size(100, 100));
        control_->setKey("pic");
    }

    // The file of the picture shown, "" when none.
    std::string shownFile() const
    {
        WKButton* button = control_->getButton();
        // A button, a sprite for the normal state and a texture are needed in turn; if one is
        // missing, the result is the empty string.
        engine::Scale9Sprite* picture = button ? button->getBackgroundSpriteForState(engine::kControlStateNormal) : nullptr;
        return picture && picture->getTexture() ? picture->getTexture()->getPath() : "";
    }
    std::string markerFile() const
    {
        auto* marker = dynamic_cast<engine::Sprite*>(control_->getChildByTag(WKItemPicControl::kGemMarkerTag));
        // The word "none" has no slash, so tail() returns it unchanged and the marker table can
        // list it like a file name.
        return marker ? marker->getTexture()->getPath() : "none";
    }
    void reload(const char* json) { control_->reloadData(liststest::dictFromJson(json)); }
    // Walks back one slash per part and returns what follows the last one found. With parts = 2,
    // "x/ui/item/sword.png" stops at the slash before "sword.png", then at the one before "item",
    // giving "item/sword.png". A path with too few slashes comes back whole.
    static std::string tail(const std::string& path, size_t parts)
    {
        size_t at = path.size();
        for (size_t i = 0; i < parts && at != std::string::npos && at > 0; ++i) at = path.rfind('/', at - 1);
        return at == std::string::npos ? path : path.substr(at + 1);
    }

    // Declared first, so it is built before the layouts and the control, and destroyed after them.
    support::Harness harness_;
    liststest::ListLayouts layouts_;
    engine::Ref<WKItemPicControl> control_;
};

TEST_F(WKItemPicControlTest, LoaderReadsTheControlProperties)
{
    auto* control = dynamic_cast<WKItemPicControl*>(layouts_.read("item-pic"));
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->getKey(), "pic");
    EXPECT_EQ(control->getPath(), "ui/item/");
    EXPECT_EQ(control->getPicPath(), "ui/item/&_big.png");
    EXPECT_EQ(control->getScaleValue(), "0.5");
    EXPECT_FALSE(control->getTouchEnabled());
    EXPECT_TRUE(control->getShowBaoshi());
    EXPECT_TRUE(control->getIsGeneral());
    ASSERT_NE(control->getBackgrould(), nullptr);
    EXPECT_EQ(control->getBackgrould()->getPosition(), Point(50, 50));
    EXPECT_FALSE(control->getBackgrould()->isVisible()) << "no picture yet";
    EXPECT_FALSE(harness_.logged("was not taken"));
}

struct FileCase {
    // Becomes part of the gtest name, so it must be unique within its table and use only letters,
    // digits and underscores.
    const char* name;
    const char* path;
    const char* picPath;
    const char* value;
    const char* file;  // the last two parts of the picture's path
    Size size;
};

// The cases go from least to most specific: no folder leads to zhuangbei with .jpg, a folder adds
// .png unless the value has its own .jpg, and a template wins over the folder, with "&" replaced
// by the value: "sword" in "&_big.png" gives "sword_big.png".
const FileCase kFileCases[] = {
    {"EquipmentPictureWithoutFolders", "", "", "1001", "zhuangbei/1001.jpg", {60, 50}},
    {"FolderAddsPng", "ui/item/", "", "sword", "item/sword.png", {40, 40}},
    {"FolderKeepsAGivenJpg", "ui/item/", "", "shield.jpg", "item/shield.jpg", {30, 20}},
    {"TemplateTakesTheValue", "ui/item/", "ui/item/&_big.png", "sword", "item/sword_big.png", {80, 80}},
};

class WKItemPicControlFileTest : public WKItemPicControlTest, public testing::WithParamInterface<FileCase> {};

TEST_P(WKItemPicControlFileTest, ValueNamesThePictureFile)
{
    const FileCase& c = GetParam();
    control_->setPath(c.path);
    control_->setPicPath(c.picPath);
    // The value is pasted into the JSON unescaped, so a case must not contain a quote or a
    // backslash. The temporary string lives until reload() has returned.
    reload((std::string(R"({"pic": ")") + c.value + "\"}").c_str());

    EXPECT_EQ(tail(shownFile(), 2), c.file);
    ASSERT_NE(control_->getButton(), nullptr);
    // The button takes the size of its picture, not the 100 x 100 of the control.
    EXPECT_EQ(control_->getButton()->getContentSize(), c.size);
    EXPECT_EQ(control_->getButton()->getPosition(), Point(50, 50));
    EXPECT_EQ(control_->getButton()->getZOrder(), WKItemPicControl::kPictureZ);
}

INSTANTIATE_TEST_SUITE_P(Files, WKItemPicControlFileTest, testing::ValuesIn(kFileCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKItemPicControlTest, EmptyValueClearsThePictureAndHidesTheBackground)
{
    control_->showBackground("ui/item/bg.png");
    reload(R"({"pic": "1001"})");
    EXPECT_TRUE(control_->getBackgrould()->isVisible());

    reload(R"({"pic": ""})");
    EXPECT_EQ(control_->getButton(), nullptr);
    EXPECT_FALSE(control_->getBackgrould()->isVisible());
    // Only the background is left as a child; hiding it does not remove it, so the next value can
    // show it again.
    EXPECT_EQ(control_->getChildrenCount(), 1u);

    reload(R"({"pic": "1001"})");
    EXPECT_NE(control_->getButton(), nullptr);
    EXPECT_TRUE(control_->getBackgrould()->isVisible());
}

TEST_F(WKItemPicControlTest, WithTwoKeysTheSecondValueIsTheTitle)
{
    // The single key set by the fixture is cleared first, so that the values are looked up through
    // the list of two.
    control_->setKey("");
    control_->setKeys(dynamic_cast<engine::Array*>(liststest::dictFromJson(R"({"k": ["pic", "name"]})")->objectForKey("k")));
    reload(R"({"pic": "1001", "name": "青龙刀"})");
    ASSERT_NE(control_->getButton(), nullptr);
    EXPECT_EQ(control_->getButton()->getTitleForState(engine::kControlStateNormal), "青龙刀");

    // The picture of the reload above must still be there, as an empty first value neither loads
    // nor clears one. The order of these reloads therefore matters.
    reload(R"({"pic": "", "name": "x"})");
    EXPECT_NE(control_->getButton(), nullptr) << "an empty first value leaves the picture";
    reload(R"({"pic": "1001", "name": ""})");
    EXPECT_EQ(control_->getButton(), nullptr) << "an empty second value clears it";
}

TEST_F(WKItemPicControlTest, CitySkinPictureIsScaledToTheSkinWidth)
{
    control_->setPath("ui/item/");
    control_->setScaleValue("0.5");
    reload(R"({"pic": "skin", "citySkin_pic": "1"})");
    // 512 / 256 is 2, and 2 / 1.8 is 1.1111. The configured 0.5 plays no part while citySkin_pic
    // is "1"; the next reload, without that key, brings it back.
    EXPECT_NEAR(control_->getButton()->getScale(), 1.1111f, 0.0001f) << "512 / 256 / 1.8";
    reload(R"({"pic": "skin"})");
    EXPECT_FLOAT_EQ(control_->getButton()->getScale(), 0.5f);
}

struct MarkerCase {
    const char* name;
    int level;
    const char* item;
    const char* marker;
};

// Levels 8 and 9 with the same stored item pin the limit: the marker starts above 8. At level 9 an
// item without a storeid qualifies as equipment with chip "0", and a filled baoshi entry changes
// the marker from biaoshi0 to biaoshi1.
const MarkerCase kMarkerCases[] = {
    {"LevelEightShowsNone", 8, R"({"pic": "1001", "storeid": "3"})", "none"},
    {"StoredItemAboveLevelEight", 9, R"({"pic": "1001", "storeid": "3"})", "baoshi_pic_biaoshi0.png"},
    {"WholeEquipment", 9, R"({"pic": "1001", "id": "5", "type": "1", "chip": "0"})", "baoshi_pic_biaoshi0.png"},
    {"EquipmentChip", 9, R"({"pic": "1001", "id": "5", "type": "1", "chip": "1"})", "none"},
    {"EquipmentWithAGem", 9,
     R"({"pic": "1001", "id": "5", "type": "1", "chip": "0", "baoshidto": {"property": {"baoshi": "2"}}})",
     "baoshi_pic_biaoshi1.png"},
};

class WKItemPicControlMarkerTest : public WKItemPicControlTest, public testing::WithParamInterface<MarkerCase> {};

TEST_P(WKItemPicControlMarkerTest, GemMarkerShowsForQualifyingItems)
{
    WKPlayerDataManager::sharedInstance()->getPlayerInfo()->setPlayerlevel(GetParam().level);
    control_->setShowBaoshi(true);
    reload(GetParam().item);
    EXPECT_EQ(tail(markerFile(), 1), GetParam().marker);
}

INSTANTIATE_TEST_SUITE_P(Items, WKItemPicControlMarkerTest, testing::ValuesIn(kMarkerCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKItemPicControlTest, MarkerOfAnEarlierItemGoesWithItsPicture)
{
    WKPlayerDataManager::sharedInstance()->getPlayerInfo()->setPlayerlevel(20);
    control_->setShowBaoshi(true);
    reload(R"({"pic": "1001", "storeid": "3"})");
    // The level still allows a marker, but this item has neither storeid nor type. The marker must
    // go because of the item, even though the picture name is the same.
    reload(R"({"pic": "1001"})");
    EXPECT_EQ(markerFile(), "none");
}

TEST_F(WKItemPicControlTest, ValueThatIsNoPlainNameShowsNoPicture)
{
    // A parent path, a subfolder, percent escapes and a space are each refused. The control starts
    // without a button, so null after each reload shows that none of them made one.
    for (const char* value : {"../secret", "a/b", "%2e%2e", "x y"}) {
        SCOPED_TRACE(value);
        reload((std::string(R"({"pic": ")") + value + "\"}").c_str());
        EXPECT_EQ(control_->getButton(), nullptr);
    }
    EXPECT_TRUE(harness_.logged("item picture: not a plain picture name (../secret)"));
}

TEST_F(WKItemPicControlTest, TouchesPassThroughWhileTouchIsOff)
{
    harness_.scene()->addChild(control_);
    reload(R"({"pic": "1001"})");
    engine::Touch* touch = engine::Touch::create();
    touch->setTouchInfo(0, Point(10, 630), Point(10, 10));
    EXPECT_NE(control_->hitTest(touch, nullptr), nullptr);
    control_->setTouchEnabled(false);
    // The touch is the one that hit a moment ago, so only the flag can have changed the answer.
    EXPECT_EQ(control_->hitTest(touch, nullptr), nullptr);
}

}  // namespace
