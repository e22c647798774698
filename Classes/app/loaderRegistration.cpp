/*
 * Connects the class names written in layout files to the loaders that build those classes. One
 * constant table holds a name and a maker function for each class; registerLayoutLoaders walks it
 * to fill a loader library, and layoutLoaderNames walks it to list the names, so the two cannot
 * drift apart. No loader exists until registration calls the makers. Registration has to happen
 * before a layout that names these classes is read through the library.
 */
#include "app/loaderRegistration.h"

#include "campaign/WKNewCampaignFormationControlLoader.h"
#include "city/WKTechListLoader.h"
#include "city/WKTechPageLoader.h"
#include "events/WKGiftEventGoldControlLoader.h"
#include "region/WKRegionPanelLoader.h"
#include "social/legionLoaders.h"
#include "social/mailLoaders.h"
#include "worldmap/WKNewWorldTokenButtonLoader.h"
#include "engine/layout/NodeLoader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "generals/WKFormationCellView.h"
#include "generals/WKFormationPageLoader.h"
#include "generals/WKFormationListControlLoader.h"
#include "generals/WKTrainYou2ViewLoader.h"
#include "generals/WKFullOpenJudgeLoader.h"
#include "city/WKChangeCityskinPageLoader.h"
#include "city/WKJisiGodControlLoader.h"
#include "city/WKJisiPageLoader.h"
#include "city/WKJisiQianchengLvControlLoader.h"
#include "city/WKOfferPageLoader.h"
#include "city/WKPaiweiCellLoader.h"
#include "city/WKPaiweiPageLoader.h"
#include "city/WKPifuControlLoader.h"
#include "city/WKRankInfoListLoader.h"
#include "city/WKZhengShouPageLoader.h"
#include "city/WKZhengWuCellLoader.h"
#include "city/WKZhengWuPageLoader.h"
#include "events/WKPerDayRewardViewLoader.h"
#include "events/WKYanhuiPage.h"
#include "events/WKYanhuiView.h"
#include "events/WKYanhuiXuanjiuView.h"
#include "events/WKYanxiInfoCell.h"
#include "generals/WKUpgradeTrainViewLoader.h"
#include "framework/WKArrayControl.h"
#include "framework/WKAsideControl.h"
#include "framework/WKButtonLoader.h"
#include "framework/WKInfoPanelPageLoader.h"
#include "framework/WKNationSignLoader.h"
#include "framework/WKObjectPickButton.h"
#include "framework/WKPanelPageLoader.h"
#include "widgets/WKRadioOptionControl.h"
#include "framework/WKRateControlLoader.h"
#include "framework/WKSubViewLoader.h"
#include "framework/WKTextFieldLoader.h"
#include "framework/WKViewLoader.h"
#include "generals/WKDraughtViewLoader.h"
#include "generals/WKGeneralCultivatePageLoader.h"
#include "generals/WKGeneralInfoCell.h"
#include "generals/WKFormationControlLoader.h"
#include "generals/WKGroupItemListLoader.h"
#include "generals/WKHuntingViewLoader.h"
#include "generals/WKZhaomuPageLoader.h"
#include "items/itemLoaders.h"
#include "prompts/WKAnimationBlockLoader.h"
#include "prompts/WKAnimationTextLoader.h"
#include "prompts/WKGoldPromptPageLoader.h"
#include "region/WKRecommandBattleCell.h"
#include "region/WKRecommandBattleReportPage.h"
#include "resources/resourceLoaders.h"
#include "shop/storeLoaders.h"
#include "shop/tradeLoaders.h"
#include "tasks/taskLoaders.h"
#include "region/WKRegionCityAttSliderLoader.h"
#include "widgets/WKCheckButtonLoader.h"
#include "widgets/WKCommonProgressBarLoader.h"
#include "widgets/WKControlSliderLoader.h"
#include "framework/WKEditBoxLoader.h"
#include "widgets/WKHorizontalListContainerLoader.h"
#include "widgets/WKItemCellViewLoader.h"
#include "widgets/WKItemPicControlLoader.h"
#include "framework/WKLabelLoader.h"
#include "widgets/WKListContainerLoader.h"
#include "widgets/WKListControlLoader.h"
#include "widgets/WKScale9SpriteLoader.h"
#include "widgets/WKScrollLabelLoader.h"
#include "widgets/WKSpriteLoader.h"
#include "widgets/WKTimerLabelLoader.h"
#include "widgets/WKValueLabelAtlasLoader.h"
#include "widgets/WKValueLabelLoader.h"

namespace {

// One row of the table. It holds only a literal and a function address, so the table needs no code
// to run at start-up and can be read at any time, even before the engine has been set up. To add a
// class, include the header of its loader above and add one row below; neither of the two
// functions at the end needs a change.
struct LoaderEntry {
    // The key under which the loader is registered, which must match the class name in the layout
    // file letter for letter. The compiler cannot check it: a misspelt name still builds, and the
    // class is then simply not found under its real name. Each name appears once in the table,
    // which is why the order of the rows has no effect on registration.
    const char* className;
    // A function rather than a finished loader, so that listing the names creates nothing and each
    // registration asks for its loaders at that moment. The pointer is called without a null
    // check, so each row must supply a maker.
    engine::NodeLoader* (*makeLoader)();
};

// Gives the makers of all loader classes one common signature. Each class may declare its own
// loader function with its own return type, and pointers to functions with different return types
// do not convert into each other, so they could not share one table column directly. Loader must
// derive from engine::NodeLoader. It should also declare its own loader function: one inherited
// from the base would compile just as well, but would hand back the base's loader and give plain
// nodes for that class.
template <typename Loader>
engine::NodeLoader* make()
{
    // The result converts to the base pointer here, which needs the full definition of the loader
    // class; a forward declaration is not enough, hence the long list of includes.
    return Loader::loader();
}

// One entry per class; a class joins here when it is built.
const LoaderEntry kLoaders[] = {
    // View and panel framework
    {"WKView", &make<WKViewLoader>},
    {"WKButton", &make<WKButtonLoader>},
    {"WKSubView", &make<WKSubViewLoader>},
    {"WKRateControl", &make<WKRateControlLoader>},
    {"WKNationSign", &make<WKNationSignLoader>},
    {"WKTextField", &make<WKTextFieldLoader>},
    {"WKInfoPanelPage", &make<WKInfoPanelPageLoader>},
    {"WKArrayControl", &make<WKArrayControlLoader>},
    // The binding base creates nothing itself: a layout node of it is a plain node.
    {"WKControl", &make<engine::NodeLoader>},
    {"WKPanelPage", &make<WKPanelPageLoader>},
    {"WKAsideControl", &make<WKAsideControlLoader>},
    {"WKObjectPickButton", &make<WKObjectPickButtonLoader>},
    {"WKRadioOptionControl", &make<WKRadioOptionControlLoader>},
    // Widgets
    {"WKLabel", &make<WKLabelLoader>},
    {"WKControlSlider", &make<WKControlSliderLoader>},
    {"WKSprite", &make<WKSpriteLoader>},
    {"WKScale9Sprite", &make<WKScale9SpriteLoader>},
    {"WKCommonProgressBar", &make<WKCommonProgressBarLoader>},
    {"WKEditBox", &make<WKEditBoxLoader>},
    {"WKCheckButton", &make<WKCheckButtonLoader>},
    {"WKValueLabel", &make<WKValueLabelLoader>},
    {"WKValueLabelAtlas", &make<WKValueLabelAtlasLoader>},
    {"WKTimerLabel", &make<WKTimerLabelLoader>},
    {"WKScrollLabel", &make<WKScrollLabelLoader>},
    {"WKListContainer", &make<WKListContainerLoader>},
    {"WKHorizontalListContainer", &make<WKHorizontalListContainerLoader>},
    {"WKItemPicControl", &make<WKItemPicControlLoader>},
    {"WKItemCellView", &make<WKItemCellViewLoader>},
    {"WKListControl", &make<WKListControlLoader>},
    // Prompts
    {"WKGoldPromptPage", &make<WKGoldPromptPageLoader>},
    {"WKAnimationBlock", &make<WKAnimationBlockLoader>},
    {"WKAnimationText", &make<WKAnimationTextLoader>},
    // Generals and army
    {"WKGeneralInfoCell", &make<WKGeneralInfoCellLoader>},
    {"WKGroupItemList", &make<WKGroupItemListLoader>},
    {"WKZhaomuPage", &make<WKZhaomuPageLoader>},
    // City and governance
    {"WKRankInfoList", &make<WKRankInfoListLoader>},
    {"WKOfferPage", &make<WKOfferPageLoader>},
    {"WKPaiweiPage", &make<WKPaiweiPageLoader>},
    {"WKPaiweiCell", &make<WKPaiweiCellLoader>},
    {"WKZhengWuPage", &make<WKZhengWuPageLoader>},
    {"WKZhengWuCell", &make<WKZhengWuCellLoader>},
    {"WKZhengShouPage", &make<WKZhengShouPageLoader>},
    {"WKTechList", &make<WKTechListLoader>},
    {"WKTechPage", &make<WKTechPageLoader>},
    {"WKChangeCityskinPage", &make<WKChangeCityskinPageLoader>},
    {"WKPifuControl", &make<WKPifuControlLoader>},
    {"WKJisiPage", &make<WKJisiPageLoader>},
    {"WKJisiGodControl", &make<WKJisiGodControlLoader>},
    {"WKJisiQianchengLvControl", &make<WKJisiQianchengLvControlLoader>},
    // Generals and army (pages)
    {"WKGeneralCultivatePage", &make<WKGeneralCultivatePageLoader>},
    {"WKHuntingView", &make<WKHuntingViewLoader>},
    {"WKDraughtView", &make<WKDraughtViewLoader>},
    // Generals and army
    {"WKUpgradeTrainView", &make<WKUpgradeTrainViewLoader>},
    {"WKFormationControl", &make<WKFormationControlLoader>},
    {"WKFullOpenJudge", &make<WKFullOpenJudgeLoader>},
    {"WKTrainYou2View", &make<WKTrainYou2ViewLoader>},
    {"WKFormationListControl", &make<WKFormationListControlLoader>},
    {"WKFormationPage", &make<WKFormationPageLoader>},
    {"WKFormationCellView", &make<WKFormationCellViewLoader>},
    // Items and equipment
    {"WKGeneralEquipPage", &make<WKGeneralEquipPageLoader>},
    {"WKGeneralEquipPanel", &make<WKGeneralEquipPanelLoader>},
    {"WKGeneralEquipPosition", &make<WKGeneralEquipPositionLoader>},
    {"WKGeneralEquipDetail", &make<WKGeneralEquipDetailLoader>},
    {"WKGoldEnchantSwitchButton", &make<WKGoldEnchantSwitchButtonLoader>},
    {"WKGemPools", &make<WKGemPoolsLoader>},
    {"WKUpgradeEquipPage", &make<WKUpgradeEquipPageLoader>},
    {"WKUpgradeEquipYouView", &make<WKUpgradeEquipYouViewLoader>},
    {"WKJunxiekuPage", &make<WKJunxiekuPageLoader>},
    {"WKJunxieItem", &make<WKJunxieItemLoader>},
    {"WKJunxieItemView", &make<WKJunxieItemViewLoader>},
    {"WKJunxieDetailControl", &make<WKJunxieDetailControlLoader>},
    {"WKTiejiangpuPage", &make<WKTiejiangpuPageLoader>},
    {"WKWupinList", &make<WKWupinListLoader>},
    {"WKMohuaView", &make<WKMohuaViewLoader>},
    {"WKRonghuaView", &make<WKRonghuaViewLoader>},
    {"WKLianhuaView", &make<WKLianhuaViewLoader>},
    {"WKLianhuaCishuControl", &make<WKLianhuaCishuControlLoader>},
    {"WKCangkuPage", &make<WKCangkuPageLoader>},
    {"WKItemDetailView", &make<WKItemDetailViewLoader>},
    {"WKCangkuYou1View", &make<WKCangkuYou1ViewLoader>},
    {"WKCangkuYou2View", &make<WKCangkuYou2ViewLoader>},
    {"WKCangkuYou3View", &make<WKCangkuYou3ViewLoader>},
    {"WKBindStatusButton", &make<WKBindStatusButtonLoader>},
    {"WKDushiPage", &make<WKDushiPageLoader>},
    {"WKDushiView", &make<WKDushiViewLoader>},
    {"WKJinglianPage", &make<WKJinglianPageLoader>},
    {"WKYushiOptionControl", &make<WKYushiOptionControlLoader>},
    // Campaign
    {"WKNewCampaignFormationControl", &make<WKNewCampaignFormationControlLoader>},
    // World and new world maps
    {"WKNewWorldTokenButton", &make<WKNewWorldTokenButtonLoader>},
    // Region map
    {"WKRegionPanel", &make<WKRegionPanelLoader>},
    {"WKNewRegionPanel", &make<WKNewRegionPanelLoader>},
    {"WKRegionCityAttSlider", &make<WKRegionCityAttSliderLoader>},
    {"WKRecommandBattlePage", &make<WKRecommandBattlePageLoader>},
    {"WKRecommandBattleReportPage", &make<WKRecommandBattleReportPageLoader>},
    // Resource sites
    {"WKMinePanel", &make<WKMinePanelLoader>},
    {"WKFarmPanel", &make<WKFarmPanelLoader>},
    {"WKCaijiPage", &make<WKCaijiPageLoader>},
    // Tasks and secretary
    {"WKMainTaskPage", &make<WKMainTaskPageLoader>},
    {"WKMainTaskList", &make<WKMainTaskListLoader>},
    {"WKMeiriPage", &make<WKMeiriPageLoader>},
    {"WKMeiriNeiRong1View", &make<WKMeiriNeiRong1ViewLoader>},
    {"WKMeiriNeiRong2View", &make<WKMeiriNeiRong2ViewLoader>},
    {"WKRenwuList", &make<WKRenwuListLoader>},
    {"WKScoreListPic", &make<WKScoreListPicLoader>},
    {"WKComboPic", &make<WKComboPicLoader>},
    {"WKScoreProgressBar", &make<WKScoreProgressBarLoader>},
    {"WKTaskOperateButton", &make<WKTaskOperateButtonLoader>},
    {"WKGuojiaTaskPage", &make<WKGuojiaTaskPageLoader>},
    {"WKGuojiaTaskList", &make<WKGuojiaTaskListLoader>},
    {"WKSecretaryAddPage", &make<WKSecretaryAddPageLoader>},
    {"WKSecretaryListPage", &make<WKSecretaryListPageLoader>},
    // Shop: recharge, exchange codes, markets and privileges
    {"WKChongzhiControl", &make<WKChongzhiControlLoader>},
    {"WKChongzhiVipInfoCell", &make<WKChongzhiVipInfoCellLoader>},
    {"WKFoodTradePage", &make<WKFoodTradePageLoader>},
    {"WKDuiHuanMaPage", &make<WKDuiHuanMaPageLoader>},
    {"WKJishiPage", &make<WKJishiPageLoader>},
    {"WKWanJiaTeQuanPage", &make<WKWanJiaTeQuanPageLoader>},
    {"WKJadeList", &make<WKJadeListLoader>},
    {"WKJadeTradePage", &make<WKJadeTradePageLoader>},
    // Trade and weaving
    {"WKWeipaiControl", &make<WKWeipaiControlLoader>},
    {"WKWeipaiGoldControl", &make<WKWeipaiGoldControlLoader>},
    {"WKWeipaiPage", &make<WKWeipaiPageLoader>},
    {"WKShangduiControl", &make<WKShangduiControlLoader>},
    {"WKTongshangPage", &make<WKTongshangPageLoader>},
    {"WKMakePicControl", &make<WKMakePicControlLoader>},
    {"WKMakerInfoList", &make<WKMakerInfoListLoader>},
    {"WKMakerInfoCell", &make<WKMakerInfoCellLoader>},
    {"WKMakeEffectControl", &make<WKMakeEffectControlLoader>},
    {"WKGiftEventGoldControl", &make<WKGiftEventGoldControlLoader>},
    // Mail
    {"WKMailPage", &make<WKMailPageLoader>},
    {"WKZhanbaoMailCell", &make<WKZhanbaoMailCellLoader>},
    // Legion
    {"WKLegionListPage", &make<WKLegionListPageLoader>},
    {"WKLegionList", &make<WKLegionListLoader>},
    {"WKLegionMemberPage", &make<WKLegionMemberPageLoader>},
    {"WKLegionApplyPage", &make<WKLegionApplyPageLoader>},
    {"WKLegionTechPage", &make<WKLegionTechPageLoader>},
    {"WKLegionTechYouView", &make<WKLegionTechYouViewLoader>},
    {"WKLegionDonationSlider", &make<WKLegionDonationSliderLoader>},
    // Activities and events
    {"WKPerDayRewardView", &make<WKPerDayRewardViewLoader>},
    {"WKYanhuiPage", &make<WKYanhuiPageLoader>},
    {"WKYanhuiView", &make<WKYanhuiViewLoader>},
    {"WKYanhuiXuanjiuView", &make<WKYanhuiXuanjiuViewLoader>},
    {"WKYanxiInfoCell", &make<WKYanxiInfoCellLoader>},
};

}  // namespace

// Works on any library, so a caller can fill a separate one without touching the shared one. It
// keeps no record of having run: a second call goes through the whole table again, calls every
// maker anew and registers each name once more. Nothing is reported back, neither a count nor a
// failure.
void registerLayoutLoaders(engine::NodeLoaderLibrary* library)
{
    // The shared library is fetched only when the caller gave none, so passing a library of one's
    // own does not bring the shared one into being here.
    if (!library) library = engine::NodeLoaderLibrary::sharedNodeLoaderLibrary();
    // The row for "WKButton", for example, calls make<WKButtonLoader>, which returns
    // WKButtonLoader::loader(), and that loader is registered under "WKButton". For "WKControl"
    // the maker is make<engine::NodeLoader>, so the name leads to the plain node loader. The
    // loader goes straight into the library and no pointer to it is kept here.
    for (const LoaderEntry& entry : kLoaders) library->registerNodeLoader(entry.className, entry.makeLoader());
}

// Reads the table, not a library, so it gives the same answer before and after registration and
// leaves out names that other code registers by itself. The list begins with "WKView", "WKButton",
// "WKSubView" and ends with "WKYanxiInfoCell". No maker is called, which makes it usable without
// creating any loader.
std::vector<std::string> layoutLoaderNames()
{
    std::vector<std::string> names;
    // Each literal is copied into a string of its own, so the caller may sort or change the list
    // without affecting the table or a later call.
    for (const LoaderEntry& entry : kLoaders) names.push_back(entry.className);
    return names;
}
