// The government affairs page: the reply chain, the items of each source and the rows.
#include "city/WKZhengWuPage.h"

#include "core/TarvoMainScene.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/keyPaths.h"
#include "prompts/WKFloatingMessageInfo.h"
#include "prompts/replyValues.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Collects the player's open chores from four chained replies and the stored player data, and
// shows them two to a row. The page data reply empties both item lists; each of the first three
// replies is stored and asks for the next, and the fourth builds the items. Chores that can be
// done now go to the green list and the others to the red one, which is appended behind it. A
// collection's reply announces the gain and loads the page again, which starts the chain anew.
constexpr const char* kListKey = "zhengwulist";
constexpr const char* kFoodIcon = "tongyong_pic_piaoliangcao.png";
constexpr const char* kJadeIcon = "tongyong_pic_piaoyushi.png";
// Only the first eight build queues count for the free-queue item.
constexpr int kCountedQueues = 8;

bool hasText(const char* text)
{
    return text && *text;
}

bool isTag(const char* tag, const char* expected)
{
    return tag && std::strcmp(tag, expected) == 0;
}

// A template with two "%d" filled.
std::string formatNumbers(const char* pattern, int first, int second)
{
    char text[256];
    // Results over 255 bytes are cut, so this suits short patterns with numbers, not free text
    // from a reply.
    std::snprintf(text, sizeof text, pattern, first, second);
    return text;
}

// Copies an item into one half of a row. With suffix "2" its "info" becomes "info2" and so on, and
// "show2" marks that half as filled; a row with a single item therefore has no "show2". The four
// keys read here are the ones `addZhengWuInfo` sets on every item.
void copyItem(engine::Dictionary* item, engine::Dictionary* row, const char* suffix)
{
    for (const char* key : {"enable", "info", "target", "cd"}) {
        row->setObject(item->objectForKey(key), std::string(key) + suffix);
    }
    row->setObject(engine::String::create("1"), std::string("cdflag") + suffix);
    row->setObject(engine::String::create("1"), std::string("show") + suffix);
}

}  // namespace

// --- Life cycle ---

WKZhengWuPage* WKZhengWuPage::create()
{
    return engine::createAutoreleased<WKZhengWuPage>();
}

WKZhengWuPage::WKZhengWuPage() = default;
WKZhengWuPage::~WKZhengWuPage() = default;

const char* WKZhengWuPage::getClassName() const
{
    return "WKZhengWuPage";
}

// --- Fields ---

engine::Array* WKZhengWuPage::getGreenArray() const { return greenArray_; }
void WKZhengWuPage::setGreenArray(engine::Array* items) { greenArray_ = items; }
engine::Array* WKZhengWuPage::getRedArray() const { return redArray_; }
void WKZhengWuPage::setRedArray(engine::Array* items) { redArray_ = items; }
engine::Dictionary* WKZhengWuPage::getSecretaryDict() const { return secretaryDict_; }
void WKZhengWuPage::setSecretaryDict(engine::Dictionary* reply) { secretaryDict_ = reply; }
engine::Dictionary* WKZhengWuPage::getImposeDict() const { return imposeDict_; }
void WKZhengWuPage::setImposeDict(engine::Dictionary* reply) { imposeDict_ = reply; }
engine::Dictionary* WKZhengWuPage::getExtraDict() const { return extraDict_; }
void WKZhengWuPage::setExtraDict(engine::Dictionary* reply) { extraDict_ = reply; }

// --- Replies ---

void WKZhengWuPage::__requestDidFinish(const char* tag, engine::Dictionary* data, const char* error)
{
    if (hasText(error)) {
        // The gathering data only adds one item: the list goes up without it, silently.
        if (isTag(tag, "getPickSpace")) {
            // Null makes `dealPlayerInfo` leave out the gathering sites. The other items come from
            // the replies already stored, so they can still be built.
            dealPlayerInfo(nullptr);
            dealSecretaryInfo();
            setListDict();
        } else {
            WKPanelPage::__requestDidFinish(tag, data, error);
        }
        return;
    }

    if (isTag(tag, kPageDataTag)) {
        if (!greenArray_) greenArray_ = engine::Array::create();
        if (!redArray_) redArray_ = engine::Array::create();
        // The chain below adds to these arrays again. Without emptying them, a reload would show
        // the old items next to the new ones.
        greenArray_->removeAllObjects();
        redArray_->removeAllObjects();
        setSecretaryDict(data);
        // The requests run one after another, not together: when the gathering reply comes in, the
        // three replies before it are already held in the fields.
        startRequest("perImpose", "mainCity", "perImpose", nullptr);
    } else if (isTag(tag, "perImpose")) {
        setImposeDict(data);
        startRequest("getExtraInfo", "server", "getExtraInfo", nullptr);
    } else if (isTag(tag, "getExtraInfo")) {
        setExtraDict(data);
        startRequest("getPickSpace", "outCity", "getPickSpace", nullptr);
    } else if (isTag(tag, "getPickSpace")) {
        dealPlayerInfo(data);
        dealSecretaryInfo();
        setListDict();
    } else if (isTag(tag, "impose")) {
        const int gains = replyInt(data, "gains");
        // The lucky text speaks of a doubled yield, but the number shown is `gains` just as the
        // reply gives it; nothing is multiplied here.
        announceGain(kFoodIcon, formatNumber(replyInt(data, "lucky") == 1 ? "产量加倍，粮食+%d" : "粮食+%d", gains));
        loadPageData();
    } else if (isTag(tag, "HarvestNationBowlderRes")) {
        announceGain(kJadeIcon, formatNumber("玉石+%d", replyInt(data, "bowlderadd")));
        loadPageData();
    } else {
        WKPanelPage::__requestDidFinish(tag, data, error);
    }
    // Reached after every reply without an error, the steps of the chain included, so the control
    // tapped for a collection can be used again.
    setCurrentControlEnabled(true);
}

// Wraps one icon and text in an array, the form the main scene takes. Without a main scene the
// gain is not announced, and the caller still reloads the page.
void WKZhengWuPage::announceGain(const char* icon, const std::string& text)
{
    engine::Array* messages = engine::Array::create();
    messages->addObject(WKFloatingMessageInfo::create(icon, text.c_str()));
    if (TarvoMainScene* main = TarvoMainScene::currentMainScene()) main->showFloatingMessages(messages);
}

// --- Items ---

void WKZhengWuPage::addZhengWuInfo(bool enable, const std::string& info, const std::string& target, int cd)
{
    // A reference to the field itself, not a copy, so that an array created on the next line stays
    // with the page.
    engine::Ref<engine::Array>& list = enable ? greenArray_ : redArray_;
    if (!list) list = engine::Array::create();
    engine::Dictionary* item = engine::Dictionary::create();
    item->setObject(engine::String::create(enable ? "1" : "0"), "enable");
    item->setObject(engine::String::create(info), "info");
    item->setObject(engine::String::create(target), "target");
    // The number is stored as text like the other values; 0 stands for an item with no waiting
    // time to show.
    item->setObject(engine::String::create(std::to_string(cd)), "cd");
    list->addObject(item);
}

// Adds the items that rest on the stored player, the collection reply, the extra reply and the
// gathering sites. Each source may be missing, and its items are then left out. The order of the
// calls is the order in which the items appear within their list.
void WKZhengWuPage::dealPlayerInfo(engine::Dictionary* pickSpace)
{
    WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();

    if (player && player->getCampaignnewreward() > 0) addZhengWuInfo(true, "有新战役进行中", "newcampaign", 0);

    if (imposeDict_) {
        const int count = replyInt(imposeDict_, "imposedto.imposenum");
        const int lastTime = replyInt(imposeDict_, "imposedto.lastimposetime");
        // Cooling needs both a time other than 0 and a set flag. With a count of 3, time 0 and
        // flag 1 the collection is offered as available.
        const bool cooling = lastTime != 0 && replyInt(imposeDict_, "imposedto.cdflag") != 0;
        if (count > 0 && !cooling) {
            const int most = replyInt(imposeDict_, "imposedto.imposemaxnum");
            addZhengWuInfo(true, formatNumbers("当前可以征收 (%d/%d)", count, most), "economic.zhengshou", 0);
        } else if (count == 0) {
            addZhengWuInfo(false, "征收次数已用完", "economic.zhengshou", 0);
        } else {
            addZhengWuInfo(false, "征收冷却中", "economic.zhengshou", lastTime);
        }
    }

    if (engine::Array* queues = player ? player->getConstructArray() : nullptr) {
        const int counted = std::min(static_cast<int>(queues->count()), kCountedQueues);
        int busy = 0;
        for (int i = 0; i < counted; ++i) {
            auto* queue = dynamic_cast<engine::Dictionary*>(queues->objectAtIndex(static_cast<unsigned>(i)));
            // Busy takes both a flag of 1 and time left on the player's countdown at the same
            // index. An entry that is not a dictionary counts as free.
            if (queue && integerForKey(queue, "cdflag") == 1 && player->getConstructCD(i) > 0) ++busy;
        }
        // With 5 queues counted and 3 busy the text shows 2/5. Ten queues count as eight, and an
        // empty array gives 0 free and so the red item.
        const int free = counted - busy;
        if (free >= 1) {
            addZhengWuInfo(true, formatNumbers("有空闲建筑队列 (%d/%d)", free, counted), "jianzhucd", 0);
        } else {
            addZhengWuInfo(false, "建筑队列冷却中", "jianzhucd", 0);
        }
    }

    // Without a player the level is 0, which leaves out the items tied to a level. This one begins
    // at level 30.
    const int level = player ? player->getPlayerlevel() : 0;
    if (level > 29) addZhengWuInfo(true, "当前可以祭祀", "policy.jisi", 0);

    if (extraDict_ && replyInt(extraDict_, "player.refinergroup") == 1) {
        const int refinerCD = replyInt(extraDict_, "player.refinercd");
        if (refinerCD == 0) {
            addZhengWuInfo(true, "可以进行精炼", "jade.jinglian", 0);
        } else {
            addZhengWuInfo(false, "精炼冷却中", "jade.jinglian", refinerCD);
        }
    }

    if (level > 159) addZhengWuInfo(true, "前往集市进行买卖", "economic.jishi", 0);

    if (engine::Array* sites = pickSpace ? arrayForKey(pickSpace, "playerpickdto") : nullptr) {
        for (unsigned i = 0; i < sites->count(); ++i) {
            auto* site = dynamic_cast<engine::Dictionary*>(sites->objectAtIndex(i));
            const int limit = integerForKey(site, "limit");
            // Full means that the output equals a limit other than 0. The test against 0 keeps out
            // a site that has neither limit nor output.
            if (site && limit != 0 && limit == integerForKey(site, "output")) {
                // Shown counting from one: index 0 reads as queue 1. The loop then stops, so
                // several full sites still give a single item.
                addZhengWuInfo(true, formatNumber("采集队列%d已满", static_cast<int>(i) + 1), "jade.caiji", 0);
                break;
            }
        }
    }
}

// Adds the items that rest on the page data reply, after those of `dealPlayerInfo`. They all go to
// the green list: a chore that is not open now is left out instead of being shown as blocked.
void WKZhengWuPage::dealSecretaryInfo()
{
    engine::Dictionary* secretary = secretaryDict_;
    if (!secretary) return;
    WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
    const int level = player ? player->getPlayerlevel() : 0;
    // Shared by the two advice items below. Level 20 in year 192 passes; level 20 in year 191 does
    // not.
    const bool advisable = level >= 20 && player && player->getYear() >= 192;

    if (player && player->getOfficerup() == 1) addZhengWuInfo(true, "当前可以升官", "policy.shengguan", 0);
    if (replyInt(secretary, "ss") == 1) addZhengWuInfo(true, "今日俸禄还未领取", "lingqufenglu", 0);
    if (const int farm = replyInt(secretary, "lin"); farm > 0) {
        // The farm's id travels inside the target: 12 gives "juntuannongchang:12", which the row's
        // button handler splits at the colon.
        const std::string target = formatNumber("juntuannongchang:%d", replyInt(secretary, "liid"));
        addZhengWuInfo(true, formatNumber("军团农场可收取%d次", farm), target, 0);
    }
    if (const int mine = replyInt(secretary, "remainharvesttime"); mine > 0) {
        addZhengWuInfo(true, formatNumber("还可收取%d次国家玉石矿", mine), "guojiauishikuang", 0);
    }
    const int maxTrain = replyInt(secretary, "maxtrainnum");
    // With a maximum of 5 and 3 in training, 2 are idle and the text shows 2/5. At 5 of 5 there is
    // no item.
    if (const int idle = maxTrain - replyInt(secretary, "traincurrentnum"); idle > 0) {
        addZhengWuInfo(true, formatNumbers("武将训练空闲中 (%d/%d)", idle, maxTrain), "general.wujiangxunlian", 0);
    }
    // Begins at level 41, as the comparison is strict, whereas the dinner item further down
    // includes its level 80.
    if (const int trades = replyInt(secretary, "tradetimes"); level > 40 && trades > 0) {
        addZhengWuInfo(true, formatNumber("今日剩余通商%d次", trades), "economic.tongshang", 0);
    }
    if (level > 29 && replyInt(secretary, "freer") > 0) addZhengWuInfo(true, "有一次免费寻宝", "item.weipai", 0);
    // This field is compared as the text "true", unlike the numeric flags around it.
    if (replyText(secretary, "techupdate") == "true") addZhengWuInfo(true, "前往升级科技", "science.kejimokuai", 0);
    if (advisable && replyInt(secretary, "canagreeforfree") == 1) {
        addZhengWuInfo(true, "可免费支持国策进言", "policy.guojiarenwu", 0);
    }
    if (advisable && replyInt(secretary, "sendjinyan") == 1) addZhengWuInfo(true, "可以提出进言", "policy.guojiarenwu", 0);
    if (const std::string task = replyText(secretary, "nationtaskname"); !task.empty()) {
        // Built as a string: a long task name is never cut.
        const std::string text = task + " 进度:" + std::to_string(replyInt(secretary, "nationtaskfinishnum")) + "/" +
                                 std::to_string(replyInt(secretary, "nationtaskfinishline"));
        addZhengWuInfo(true, text, "policy.guojiarenwu", 0);
    }
    if (const int dinners = replyInt(secretary, "dinnernum"); level >= 80 && dinners >= 1) {
        addZhengWuInfo(true, formatNumber("今日可免费宴请%d次", dinners), "policy.yanhui", 0);
    }
}

// --- List ---

void WKZhengWuPage::setListDict()
{
    if (!greenArray_) greenArray_ = engine::Array::create();
    // The red items go into the green array itself, which from here on holds both kinds. The next
    // page data empties it, so they do not pile up.
    if (redArray_) greenArray_->addObjectsFromArray(redArray_);

    engine::Array* rows = engine::Array::create();
    engine::Dictionary* row = nullptr;
    for (unsigned i = 0; i < greenArray_->count(); ++i) {
        auto* item = dynamic_cast<engine::Dictionary*>(greenArray_->objectAtIndex(i));
        if (!item) continue;
        // Even positions open a row, odd ones complete it: five items give two full rows and a
        // third with only its first half.
        if (i % 2 == 0) {
            row = engine::Dictionary::create();
            copyItem(item, row, "1");
        } else if (row) {
            copyItem(item, row, "2");
            rows->addObject(row);
            // Cleared once the row is in the list, so that the check after the loop adds only a
            // row still waiting for its second half.
            row = nullptr;
        }
    }
    if (row) rows->addObject(row);

    engine::Dictionary* list = engine::Dictionary::create();
    list->setObject(rows, kListKey);
    // The rows go to the page's controls under the list key, in a dictionary made here; the stored
    // replies stay as they are.
    reloadControls(list);
}
