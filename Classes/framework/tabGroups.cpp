// The one table of tab groups. An entry whose condition fails is not built at all.
#include "framework/tabGroups.h"

#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "framework/WKPageItem.h"

#include "engine/base/Array.h"

namespace {

// Conditions are decided when a group is built, unlike a row's level, which is only passed on. A
// new value needs its own case in `conditionHolds`; without one it ends at the final false and its
// tabs are never built.
enum class TabCondition {
    None,
    RefiningGroupIsOne,
    VipAndLevelAbove20,
    BlacksmithAbove99,  // the city building 26
    HasNation,
};

struct TabRow {
    const char* group;
    const char* layout;
    const char* tabImage;
    const char* tabImageSelected;
    // Handed to the item untested: a row with level 41 is still built for a player of level 10.
    int level;
    // Set per row, so a page listed in two groups, as "ui/jisi" is, must name its sheet in both.
    const char* sheet;  // null: none
    TabCondition condition;
};

constexpr int kBlacksmithBuilding = 26;

// Tab order within a group is the order of its rows.
const TabRow kTabRows[] = {
    {"economic", "ui/zhengshou", "tag_zhengshou2.png", "tag_zhengshou.png", 0, nullptr, TabCondition::None},
    {"economic", "ui/tongshang", "tag_tongshang2.png", "tag_tongshang.png", 41, nullptr, TabCondition::None},
    {"economic", "ui/jisi", "tag_jisi2.png", "tag_jisi.png", 30, "ui/ccbResources/jisi/jisiPak.plist", TabCondition::None},
    {"policy", "ui/shengguan", "tag_shengguan2.png", "tag_shengguan.png", 15, nullptr, TabCondition::None},
    {"policy", "ui/paiwei", "tag_paiwei2.png", "tag_paiwei.png", 15, nullptr, TabCondition::None},
    {"policy", "ui/jisi", "tag_jisi2.png", "tag_jisi.png", 30, "ui/ccbResources/jisi/jisiPak.plist", TabCondition::None},
    // The banquet, from the level at which the government affairs offer its free banquets.
    {"policy", "ui/yanhui", "tag_yanhui2.png", "tag_yanhui.png", 80, nullptr, TabCondition::None},
    {"task", "ui/zhuxianrenwu", "tag_renwu2.png", "tag_renwu.png", 0, nullptr, TabCondition::None},
    {"task", "ui/meirirenwu", "tag_meiri2.png", "tag_meiri.png", 40, nullptr, TabCondition::None},
    {"buy", "ui/chongzhi", "tag_chongzhi2.png", "tag_chongzhi.png", 0, "ui/ccbResources/chongzhi/chongzhiPak.plist",
     TabCondition::None},
    {"buy", "ui/xiaofeitishi", "tag_tishishezhi2.png", "tag_tishishezhi.png", 0, nullptr, TabCondition::None},
    {"buy", "ui/duihuanma", "tag_duihuanma2.png", "tag_duihuanma.png", 0, nullptr, TabCondition::None},
    {"jade", "ui/caiji", "tag_caiji2.png", "tag_caiji.png", 0, "ui/ccbResources/waicheng/caiji/caijiPak.plist",
     TabCondition::None},
    {"jade", "ui/dushi", "tag_dushi2.png", "tag_dushi.png", 0, "ui/ccbResources/waicheng/dushi/dushiPak.plist",
     TabCondition::None},
    {"jade", "ui/jinglian", "tag_jinglian2.png", "tag_jinglian.png", 0,
     "ui/ccbResources/waicheng/jinglian/jinglianPak.plist", TabCondition::RefiningGroupIsOne},
    // "troop" has no entries.
    {"general", "ui/wujiangzhuangbei", "tag_wujiang2.png", "tag_wujiang.png", 0, nullptr, TabCondition::None},
    {"general", "ui/wujiangxunlian", "tag_xunlian2.png", "tag_xunlian.png", 0, nullptr, TabCondition::None},
    {"general", "ui/wujiangzhaomu", "tag_zhaomu2.png", "tag_zhaomu.png", 0, nullptr, TabCondition::None},
    {"general", "ui/wujiangbuzhen", "tag_buzhen2.png", "tag_buzhen.png", 0, nullptr, TabCondition::None},
    {"general", "ui/wujiangshoulie", "tag_shoulie2.png", "tag_shoulie.png", 25, nullptr, TabCondition::None},
    {"item", "ui/qianghuazuo", "tag_qianghua2.png", "tag_qianghua.png", 0, nullptr, TabCondition::None},
    {"item", "ui/cangku", "tag_cangku2.png", "tag_cangku.png", 0, nullptr, TabCondition::None},
    {"item", "ui/weipai", "tag_xunbao2.png", "tag_xunbao.png", 30, nullptr, TabCondition::None},
    {"item", "ui/shangdianzuo", "tag_shangdian2.png", "tag_shangdian.png", 0, nullptr, TabCondition::VipAndLevelAbove20},
    {"science", "ui/kejimokuai", "tag_yanjiusuo2.png", "tag_yanjiusuo.png", 0, "ui/ccbResources/keji/kejiPak.plist",
     TabCondition::None},
    {"science", "ui/tiejiangpu", "tag_tiejiangpu2.png", "tag_tiejiangpu.png", 0, nullptr, TabCondition::BlacksmithAbove99},
    {"science", "ui/junxieku", "tag_junxieku2.png", "tag_junxieku.png", 101,
     "ui/ccbResources/junxieku/junxiekuPak.plist", TabCondition::None},
    {"mail", "ui/youjian", "tag_youjian2.png", "tag_youjian.png", 0, nullptr, TabCondition::None},
    {"mail", "ui/duizhanlishi", "tag_zhanbao2.png", "tag_zhanbao.png", 0, nullptr, TabCondition::HasNation},
    {"legion", "ui/juntuanliebiao", "tag_juntuan2.png", "tag_juntuan.png", 15, nullptr, TabCondition::None},
    {"legion", "ui/juntuanchengyuan", "tag_chengyuan2.png", "tag_chengyuan.png", 15, nullptr, TabCondition::None},
    {"legion", "ui/juntuankejizuo", "tag_keji2.png", "tag_keji.png", 15,
     "ui/ccbResources/juntuankeji/juntuankejiPak.plist", TabCondition::None},
    {"legion", "ui/juntuanshenhe", "tag_shenhe2.png", "tag_shenhe.png", 15, nullptr, TabCondition::None},
    {"hr", "ui/liangcao", "tag_liangcao2.png", "tag_liangcao.png", 0, nullptr, TabCondition::None},
    {"hr", "ui/zhengbing", "tag_zhengbing2.png", "tag_zhengbing.png", 0, nullptr, TabCondition::None},
    {"secretary", "ui/zhengwu", "tag_zhengwu2.png", "tag_zhengwu.png", 0, nullptr, TabCondition::None},
    {"secretary", "ui/xiaomishu_zidong", "tag_xiaomishu2.png", "tag_xiaomishu.png", 0, nullptr, TabCondition::None},
    {"resource", "ui/farm", "tag_nontian2.png", "tag_nontian.png", 0, nullptr, TabCondition::None},
    {"resource", "ui/yinkuang", "tag_yinkuang2.png", "tag_yinkuang.png", 0, nullptr, TabCondition::None},
};

// Answers from the player's state at the moment of the call and stores nothing, so the same group
// can come out with different tabs the next time it is asked for. Without a player record the
// conditions that read it fail, while None and the building condition can still hold.
bool conditionHolds(TabCondition condition)
{
    WKPlayerDataManager* store = WKPlayerDataManager::sharedInstance();
    WKPlayerInfo* player = store->getPlayerInfo();
    switch (condition) {
    case TabCondition::None: return true;
    // Exactly 1 is needed: group 0 or 2 leaves the tab out.
    case TabCondition::RefiningGroupIsOne: return player && player->getRefinergroup() == 1;
    // Both parts must hold, and the level bound is exclusive: a VIP player of level 20 does not
    // get the tab, one of level 21 does.
    case TabCondition::VipAndLevelAbove20: return player && player->getVip() > 0 && player->getPlayerlevel() > 20;
    // The building level comes from the store, not the player record, so no player check is needed
    // here. Level 99 fails and 100 passes.
    case TabCondition::BlacksmithAbove99: return store->levelOfBuilding(kBlacksmithBuilding) > 99;
    // A nation of 0 or less counts as having none.
    case TabCondition::HasNation: return player && player->getNation() > 0;
    }
    // Reached only by a value without a case above; such a row stays hidden rather than shown.
    return false;
}

}  // namespace

// Goes through the whole table and keeps the rows that match, so a group's rows need not stand
// together; only their order relative to each other counts. For "mail", a player with nation 0
// gets one item, "ui/youjian", and a player with nation 2 gets "ui/youjian" followed by
// "ui/duizhanlishi".
engine::Array* tabGroupItems(const std::string& group)
{
    // A caller that keeps the array beyond the current autorelease pool has to retain it.
    engine::Array* items = engine::Array::create();
    for (const TabRow& row : kTabRows) {
        // The name must match in full and in case. It is tested first, so the conditions of other
        // groups are not evaluated.
        if (group != row.group || !conditionHolds(row.condition)) continue;
        WKPageItem* item = WKPageItem::create(row.layout, row.tabImage, row.tabImageSelected, row.level);
        // An item that could not be made is left out and the rest still follow, so an item's index
        // in the result is not its row's position within the group.
        if (!item) continue;
        // The sheet is attached before the item joins the result, so the caller receives items
        // that already carry it.
        if (row.sheet) item->addPakResFile(row.sheet);
        items->addObject(item);
    }
    return items;
}
