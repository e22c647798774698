/*
 * Shows the locally stored display switches as a table of check boxes and applies each change to
 * the main scene. The switch array loaded in init is the state they share: the table draws its
 * entries, checkBoxAction changes one of them, and setAllSysPanelInfo replaces the whole array.
 * Both then save it and have setSysPanelInfo refresh the screens concerned. The panel is the
 * table's data source and its delegate, and cells are reused, so a box learns which switch it
 * stands for each time its cell is filled.
 */
#include "app/WKSystemInfoPanel.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Selectors.h"
#include "engine/base/String.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TableViewCell.h"
#include "core/TarvoMainScene.h"
#include "app/WKSysInfoCheckBox.h"
#include "framework/WKControlConfig.h"
#include "prompts/WKAlertPanel.h"
#include "widgets/WKValueLabel.h"

#include <string>

namespace {

const char kButtonSound[] = "music/anniu.mp3";
const char kAllOnName[] = "quankai_btn";
const char kAllOffName[] = "quanguan_btn";
const char kBoxText[] = "界面显示";
constexpr float kTableWidth = 450;
constexpr float kTableHeight = 240;
constexpr float kBoxSpacing = 240;
constexpr float kBoxLeft = 50;
constexpr float kBoxFontSize = 22;

// Null when the key is missing or its value is not a string object, so callers must test the
// result.
engine::String* valueOf(engine::Dictionary* switchEntry, const char* key)
{
    return dynamic_cast<engine::String*>(switchEntry->objectForKey(key));
}

// An entry without an id counts as switch 0.
int idOf(engine::Dictionary* switchEntry)
{
    engine::String* id = valueOf(switchEntry, "id");
    return id ? id->intValue() : 0;
}

}  // namespace

WKSystemInfoPanel* WKSystemInfoPanel::create(const std::string& layoutFile, engine::Dictionary* data)
{
    return engine::createAutoreleased<WKSystemInfoPanel>(layoutFile, data, nullptr);
}

WKSystemInfoPanel::WKSystemInfoPanel() = default;
WKSystemInfoPanel::~WKSystemInfoPanel() = default;

const char* WKSystemInfoPanel::getClassName() const
{
    return "WKSystemInfoPanel";
}

bool WKSystemInfoPanel::init(const std::string& layoutFile, engine::Dictionary* data, const char* spriteSheetFile)
{
    if (!WKInfoPanel::init(layoutFile, data, spriteSheetFile)) return false;
    // The switches and the number per row are set before the table is made, because
    // numberOfCellsInTableView needs both as soon as the table asks for its cells.
    setSwitchArray(getSysInfoFromLocal());
    setNumPrecell(3);
    engine::TableView* table = engine::TableView::create(this, engine::Size(kTableWidth, kTableHeight));
    if (!table) return false;
    table->setDirection(engine::ScrollViewDirection::Vertical);
    table->setPosition(engine::Point(0, 0));
    table->setDelegate(this);
    table->setVerticalFillOrder(engine::TableViewVerticalFillOrder::TopDown);
    addChild(table, 2);
    setSwitchTableView(table);
    return true;
}

engine::Array* WKSystemInfoPanel::getSwitchArray() const { return switchArray_; }
void WKSystemInfoPanel::setSwitchArray(engine::Array* switches) { switchArray_ = switches; }
engine::TableView* WKSystemInfoPanel::getSwitchTableView() const { return switchTableView_; }
void WKSystemInfoPanel::setSwitchTableView(engine::TableView* table) { switchTableView_ = table; }

void WKSystemInfoPanel::customDict() {}

void WKSystemInfoPanel::show()
{
    WKPanel::show(nullptr);
}

// A reply without an error needs no action: the switches are saved locally, not by a request.
void WKSystemInfoPanel::__requestDidFinish(const char*, engine::Dictionary*, const char* error)
{
    if (!error || !*error) return;
    if (WKAlertPanel* alert = WKAlertPanel::create(error, false)) alert->show();
}

void WKSystemInfoPanel::controlAction(engine::Object* sender)
{
    WKControlConfig* config = configOf(sender);
    if (!config) return;
    // -1 stands for a control that is neither button, which leaves before the sound plays.
    // Otherwise 1 or 0 becomes the state for the whole set of switches.
    int state = -1;
    if (config->getName() == kAllOnName) state = 1;
    if (config->getName() == kAllOffName) state = 0;
    if (state < 0) return;
    engine::AudioEngine::sharedEngine()->playEffect(kButtonSound);
    setAllSysPanelInfo(state);
}

// --- Switches -------------------------------------------------------------------------------

void WKSystemInfoPanel::checkBoxAction(engine::Object* sender, unsigned)
{
    auto* box = dynamic_cast<WKSysInfoCheckBox*>(sender);
    if (!box || !switchArray_) return;
    for (unsigned i = 0; i < switchArray_->count(); ++i) {
        auto* switchEntry = dynamic_cast<engine::Dictionary*>(switchArray_->objectAtIndex(i));
        // The entry is found by the box's id, not by its place in the table. The search ends at
        // the first match, so a second entry with the same id would keep its old state.
        if (!switchEntry || idOf(switchEntry) != box->getSysID()) continue;
        // Stored as text, the form in which tableCellAtIndex reads it back with boolValue.
        switchEntry->setObject(engine::String::create(box->isChecked() ? "1" : "0"), "state");
        // Saved before the refresh: the update calls carry no switch state, so anything that reads
        // the store during them finds the new one.
        saveSysInfoToLocal(switchArray_);
        setSysPanelInfo(box->getSysID());
        return;
    }
}

void WKSystemInfoPanel::setSysPanelInfo(sysInfoID id)
{
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    if (!main) return;
    // Both new-world switches share one refresh. An id without a case is still saved by the
    // callers but refreshes nothing.
    switch (id) {
    case kSysInfoCityBuildingNames: main->updateCity(); break;
    case kSysInfoOutCityBuildingNames: main->updateOutCity(); break;
    case kSysInfoNewWorldCityNames:
    case kSysInfoNewWorldRoutes: main->updateNewWorld(false); break;
    default: break;
    }
}

void WKSystemInfoPanel::setAllSysPanelInfo(int state)
{
    // The array has to be replaced before the reload, since the cells take their names and states
    // from it.
    setSwitchArray(initSysInfoForLocal(state));
    if (switchTableView_) switchTableView_->reloadData();
    saveSysInfoToLocal(getSwitchArray());
    // The range is fixed, so a new switch with an id past 4 is refreshed here only if this bound
    // is raised too.
    for (int id = 0; id <= 4; ++id) setSysPanelInfo(static_cast<sysInfoID>(id));
}

// --- Table ----------------------------------------------------------------------------------

unsigned int WKSystemInfoPanel::numberOfCellsInTableView(engine::TableView*)
{
    // Also keeps the division below away from zero.
    if (!switchArray_ || numPrecell_ <= 0) return 0;
    const unsigned perRow = static_cast<unsigned>(numPrecell_);
    // Rounds up so that a part-filled last row is counted: 7 switches at 3 per row give (7 + 2) /
    // 3 = 3 rows, 6 give 8 / 3 = 2, and none give 0.
    return (switchArray_->count() + perRow - 1) / perRow;
}

engine::Size WKSystemInfoPanel::cellSizeForTable(engine::TableView*)
{
    return engine::Size(kCellWidth, kCellHeight);
}

engine::TableViewCell* WKSystemInfoPanel::tableCellAtIndex(engine::TableView* table, unsigned int idx)
{
    engine::TableViewCell* cell = table->dequeueCell();
    // Boxes are built only for a new cell; a reused one brings its boxes along and just has them
    // filled again below.
    if (!cell) {
        cell = engine::TableViewCell::create();
        for (int i = 0; i < numPrecell_; ++i) {
            WKSysInfoCheckBox* box = WKSysInfoCheckBox::create(kBoxText, false);
            if (!box) continue;
            // The tag is the column, by which the filling loop finds the box again in a reused
            // cell.
            box->setTag(i);
            // Hidden until the loop below gives it a switch, so in a new cell the columns past the
            // last switch stay blank.
            box->setVisible(false);
            if (WKValueLabel* label = box->getContentLabel()) label->setFontSize(kBoxFontSize);
            box->setPosition(engine::Point(i * kBoxSpacing + kBoxLeft, cell->getContentSize().height / 2 + 8));
            box->addTargetWithActionForControlEvents(
                this, engine::selector<engine::ControlSelector>(&WKSystemInfoPanel::checkBoxAction),
                engine::kControlEventValueChanged);
            cell->addChild(box, 1);
        }
    }
    for (int j = 0; j < numPrecell_; ++j) {
        // Row and column become an index into the array: row 2, column 1 at 3 per row is 2 * 3 + 1
        // = 7, the eighth switch.
        const unsigned k = idx * static_cast<unsigned>(numPrecell_) + static_cast<unsigned>(j);
        if (!switchArray_ || k >= switchArray_->count()) break;
        auto* box = dynamic_cast<WKSysInfoCheckBox*>(cell->getChildByTag(j));
        auto* switchEntry = dynamic_cast<engine::Dictionary*>(switchArray_->objectAtIndex(k));
        if (!box || !switchEntry) continue;
        box->setVisible(true);
        engine::String* name = valueOf(switchEntry, "name");
        box->setText(name ? name->getCString() : "");
        // Set on each filling because a reused box may have stood for another switch, and
        // checkBoxAction relies on this id to find the entry.
        box->setSysID(static_cast<sysInfoID>(idOf(switchEntry)));
        engine::String* state = valueOf(switchEntry, "state");
        // A switch with no stored state is shown unchecked.
        box->setChecked(state && state->boolValue());
    }
    return cell;
}

// Touching the cell itself does nothing; the boxes report their changes through checkBoxAction.
void WKSystemInfoPanel::tableCellTouched(engine::TableView*, engine::TableViewCell*) {}

void WKSystemInfoPanel::scrollViewDidScroll(engine::ScrollView*) {}

void WKSystemInfoPanel::scrollViewDidZoom(engine::ScrollView*) {}
