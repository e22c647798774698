// The technology page: annotating the technology records, the merit and count labels, and the
// automatic research button.
#include "city/WKTechPage.h"

#include "city/WKAutoTechPanel.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/keyPaths.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/scene/LabelTTF.h"
#include "engine/ui/Control.h"

#include <cstring>

namespace {

// Works out, whenever page data arrives, which technologies the player can raise now, and writes
// the result into the reply before the base page sees it. Merit, the building's level and each
// record's own limits decide it. The count that comes out sets the count label and switches the
// research button on or off; a tap on that button opens a panel over the root dictionary.
constexpr const char* kButtonSound = "music/anniu.mp3";
// The level of building 5 caps the levels the technologies can reach.
constexpr int kTechBuilding = 5;

struct Introduction {
    const char* name;
    const char* text;
};

const Introduction kIntroductions[] = {
    {"七星阵", "七星阵若天降奇星，交错往复，流转不息。升级可提高部队反击率。"},
    {"偃月阵", "偃月阵似弯月镰刀，其锋芒难避，若入敌阵，必破之。升级可提高部队暴击率。"},
    {"八卦阵", "八卦阵变幻无穷，周而复始，一入死门则插翅难逃。升级可提高部队策略攻击力。"},
    {"锋矢阵", "锋矢阵如利箭离弦，飞掠游走，锐不可挡。升级可提高部队战法攻击力。"},
    {"锥形阵", "锥形阵前端尖锐，两翼牢固，可冲锋陷阵，攻敌不备。升级可提高部队闪避值。"},
    {"长蛇阵", "长蛇阵形如长蛇，一字排开，首尾相护，灵活自如。升级可提高部队普通攻击力。"},
    {"雁行阵", "雁行阵两翼极大，斜掠前行，可合围敌军而攻之。升级可提高部队防御力。"},
    {"鱼鳞阵", "鱼鳞阵由多个菱形方阵组成，各子阵衔接严密，牢不可破。升级可提高部队格挡几率。"},
    {"兵器", "升级可增加部队普通攻击力10"},
    {"铠甲", "升级可增加部队普通防御力7"},
    {"工程队", "升级可增加部队策略攻击力12"},
    {"侦探队", "升级可增加部队策略防御力8"},
    {"草药包", "升级可减少战斗后兵力损失"},
    {"补给技术", "升级可减少战斗后补给兵力时的消耗"},
    {"石城墙", "升级可降低守城失败后建筑被破坏的概率"},
    {"抛石车", "升级后可提高攻城成功后破坏对方建筑的概率"},
};

const char* introductionOf(const std::string& name)
{
    // Names must match exactly. A technology without an entry gives null, and the caller then
    // leaves its record without a text from here.
    for (const Introduction& entry : kIntroductions)
        if (name == entry.name) return entry.text;
    return nullptr;
}

void showText(engine::Node* node, const std::string& text)
{
    // A missing node and a node that is not a label both cast to null and are skipped.
    if (auto* label = dynamic_cast<engine::LabelTTF*>(node)) label->setString(text);
}

engine::String* flag(bool set)
{
    return engine::String::create(set ? "1" : "0");
}

}  // namespace

WKTechPage* WKTechPage::create()
{
    return engine::createAutoreleased<WKTechPage>();
}

WKTechPage::WKTechPage() = default;
WKTechPage::~WKTechPage() = default;

const char* WKTechPage::getClassName() const
{
    return "WKTechPage";
}

WKAutoTechPanel* WKTechPage::getAutoPanel() const { return AutoPanel_; }
void WKTechPage::setAutoPanel(WKAutoTechPanel* panel) { AutoPanel_ = panel; }

void WKTechPage::__requestDidFinish(const char* tag, engine::Dictionary* data, const char* error)
{
    const bool failed = error && *error;
    // Comes before the base call, which receives the same dictionary and so finds the added keys
    // in it. A null or empty error counts as success.
    if (!failed && tag && std::strcmp(tag, kPageDataTag) == 0) annotatePageData(data);
    WKPanelPage::__requestDidFinish(tag, data, error);
}

void WKTechPage::annotatePageData(engine::Dictionary* data)
{
    WKPlayerDataManager* store = WKPlayerDataManager::sharedInstance();
    WKPlayerInfo* player = store->getPlayerInfo();
    // Without player data the merit is 0, so any technology with a positive cost is marked as
    // short of merit.
    Jungong_ = player ? player->getJyungong() : 0;
    showText(getChildByTag(kMeritLabelTag),
             engine::String::createWithFormat("当前军功: %d", Jungong_)->getString());

    const int buildingLevel = store->levelOfBuilding(kTechBuilding);
    int upgradable = 0;
    // A lone record the reply did not wrap in a list is left as it came.
    auto* records = data ? dynamic_cast<engine::Array*>(data->objectForKey("technology")) : nullptr;
    if (records) {
        for (engine::Object* object : *records) {
            auto* record = dynamic_cast<engine::Dictionary*>(object);
            if (!record) continue;
            const bool shortOfMerit = Jungong_ < integerForKey(record, "jyungong");
            // Looked at only when the merit suffices, so at most one of the two flags is "1". With
            // merit 500, a cost of 800 and a building that is too low, only "jungongbugou" is set.
            const bool buildingTooLow = !shortOfMerit && buildingLevel < integerForKey(record, "upgradelevel");
            record->setObject(flag(shortOfMerit), "jungongbugou");
            record->setObject(flag(buildingTooLow), "dengjibugou");
            if (const char* intro = introductionOf(record->valueForKey("techname")->getString())) {
                record->setObject(engine::String::create(intro), "intro");
            }
            // Both flags can be "0" on a record that is already at its top level, hence the third
            // test: level 20 of 20 is not counted, 19 of 20 is.
            if (!shortOfMerit && !buildingTooLow &&
                integerForKey(record, "techlevel") < integerForKey(record, "maxtechlevel")) {
                ++upgradable;
            }
        }
    }

    if (auto* button = dynamic_cast<engine::Control*>(getChildByTag(kAutoButtonTag))) {
        const auto action = engine::selector<engine::ControlSelector>(&WKTechPage::autoTechTappedForEvents);
        // This runs at every page data reply; removing the pair before adding it keeps one tap
        // from opening several panels.
        button->removeTargetWithActionForControlEvents(this, action, engine::kControlEventTouchUpInside);
        button->addTargetWithActionForControlEvents(this, action, engine::kControlEventTouchUpInside);
        button->setEnabled(upgradable > 0);
    }
    showText(getChildByTag(kCountLabelTag),
             upgradable == 0 ? std::string("当前没有可升级的科技")
                             : engine::String::createWithFormat("当前有%d个可升级的科技", upgradable)->getString());
}

engine::Node* WKTechPage::controlByName(const std::string& name, int index)
{
    if (name == "sure") return AutoPanel_ ? AutoPanel_->getChildByName("sure", -1) : nullptr;
    return WKPanelPage::controlByName(name, index);
}

void WKTechPage::autoTechTapped(engine::Object*)
{
    engine::AudioEngine::sharedEngine()->playEffect(kButtonSound);
    // The field holds the panel so that `controlByName` can reach its "sure" control later;
    // assigning the new one releases the previous one.
    AutoPanel_ = WKAutoTechPanel::create(getRootDict());
    if (AutoPanel_) AutoPanel_->show();
}

void WKTechPage::autoTechTappedForEvents(engine::Object* sender, unsigned)
{
    autoTechTapped(sender);
}
