// The confirmation settings page: its list of switches and its all-on and all-off buttons.
#include "prompts/WKGoldPromptPage.h"

#include "core/XmlParser.h"
#include "core/keyPaths.h"
#include "framework/WKControlConfig.h"
#include "prompts/WKAlertPanel.h"
#include "prompts/WKGoldConfirmInfo.h"
#include "prompts/WKGoldConfirmManager.h"
#include "prompts/WKGoldConfirmSwitch.h"
#include "widgets/WKValueLabel.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TableViewCell.h"

#include <cstdlib>
#include <cstring>

namespace {

constexpr const char* kDataFile = "datafiles/xiaofeitishi.xml";
// These names go out as the command and come back as the reply's tag, so their spelling is part of
// the exchange with the server.
constexpr const char* kAllOn = "setAllConfirmShow";
constexpr const char* kAllOff = "cancalAllConfirmShow";
constexpr const char* kExtraInfo = "getExtraInfo";

bool is(const char* tag, const char* expected)
{
    return tag && std::strcmp(tag, expected) == 0;
}

}  // namespace

WKGoldPromptPage* WKGoldPromptPage::create()
{
    return engine::createAutoreleased<WKGoldPromptPage>();
}

WKGoldPromptPage::WKGoldPromptPage() = default;

WKGoldPromptPage::~WKGoldPromptPage()
{
    // The table is also a child of the page and can outlive this body until the base class drops
    // its children. Unhooked, it cannot call back into a page that is half destroyed.
    if (switchTableView_) {
        switchTableView_->setDataSource(nullptr);
        // The typed null selects the `setDelegate` that takes a table delegate.
        switchTableView_->setDelegate(static_cast<engine::TableViewDelegate*>(nullptr));
    }
    fileGCArray_.reset();
    switchArray_.reset();
    switchTableView_.reset();
}

const char* WKGoldPromptPage::getClassName() const
{
    return "WKGoldPromptPage";
}

bool WKGoldPromptPage::init()
{
    if (!WKView::init()) return false;
    setSwitchArray(engine::Array::create());
    engine::Dictionary* file = dictFromXml(kDataFile);
    engine::Array* entries = file ? arrayForKey(file, "jinbixiaofei") : nullptr;
    setFileGCArray(entries ? entries : engine::Array::create());

    engine::TableView* table = engine::TableView::create(this, engine::Size(kRowWidth, 300));
    if (!table) return false;
    table->setDirection(engine::ScrollViewDirection::Vertical);
    table->setPosition(engine::Point(80, 100));
    table->setDelegate(this);
    table->setVerticalFillOrder(engine::TableViewVerticalFillOrder::TopDown);
    addChild(table, 2);
    setSwitchTableView(table);
    // Runs last: the entries come from the file array and the reload goes through the stored
    // table, so both must be set by now.
    updateInfo();
    return true;
}

engine::Array* WKGoldPromptPage::getFileGCArray() const { return fileGCArray_; }
void WKGoldPromptPage::setFileGCArray(engine::Array* entries) { fileGCArray_ = entries; }
engine::Array* WKGoldPromptPage::getSwitchArray() const { return switchArray_; }
void WKGoldPromptPage::setSwitchArray(engine::Array* entries) { switchArray_ = entries; }
engine::TableView* WKGoldPromptPage::getSwitchTableView() const { return switchTableView_; }
void WKGoldPromptPage::setSwitchTableView(engine::TableView* table) { switchTableView_ = table; }

// Joins two sources: the file gives the order and the labels, the manager gives the ids that exist
// and their state. Until the manager has loaded its table no id is found, so the list is empty.
void WKGoldPromptPage::updateInfo()
{
    engine::Array* shown = engine::Array::create();
    WKGoldConfirmManager* manager = WKGoldConfirmManager::sharedInstance();
    if (fileGCArray_) {
        for (engine::Object* object : *fileGCArray_) {
            auto* entry = dynamic_cast<engine::Dictionary*>(object);
            if (!entry) continue;
            engine::String* id = valueForKeyPath(entry, "id");
            // The id is text in the file; text without leading digits is read as 0 and looked up
            // as such.
            WKGoldConfirmInfo* info =
                id ? manager->getGoldConfirmInfoByID(static_cast<int>(std::strtol(id->getCString(), nullptr, 10)))
                   : nullptr;
            if (!info) continue;
            engine::String* name = valueForKeyPath(entry, "name");
            // Writes into the manager's own entry, not a copy, because the switch takes its text
            // from there. A missing name gives an empty label.
            info->setName(engine::String::create(name ? name->getString() : std::string()));
            shown->addObject(info);
        }
    }
    // The new array must be in place before the reload, which asks this page for the row count and
    // the cells.
    setSwitchArray(shown);
    if (switchTableView_) switchTableView_->reloadData();
}

// --- List ---

void WKGoldPromptPage::scrollViewDidScroll(engine::ScrollView*) {}
void WKGoldPromptPage::scrollViewDidZoom(engine::ScrollView*) {}
void WKGoldPromptPage::tableCellTouched(engine::TableView*, engine::TableViewCell*) {}

engine::Size WKGoldPromptPage::cellSizeForTable(engine::TableView*)
{
    return engine::Size(kRowWidth, kRowHeight);
}

unsigned int WKGoldPromptPage::numberOfCellsInTableView(engine::TableView*)
{
    // Rounds up so that an odd last entry gets its own row: 5 entries give (5 + 1) / 2 = 3 rows, 4
    // give 2, none gives 0.
    return switchArray_ ? (switchArray_->count() + 1) / 2 : 0;
}

engine::TableViewCell* WKGoldPromptPage::tableCellAtIndex(engine::TableView* table, unsigned int row)
{
    if (!switchArray_ || switchArray_->count() == 0) return nullptr;
    engine::TableViewCell* cell = table ? table->dequeueCell() : nullptr;
    if (!cell) {
        cell = engine::TableViewCell::create();
        if (!cell) return nullptr;
        // A switch cannot be created without an entry, so the first one stands in; the second loop
        // puts the right entry into each box. The empty check above guarantees index 0.
        auto* placeholder = static_cast<WKGoldConfirmInfo*>(switchArray_->objectAtIndex(0));
        for (int tag = 0; tag < 2; ++tag) {
            WKGoldConfirmSwitch* box = WKGoldConfirmSwitch::create(placeholder);
            if (!box) continue;
            box->setVisible(false);
            if (box->getContentLabel()) box->getContentLabel()->setFontSize(26);
            box->setPosition(engine::Point(15 + 360.0f * static_cast<float>(tag), 8));
            // The column number is the child's tag, by which the loop below finds the boxes again
            // in a reused cell.
            cell->addChild(box, 1, tag);
        }
    }
    for (int tag = 0; tag < 2; ++tag) {
        auto* box = dynamic_cast<WKGoldConfirmSwitch*>(cell->getChildByTag(tag));
        if (!box) continue;
        // Entries run left to right, then down: row 2 holds indexes 4 and 5. With 5 entries, index
        // 5 is past the end and that box is hidden.
        const unsigned index = static_cast<unsigned>(tag) + 2 * row;
        if (index < switchArray_->count()) {
            box->setVisible(true);
            box->updateInfo(static_cast<WKGoldConfirmInfo*>(switchArray_->objectAtIndex(index)));
        } else {
            // Needed for reused cells, whose second box may still be showing an entry of another
            // row.
            box->setVisible(false);
        }
    }
    return cell;
}

// --- Buttons and replies ---

void WKGoldPromptPage::controlAction(engine::Object* sender)
{
    WKControlConfig* config = configOf(sender);
    if (!config) return;
    if (config->getName() == "quankai_btn") {
        startRequest(kAllOn, "server", kAllOn, nullptr);
    } else if (config->getName() == "quanguan_btn") {
        startRequest(kAllOff, "server", kAllOff, nullptr);
    }
}

void WKGoldPromptPage::requestDidFinish(const char* tag, engine::Dictionary* data, const char* error)
{
    if (error && *error) {
        if (WKAlertPanel* alert = WKAlertPanel::create(error, false)) alert->show();
        return;
    }
    // This reply's data is not read and no entry is changed here; the ticks move only after the
    // second request has brought the whole table.
    if (is(tag, kAllOn) || is(tag, kAllOff)) {
        startRequest(kExtraInfo, "server", kExtraInfo, nullptr);
    } else if (is(tag, kExtraInfo)) {
        WKGoldConfirmManager::sharedInstance()->loadData(data);
        // Must follow the load: the manager has rebuilt its table, so the shown array still holds
        // the former entries, and the new ones have no labels from the file yet.
        updateInfo();
    }
}
