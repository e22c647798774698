// The older war map's army panel: its texts, its commands and the battle it starts.
#include "warmap/WKWarMapArmyPanel.h"

#include "battle/WKBattleReportPanel.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/TarvoMainScene.h"
#include "core/itemColors.h"
#include "core/keyPaths.h"
#include "core/screenScale.h"
#include "framework/WKButton.h"
#include "framework/WKControlConfig.h"
#include "hud/WKMainUIView.h"
#include "legionbattle/WKLegionTeamPanel.h"
#include "prompts/WKAlertPanel.h"
#include "tutorial/WKGuideManager.h"
#include "warmap/WKWarMapArmySpecialPanel.h"
#include "warmap/WKWarMapInfo.h"
#include "warmap/WKWarMapPowerInfo.h"
#include "warmap/WKWarMapScene.h"
#include "warmap/warMapScenes.h"
#include "warmap/warMapSideShows.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Selectors.h"
#include "engine/base/String.h"
#include "engine/runtime/Director.h"
#include "engine/ui/ScrollView.h"

#include <string>

namespace {

// Drives the selected army from display to battle. The dictionary is first completed with the keys
// the layout reads; a pressed control is then matched by name, and an attack is routed to a lobby,
// a tutorial script, a question or the battle request. The reply comes back to the panel, which
// passes it on to the shared war map functions. Whether an attack is forced is kept on the scene
// and read only when the request goes out, so it must be set before that. The army id and merit
// come from their setters, not from the dictionary, so a refill has to set them too.
constexpr const char* kAttackSound = "music/gongji.mp3";
// The limit itself is an ordinary army: 10000 goes to the battle command, 10001 to the lobby. The
// layout type and the attack both test with ">", so they must change together.
constexpr int kArmyGroupIds = 10000;

void setText(engine::Dictionary* dictionary, const char* key, const std::string& value)
{
    dictionary->setObject(engine::String::create(value), key);
}

}  // namespace

WKWarMapArmyPanel* WKWarMapArmyPanel::create(const std::string& layout, engine::Dictionary* data)
{
    auto* panel = new WKWarMapArmyPanel();
    if (!panel->WKInfoPanel::init(layout, data, nullptr)) {
        // The panel is not in the autorelease pool yet, so the reference from new is dropped by
        // hand.
        panel->release();
        return nullptr;
    }
    if (WKButton* close = panel->getCloseButton()) close->setVisible(false);
    panel->autorelease();
    return panel;
}

WKWarMapArmyPanel::WKWarMapArmyPanel() = default;
WKWarMapArmyPanel::~WKWarMapArmyPanel() = default;

const char* WKWarMapArmyPanel::getClassName() const
{
    return "WKWarMapArmyPanel";
}

engine::String* WKWarMapArmyPanel::getPic() const { return pic_; }
void WKWarMapArmyPanel::setPic(engine::String* picture) { pic_ = picture; }

void WKWarMapArmyPanel::customDict()
{
    engine::Dictionary* army = getInfo();
    // Without an army the picture and the completion state keep their previous values.
    if (!army) return;
    if (!army->objectForKey("qgcost")) setText(army, "qgcost", "0");
    // Has to run before the type is overwritten below, because it tests the type the army came
    // with.
    if (integerForKey(army, "type") == 3 && integerForKey(army, "complete") == 1) setText(army, "attackable", "0");
    if (auto* item = dynamic_cast<engine::String*>(army->objectForKey("itemname"))) {
        std::string name;
        std::string rest;
        engine::Color3B colour(0, 0, 0);
        // Filled by reference: the formatted item text is split into its name, the remaining text
        // and the colour it was written in.
        warMapFormatItem(item->getCString(), name, rest, colour);
        setText(army, "item_name", name);
        // The searched words mean "small probability"; a drop text that contains them gives "1".
        setText(army, "probability", rest.find("小概率") != std::string::npos ? "1" : "0");
        // The quality is not a field of its own here; it is recovered from the text's colour.
        setText(army, "quality", std::to_string(ccc3ToItemQuality(colour)));
    } else {
        // The text means "none"; only the name is written for an army without an item.
        setText(army, "item_name", "无");
    }
    // A missing or non-string picture becomes null, which the battle reply later turns into an
    // empty text.
    setPic(dynamic_cast<engine::String*>(army->objectForKey("pic")));
    setComplete(integerForKey(army, "complete"));
    const int id = currentWarMapPowerId();
    // An army of type 2 with id 120 becomes 99 on power 3 but stays 2 on power 4; type 1 and army
    // groups become 99 on any power.
    if (integerForKey(army, "armyid") > kArmyGroupIds || (id >= 1 && id <= 3) || integerForKey(army, "type") == 1)
        setText(army, "type", "99");
}

void WKWarMapArmyPanel::controlAction(engine::Object* control)
{
    WKWarMapScene* scene = WKWarMapScene::getCurInstance();
    // Cleared before any command, or a flag left by an earlier forced attack would turn a plain
    // attack into "forceBattleArmy".
    if (scene) scene->setIsForceAttack(false);
    auto* config = dynamic_cast<WKControlConfig*>(control);
    // A control without a configuration gets an empty name and matches no command.
    const std::string name = config ? config->getName() : "";
    if (name == "attack" || name == "attack2") {
        engine::AudioEngine::sharedEngine()->playEffect(kAttackSound);
        WKGuideManager::sharedInstance()->processNode(dynamic_cast<engine::Node*>(control));
        attackProcess();
    } else if (name == "strategy") {
        if (WKBattleReportPanel* reports = WKBattleReportPanel::create(armyID_)) reports->show();
    } else if (name == "qgattack") {
        WKWarMapArmySpecialPanel* special = WKWarMapArmySpecialPanel::create("ui/tegong", getInfo());
        if (!special) return;
        special->show();
        if (scene) scene->setSpecialArmyPanel(special);
    }
}

void WKWarMapArmyPanel::attackProcess()
{
    // Keeps the panel alive for the whole call, since the army view is closed next and members are
    // still used after that.
    engine::Ref<WKWarMapArmyPanel> self(this);
    if (WKWarMapScene* scene = WKWarMapScene::getCurInstance()) scene->closeArmyView(nullptr);
    if (armyID_ > kArmyGroupIds) {
        if (WKLegionTeamPanel* lobby = WKLegionTeamPanel::create(armyID_)) {
            lobby->setArmyInfo(getInfo());
            lobby->show();
        }
        // Army groups end here: neither the forces check nor the HUD step below applies to them.
        return;
    }
    WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
    const int forces = player ? player->getForces() : 0;
    const int id = currentWarMapPowerId();
    if (id == 3) {
        WKGuideManager* guide = WKGuideManager::sharedInstance();
        const int food = player ? player->getFood() : 0;
        // The order decides which hint appears: orders come first, then food, which matters only
        // when forces are 0. With 5 orders, no forces and 200 food the hint is "lack_forces"; with
        // 300 forces and no food the battle starts.
        if (!player || player->getToken() <= 0) guide->runScriptFile("lack_token");
        else if (forces <= 0 && food <= 0) guide->runScriptFile("lack_food");
        else if (forces <= 0) guide->runScriptFile("lack_forces");
        else createSingleBattle();
    } else if (id > 2 && forces <= 0) {
        // Only powers from 4 up get here, as 3 was handled above. The battle is not sent yet; it
        // waits for the question's action.
        if (WKAlertPanel* question = WKAlertPanel::create(
                kEmptyBarracksQuestion, this, engine::selector<engine::ControlSelector>(&WKWarMapArmyPanel::createSingleBattle),
                nullptr))
            question->show();
    } else {
        // Powers 1 and 2 arrive here even with no forces.
        createSingleBattle();
    }
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    WKMainUIView* hud = main ? main->getMainUIView() : nullptr;
    if (hud && hud->getMilitaryViewMark() == 1) hud->militaryButtonAction(nullptr);
}

void WKWarMapArmyPanel::forceAttackProcess()
{
    // Set before the attack starts, because the command name is chosen from it. Going through
    // controlAction instead would clear it.
    if (WKWarMapScene* scene = WKWarMapScene::getCurInstance()) scene->setIsForceAttack(true);
    attackProcess();
}

void WKWarMapArmyPanel::createSingleBattle(engine::Object*, unsigned)
{
    WKWarMapScene* scene = WKWarMapScene::getCurInstance();
    const char* command = scene && scene->getIsForceAttack() ? "forceBattleArmy" : "battleArmy";
    sendWarMapBattle(this, command, armyID_);
}

void WKWarMapArmyPanel::requestDidFinish(const char*, engine::Dictionary* data, const char* error)
{
    if (error) {
        refuseWarMapBattle(error);
        return;
    }
    playWarMapBattle(data, getInfo(), junGong_, armyID_, pic_ ? pic_->getString() : "", complete_ != 0);
}

void WKWarMapArmyPanel::show()
{
    engine::Node* parent = parentToShow();
    if (!parent) return;
    // Detached first, so that showing the panel again moves it instead of adding it while it still
    // has a parent.
    removeFromParent();
    parent->addChild(this, 1);
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(engine::Point(1, 0.5f));
    // The anchor is the middle of the right edge, so this fixes that edge: in a 960 by 640 window
    // with both scales 1 it lies at (950, 270), 10 from the border.
    setPosition(engine::Point(window.width - 10 * getWinScaleX(), window.height / 2 - 50 * getWinScaleY()));
    setScale(getMinWinScaleSize());
    if (WKButton* close = getCloseButton()) close->setVisible(false);
}

void WKWarMapArmyPanel::hide()
{
    removeFromParent();
}
