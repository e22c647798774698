/*
 * Runs the exchange of troop equipment in two ways: a slot view that opens a popup, and a detail
 * control that swaps its own sub-view. In the popup path the slot's row is one dictionary shared
 * by button, page and popup, so what the gold option writes into it must be undone on leaving. The
 * detail control asks the server for fitting pieces, wires its list and buttons when the reply
 * comes, and sends the put-on or take-off command itself. In both paths a success ends in the page
 * loading its data again.
 */
#include "items/WKHuanJunxiePanel.h"

#include "core/WKWebServiceClient.h"
#include "core/keyPaths.h"
#include "core/numbers.h"
#include "framework/WKButton.h"
#include "framework/WKInfoPanelPage.h"
#include "items/WKJunxiekuPage.h"
#include "items/goldCommands.h"
#include "items/itemRecords.h"
#include "prompts/WKAlertPanel.h"
#include "prompts/WKFloatingMessageManager.h"
#include "tutorial/WKGuideManager.h"
#include "widgets/WKCheckBox.h"
#include "widgets/WKListControl.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr const char* kClickSound = "music/anniu.mp3";
const engine::Color3B kWhite(255, 255, 255);

// A null text matches nothing, so reply tags can be compared without a check before `strcmp`.
bool named(const char* text, const char* expected) { return text && std::strcmp(text, expected) == 0; }

void alert(const char* text)
{
    if (WKAlertPanel* panel = WKAlertPanel::create(text, false)) panel->show();
}

WKControlConfig* boundChild(engine::Node* view, int tag)
{
    return dynamic_cast<WKControlConfig*>(view ? view->getChildByTag(tag) : nullptr);
}

// Null when the layout's root is no WKSubView. The Ref takes its own count on the reader, so
// `release` gives back the one from `new` and the reader goes when the function returns.
WKSubView* readSubView(const char* layout)
{
    engine::Ref<engine::LayoutReader> reader =
        new engine::LayoutReader(engine::NodeLoaderLibrary::sharedNodeLoaderLibrary());
    reader->release();
    return dynamic_cast<WKSubView*>(reader->readNodeGraphFromFile(layout));
}

// {"type": the row's "equiptype"} when it is a plain number; null otherwise (nothing is sent).
engine::Dictionary* typeParameters(engine::Dictionary* row)
{
    const std::string type = textForKey(row, "equiptype");
    if (!isPlainId(type)) return nullptr;
    engine::Dictionary* parameters = engine::Dictionary::create();
    parameters->setObject(engine::String::create(type), "type");
    return parameters;
}

}  // namespace

// --- The slot view ---

WKJunxieItemView* WKJunxieItemView::create() { return engine::createAutoreleased<WKJunxieItemView>(); }

const char* WKJunxieItemView::getClassName() const { return "WKJunxieItemView"; }

void WKJunxieItemView::reloadControls(engine::Dictionary* data)
{
    if (auto* button = dynamic_cast<WKButton*>(getChildByTag(kButtonTag))) {
        const auto action = engine::selector<engine::ControlSelector>(&WKJunxieItemView::btnTapped);
        // The same view reloads many times; removing the pair first keeps one tap from opening
        // several popups.
        button->removeTargetWithActionForControlEvents(this, action, engine::kControlEventTouchUpInside);
        button->addTargetWithActionForControlEvents(this, action, engine::kControlEventTouchUpInside);
    }
    WKView::reloadControls(data);
    // The button carries the slot's row, which the popup then shares with the page.
    if (auto* button = dynamic_cast<WKButton*>(getChildByTag(kButtonTag))) {
        if (data) button->setDictValue(data);
    }
}

// The popup is created without data and gets its row through `setInfo`, once the page's gold terms
// have been added. Its activity action leads back to `tapAction`, which reloads the page.
void WKJunxieItemView::btnTapped(engine::Object* sender, unsigned)
{
    WKHuanJunxiePanel* panel = WKHuanJunxiePanel::create(kPopupLayout, nullptr);
    if (!panel) return;
    panel->closeAfterAction = true;
    panel->setTarget(this);
    panel->setActivityAction(engine::selector<WKDetailActivitySelector>(&WKJunxieItemView::tapAction));
    auto* button = dynamic_cast<WKButton*>(sender);
    engine::Dictionary* row = button ? button->getDictValue() : nullptr;
    // A button that carries no row falls back to the view's own data.
    if (!row) row = getDictValue();
    auto* page = dynamic_cast<WKJunxiekuPage*>(getParent());
    if (row && page && page->getRootDict()) {
        // The price and the permission belong to the page's root data, but the popup reads them
        // from the row, so they are copied over at each tap.
        for (const char* key : {"goldcost", "canusegold"}) {
            row->setObject(engine::String::create(textForKey(page->getRootDict(), key)), key);
        }
        page->setSelectItemDict(row);
    }
    // Must come before `show`, which reads the row's "equiptype" to send its request.
    panel->setInfo(row);
    panel->show();
    if (sender) WKGuideManager::sharedInstance()->processNode(static_cast<engine::Node*>(button));
}

void WKJunxieItemView::tapAction(engine::Dictionary*)
{
    if (auto* page = dynamic_cast<WKJunxiekuPage*>(getParent())) page->loadPageData();
}

// --- The popup ---

WKHuanJunxiePanel* WKHuanJunxiePanel::create(const std::string& layout, engine::Dictionary* data)
{
    auto* panel = new WKHuanJunxiePanel();
    if (!panel->init(layout, data)) {
        panel->release();
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

const char* WKHuanJunxiePanel::getClassName() const { return "WKHuanJunxiePanel"; }

// The popup appears even when nothing can be asked for: a row without "equiptype", or with one
// that is no plain number, only skips the request. The page-data tag is what `__requestDidFinish`
// recognises the reply by.
void WKHuanJunxiePanel::show()
{
    WKPanel::show(nullptr);
    engine::Dictionary* row = getInfo();
    if (!row || !row->objectForKey("equiptype")) return;
    engine::Dictionary* parameters = typeParameters(row);
    if (!parameters) return;
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, "troopEquip", "getAvailableEquipByType",
                                                                 parameters, WKPanelPage::kPageDataTag, true);
}

// Handles the list reply here and leaves other tags to the base class. An error is shown and the
// page's current control enabled again, so the player can try once more.
void WKHuanJunxiePanel::__requestDidFinish(const char* tag, engine::Dictionary* data, const char* error)
{
    engine::Ref<WKHuanJunxiePanel> keep(this);
    if (error && *error) {
        alert(error);
        if (WKInfoPanelPage* page = getContentView()) page->setCurrentControlEnabled(true);
        return;
    }
    if (!tag) return;
    if (!named(tag, WKPanelPage::kPageDataTag)) {
        WKDetailPanel::__requestDidFinish(tag, data, error);
        return;
    }
    WKInfoPanelPage* page = getContentView();
    if (WKControlConfig* shown = boundChild(page, kReplyControlTag)) shown->reloadData(data);
    engine::Dictionary* row = getInfo();
    if (!row || !page) return;
    // Remembers the undivided jade amount before the option exists; ticking overwrites the row's
    // own value, and unticking restores it from here.
    fullJade_ = integerForKey(row, "enhanceconsumebowldernum");
    // No gold option unless "canusegold" is 1, and none for a piece whose "equiplevel" is 6.
    if (integerForKey(row, "canusegold") != 1 || integerForKey(row, "equiplevel") == 6) return;
    // One gold option per popup (its tag, -1, is the engine's "no tag", so it is found by kind).
    if (goldOption()) return;
    char text[128];
    std::snprintf(text, sizeof text, "花费%d金币升级，玉石消耗减半", integerForKey(row, "goldcost"));
    WKCheckBox* option = WKCheckBox::create(text, false);
    if (!option) return;
    page->addChild(option, 1, kGoldOptionTag);
    option->setAnchorPoint(engine::Point(0, 0.5f));
    option->setPosition(engine::Point(270, 450));
    option->addTargetWithActionForControlEvents(
        this, engine::selector<engine::ControlSelector>(&WKHuanJunxiePanel::checkBoxValueChanged),
        engine::kControlEventValueChanged);
}

// Takes the first check box among the page's direct children, whatever its tag.
WKCheckBox* WKHuanJunxiePanel::goldOption() const
{
    WKInfoPanelPage* page = getContentView();
    if (!page) return nullptr;
    for (engine::Node* child : page->getChildren()) {
        if (auto* option = dynamic_cast<WKCheckBox*>(child)) return option;
    }
    return nullptr;
}

// Restores the row before the base class leaves. The handler is called directly, so the result
// does not depend on `setChecked` sending an event; a second run would do no harm, as it writes
// from `fullJade_` and not from the row's current amount.
void WKHuanJunxiePanel::onExit()
{
    WKCheckBox* option = goldOption();
    if (option && option->isChecked()) {
        option->setChecked(false);
        checkBoxValueChanged(option, engine::kControlEventValueChanged);
    }
    WKDetailPanel::onExit();
}

void WKHuanJunxiePanel::checkBoxValueChanged(engine::Object* sender, unsigned)
{
    auto* option = dynamic_cast<WKCheckBox*>(sender);
    engine::Dictionary* row = getInfo();
    if (!option || !row || !row->objectForKey("storeid")) return;
    const bool gold = option->isChecked();
    // Whole-number halving rounds down: 25 becomes 12 when ticked and 25 again when unticked,
    // because both values start from `fullJade_`.
    row->setObject(engine::String::create(std::to_string(gold ? fullJade_ / 2 : fullJade_)),
                   "enhanceconsumebowldernum");
    row->setObject(engine::String::create(gold ? "1" : "0"), "gold_shengji");
    WKInfoPanelPage* page = getContentView();
    // These controls took their values from the row earlier, so they need a reload to show the
    // changed amount.
    for (int tag : {11, 12}) {
        if (WKControlConfig* control = boundChild(page, tag)) control->reloadData(row);
    }
    askForGoldWhileTicked(page, row, gold);
}

// Every command of the content page that posts "gold_shengji" spends gold while the option is
// ticked: it asks first, with its layout's gold confirmation or else a text of ours.
void WKHuanJunxiePanel::askForGoldWhileTicked(WKInfoPanelPage* page, engine::Dictionary* row, bool ticked)
{
    engine::Dictionary* controls = page ? page->getControls() : nullptr;
    if (!controls) return;
    char question[160];
    std::snprintf(question, sizeof question, "您确定要花费%d金币升级，玉石消耗减半吗？", integerForKey(row, "goldcost"));
    // Runs on ticking and unticking alike, with the state passed on, so the question follows the
    // option in both directions.
    for (const engine::DictElement& entry : *controls) {
        WKControlConfig* control = configOf(entry.getObject());
        if (postsFromKey(control, "gold_shengji")) setGoldConfirmationWhile(control, question, ticked);
    }
}

// --- The detail control ---

WKJunxieDetailControl* WKJunxieDetailControl::create()
{
    return engine::createAutoreleased<WKJunxieDetailControl>(engine::Rect());
}

WKJunxieDetailControl::WKJunxieDetailControl() = default;

// A reply may still be under way, and it must not reach a destroyed control.
WKJunxieDetailControl::~WKJunxieDetailControl() { WKWebServiceClient::sharedInstance()->cancelRequestsForTarget(this); }

const char* WKJunxieDetailControl::getClassName() const { return "WKJunxieDetailControl"; }

bool WKJunxieDetailControl::init(const engine::Rect& rect)
{
    if (!WKControl::init()) return false;
    setContentSize(rect.size);
    setPosition(rect.origin);
    return true;
}

WKSubView* WKJunxieDetailControl::getPanel() const { return panel_; }
void WKJunxieDetailControl::setPanel(WKSubView* view) { panel_ = view; }

// Ignores the index: the answer is the child tagged 209 of the current sub-view, or null while
// there is none.
engine::Node* WKJunxieDetailControl::getChildByIndex(int)
{
    return panel_ ? panel_->getChildByTag(kTutorialTag) : nullptr;
}

// Rebuilds the sub-view on each load, in one of two forms. Data with "equiparray" get the
// attribute summary of all the pieces; other data, null included, get the exchange view for a
// single slot, followed by a request for the pieces that fit it.
void WKJunxieDetailControl::reloadData(engine::Dictionary* data)
{
    if (panel_) {
        panel_->removeFromParent();
        setPanel(nullptr);
    }
    if (arrayForKey(data, "equiparray")) {
        if (WKSubView* view = readSubView("ui/junxieku_shuxing")) {
            setPanel(view);
            addChild(view);
            view->setAnchorPoint(engine::Point(0, 0));
            view->setPosition(engine::Point(0, 100));
            calcAllProperty(view, data);
        }
        return;
    }
    // Held in a Ref because the id is stored only at the end, after the view has been loaded with
    // the same dictionary.
    engine::Ref<engine::String> storeId = data ? dynamic_cast<engine::String*>(data->objectForKey("storeid")) : nullptr;
    if (WKSubView* view = readSubView("ui/junxieku_huanbingqi")) {
        setPanel(view);
        addChild(view);
        view->setAnchorPoint(engine::Point(0, 0));
        view->setPosition(engine::Point(0, 0));
        view->reloadData(data);
        // The fitting pieces arrive only with the reply, so the put-on button starts disabled.
        if (auto* putOn = dynamic_cast<WKButton*>(view->getChildByTag(kPutOnTag))) putOn->setEnabled(false);
        if (data && data->objectForKey("equiptype")) {
            if (engine::Dictionary* parameters = typeParameters(data)) {
                WKWebServiceClient::sharedInstance()->sendGameCommandRequest(
                    this, "troopEquip", "getAvailableEquipByType", parameters, "getAvailableEquipByType", true);
            }
        }
    }
    // This id is what `equipTapped` posts for taking off; without a "storeid" it becomes null and
    // a take-off sends nothing.
    setStringValue(storeId);
}

void WKJunxieDetailControl::calcAllProperty(WKSubView* view, engine::Dictionary* data)
{
    engine::Array* rows = arrayForKey(data, "equiparray");
    if (!rows) return;
    for (engine::Object* entry : *rows) {
        auto* row = dynamic_cast<engine::Dictionary*>(entry);
        if (!row || !valueForKeyPathA(row, "equiptype")) continue;
        // The control's tag is 100 plus the type, so type 3 fills control 103. The sum is made in
        // 64 bits and clamped, since a huge type would overflow an int; a tag without a control is
        // skipped.
        if (WKControlConfig* control = boundChild(view, clampToInt(100 + int64_t(integerForKey(row, "equiptype"))))) control->reloadData(row);
    }
}

void WKJunxieDetailControl::requestDidFinish(const char* tag, engine::Dictionary* data, const char* error)
{
    // Reloading the parent page below may remove this control while the method is still running.
    engine::Ref<WKJunxieDetailControl> keep(this);
    if (error && *error) {
        alert(error);
        return;
    }
    if (named(tag, "getAvailableEquipByType")) {
        // A reload may have taken the sub-view away while the request was under way.
        if (!panel_) return;
        if (auto* list = dynamic_cast<WKListControl*>(panel_->getChildByTag(kListTag))) {
            const auto action = engine::selector<engine::ControlSelector>(&WKJunxieDetailControl::changeValue);
            list->removeTargetWithActionForControlEvents(this, action, engine::kControlEventValueChanged);
            list->addTargetWithActionForControlEvents(this, action, engine::kControlEventValueChanged);
            // Comes after the wiring, so that a selection made while the list loads reaches
            // `changeValue`.
            list->reloadData(data);
        }
        // Both buttons share one handler, which tells them apart by tag.
        for (int tag : {kTakeOffTag, kPutOnTag}) {
            if (auto* button = dynamic_cast<WKButton*>(panel_->getChildByTag(tag))) {
                const auto action = engine::selector<engine::ControlSelector>(&WKJunxieDetailControl::equipTapped);
                button->removeTargetWithActionForControlEvents(this, action, engine::kControlEventTouchUpInside);
                button->addTargetWithActionForControlEvents(this, action, engine::kControlEventTouchUpInside);
            }
        }
        return;
    }
    // The command name serves as request tag too, so the tag alone tells which of the two commands
    // succeeded.
    const bool putOn = named(tag, "takeTroopEquip");
    if (putOn || named(tag, "unTakeTroopEquip")) {
        WKFloatingMessageManager::sharedInstance()->showFloatingMessagesWithString(putOn ? "装备成功" : "卸下成功",
                                                                                  kWhite);
        if (auto* page = dynamic_cast<WKPanelPage*>(getParent())) page->loadPageData();
    }
}

void WKJunxieDetailControl::changeValue(engine::Object*, unsigned)
{
    WKControlConfig* list = boundChild(panel_, kListTag);
    if (!list) return;
    engine::Ref<engine::Dictionary> row = list->getDictValue();
    // With no row chosen, a record holding only "storeid" "0" replaces the former piece's values
    // in the comparison controls.
    if (!row) {
        row = engine::Dictionary::create();
        row->setObject(engine::String::create("0"), "storeid");
    }
    for (int tag = 201; tag <= 205; ++tag) {
        if (WKControlConfig* control = boundChild(panel_, tag)) control->reloadData(row.get());
    }
}

// Putting on posts the id of the row chosen in the list; taking off posts the id stored by
// `reloadData`. A sender with any tag but 205 counts as taking off.
void WKJunxieDetailControl::equipTapped(engine::Object* sender, unsigned)
{
    engine::AudioEngine::sharedEngine()->playEffect(kClickSound);
    auto* button = dynamic_cast<engine::Node*>(sender);
    const bool putOn = button && button->getTag() == kPutOnTag;
    engine::String* id = nullptr;
    if (putOn) {
        WKControlConfig* list = boundChild(panel_, kListTag);
        id = list ? list->getStringValue() : nullptr;
    } else {
        id = getStringValue();
    }
    // Only a plain store id is posted; "0" and other texts send nothing.
    if (!id || !isPlainId(id->getString()) || id->intValue() == 0) return;
    engine::Dictionary* parameters = engine::Dictionary::create();
    parameters->setObject(id, "storeId");
    const char* command = putOn ? "takeTroopEquip" : "unTakeTroopEquip";
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, "troopEquip", command, parameters, command, true);
}
