// The conquest army panel: its texts, the fight and the battle it starts.
#include "warmap/WKVWarMapArmyPanel.h"

#include "battle/WKBattleReportPanel.h"
#include "battle/WKSingleBattleReport.h"
#include "battle/WKSingleBattleView.h"
#include "battle/WKSingleBattleXmlInfo.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/WKWebServiceClient.h"
#include "core/TarvoMainScene.h"
#include "core/itemColors.h"
#include "core/keyPaths.h"
#include "framework/WKControlConfig.h"
#include "prompts/WKAlertPanel.h"
#include "tutorial/WKGuideManager.h"
#include "warmap/WKVWarMapScene.h"
#include "warmap/WKWarMapInfo.h"
#include "warmap/WKWarMapPowerInfo.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Selectors.h"
#include "engine/base/String.h"
#include "engine/runtime/Director.h"

#include <string>

namespace {

constexpr const char* kFightSound = "music/gongji.mp3";
constexpr const char* kNoTroopsQuestion = "您的兵力空虚，您确定要进入战斗吗？";
constexpr int kNoTroopsHelp = 1;

// Types 3 and 7 share a word. An unlisted type gives an empty text, which customDict still puts
// between brackets.
const char* kindWord(int type)
{
    switch (type) {
    case 1: return "普通";
    case 2: return "精英";
    case 3:
    case 7: return "主将";
    default: return "";
    }
}

std::string decimal(int value)
{
    return std::to_string(value);
}

}  // namespace

// The new object starts with one reference owned here: a failed init releases it, and success
// hands it to the autorelease pool, so the caller must retain the panel or show it to keep it.
WKVWarMapArmyPanel* WKVWarMapArmyPanel::create(const std::string& layout, engine::Dictionary* data)
{
    auto* panel = new WKVWarMapArmyPanel();
    if (!panel->WKInfoPanel::init(layout, data, nullptr)) {
        panel->release();
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

WKVWarMapArmyPanel::WKVWarMapArmyPanel() = default;
WKVWarMapArmyPanel::~WKVWarMapArmyPanel() = default;

const char* WKVWarMapArmyPanel::getClassName() const
{
    return "WKVWarMapArmyPanel";
}

// Adds display values to the panel's own info dictionary under new keys such as "item_name" and
// "army_name". The source texts stay unchanged, so running it again does not append the kind word
// twice.
void WKVWarMapArmyPanel::customDict()
{
    engine::Dictionary* army = getInfo();
    if (!army) return;
    const int type = integerForKey(army, "type");
    // Only type 3 is closed to attack once complete; type 7 has the same kind word but keeps its
    // "attackable" value.
    if (type == 3 && integerForKey(army, "complete") == 1) army->setObject(engine::String::create("0"), "attackable");
    if (engine::String* item = dynamic_cast<engine::String*>(army->objectForKey("itemname"))) {
        std::string name;
        std::string rest;
        engine::Color3B colour(0, 0, 0);
        // The item text is split into a name, a remainder and a colour. The remainder decides
        // "probability" by whether it contains the small-chance words, and the colour is turned
        // into the quality number.
        warMapFormatItem(item->getCString(), name, rest, colour);
        army->setObject(engine::String::create(name), "item_name");
        army->setObject(engine::String::create(rest.find("小概率") != std::string::npos ? "1" : "0"), "probability");
        army->setObject(engine::String::create(decimal(ccc3ToItemQuality(colour))), "quality");
    } else {
        army->setObject(engine::String::create("无"), "item_name");
    }
    if (auto* name = dynamic_cast<engine::String*>(army->objectForKey("armyname"))) {
        // An army of type 2 named "A" becomes "A(精英)"; one of type 5 becomes "A()".
        army->setObject(engine::String::create(name->getString() + "(" + kindWord(type) + ")"), "army_name");
    }
}

void WKVWarMapArmyPanel::controlAction(engine::Object* control)
{
    engine::AudioEngine::sharedEngine()->playEffect(kFightSound);
    auto* config = dynamic_cast<WKControlConfig*>(control);
    // A control without a configuration gets an empty name and matches neither branch, yet it
    // still plays the sound and reaches the guide.
    const std::string name = config ? config->getName() : "";
    if (name == "fight") {
        WKWarMapInfo* map = WKPlayerDataManager::sharedInstance()->getWarMapInfo();
        const int powerId = map ? map->getCurPower()->getPowerId() : 0;
        WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
        const int forces = player ? player->getForces() : 0;
        WKGuideManager* guide = WKGuideManager::sharedInstance();
        // Power ids up to 2, including the 0 used when there is no map, fight without a look at
        // the troops. At power 3 with 0 forces, the help runs if it is not yet set, and otherwise
        // the question is asked.
        if (powerId <= 2 || forces > 0) {
            createSingleBattle();
        } else if (!guide->isActionGuideSet(kNoTroopsHelp)) {
            guide->processActionGuide(kNoTroopsHelp);
        } else if (WKAlertPanel* question = WKAlertPanel::create(
                       kNoTroopsQuestion, true, this,
                       engine::selector<engine::ControlSelector>(&WKVWarMapArmyPanel::confirmBattle), false)) {
            question->show();
        }
    } else if (name == "strategy") {
        if (WKBattleReportPanel* reports = WKBattleReportPanel::create(armyID_)) reports->show();
    }
    // Reached after each branch, so the guide sees the press only once its action has been
    // started.
    WKGuideManager::sharedInstance()->processNode(dynamic_cast<engine::Node*>(control));
}

// Goes straight to the request; passing through the troop check again would only repeat the
// question.
void WKVWarMapArmyPanel::confirmBattle(engine::Object*, unsigned)
{
    createSingleBattle();
}

void WKVWarMapArmyPanel::createSingleBattle()
{
    // Army ids start at 1, so a panel that was given no army sends nothing.
    if (armyID_ < 1) return;
    engine::Dictionary* parameters = engine::Dictionary::create();
    parameters->setObject(engine::String::create(decimal(armyID_)), "armyId");
    // The reply comes back to requestDidFinish, which accepts only the tag "battleArmy"; the text
    // must stay the same in both places.
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, "battle", "battleArmy", parameters,
                                                                 "battleArmy", true);
}

void WKVWarMapArmyPanel::requestDidFinish(const char* tag, engine::Dictionary* data, const char* error)
{
    if (error) {
        // An error, like a reply without a usable battle report, returns before close(), so the
        // panel stays open for another try.
        WKVWarMapScene::canotBattleProcess(error);
        return;
    }
    if (!tag || std::string(tag) != "battleArmy" || !data || !data->objectForKey("battlereport")) return;
    WKSingleBattleXmlInfo* record = WKSingleBattleXmlInfo::create(data);
    if (!record) return;
    engine::Dictionary* army = getInfo();
    engine::Dictionary* temp = WKPlayerDataManager::sharedInstance()->getTempInfo();
    if (temp) {
        // These values and the record below are stored before the battle view is created, so
        // player data read from then on describes this battle. A record without a report counts as
        // winside 0.
        temp->setObject(engine::String::create("singleBattle"), "battleType");
        if (army) temp->setObject(army, "armyInfo");
        const int winside = record->getReport() ? record->getReport()->getWinside() : 0;
        temp->setObject(engine::String::create(decimal(winside)), "winside");
        temp->setObject(engine::String::create(decimal(record->getHdzz())), "hdzz");
    }
    WKPlayerDataManager::sharedInstance()->setSingleBattleXmlInfo(record);
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    // Without a main scene or top layer no view is made, but the record stays stored and the panel
    // still closes.
    WKSingleBattleView* battle = main && main->getTopLayer()
                                     ? WKSingleBattleView::create(window, engine::Size(1024, 768))
                                     : nullptr;
    if (battle) {
        main->getTopLayer()->addChild(battle);
        battle->setJunGong(integerForKey(army, "jyungong"));
        battle->setArmyId(integerForKey(army, "armyid"));
        battle->setDefendPic(army ? army->valueForKey("pic")->getString() : "");
        battle->hideResultButton(true);
    }
    // Comes last because the battle view takes its army values from this panel's info.
    close();
}
