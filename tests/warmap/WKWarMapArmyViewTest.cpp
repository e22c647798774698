/*
 * Checks the marker that stands for an army on the war map: the flag and name plate it puts up for
 * a given type and state, how it takes touches, and how it refers to its scene. marker() fills an
 * army record, hands it to a new view and calls showFlag(); plateOf() then finds the plate among
 * the view's children, and a table of cases gives the expected picture, place and movement. The
 * tests that send touches read the outcome from the army panel of the fixture's map_.
 */
#include "warmap/WKWarMapArmyView.h"

#include "oldWarMapFixture.h"

#include "core/WKResourceManager.h"
#include "warmap/WKWarMapArmyPanel.h"
#include "warmap/WkWarMapArmyInfo.h"

#include "engine/base/String.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"

#include <gtest/gtest.h>

#include <string>

namespace {

engine::SpriteFrame* frame(const std::string& name)
{
    return WKResourceManager::sharedInstance()->getSpriteFrame(name.c_str());
}

class WKWarMapArmyViewTest : public warmaptest::OldWarMapTest {
protected:
    // A 60 x 50 marker of an army, its flag and plate shown.
    WKWarMapArmyView* marker(int type, int complete, int attackable)
    {
        WkWarMapArmyInfo* army = WkWarMapArmyInfo::create();
        army->setArmyId(700 + type);
        army->setType(type);
        army->setComplete(complete);
        army->setAttackAble(attackable);
        army->setArmyName(engine::String::create("黄巾力士"));
        WKWarMapArmyView* view = WKWarMapArmyView::create();
        // The picture is set before showFlag() because the flag positions expected below are
        // worked out from the marker's width and height.
        view->setDisplayFrame(frame("warMapArmy1.png"));
        view->setInfo(army);
        view->showFlag();
        keep_ = view;
        return view;
    }

    // Takes the first sprite child that is not the flag, so the flag has to be up already. Gives
    // null when there is no plate, as for type 1.
    static engine::Sprite* plateOf(WKWarMapArmyView* view)
    {
        for (engine::Node* child : view->getChildren())
            if (child != view->getFlagSprite() && dynamic_cast<engine::Sprite*>(child)) return static_cast<engine::Sprite*>(child);
        return nullptr;
    }

    // marker() gives the view no parent, so this reference keeps it usable after a stepped frame.
    // A second marker() call replaces it.
    engine::Ref<WKWarMapArmyView> keep_;
};

TEST_F(WKWarMapArmyViewTest, ANewMarkerSwallowsTouchesFromItsTopLeftCorner)
{
    WKWarMapArmyView* view = WKWarMapArmyView::create();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getAnchorPoint(), engine::Point(0, 1));
    EXPECT_TRUE(view->getSwallowsTouches());
    EXPECT_EQ(view->getArmyId(), 0);
}

struct FlagCase {
    const char* name;
    int type;
    int complete;
    int attackable;
    int frame;
    engine::Point position;
    int z;
    bool waves;
    bool plate;
};

class WKWarMapArmyFlagTest : public WKWarMapArmyViewTest, public testing::WithParamInterface<FlagCase> {};

// An unbeaten army shows picture 2 and a beaten one 3, or 6 and 7 for type 6. The flag waves only
// while the army is both unbeaten and attackable: type 2 with complete 0 waves at attackable 1 and
// stands still at 0.
TEST_P(WKWarMapArmyFlagTest, TheFlagTellsWhetherTheArmyIsBeatenAndMayBeAttacked)
{
    const FlagCase& c = GetParam();
    WKWarMapArmyView* view = marker(c.type, c.complete, c.attackable);
    engine::Sprite* flag = view->getFlagSprite();
    ASSERT_NE(flag, nullptr);
    EXPECT_TRUE(flag->isFrameDisplayed(frame("zhengzhanflag" + std::to_string(c.frame) + ".png")));
    EXPECT_EQ(flag->getPosition(), c.position);
    EXPECT_EQ(flag->getZOrder(), c.z);
    EXPECT_EQ(flag->getNumberOfRunningActions() > 0, c.waves);
    engine::Sprite* plate = plateOf(view);
    EXPECT_EQ(plate != nullptr, c.plate);
    if (plate) {
        // 25 is half the marker's height of 50, so the plate is expected at (-4, -5).
        EXPECT_EQ(plate->getPosition(), engine::Point(-4, 25 - 30));
        EXPECT_FLOAT_EQ(plate->getScale(), 0.6f);
        // The label has to be the plate's first child. The empty check turns a bare plate into a
        // failed assertion, where front() would be undefined.
        auto* label = plate->getChildren().empty() ? nullptr : dynamic_cast<engine::LabelTTF*>(plate->getChildren().front());
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), "黄巾力士");
        EXPECT_EQ(label->getPosition(), engine::Point(plate->getContentSize().width / 2 - 20, plate->getContentSize().height / 2));
    }
}

// The marker is 60 x 50: 3w/4 - 3 = 42, 3h/4 + 4 = 41.5, w/2 + 1 = 31.
INSTANTIATE_TEST_SUITE_P(
    Cases, WKWarMapArmyFlagTest,
    testing::Values(FlagCase{"UnbeatenWaves", 2, 0, 1, 2, engine::Point(42, 41.5f), 4, true, true},
                    FlagCase{"UnbeatenNotAttackableStandsStill", 2, 0, 0, 2, engine::Point(42, 41.5f), 4, false, true},
                    FlagCase{"Beaten", 2, 1, 1, 3, engine::Point(35, 30), 4, false, true},
                    FlagCase{"TypeOneHasNoPlate", 1, 0, 1, 2, engine::Point(42, 41.5f), 4, true, false},
                    FlagCase{"TypeFiveBelowTheRest", 5, 0, 1, 2, engine::Point(31, 41.5f), 0, true, true},
                    FlagCase{"TypeFiveBeaten", 5, 1, 1, 3, engine::Point(50, 60), 0, false, true},
                    FlagCase{"TypeSixUnbeaten", 6, 0, 1, 6, engine::Point(0, 0), 4, true, true},
                    FlagCase{"TypeSixStill", 6, 0, 0, 6, engine::Point(0, 0), 4, false, true},
                    FlagCase{"TypeSixBeaten", 6, 1, 1, 7, engine::Point(30, 30), 4, false, true}),
    [](const testing::TestParamInfo<FlagCase>& info) { return std::string(info.param.name); });

TEST_F(WKWarMapArmyViewTest, ACancelledTouchSelectsTheArmyToo)
{
    loadPower();
    WKWarMapArmyView* general = oldMarker(501);
    ASSERT_NE(general, nullptr);
    general->ccTouchCancelled(nullptr, nullptr);
    EXPECT_TRUE(map_->getArmyPanel()->isVisible());
    EXPECT_EQ(map_->getArmyPanel()->getArmyID(), 501);
}

TEST_F(WKWarMapArmyViewTest, AMarkerHoldsItsSceneWeakly)
{
    WKWarMapArmyView* view = marker(2, 0, 1);
    {
        engine::Ref<WKWarMapScene> other(WKWarMapScene::create(engine::Size(960, 640), engine::Size(1000, 600)));
        view->setTarget(other);
        EXPECT_EQ(view->getTarget(), other.get());
    }
    // The block has dropped its reference by now, and the stepped frame lets the engine finish
    // releasing the scene before the target is read again.
    harness_.stepFrame();
    EXPECT_EQ(view->getTarget(), nullptr);
    view->ccTouchEnded(nullptr, nullptr);  // only the tutorial hears of it
    // map_ was never set as this marker's target, so its panel has to stay hidden.
    EXPECT_FALSE(map_->getArmyPanel()->isVisible());
}

}  // namespace
