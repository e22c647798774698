// The older war map's special army panel: the paid forced attack and the secretary's automatic
// attack.
#include "warmap/WKWarMapArmySpecialPanel.h"

#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/WKWebServiceClient.h"
#include "core/keyPaths.h"
#include "core/screenScale.h"
#include "framework/WKButton.h"
#include "framework/WKControlConfig.h"
#include "framework/WKInfoPanelPage.h"
#include "prompts/WKAlertPanel.h"
#include "prompts/WKConsumptionConfirmPanel.h"
#include "prompts/WKGoldConfirmManager.h"
#include "widgets/WKCheckBox.h"
#include "widgets/WKValueLabel.h"
#include "warmap/WKWarMapInfo.h"
#include "warmap/WKWarMapPowerInfo.h"
#include "warmap/WKWarMapScene.h"
#include "warmap/warMapScenes.h"
#include "warmap/warMapSideShows.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/Selectors.h"
#include "engine/base/String.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/ui/EditBox.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>

namespace {

// Collects a count and a gold budget for the automatic attack and sends them as a secretary task,
// or sends a forced battle at once. Replies to both kinds of request arrive in one method and are
// told apart by tag. After a task is added or removed the secretary's list is requested again; its
// flag goes into the player record, from there into the army dictionary and the controls, and
// finally decides whether the inputs are visible. The player record is thus the source for whether
// an attack runs, and must be updated before the display is.
engine::ControlSelector action(void (WKWarMapArmySpecialPanel::*handler)(engine::Object*, unsigned))
{
    return engine::selector<engine::ControlSelector>(handler);
}

// Can be null; the callers then count no orders and no forces, and take the automatic attack as
// not set up.
WKPlayerInfo* player()
{
    return WKPlayerDataManager::sharedInstance()->getPlayerInfo();
}

std::string textFor(engine::Dictionary* dictionary, const char* key)
{
    // A missing dictionary, a missing key and a value that is not a string all end as an empty
    // text.
    auto* text = dictionary ? dynamic_cast<engine::String*>(dictionary->objectForKey(key)) : nullptr;
    return text ? text->getString() : "";
}

// The integer value of a typed text (its leading number, 0 without one), clamped to int.
long long integerValue(const std::string& text)
{
    errno = 0;
    // A number too long even for long long is saturated by strtoll and then clamped below, so
    // "99999999999999999999" gives 2147483647, and "12ab" gives 12.
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return value;
}

// An automatic attack is set up unless the flag is 0 or 3.
bool autoAttackRuns()
{
    const int flag = player() ? player()->getAutoattarmyflag() : 0;
    // Both values mean that nothing runs, which is why customDict can write a 0 as 3 without
    // changing the outcome.
    return flag != 0 && flag != 3;
}

engine::EditBox* numberBox(const engine::Point& position, const std::string& text, engine::EditBoxDelegate* delegate)
{
    engine::Scale9Sprite* background = engine::Scale9Sprite::create("general/textfield.png");
    // If the picture does not load, a plain sprite stands in, so the input still exists; only
    // without any background is there no box.
    if (!background) background = engine::Scale9Sprite::create();
    engine::EditBox* box = background ? engine::EditBox::create(engine::Size(156, 50), background) : nullptr;
    if (!box) return nullptr;
    box->setZoomScale(getPanelWinScaleSize());
    box->setAnchorPoint(engine::Point(0.5f, 0.5f));
    box->setPosition(position);
    box->setPlaceHolder("0");
    box->setOpacity(0);
    // The panel is told when editing ends and then normalises the text.
    box->setDelegate(delegate);
    box->setReturnType(engine::KeyboardReturnType::Go);
    box->setFontSize(30);
    box->setFontColor(engine::Color3B(255, 255, 255));
    box->setInputMode(engine::EditBoxInputMode::Numeric);
    box->setInputFlag(engine::EditBoxInputFlag::InitialCapsAllCharacters);
    box->setText(text);
    return box;
}

}  // namespace

WKWarMapArmySpecialPanel* WKWarMapArmySpecialPanel::create(const std::string& layout, engine::Dictionary* data)
{
    auto* panel = new WKWarMapArmySpecialPanel();
    if (!panel->WKInfoPanel::init(layout, data, nullptr)) {
        panel->release();
        return nullptr;
    }
    const int orders = player() ? player()->getToken() : 0;
    // The count starts at the player's current orders. If the box cannot be made, the panel is
    // still created and the orders themselves serve as the count.
    if (engine::EditBox* time = numberBox(engine::Point(160, 230), std::to_string(orders), panel)) {
        panel->addChild(time);
        panel->setTime(time);
    }
    if (engine::EditBox* gold = numberBox(engine::Point(159, 94), "0", panel)) {
        panel->addChild(gold);
        panel->setGold(gold);
    }
    // The label means "spend gold on continuous forced attacks"; it starts unticked, so no gold is
    // offered by default.
    if (WKCheckBox* useGold = WKCheckBox::create("花费金币连续强攻", false)) {
        useGold->setPosition(engine::Point(40, 165));
        if (WKValueLabel* label = useGold->getContentLabel()) {
            label->setColor(engine::Color3B(255, 255, 255));
            label->setFontSize(20);
        }
        useGold->addTargetWithActionForControlEvents(panel, action(&WKWarMapArmySpecialPanel::checkSelected),
                                                     engine::kControlEventValueChanged);
        panel->addChild(useGold);
        panel->setUseGold(useGold);
    }
    // Comes after the inputs are stored, since it can only hide what exists; a panel opened during
    // an automatic attack starts without them.
    panel->refreshUI();
    panel->autorelease();
    return panel;
}

WKWarMapArmySpecialPanel::WKWarMapArmySpecialPanel() = default;
WKWarMapArmySpecialPanel::~WKWarMapArmySpecialPanel() = default;

const char* WKWarMapArmySpecialPanel::getClassName() const
{
    return "WKWarMapArmySpecialPanel";
}

engine::EditBox* WKWarMapArmySpecialPanel::getTime() const { return time_; }
void WKWarMapArmySpecialPanel::setTime(engine::EditBox* box) { time_ = box; }
engine::EditBox* WKWarMapArmySpecialPanel::getGold() const { return gold_; }
void WKWarMapArmySpecialPanel::setGold(engine::EditBox* box) { gold_ = box; }
WKCheckBox* WKWarMapArmySpecialPanel::getUseGold() const { return useGold_; }
void WKWarMapArmySpecialPanel::setUseGold(WKCheckBox* box) { useGold_ = box; }

void WKWarMapArmySpecialPanel::customDict()
{
    engine::Dictionary* army = getInfo();
    WKPlayerInfo* record = player();
    // Needs both the army and the player record; without either the dictionary stays as it is.
    if (!army || !record) return;
    const int flag = record->getAutoattarmyflag();
    army->setObject(engine::String::create(std::to_string(flag == 0 ? 3 : flag)), "autoattarmyflag");
    army->setObject(engine::String::create(std::to_string(record->getAutoattlefttime())), "autoattlefttime");
    // The names are written only when the record has them, so a key already in the dictionary
    // otherwise remains.
    if (engine::String* name = record->getAutoattarmyname()) army->setObject(name, "autoattarmyname");
    if (engine::String* name = record->getAutoattpowername()) army->setObject(name, "autoattpowername");
}

void WKWarMapArmySpecialPanel::refreshUI()
{
    const bool shown = !autoAttackRuns();
    // Each input is tested because its creation may have failed.
    if (gold_) gold_->setVisible(shown);
    if (time_) time_->setVisible(shown);
    if (useGold_) useGold_->setVisible(shown);
}

std::string WKWarMapArmySpecialPanel::countText(const std::string& text, const std::string& empty)
{
    const long long value = integerValue(text);
    // With "20" as the fallback, "", "0" and "abc" give "20" and "007" gives "7". A negative
    // number is kept: "-3" stays "-3" and is turned down when the attack is started.
    return value == 0 ? empty : std::to_string(value);
}

void WKWarMapArmySpecialPanel::controlAction(engine::Object* control)
{
    auto* config = dynamic_cast<WKControlConfig*>(control);
    const std::string name = config ? config->getName() : "";
    WKWebServiceClient* client = WKWebServiceClient::sharedInstance();
    if (name == "force") {
        // Asking or not, both ways lead to forceAttackProcess; when the manager wants a
        // confirmation, the attack waits for the panel's action.
        if (WKGoldConfirmManager::sharedInstance()->needsConfirm(kForceAttackConfirmId)) {
            // The price is the server's, as the army's reply gave it.
            const std::string text = "您确定花费" + std::to_string(integerForKey(getInfo(), "qgcost")) + "金币，进行强攻吗？";
            if (WKConsumptionConfirmPanel* confirm = WKConsumptionConfirmPanel::create(
                    text, this, action(&WKWarMapArmySpecialPanel::forceAttackProcess), nullptr, nullptr, kForceAttackConfirmId))
                confirm->show();
        } else {
            forceAttackProcess();
        }
    } else if (name == "start") {
        startAutoAttack();
    } else if (name == "stop") {
        engine::Dictionary* parameters = engine::Dictionary::create();
        // The task id alone names what to remove; no army is sent along.
        parameters->setObject(engine::String::create(std::to_string(kAutoAttackTask)), "tid");
        client->sendGameCommandRequest(this, "secretary", "removeTask", parameters, "removeTask", true);
    } else if (name == "timeAdd" || name == "timePlus" || name == "goldAdd" || name == "goldPlus") {
        // The first four letters choose the box, so "timePlus" changes the count and "goldAdd" the
        // budget.
        engine::EditBox* box = name.compare(0, 4, "time") == 0 ? time_.get() : gold_.get();
        if (!box) return;
        const long long value = integerValue(box->getText());
        // "Add" raises the number and "Plus" lowers it: from 5, "timeAdd" gives 6 and "timePlus"
        // gives 4. At 2147483647 "Add" writes 2147483648, which the next read clamps back.
        if (name.find("Add") != std::string::npos) box->setText(std::to_string(value + 1));
        else if (value >= 1) box->setText(std::to_string(value - 1));
    }
}

void WKWarMapArmySpecialPanel::startAutoAttack()
{
    engine::Dictionary* army = getInfo();
    const bool useGold = useGold_ && useGold_->isChecked();
    const int orders = player() ? player()->getToken() : 0;
    // The count and the budget go out as plain non-negative integers only.
    const long long count = time_ ? integerValue(countText(time_->getText(), std::to_string(orders))) : orders;
    // An amount typed in the gold box counts only while the check box is ticked; otherwise the
    // budget is 0.
    const long long budget = useGold && gold_ ? integerValue(gold_->getText()) : 0;
    // The clamped reading still lets a typed minus through, so negative values are stopped here,
    // with a log line and no request.
    if (count < 0 || budget < 0) {
        engine::log("war map: an automatic attack needs a count and a budget of 0 or more");
        return;
    }
    engine::Dictionary* parameters = engine::Dictionary::create();
    auto put = [parameters](const char* key, const std::string& value) {
        parameters->setObject(engine::String::create(value), key);
    };
    put("tid", std::to_string(kAutoAttackTask));
    put("param1", std::to_string(currentWarMapPowerId()));
    put("param2", std::to_string(integerForKey(army, "armyid")));
    put("param3", std::to_string(count));
    // With 20 orders, an empty count box and the check box unticked, this sends "20", followed by
    // "0" for the gold switch and "0" for the budget.
    put("param4", useGold ? "1" : "0");
    put("param5", std::to_string(budget));
    put("param6", "0");
    put("name", textFor(army, "armyname"));
    // These go out as literal texts, the same for every army.
    put("sellPrice", "NaN");
    put("color", "null");
    put("buyPrice", "NaN");
    // The last "addTask" is the tag that requestDidFinish matches to request the task list again.
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, "secretary", "addTask", parameters, "addTask", true);
}

void WKWarMapArmySpecialPanel::forceAttackProcess(engine::Object*, unsigned)
{
    // Sets the scene's flag for the rest of the war map; the command sent from this panel is the
    // forced one regardless of it.
    if (WKWarMapScene* scene = WKWarMapScene::getCurInstance()) scene->setIsForceAttack(true);
    WKPlayerInfo* record = player();
    // Power 3 is included here, whereas the army panel answers it with tutorial hints. A missing
    // player record counts as empty barracks.
    if (currentWarMapPowerId() > 2 && (!record || record->getForces() <= 0)) {
        if (WKAlertPanel* question = WKAlertPanel::create(kEmptyBarracksQuestion, this,
                                                          action(&WKWarMapArmySpecialPanel::createSingleBattle), nullptr))
            question->show();
        // The battle is now up to the question; going on would send it without an answer.
        return;
    }
    createSingleBattle();
}

void WKWarMapArmySpecialPanel::createSingleBattle(engine::Object*, unsigned)
{
    sendWarMapBattle(this, "forceBattleArmy", integerForKey(getInfo(), "armyid"));
}

void WKWarMapArmySpecialPanel::requestDidFinish(const char* tagText, engine::Dictionary* data, const char* error)
{
    // Checked before the tag, so a refused task request takes the same route as a refused battle.
    if (error) {
        refuseWarMapBattle(error);
        return;
    }
    // A null tag becomes an empty text and matches no reply.
    const std::string tag = tagText ? tagText : "";
    engine::Dictionary* army = getInfo();
    if (tag == "forceBattleArmy") {
        playWarMapBattle(data, army, integerForKey(army, "jyungong"), integerForKey(army, "armyid"), textFor(army, "pic"),
                         integerForKey(army, "complete") != 0);
    } else if (tag == "addTask" || tag == "removeTask") {
        // The reply to adding or removing is not read for the new state; the list requested here
        // brings it, tagged "secretary".
        WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, "", "secretary", nullptr, "secretary", true);
    } else if (tag == "secretary") {
        if (engine::Array* tasks = arrayForKey(data, "task")) {
            for (engine::Object* element : *tasks) {
                auto* task = dynamic_cast<engine::Dictionary*>(element);
                // Only tasks that carry the flag touch the record; if several do, the last one
                // stands.
                if (task && task->objectForKey("autoattarmyflag") && player())
                    player()->setAutoattarmyflag(integerForKey(task, "autoattarmyflag"));
            }
        }
        // The order matters: the record was updated above, this copies it into the army
        // dictionary, the controls are then rebuilt from that dictionary, and the inputs are shown
        // or hidden last.
        customDict();
        if (getContentView() && army) getContentView()->reloadControls(army);
        refreshUI();
    }
}

void WKWarMapArmySpecialPanel::show()
{
    WKPanel::show(nullptr);
    // Follows the base show because the offset is added to the position the button has by then:
    // (400, 300) becomes (434, 310).
    if (WKButton* close = getCloseButton()) close->setPosition(close->getPosition() + engine::Point(34, 10));
}

void WKWarMapArmySpecialPanel::hide()
{
    removeFromParent();
}

// Nothing happens at the start of editing; the text is corrected only once editing ends, so
// half-typed numbers are left alone.
void WKWarMapArmySpecialPanel::editBoxEditingDidBegin(engine::EditBox*) {}
void WKWarMapArmySpecialPanel::editBoxReturn(engine::EditBox*) {}
// The tick is not stored anywhere; startAutoAttack reads it from the check box when it is needed.
void WKWarMapArmySpecialPanel::checkSelected(engine::Object*, unsigned) {}

void WKWarMapArmySpecialPanel::editBoxEditingDidEnd(engine::EditBox* box)
{
    if (!box) return;
    // The box is recognised by its pointer. With 12 orders, an empty count or "0" turns into "12"
    // and "08" into "8", while an empty gold box turns into "0".
    if (box == time_.get()) box->setText(countText(box->getText(), std::to_string(player() ? player()->getToken() : 0)));
    else if (box == gold_.get()) box->setText(std::to_string(integerValue(box->getText())));
}
