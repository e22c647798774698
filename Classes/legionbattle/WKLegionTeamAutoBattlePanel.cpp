// The automatic participation popup: its state key, the three requests and the results table.
#include "legionbattle/WKLegionTeamAutoBattlePanel.h"

#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/WKWebServiceClient.h"
#include "core/itemColors.h"
#include "core/keyPaths.h"
#include "core/nodeFactories.h"
#include "framework/WKButton.h"
#include "framework/WKControlConfig.h"
#include "framework/WKInfoPanelPage.h"
#include "prompts/WKAlertPanel.h"
#include "prompts/WKConsumptionConfirmPanel.h"
#include "prompts/WKGoldConfirmManager.h"
#include "widgets/WKCheckBox.h"
#include "widgets/WKValueLabel.h"
#include "widgets/richText.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Selectors.h"
#include "engine/base/String.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/RichLabel.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TableViewCell.h"

#include <cstdio>
#include <string>

namespace {

// Runs the popup that turns automatic battle entry on and off and lists the fights already held.
// create builds the elite-time box and the table, and takes the rows from the player data's
// temporary "autoBattleInfo". Control actions lead to one of three server requests, and
// requestDidFinish matches the reply by its tag, which equals the command name. The page
// dictionary is shared with the lobby, so an accepted start or stop is written into it before the
// controls reload. Three flags keep the box, the sent value and the server's value apart, so a
// refused change can be undone.
const char kModule[] = "multiBattle";

enum RowTag { kWinnerTag = 1, kStreakTag = 2, kMeritTag = 3, kDropTag = 4 };

// A null dictionary is skipped, so callers can pass getInfo() unchecked.
void setText(engine::Dictionary* d, const char* key, const char* value)
{
    if (d) d->setObject(engine::String::create(value), key);
}

std::string formatted(const char* format, int value)
{
    // The longest text formatted here is the start question: 15 Chinese characters take 45 bytes
    // in UTF-8, and an int adds at most 11, so 56 bytes and the terminator fit in 64.
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// Null when the cell has no child of that tag or the child is another type; tableCellAtIndex then
// leaves the cell as it is.
engine::LabelTTF* rowLabel(engine::TableViewCell* cell, int tag)
{
    return dynamic_cast<engine::LabelTTF*>(cell->getChildByTag(tag));
}

// Builds a cell's four children once; the tags are how tableCellAtIndex finds them again when the
// table reuses the cell. The positions are only starting values, since the heights depend on
// whether the row has a drop.
void buildRow(engine::TableViewCell* cell)
{
    const struct {
        int tag;
        float width;
        engine::Point position;
        bool anchored;
    } labels[] = {{kWinnerTag, 110, {0, 0}, true}, {kStreakTag, 80, {115, 0}, true}, {kMeritTag, 175, {200, 60}, false}};
    for (const auto& spec : labels) {
        engine::LabelTTF* label = createLabel(engine::Size(spec.width, 30), 22, engine::TextAlignment::Center);
        if (spec.anchored) label->setAnchorPoint(engine::Point(0, 0));
        label->setPosition(spec.position);
        cell->addChild(label, 0, spec.tag);
    }
    engine::RichLabel* drop =
        engine::RichLabel::create("", "Helvetica", 20, engine::Size(175, 30), engine::TextAlignment::Center);
    drop->setAnchorPoint(engine::Point(0, 0));
    drop->setPosition(engine::Point(200, 0));
    cell->addChild(drop, 0, kDropTag);
}

}  // namespace

WKLegionTeamAutoBattlePanel* WKLegionTeamAutoBattlePanel::create(const std::string& layout, engine::Dictionary* data)
{
    WKLegionTeamAutoBattlePanel* panel =
        engine::createAutoreleased<WKLegionTeamAutoBattlePanel>(layout, data, static_cast<const char*>(nullptr));
    if (!panel) return nullptr;

    // The popup still opens when the box cannot be made; the elite flags then keep their false
    // defaults.
    WKCheckBox* box = WKCheckBox::create("仅精英时间参战", false);
    if (box) {
        box->setPosition(engine::Point(35, 70));
        if (WKValueLabel* text = box->getContentLabel()) {
            text->setColor(engine::Color3B(255, 255, 255));
            text->setFontSize(20);
        }
        box->addTargetWithActionForControlEvents(
            panel, engine::selector<engine::ControlSelector>(&WKLegionTeamAutoBattlePanel::checkSelected),
            engine::kControlEventValueChanged);
        panel->addChild(box);
        // The server's current choice seeds the box, the local tick and serverCheck_ together, so
        // a refusal before any accepted change returns the box to this value.
        const bool elite = integerForKey(data, "battlestate") != 0;
        box->setChecked(elite);
        panel->setIsCheck(elite);
        panel->serverCheck_ = elite;
        panel->checkBox_ = box;
    }

    // The panel is both the data source and the delegate. At this point it has no rows, so the
    // table would count zero until the reload below.
    engine::TableView* table = engine::TableView::create(panel, engine::Size(370, 300));
    table->setDirection(engine::ScrollViewDirection::Vertical);
    table->setPosition(engine::Point(41, 125));
    table->setDelegate(static_cast<engine::TableViewDelegate*>(panel));
    table->setVerticalFillOrder(engine::TableViewVerticalFillOrder::TopDown);
    panel->addChild(table);
    panel->setBattleTabel(table);

    // The lobby's preparePageData leaves the list here. The panel keeps its own reference, so a
    // later poll that stores another array does not change the rows of an open popup. Anything but
    // an array gives an empty table.
    engine::Object* results = WKPlayerDataManager::sharedInstance()->getTempInfo()->objectForKey("autoBattleInfo");
    panel->setBattleInfo(dynamic_cast<engine::Array*>(results));
    table->reloadData();
    return panel;
}

WKLegionTeamAutoBattlePanel::WKLegionTeamAutoBattlePanel() = default;

WKLegionTeamAutoBattlePanel::~WKLegionTeamAutoBattlePanel()
{
    // Without this reset the next popup could list these fights again, because the lobby replaces
    // the entry only when a reply carries results.
    WKPlayerDataManager::sharedInstance()->getTempInfo()->setObject(engine::Array::create(), "autoBattleInfo");
}

const char* WKLegionTeamAutoBattlePanel::getClassName() const
{
    return "WKLegionTeamAutoBattlePanel";
}

engine::TableView* WKLegionTeamAutoBattlePanel::getBattleTabel() const
{
    return battleTabel_.get();
}

void WKLegionTeamAutoBattlePanel::setBattleTabel(engine::TableView* table)
{
    battleTabel_ = table;
}

engine::Array* WKLegionTeamAutoBattlePanel::getBattleInfo() const
{
    return battleInfo_.get();
}

void WKLegionTeamAutoBattlePanel::setBattleInfo(engine::Array* rows)
{
    battleInfo_ = rows;
}

void WKLegionTeamAutoBattlePanel::customDict()
{
    engine::Dictionary* data = getInfo();
    if (!data) return;
    WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
    // A missing player record counts as no orders and so ends in state "1".
    const int orders = player ? player->getToken() : 0;
    const int cooling = player ? player->getTokencdflag() : 0;
    const char* state = "0";
    // Lack of orders is tested before the cooldown: with 0 orders and the cooldown flag at 1 the
    // state is "1", not "2".
    if (orders <= 0) {
        state = "1";
    } else if (cooling == 1) {
        state = "2";
    }
    setText(data, "state", state);
}

void WKLegionTeamAutoBattlePanel::show()
{
    WKInfoPanel::show(nullptr);
    if (WKButton* close = getCloseButton()) {
        close->setPosition(close->getPosition() + engine::Point(10, -10));
    }
}

void WKLegionTeamAutoBattlePanel::hide()
{
    removeFromParent();
}

// --- Controls and requests --------------------------------------------------------------------

void WKLegionTeamAutoBattlePanel::controlAction(engine::Object* sender)
{
    WKControlConfig* config = configOf(sender);
    if (!config) return;
    const std::string name = config->getName();
    if (name == "start") {
        // When no confirmation is wanted the request goes out at once; otherwise startAuto runs as
        // the confirm panel's callback, which is why its sender and event parameters are unused
        // and have defaults.
        if (!WKGoldConfirmManager::sharedInstance()->needsConfirm(kStartConfirmId)) {
            startAuto();
            return;
        }
        const std::string text = formatted("您确定要花费%d金币开启自动参战？", integerForKey(getInfo(), "autocost"));
        if (WKConsumptionConfirmPanel* confirm = WKConsumptionConfirmPanel::create(
                text, this, engine::selector<engine::ControlSelector>(&WKLegionTeamAutoBattlePanel::startAuto), nullptr,
                nullptr, kStartConfirmId)) {
            confirm->show();
        }
    } else if (name == "stop") {
        if (WKAlertPanel* ask = WKAlertPanel::create(
                "您确定要中止自动参战？", true, this,
                engine::selector<engine::ControlSelector>(&WKLegionTeamAutoBattlePanel::stopAuto), false)) {
            ask->show();
        }
    }
}

void WKLegionTeamAutoBattlePanel::startAuto(engine::Object*, unsigned)
{
    engine::Dictionary* parameters = engine::Dictionary::create();
    // The sent value is remembered because the tick may change before the reply, and the reply
    // handler does not read the setting from the reply.
    startSent_ = isCheck_;
    setText(parameters, "autoBattleState", isCheck_ ? "1" : "0");
    // The id goes as a plain integer.
    parameters->setObject(engine::String::create(std::to_string(legionID_)), "armiesId");
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, kModule, "addAutoBattlePlayer", parameters,
                                                                 "addAutoBattlePlayer", true);
}

void WKLegionTeamAutoBattlePanel::stopAuto(engine::Object*, unsigned)
{
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, kModule, "removeAutoBattlePlayer", nullptr,
                                                                 "removeAutoBattlePlayer", true);
}

void WKLegionTeamAutoBattlePanel::checkSelected(engine::Object* sender, unsigned)
{
    auto* box = dynamic_cast<WKCheckBox*>(sender);
    if (!box) return;
    // The tick is stored even when nothing is sent: before participation is on, startAuto carries
    // it to the server later.
    isCheck_ = box->isChecked();
    if (integerForKey(getInfo(), "isauto") != 1) return;
    engine::Dictionary* parameters = engine::Dictionary::create();
    // Recorded before sending, so that requestDidFinish can take it as the server's value on
    // success.
    changeSent_ = isCheck_;
    setText(parameters, "autoBattleState", isCheck_ ? "1" : "0");
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, kModule, "changeAutoBattleState", parameters,
                                                                 "changeAutoBattleState", true);
}

void WKLegionTeamAutoBattlePanel::requestDidFinish(const char* tag, engine::Dictionary*, const char* error)
{
    const std::string name = tag ? tag : "";
    // A refused start or stop only shows the message: "isauto" and serverCheck_ stay as they were,
    // so the controls keep matching the server.
    if (error) {
        if (WKAlertPanel* alert = WKAlertPanel::create(error, false)) alert->show();
        // The server kept its setting: the box shows it again.
        if (name == "changeAutoBattleState") {
            isCheck_ = serverCheck_;
            if (auto* box = dynamic_cast<WKCheckBox*>(checkBox_.get())) box->setChecked(serverCheck_);
        }
        return;
    }
    engine::Dictionary* data = getInfo();
    if (name == "addAutoBattlePlayer" || name == "removeAutoBattlePlayer") {
        // The server took the start's elite-time setting with it.
        if (name == "addAutoBattlePlayer") serverCheck_ = startSent_;
        // This value also steers checkSelected: after a start it is "1" and ticks are sent at
        // once, after a stop it is "0" and they are only kept locally.
        setText(data, "isauto", name == "addAutoBattlePlayer" ? "1" : "0");
        // The controls are refreshed from the changed dictionary here, without waiting for the
        // lobby's next poll.
        if (WKInfoPanelPage* page = getContentView()) page->reloadControls(data);
    } else if (name == "changeAutoBattleState") {
        serverCheck_ = changeSent_;
    }
}

// --- Results table ----------------------------------------------------------------------------

engine::Dictionary* WKLegionTeamAutoBattlePanel::resultRow(unsigned int idx) const
{
    // Null stands for an index past the end, a missing list or an entry that is no dictionary.
    // Callers treat it as a row without content.
    if (!battleInfo_ || idx >= battleInfo_->count()) return nullptr;
    return dynamic_cast<engine::Dictionary*>(battleInfo_->objectAtIndex(idx));
}

unsigned int WKLegionTeamAutoBattlePanel::numberOfCellsInTableView(engine::TableView*)
{
    return battleInfo_ ? battleInfo_->count() : 0;
}

engine::Size WKLegionTeamAutoBattlePanel::tableCellSizeForIndex(engine::TableView*, unsigned int idx)
{
    engine::Dictionary* row = resultRow(idx);
    return engine::Size(370, row && row->objectForKey("drop") ? 65 : 35);
}

engine::TableViewCell* WKLegionTeamAutoBattlePanel::tableCellAtIndex(engine::TableView* table, unsigned int idx)
{
    // A reused cell still holds another row's texts and heights, so both branches below set all
    // four texts and move the labels again.
    engine::TableViewCell* cell = table ? table->dequeueCell() : nullptr;
    if (!cell) {
        cell = engine::TableViewCell::create();
        buildRow(cell);
    }
    engine::Dictionary* row = resultRow(idx);
    if (!row) return cell;
    engine::LabelTTF* winner = rowLabel(cell, kWinnerTag);
    engine::LabelTTF* streak = rowLabel(cell, kStreakTag);
    engine::LabelTTF* merit = rowLabel(cell, kMeritTag);
    auto* drop = dynamic_cast<engine::RichLabel*>(cell->getChildByTag(kDropTag));
    if (!winner || !streak || !merit || !drop) return cell;
    // Any value other than 1, a missing one included, is not counted as the attacker's win unless
    // integerForKey reads it as 1.
    winner->setString(integerForKey(row, "win") == 1 ? "攻方胜利" : "守方胜利");
    streak->setString(formatted("%d连胜", integerForKey(row, "winnum")));
    merit->setString(formatted("获得%d军功", integerForKey(row, "jg")));
    auto* dropText = dynamic_cast<engine::String*>(row->objectForKey("drop"));
    // Presence decides the layout, not type: a "drop" that is no text still gets the tall form,
    // with an empty item text.
    if (!row->objectForKey("drop")) {
        winner->setPositionY(0);
        streak->setPositionY(0);
        merit->setPositionY(30);
        // Clears the item that a reused cell may still show from a row with a drop.
        drop->setString("");
        return cell;
    }
    // The first line moves up by 30 to leave the bottom of the cell, at height 0, to the item.
    winner->setPositionY(30);
    streak->setPositionY(30);
    merit->setPosition(engine::Point(streak->getPositionX() + streak->getContentSize().width, 60));
    std::string itemName;
    std::string rest;
    engine::Color3B colour;
    // Splits the item text into name and colour; the remainder in rest is not displayed.
    warMapFormatItem(dropText ? dropText->getString().c_str() : "", itemName, rest, colour);
    // The item's name comes from the server: escaped, it can open or close no run.
    drop->setString(richTextRun(colour, itemName));
    return cell;
}

void WKLegionTeamAutoBattlePanel::tableCellTouched(engine::TableView*, engine::TableViewCell*) {}
void WKLegionTeamAutoBattlePanel::scrollViewDidScroll(engine::ScrollView*) {}
void WKLegionTeamAutoBattlePanel::scrollViewDidZoom(engine::ScrollView*) {}
