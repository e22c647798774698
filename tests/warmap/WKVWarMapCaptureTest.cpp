/*
 * Drives the capture flow that follows a won battle: the result lies in the player store's temp
 * info, loadCapture() judges it, and the tests look at what the map then shows. The fixture fills
 * the store with two generals and clears the temp info, so a test starts without a leftover
 * result. The power and the last battle must be set before loadCapture(), because power, army
 * type, army id, winside and hdzz together decide whether a capture is shown. closeCapturePanel()
 * ends the flow, and its clean-up is read from the same temp info.
 */
#include "warmap/WKVWarMapScene.h"

#include "support/mainSceneTestSupport.h"
#include "warMapSceneFixture.h"

#include "core/WKPlayerDataManager.h"
#include "framework/WKPanelLayer.h"
#include "framework/WKButton.h"
#include "framework/WKDetailPanel.h"
#include "tutorial/WKGuideManager.h"
#include "warmap/WKWarMapInfo.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A pair holds the key first and the value second, while setObject() takes the value first, hence
// the swapped order in the loop. The pairs hold bare pointers, so the strings behind them must
// live until the call returns.
engine::Dictionary* texts(std::initializer_list<std::pair<const char*, const char*>> entries)
{
    engine::Dictionary* dictionary = engine::Dictionary::create();
    for (const auto& entry : entries) dictionary->setObject(engine::String::create(entry.second), entry.first);
    return dictionary;
}

std::string textAt(engine::Dictionary* dictionary, const char* group, const char* key)
{
    auto* inner = dynamic_cast<engine::Dictionary*>(dictionary->objectForKey(group));
    auto* text = inner ? dynamic_cast<engine::String*>(inner->objectForKey(key)) : nullptr;
    return text ? text->getString() : "<none>";
}

class WKVWarMapCaptureTest : public warmaptest::WarMapSceneTest {
protected:
    WKVWarMapCaptureTest()
    {
        // EXPECT, because gtest's fatal ASSERT macros can't be used in a constructor.
        EXPECT_TRUE(layouts_.write("ui/wujiangtanchukuang", fixtureText("ui/wujiangtanchukuang.json")));
        // The tests' army bears the name of g1. g2 has nothing but another name, so the lookup by
        // name has an entry to pass over.
        engine::Dictionary* generals = engine::Dictionary::create();
        generals->setObject(texts({{"wujiangming", "张角"}, {"chushibingli", "800"}, {"tong", "70"}, {"yong", "40"},
                                   {"zhi", "90"}, {"bingzhong", "道兵"}, {"bingzhongjieshao", "符水"},
                                   {"zhanfa", "雷击"}, {"zhanfajieshao", "天雷"}, {"renwujieshao", "天公将军"}}),
                            "g1");
        generals->setObject(texts({{"wujiangming", "张宝"}}), "g2");
        store()->setGeneralInfo(generals);
        // The guide manager and the player store are shared instances, so the flag and six temp
        // info keys are reset here to keep a test independent of what ran before it.
        WKGuideManager::sharedInstance()->setIsGuideRun(false);
        for (const char* key : {"armyInfo", "winside", "hdzz", "capture_armyid", "capture_hideUIs", "capture_panel"})
            store()->getTempInfo()->removeObjectForKey(key);
    }

    static WKPlayerDataManager* store() { return WKPlayerDataManager::sharedInstance(); }

    // The record's current power becomes `id`.
    static void onPower(int id)
    {
        engine::Dictionary* reply = engine::Dictionary::create();
        // The temporary from to_string() lives until the end of this full expression, so its
        // c_str() is still valid while texts() reads it.
        reply->setObject(texts({{"powerid", std::to_string(id).c_str()}, {"powername", "某地"}}), "power");
        store()->setWarMapInfo(WKWarMapInfo::create(reply));
    }

    // The last battle as the army panel leaves it.
    static void lastBattle(engine::Dictionary* army, const char* winside, const char* hdzz)
    {
        engine::Dictionary* temp = store()->getTempInfo();
        temp->setObject(army, "armyInfo");
        temp->setObject(engine::String::create(winside), "winside");
        temp->setObject(engine::String::create(hdzz), "hdzz");
    }

    static engine::Dictionary* general(const char* type, const char* id = "501")
    {
        return texts({{"type", type}, {"armyid", id}, {"armyname", "张角"}, {"pic", "zhangjiao"}});
    }

    WKDetailPanel* shownPanel() const
    {
        for (engine::Node* child : main_->getPanelLayer()->getChildren())
            if (auto* panel = dynamic_cast<WKDetailPanel*>(child)) return panel;
        return nullptr;
    }

    template <class T>
    T* onTop() const
    {
        for (engine::Node* child : main_->getTopLayer()->getChildren())
            if (auto* node = dynamic_cast<T*>(child)) return node;
        return nullptr;
    }
};

// Follows one capture through time: right after loadCapture() there are a burst and a fully
// transparent seal but no panel, after 6.5 s the panel is there, and closing it brings the
// controls back. The guide-run flag is true during the wait and false once the panel shows.
TEST_F(WKVWarMapCaptureTest, AWinOverAGeneralHidesTheControlsAndShowsHisPanelAfterTheSeal)
{
    WKVWarMapScene* map = openPower();
    ASSERT_NE(map->getChooseBtn(), nullptr);
    lastBattle(general("3"), "1", "0");
    map->loadCapture();

    EXPECT_TRUE(WKGuideManager::sharedInstance()->isGuideRun()) << "touches wait for the panel";
    EXPECT_FALSE(map->getChooseBtn()->isVisible());
    for (engine::Object* button : *map->getCampaignBtns()) EXPECT_FALSE(static_cast<engine::Node*>(button)->isVisible());
    EXPECT_EQ(static_cast<engine::String*>(store()->getTempInfo()->objectForKey("capture_armyid"))->getString(), "501");
    engine::ParticleSystem* burst = onTop<engine::ParticleSystem>();
    ASSERT_NE(burst, nullptr);
    EXPECT_TRUE(burst->isExplosion());
    EXPECT_EQ(burst->getStartColor(), engine::Color4F(0.92f, 1, 1, 0.8f));
    EXPECT_EQ(burst->getEndColorVar(), engine::Color4F(0, 0, 0, 0.8f));
    engine::Sprite* seal = nullptr;
    for (engine::Node* child : main_->getTopLayer()->getChildren())
        if (auto* sprite = dynamic_cast<engine::Sprite*>(child); sprite && shows(sprite, "general/yinzhang.png")) seal = sprite;
    ASSERT_NE(seal, nullptr);
    EXPECT_EQ(seal->getOpacity(), 0);
    EXPECT_EQ(shownPanel(), nullptr);

    harness_.stepFrames(3 * 65, 1.0f / 30);  // 6.5 s
    WKDetailPanel* panel = shownPanel();
    ASSERT_NE(panel, nullptr) << "one general of that name";
    EXPECT_FALSE(WKGuideManager::sharedInstance()->isGuideRun());
    engine::Dictionary* data = panel->getInfo();
    // The panel's data joins two sources by the name 张角: 800, 天雷 and 90 come from g1's
    // chushibingli, zhanfajieshao and zhi, while the picture name comes from the army in the temp
    // info.
    EXPECT_EQ(textAt(data, "generaldto", "generalname"), "张角");
    EXPECT_EQ(textAt(data, "generaldto", "maxsolidernum"), "800");
    EXPECT_EQ(textAt(data, "generaldto", "skillintro"), "天雷");
    EXPECT_EQ(textAt(data, "generaldto", "pic"), "zhangjiao");
    EXPECT_EQ(textAt(data, "general", "baseintelligence"), "90");
    auto* plus = dynamic_cast<engine::Dictionary*>(dynamic_cast<engine::Dictionary*>(data->objectForKey("general"))->objectForKey("originalattr"));
    ASSERT_NE(plus, nullptr);
    EXPECT_EQ(plus->valueForKey("plusforces")->getString(), "0");
    harness_.stepFrames(45);  // the seal and the burst are gone by 7.5 s
    EXPECT_EQ(onTop<engine::ParticleSystem>(), nullptr);

    panel->getCloseButton()->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
    harness_.stepFrame();
    EXPECT_TRUE(map->getChooseBtn()->isVisible());
    EXPECT_EQ(shownPanel(), nullptr);
    EXPECT_TRUE(WKGuideManager::sharedInstance()->isGuideCurrentScript("capture"));
    engine::Dictionary* temp = store()->getTempInfo();
    for (const char* gone : {"armyInfo", "winside", "hdzz"}) EXPECT_EQ(temp->objectForKey(gone), nullptr) << gone;
    EXPECT_NE(temp->objectForKey("capture_armyid"), nullptr) << "the captured army stays named";
}

// One battle on `power` and whether it counts as a capture. The army and result values are text
// because the temp info holds them as text.
struct CaptureCase {
    const char* name;
    int power;
    const char* type;
    const char* armyId;
    const char* winside;
    const char* hdzz;
    bool shows;
};

class WKVWarMapCaptureCaseTest : public WKVWarMapCaptureTest, public testing::WithParamInterface<CaptureCase> {};

// A shown capture leaves two marks, a capture_armyid in the temp info and a hidden choose button,
// and both must agree with the row. Type 7 with hdzz "3" gives both; with hdzz "0" the key stays
// absent and the button visible.
TEST_P(WKVWarMapCaptureCaseTest, OnlyWinsOverGeneralsFromPowerThreeOnAreShown)
{
    engine::Ref<WKVWarMapScene> map(WKVWarMapScene::create());
    const CaptureCase& c = GetParam();
    onPower(c.power);
    lastBattle(general(c.type, c.armyId), c.winside, c.hdzz);
    map->loadCapture();
    EXPECT_EQ(store()->getTempInfo()->objectForKey("capture_armyid") != nullptr, c.shows);
    EXPECT_EQ(map->getChooseBtn()->isVisible(), !c.shows);
}

// PowerTwo and PowerThree sit on the two sides of the lower limit. OtherType carries hdzz "3" to
// show that the value alone is not enough, and the last three rows differ from MainGeneralWon in
// the army id alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, WKVWarMapCaptureCaseTest,
    testing::Values(CaptureCase{"MainGeneralWon", 5, "3", "501", "1", "0", true},
                    CaptureCase{"PowerThree", 3, "3", "501", "1", "0", true},
                    CaptureCase{"PowerTwo", 2, "3", "501", "1", "0", false},
                    CaptureCase{"Lost", 5, "3", "501", "2", "0", false},
                    CaptureCase{"TypeSevenWithValue", 5, "7", "501", "1", "3", true},
                    CaptureCase{"TypeSevenWithoutValue", 5, "7", "501", "1", "0", false},
                    CaptureCase{"OtherType", 5, "1", "501", "1", "3", false},
                    CaptureCase{"Army1230", 5, "3", "1230", "1", "0", false},
                    CaptureCase{"Army1319", 5, "3", "1319", "1", "0", false},
                    CaptureCase{"Army1320", 5, "3", "1320", "1", "0", false}),
    [](const testing::TestParamInfo<CaptureCase>& info) { return std::string(info.param.name); });

// Three incomplete results go through one map in turn: no picture, no name, no hdzz. The key and
// the button are checked once, after the third call.
TEST_F(WKVWarMapCaptureTest, AnArmyWithoutPictureOrNameOrABattleWithoutValuesShowsNothing)
{
    engine::Ref<WKVWarMapScene> map(WKVWarMapScene::create());
    onPower(5);
    lastBattle(texts({{"type", "3"}, {"armyid", "501"}, {"armyname", "张角"}}), "1", "0");
    map->loadCapture();
    lastBattle(texts({{"type", "3"}, {"armyid", "501"}, {"pic", "zhangjiao"}}), "1", "0");
    map->loadCapture();
    lastBattle(general("3"), "1", "0");
    // lastBattle() writes hdzz, so the key has to be taken out after it.
    store()->getTempInfo()->removeObjectForKey("hdzz");
    map->loadCapture();
    EXPECT_EQ(store()->getTempInfo()->objectForKey("capture_armyid"), nullptr);
    EXPECT_TRUE(map->getChooseBtn()->isVisible());
}

TEST_F(WKVWarMapCaptureTest, APictureNameThatIsNotPlainReachesNoPanel)
{
    engine::Ref<WKVWarMapScene> map(WKVWarMapScene::create());
    onPower(5);
    lastBattle(texts({{"type", "3"}, {"armyid", "501"}, {"armyname", "张角"}, {"pic", "../../etc/x"}}), "1", "0");
    map->loadCapture();
    // The panel is already stored under capture_panel with its data filled when loadCapture()
    // returns, so no frames need to pass before it is read.
    auto* panel = dynamic_cast<WKDetailPanel*>(store()->getTempInfo()->objectForKey("capture_panel"));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(textAt(panel->getInfo(), "generaldto", "pic"), "");
}

// On power 5 the same win turns the guide-run flag on. Here the capture is shown too, but the flag
// keeps the false that the fixture gave it.
TEST_F(WKVWarMapCaptureTest, OnPowerFourTheTutorialsWaitingFlagIsLeftAlone)
{
    engine::Ref<WKVWarMapScene> map(WKVWarMapScene::create());
    onPower(4);
    lastBattle(general("3"), "1", "0");
    map->loadCapture();
    EXPECT_NE(store()->getTempInfo()->objectForKey("capture_armyid"), nullptr);
    EXPECT_FALSE(WKGuideManager::sharedInstance()->isGuideRun());
}

// loadCapture() isn't called and the fixture removed capture_armyid, so nothing is captured.
// Closing still clears the battle's armyInfo but must not start the "capture" script.
TEST_F(WKVWarMapCaptureTest, ClosingWithoutACapturedArmyRunsNoScript)
{
    engine::Ref<WKVWarMapScene> map(WKVWarMapScene::create());
    lastBattle(general("3"), "1", "0");
    map->closeCapturePanel();
    EXPECT_FALSE(WKGuideManager::sharedInstance()->isGuideCurrentScript("capture"));
    EXPECT_EQ(store()->getTempInfo()->objectForKey("armyInfo"), nullptr);
}

}  // namespace
