/*
 * Checks that registerLayoutLoaders fills the shared NodeLoaderLibrary, so that a layout file can
 * name game classes and get nodes of them. The fixture registers the loaders and writes a sample
 * layout before each test, and its read method runs a new LayoutReader on that same library. One
 * test pins the list of names and looks up a loader for each, the next reads the sample and checks
 * the class of the root and of each child by index, and the last expects null for an unknown
 * class. A newly registered class has to be entered in the pinned list.
 */
#include "app/loaderRegistration.h"

#include "city/WKTechList.h"
#include "city/WKTechPage.h"
#include "support/Harness.h"
#include "support/LayoutFixture.h"

#include "engine/base/Ref.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/runtime/FileUtils.h"
#include "engine/scene/Node.h"
#include "generals/WKFormationCellView.h"
#include "generals/WKFormationPage.h"
#include "generals/WKFormationListControl.h"
#include "generals/WKTrainYou2View.h"
#include "generals/WKFullOpenJudge.h"
#include "city/WKChangeCityskinPage.h"
#include "city/WKJisiGodControl.h"
#include "generals/WKUpgradeTrainView.h"
#include "city/WKJisiPage.h"
#include "city/WKJisiQianchengLvControl.h"
#include "city/WKOfferPage.h"
#include "city/WKPaiweiCell.h"
#include "city/WKPaiweiPage.h"
#include "city/WKPifuControl.h"
#include "city/WKRankInfoList.h"
#include "city/WKZhengShouPage.h"
#include "city/WKZhengWuCell.h"
#include "city/WKZhengWuPage.h"
#include "framework/WKArrayControl.h"
#include "framework/WKAsideControl.h"
#include "framework/WKButton.h"
#include "framework/WKInfoPanelPage.h"
#include "framework/WKControl.h"
#include "framework/WKNationSign.h"
#include "framework/WKObjectPickButton.h"
#include "framework/WKPanelPage.h"
#include "widgets/WKRadioOptionControl.h"
#include "framework/WKRateControl.h"
#include "framework/WKSubView.h"
#include "framework/WKTextField.h"
#include "framework/WKView.h"
#include "generals/WKDraughtView.h"
#include "generals/WKFormationControl.h"
#include "generals/WKGeneralCultivatePage.h"
#include "generals/WKGeneralInfoCell.h"
#include "generals/WKGroupItemList.h"
#include "generals/WKHuntingView.h"
#include "generals/WKZhaomuPage.h"
#include "items/WKCangkuPage.h"
#include "items/WKGemPools.h"
#include "items/WKGeneralEquipDetail.h"
#include "items/WKGeneralEquipPage.h"
#include "items/WKGeneralEquipPanel.h"
#include "items/WKGoldEnchantSwitchButton.h"
#include "items/WKHuanJunxiePanel.h"
#include "items/WKJadePages.h"
#include "items/WKJunxiekuPage.h"
#include "items/WKTiejiangpuPage.h"
#include "items/WKUpgradeEquipPage.h"
#include "items/WKWupinList.h"
#include "prompts/WKAnimationBlock.h"
#include "prompts/WKAnimationText.h"
#include "prompts/WKGoldPromptPage.h"
#include "widgets/WKCheckButton.h"
#include "widgets/WKCommonProgressBar.h"
#include "widgets/WKControlSlider.h"
#include "framework/WKEditBox.h"
#include "widgets/WKHorizontalListContainer.h"
#include "widgets/WKItemCellView.h"
#include "widgets/WKItemPicControl.h"
#include "framework/WKLabel.h"
#include "widgets/WKListContainer.h"
#include "widgets/WKListControl.h"
#include "widgets/WKScale9Sprite.h"
#include "widgets/WKScrollLabel.h"
#include "widgets/WKSprite.h"
#include "widgets/WKTimerLabel.h"
#include "widgets/WKValueLabel.h"
#include "widgets/WKValueLabelAtlas.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

// GoogleTest builds a new fixture for each test, so registration and the writing of the sample
// layout are repeated every time, also for tests that do not read the sample.
class LoaderRegistrationTest : public testing::Test {
protected:
    LoaderRegistrationTest()
    {
        // Has to come before the layout is read, since the slider is created during that read.
        engine::FileUtils::sharedFileUtils()->addSearchPath("widgets");  // the slider's pictures
        registerLayoutLoaders();
        // Copies the stored layout to the name that read is later given. EXPECT is used because
        // the ASSERT macros return from the function and do not compile in a constructor; after a
        // failure here the test body still runs.
        EXPECT_TRUE(layouts_.write("every-game-class",
                                   support::readFile(support::Harness::fixtureRoot() + "core/every-game-class.json")));
    }

    // Returns the root of the tree built from the named layout, or null when the layout cannot be
    // read. The caller gets a plain pointer and does not release it.
    engine::Node* read(const std::string& name)
    {
        // The new reader starts with a count of 1 and the Ref adds its own, making 2; the release
        // brings it back to 1, so the Ref alone decides how long the reader lives. A second call
        // to read drops the reader of the first.
        reader_ = new engine::LayoutReader(engine::NodeLoaderLibrary::sharedNodeLoaderLibrary());
        reader_->release();  // the Ref holds the only count
        return reader_->readNodeGraphFromFile(name);
    }

    support::Harness harness_;
    // Built from harness_, so it must stay declared after it: members are constructed in the order
    // of declaration, whatever the order in a constructor.
    support::LayoutFixture layouts_{harness_};
    // A member rather than a local in read, so that the reader is still there while the test
    // examines the nodes it returned.
    engine::Ref<engine::LayoutReader> reader_;
};

TEST_F(LoaderRegistrationTest, EveryNameIsRegisteredOnce)
{
    const std::vector<std::string> names = layoutLoaderNames();
    // A set drops repeats, so the sizes agree only if no name occurs twice: three names with one
    // repeated would give 2 against 3.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
    // ElementsAre compares number, order and spelling, so a new loader has to be entered at the
    // place where layoutLoaderNames lists it, not simply at the end. A name repeated on both sides
    // would satisfy this check; the set comparison above is what catches that.
    EXPECT_THAT(names, testing::ElementsAre("WKView", "WKButton", "WKSubView", "WKRateControl", "WKNationSign",
                                            "WKTextField", "WKInfoPanelPage", "WKArrayControl", "WKControl",
                                            "WKPanelPage", "WKAsideControl", "WKObjectPickButton",
                                            "WKRadioOptionControl", "WKLabel", "WKControlSlider", "WKSprite", "WKScale9Sprite",
                                            "WKCommonProgressBar", "WKEditBox", "WKCheckButton", "WKValueLabel",
                                            "WKValueLabelAtlas", "WKTimerLabel", "WKScrollLabel", "WKListContainer",
                                            "WKHorizontalListContainer", "WKItemPicControl", "WKItemCellView",
                                            "WKListControl", "WKGoldPromptPage", "WKAnimationBlock",
                                            "WKAnimationText", "WKGeneralInfoCell", "WKGroupItemList", "WKZhaomuPage", "WKRankInfoList",
                                            "WKOfferPage", "WKPaiweiPage", "WKPaiweiCell", "WKZhengWuPage",
                                            "WKZhengWuCell", "WKZhengShouPage", "WKTechList", "WKTechPage",
                                            "WKChangeCityskinPage", "WKPifuControl", "WKJisiPage",
                                            "WKJisiGodControl", "WKJisiQianchengLvControl",
                                            "WKGeneralCultivatePage", "WKHuntingView", "WKDraughtView",
                                            "WKUpgradeTrainView", "WKFormationControl", "WKFullOpenJudge",
                                            "WKTrainYou2View", "WKFormationListControl", "WKFormationPage",
                                            "WKFormationCellView", "WKGeneralEquipPage", "WKGeneralEquipPanel",
                                            "WKGeneralEquipPosition", "WKGeneralEquipDetail",
                                            "WKGoldEnchantSwitchButton", "WKGemPools", "WKUpgradeEquipPage",
                                            "WKUpgradeEquipYouView", "WKJunxiekuPage", "WKJunxieItem",
                                            "WKJunxieItemView", "WKJunxieDetailControl", "WKTiejiangpuPage",
                                            "WKWupinList", "WKMohuaView", "WKRonghuaView", "WKLianhuaView",
                                            "WKLianhuaCishuControl", "WKCangkuPage", "WKItemDetailView",
                                            "WKCangkuYou1View", "WKCangkuYou2View", "WKCangkuYou3View",
                                            "WKBindStatusButton", "WKDushiPage", "WKDushiView", "WKJinglianPage",
                                            "WKYushiOptionControl",
                                            "WKNewCampaignFormationControl", "WKNewWorldTokenButton", "WKRegionPanel",
                                            "WKNewRegionPanel", "WKRegionCityAttSlider", "WKRecommandBattlePage",
                                            "WKRecommandBattleReportPage",
                                            "WKMinePanel", "WKFarmPanel", "WKCaijiPage",
                                            "WKMainTaskPage", "WKMainTaskList", "WKMeiriPage",
                                            "WKMeiriNeiRong1View", "WKMeiriNeiRong2View", "WKRenwuList", "WKScoreListPic",
                                            "WKComboPic", "WKScoreProgressBar", "WKTaskOperateButton",
                                            "WKGuojiaTaskPage", "WKGuojiaTaskList", "WKSecretaryAddPage",
                                            "WKSecretaryListPage",
                                            "WKChongzhiControl", "WKChongzhiVipInfoCell", "WKFoodTradePage",
                                            "WKDuiHuanMaPage", "WKJishiPage", "WKWanJiaTeQuanPage",
                                            "WKJadeList", "WKJadeTradePage", "WKWeipaiControl", "WKWeipaiGoldControl",
                                            "WKWeipaiPage", "WKShangduiControl", "WKTongshangPage",
                                            "WKMakePicControl", "WKMakerInfoList", "WKMakerInfoCell",
                                            "WKMakeEffectControl", "WKGiftEventGoldControl", "WKMailPage", "WKZhanbaoMailCell",
                                            "WKLegionListPage", "WKLegionList", "WKLegionMemberPage", "WKLegionApplyPage",
                                            "WKLegionTechPage", "WKLegionTechYouView", "WKLegionDonationSlider", "WKPerDayRewardView", "WKYanhuiPage", "WKYanhuiView",
                                            "WKYanhuiXuanjiuView", "WKYanxiInfoCell"));
    // The list could name a class for which no loader was added. This asks the library itself, the
    // same one the reader uses.
    for (const std::string& name : names) {
        // Adds the class name to a failure message, which would otherwise show only a null pointer
        // from somewhere in the loop.
        SCOPED_TRACE(name);
        EXPECT_NE(engine::NodeLoaderLibrary::sharedNodeLoaderLibrary()->getNodeLoader(name), nullptr);
    }
}

// Goes a step further than the lookup above: a loader can be present under a name and still make a
// node of the wrong class, which only reading a layout shows.
TEST_F(LoaderRegistrationTest, LayoutNamingEveryClassMakesEachNodeOfItsClass)
{
    engine::Node* root = read("every-game-class");
    // Stops here on a null root, because the children are read through it below. The harness's log
    // lines are added to the message so that a failed read can be traced to its cause.
    ASSERT_NE(root, nullptr) << testing::PrintToString(harness_.logLines());
    // The root is itself one of the classes tested, which is why WKView does not appear among the
    // children.
    EXPECT_NE(dynamic_cast<WKView*>(root), nullptr);
    const std::vector<engine::Node*>& nodes = root->getChildren();
    // Must be an ASSERT: indexing a vector past its end is undefined, so with fewer children the
    // test has to stop before the first access. The highest index used below is 85.
    ASSERT_EQ(nodes.size(), 86u);
    // The indices follow the order of the children in the layout, so a class inserted in the
    // middle of it shifts every check after that point; adding at the end does not. dynamic_cast
    // gives null for an unrelated class, but it also accepts a subclass of the one named. It needs
    // the complete type, hence the many class headers included above.
    EXPECT_NE(dynamic_cast<WKButton*>(nodes[0]), nullptr);
    EXPECT_NE(dynamic_cast<WKSubView*>(nodes[1]), nullptr);
    EXPECT_NE(dynamic_cast<WKRateControl*>(nodes[2]), nullptr);
    EXPECT_NE(dynamic_cast<WKNationSign*>(nodes[3]), nullptr);
    EXPECT_NE(dynamic_cast<WKTextField*>(nodes[4]), nullptr);
    EXPECT_NE(dynamic_cast<WKInfoPanelPage*>(nodes[5]), nullptr);
    EXPECT_NE(dynamic_cast<WKArrayControl*>(nodes[6]), nullptr);
    // The binding base makes nothing of its own: a plain node with the standard properties.
    EXPECT_EQ(typeid(*nodes[7]), typeid(engine::Node));
    // A plain node could also be the result of a loader that ignored the entry. The size shows
    // that the properties were still applied to it.
    EXPECT_EQ(nodes[7]->getContentSize(), engine::Size(30, 30));
    EXPECT_NE(dynamic_cast<WKLabel*>(nodes[8]), nullptr);
    EXPECT_NE(dynamic_cast<WKControlSlider*>(nodes[9]), nullptr);
    EXPECT_NE(dynamic_cast<WKSprite*>(nodes[10]), nullptr);
    EXPECT_NE(dynamic_cast<WKScale9Sprite*>(nodes[11]), nullptr);
    EXPECT_NE(dynamic_cast<WKCommonProgressBar*>(nodes[12]), nullptr);
    EXPECT_NE(dynamic_cast<WKEditBox*>(nodes[13]), nullptr);
    EXPECT_NE(dynamic_cast<WKCheckButton*>(nodes[14]), nullptr);
    // WKValueLabel is also the beginning of WKValueLabelAtlas, so the two entries together need a
    // lookup by the whole name.
    EXPECT_NE(dynamic_cast<WKValueLabel*>(nodes[15]), nullptr);
    EXPECT_NE(dynamic_cast<WKValueLabelAtlas*>(nodes[16]), nullptr);
    EXPECT_NE(dynamic_cast<WKTimerLabel*>(nodes[17]), nullptr);
    EXPECT_NE(dynamic_cast<WKScrollLabel*>(nodes[18]), nullptr);
    EXPECT_NE(dynamic_cast<WKGoldPromptPage*>(nodes[19]), nullptr);
    EXPECT_NE(dynamic_cast<WKAnimationBlock*>(nodes[20]), nullptr);
    EXPECT_NE(dynamic_cast<WKAnimationText*>(nodes[21]), nullptr);
    // From here the framework classes resume that the pinned list has right after WKControl. The
    // order of the layout is its own, so an index cannot be worked out from a position in that
    // list.
    EXPECT_NE(dynamic_cast<WKPanelPage*>(nodes[22]), nullptr);
    EXPECT_NE(dynamic_cast<WKAsideControl*>(nodes[23]), nullptr);
    EXPECT_NE(dynamic_cast<WKObjectPickButton*>(nodes[24]), nullptr);
    EXPECT_NE(dynamic_cast<WKRadioOptionControl*>(nodes[25]), nullptr);
    EXPECT_NE(dynamic_cast<WKListContainer*>(nodes[26]), nullptr);
    EXPECT_NE(dynamic_cast<WKHorizontalListContainer*>(nodes[27]), nullptr);
    EXPECT_NE(dynamic_cast<WKItemPicControl*>(nodes[28]), nullptr);
    EXPECT_NE(dynamic_cast<WKItemCellView*>(nodes[29]), nullptr);
    EXPECT_NE(dynamic_cast<WKListControl*>(nodes[30]), nullptr);
    EXPECT_NE(dynamic_cast<WKGeneralInfoCell*>(nodes[31]), nullptr);
    EXPECT_NE(dynamic_cast<WKRankInfoList*>(nodes[32]), nullptr);
    EXPECT_NE(dynamic_cast<WKOfferPage*>(nodes[33]), nullptr);
    EXPECT_NE(dynamic_cast<WKPaiweiPage*>(nodes[34]), nullptr);
    EXPECT_NE(dynamic_cast<WKPaiweiCell*>(nodes[35]), nullptr);
    EXPECT_NE(dynamic_cast<WKZhengWuPage*>(nodes[36]), nullptr);
    EXPECT_NE(dynamic_cast<WKZhengWuCell*>(nodes[37]), nullptr);
    EXPECT_NE(dynamic_cast<WKZhengShouPage*>(nodes[38]), nullptr);
    EXPECT_NE(dynamic_cast<WKTechList*>(nodes[39]), nullptr);
    EXPECT_NE(dynamic_cast<WKTechPage*>(nodes[40]), nullptr);
    EXPECT_NE(dynamic_cast<WKChangeCityskinPage*>(nodes[41]), nullptr);
    EXPECT_NE(dynamic_cast<WKPifuControl*>(nodes[42]), nullptr);
    EXPECT_NE(dynamic_cast<WKJisiPage*>(nodes[43]), nullptr);
    EXPECT_NE(dynamic_cast<WKJisiGodControl*>(nodes[44]), nullptr);
    EXPECT_NE(dynamic_cast<WKJisiQianchengLvControl*>(nodes[45]), nullptr);
    EXPECT_NE(dynamic_cast<WKGeneralCultivatePage*>(nodes[46]), nullptr);
    EXPECT_NE(dynamic_cast<WKHuntingView*>(nodes[47]), nullptr);
    EXPECT_NE(dynamic_cast<WKDraughtView*>(nodes[48]), nullptr);
    // Another such place: WKGroupItemList and WKZhaomuPage follow WKGeneralInfoCell in the pinned
    // list, but stand at 49 and 50 here, after WKDraughtView.
    EXPECT_NE(dynamic_cast<WKGroupItemList*>(nodes[49]), nullptr);
    EXPECT_NE(dynamic_cast<WKZhaomuPage*>(nodes[50]), nullptr);
    EXPECT_NE(dynamic_cast<WKUpgradeTrainView*>(nodes[51]), nullptr);
    EXPECT_NE(dynamic_cast<WKFormationControl*>(nodes[52]), nullptr);
    EXPECT_NE(dynamic_cast<WKFullOpenJudge*>(nodes[53]), nullptr);
    EXPECT_NE(dynamic_cast<WKTrainYou2View*>(nodes[54]), nullptr);
    EXPECT_NE(dynamic_cast<WKFormationListControl*>(nodes[55]), nullptr);
    EXPECT_NE(dynamic_cast<WKFormationPage*>(nodes[56]), nullptr);
    EXPECT_NE(dynamic_cast<WKFormationCellView*>(nodes[57]), nullptr);
    EXPECT_NE(dynamic_cast<WKGeneralEquipPage*>(nodes[58]), nullptr);
    EXPECT_NE(dynamic_cast<WKGeneralEquipPanel*>(nodes[59]), nullptr);
    // There is no include named after this class; its definition comes in through one of the other
    // headers. The same goes for several classes below, such as WKUpgradeEquipYouView and
    // WKMohuaView.
    EXPECT_NE(dynamic_cast<WKGeneralEquipPosition*>(nodes[60]), nullptr);
    EXPECT_NE(dynamic_cast<WKGeneralEquipDetail*>(nodes[61]), nullptr);
    EXPECT_NE(dynamic_cast<WKGoldEnchantSwitchButton*>(nodes[62]), nullptr);
    EXPECT_NE(dynamic_cast<WKGemPools*>(nodes[63]), nullptr);
    EXPECT_NE(dynamic_cast<WKUpgradeEquipPage*>(nodes[64]), nullptr);
    EXPECT_NE(dynamic_cast<WKUpgradeEquipYouView*>(nodes[65]), nullptr);
    EXPECT_NE(dynamic_cast<WKJunxiekuPage*>(nodes[66]), nullptr);
    // WKJunxieItem and WKJunxieItemView are separate registrations with their own loaders,
    // although one name begins with the other.
    EXPECT_NE(dynamic_cast<WKJunxieItem*>(nodes[67]), nullptr);
    EXPECT_NE(dynamic_cast<WKJunxieItemView*>(nodes[68]), nullptr);
    EXPECT_NE(dynamic_cast<WKJunxieDetailControl*>(nodes[69]), nullptr);
    EXPECT_NE(dynamic_cast<WKTiejiangpuPage*>(nodes[70]), nullptr);
    EXPECT_NE(dynamic_cast<WKWupinList*>(nodes[71]), nullptr);
    EXPECT_NE(dynamic_cast<WKMohuaView*>(nodes[72]), nullptr);
    EXPECT_NE(dynamic_cast<WKRonghuaView*>(nodes[73]), nullptr);
    EXPECT_NE(dynamic_cast<WKLianhuaView*>(nodes[74]), nullptr);
    EXPECT_NE(dynamic_cast<WKLianhuaCishuControl*>(nodes[75]), nullptr);
    EXPECT_NE(dynamic_cast<WKCangkuPage*>(nodes[76]), nullptr);
    EXPECT_NE(dynamic_cast<WKItemDetailView*>(nodes[77]), nullptr);
    // The three numbered views are told apart by their casts, so two loaders exchanged by mistake
    // would show up here, provided that none of the classes derives from another.
    EXPECT_NE(dynamic_cast<WKCangkuYou1View*>(nodes[78]), nullptr);
    EXPECT_NE(dynamic_cast<WKCangkuYou2View*>(nodes[79]), nullptr);
    EXPECT_NE(dynamic_cast<WKCangkuYou3View*>(nodes[80]), nullptr);
    EXPECT_NE(dynamic_cast<WKBindStatusButton*>(nodes[81]), nullptr);
    EXPECT_NE(dynamic_cast<WKDushiPage*>(nodes[82]), nullptr);
    EXPECT_NE(dynamic_cast<WKDushiView*>(nodes[83]), nullptr);
    EXPECT_NE(dynamic_cast<WKJinglianPage*>(nodes[84]), nullptr);
    // Last of the 86 children. With the root they make 87 nodes, which matches the pinned list
    // from WKView to WKYushiOptionControl; for the names after that, the lookup in the first test
    // is the check made here.
    EXPECT_NE(dynamic_cast<WKYushiOptionControl*>(nodes[85]), nullptr);
}

// An unknown class is an error for the reader, not a reason to fall back on a plain node as the
// binding base does.
TEST_F(LoaderRegistrationTest, LayoutNamingAnUnregisteredClassIsNotRead)
{
    // The class name is the only thing out of order: the JSON is well formed and the property list
    // is merely empty. ASSERT matters, because if the file had not been written, a null result
    // below would say nothing about the class.
    ASSERT_TRUE(layouts_.write("unknown", R"({"class": "WKNoSuchPage", "properties": []})"));
    EXPECT_EQ(read("unknown"), nullptr);
}

}  // namespace
