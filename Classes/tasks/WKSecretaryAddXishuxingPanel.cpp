// The attribute-wash set-up panel and its general cell.
#include "tasks/WKSecretaryAddXishuxingPanel.h"

#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/WKWebServiceClient.h"
#include "core/keyPaths.h"
#include "framework/WKInfoPanelPage.h"
#include "framework/plainIds.h"
#include "widgets/WKCheckBox.h"
#include "framework/WKEditBox.h"
#include "framework/WKLabel.h"
#include "widgets/WKValueLabel.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/ui/Control.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TableViewCell.h"

#include <climits>
#include <cstring>
#include <string>

namespace {

// Sets up the attribute-wash chore: a general from the table, the ticked attributes with their
// typed raises, a way to pay and the "baoliu" number become one task. build makes the boxes and
// the table and picks the first general. Each pick drops the old base values and asks the server
// for the new general's, which otherReply stores. controlNamed adds the raises to those bases and
// sends the sums, so it sends nothing until baseKnown_ is set. The pick is kept as selectIndex_,
// because table cells are reused for other rows.
constexpr const char* kHintPicture = "ui/ccbResources/tongyong/qianghuajiemian_toumingdi.png";

// A null row and a missing key both read as empty text, which plainIdOf's callers here can pass on
// without a check.
std::string textIn(engine::Dictionary* row, const char* key)
{
    engine::String* value = row ? row->valueForKey(key) : nullptr;
    return value ? value->getString() : std::string();
}

}  // namespace

// Null also when the table cannot be made, the one case in which build gives up.
WKSecretaryAddXishuxingPanel* WKSecretaryAddXishuxingPanel::create(const std::string& layout,
                                                                 engine::Dictionary* data)
{
    auto* panel =
        engine::createAutoreleased<WKSecretaryAddXishuxingPanel>(layout, data, static_cast<const char*>(nullptr));
    if (panel && !panel->build()) return nullptr;
    return panel;
}

WKSecretaryAddXishuxingPanel::WKSecretaryAddXishuxingPanel() = default;

// The table skips a data source and delegate that are gone.
WKSecretaryAddXishuxingPanel::~WKSecretaryAddXishuxingPanel() = default;

const char* WKSecretaryAddXishuxingPanel::getClassName() const
{
    return "WKSecretaryAddXishuxingPanel";
}

bool WKSecretaryAddXishuxingPanel::build()
{
    setSelectBaseInfo(engine::Dictionary::create());
    for (const char* box : {"tong", "yong", "zhi", "baoliu"}) setUpEditBox(box, 2, 4);
    struct Box { const char* text; float x; float y; int tag; bool ticked; };
    // Tags 0 and 1 mark the two ways to pay, and the chosen tag is sent as the second parameter.
    // The three attribute boxes have -1, so they get no handler and are read when the chore is
    // sent.
    const Box boxes[] = {{"军功", 312, 200, 0, true}, {"2金币", 443, 200, 1, false}, {"统", 312, 393, -1, true},
                         {"勇", 312, 328, -1, true},  {"智", 312, 263, -1, true}};
    WKCheckBox* made[5] = {};
    for (int i = 0; i < 5; ++i) {
        WKCheckBox* box = WKCheckBox::create(boxes[i].text, false);
        // A missing box leaves null at its index; an attribute without a box is later sent as -1,
        // like an unticked one.
        if (!box) continue;
        if (box->getContentLabel()) box->getContentLabel()->setFontSize(26);
        box->setPosition(engine::Point(boxes[i].x, boxes[i].y));
        if (boxes[i].tag >= 0) {
            box->setTag(boxes[i].tag);
            box->addTargetWithActionForControlEvents(
                this, engine::selector<engine::ControlSelector>(&WKSecretaryAddXishuxingPanel::typeSelect),
                engine::kControlEventValueChanged);
        }
        box->setChecked(boxes[i].ticked);
        addChild(box);
        made[i] = box;
    }
    setSelectType(made[0]);
    setCheckColor1(made[2]);
    setCheckColor2(made[3]);
    setCheckColor3(made[4]);

    // The rows must be in place before the table is made, since the panel is its data source and
    // answers from this array. An empty array stands in when the reply has no list under
    // "general".
    setCellInfoArray(engine::Array::create());
    engine::Dictionary* info = getInfo();
    if (info && info->objectForKey("general")) {
        if (engine::Array* generals = arrayForKey(info, "general")) setCellInfoArray(generals);
    }
    engine::TableView* table = engine::TableView::create(this, engine::Size(200, 225));
    if (!table) return false;
    table->setDirection(engine::ScrollViewDirection::Vertical);
    table->setPosition(engine::Point(55, 150));
    table->setDelegate(this);
    table->setVerticalFillOrder(engine::TableViewVerticalFillOrder::TopDown);
    addChild(table);
    table_ = table;
    table->reloadData();
    // The first general is picked as if the player had touched it, which also asks for its base
    // values. This has to follow reloadData, which makes the cells.
    if (engine::TableViewCell* first = table->cellAtIndex(0)) tableCellTouched(table, first);
    return true;
}

engine::Array* WKSecretaryAddXishuxingPanel::getCellInfoArray() const
{
    return cellInfoArray_;
}

void WKSecretaryAddXishuxingPanel::setCellInfoArray(engine::Array* rows)
{
    cellInfoArray_ = rows;
}

WKSecretaryAddXishuxingCell* WKSecretaryAddXishuxingPanel::getSelectCell() const
{
    return selectCell_.get();
}

void WKSecretaryAddXishuxingPanel::setSelectCell(WKSecretaryAddXishuxingCell* cell)
{
    selectCell_ = cell;
}

WKCheckBox* WKSecretaryAddXishuxingPanel::getSelectType() const
{
    return selectType_;
}

void WKSecretaryAddXishuxingPanel::setSelectType(WKCheckBox* box)
{
    selectType_ = box;
}

WKCheckBox* WKSecretaryAddXishuxingPanel::getCheckColor1() const
{
    return checkColor1_;
}

void WKSecretaryAddXishuxingPanel::setCheckColor1(WKCheckBox* box)
{
    checkColor1_ = box;
}

WKCheckBox* WKSecretaryAddXishuxingPanel::getCheckColor2() const
{
    return checkColor2_;
}

void WKSecretaryAddXishuxingPanel::setCheckColor2(WKCheckBox* box)
{
    checkColor2_ = box;
}

WKCheckBox* WKSecretaryAddXishuxingPanel::getCheckColor3() const
{
    return checkColor3_;
}

void WKSecretaryAddXishuxingPanel::setCheckColor3(WKCheckBox* box)
{
    checkColor3_ = box;
}

engine::Scale9Sprite* WKSecretaryAddXishuxingPanel::getJiantou() const
{
    return jiantou_;
}

void WKSecretaryAddXishuxingPanel::setJiantou(engine::Scale9Sprite* hint)
{
    jiantou_ = hint;
}

engine::Dictionary* WKSecretaryAddXishuxingPanel::getSelectBaseInfo() const
{
    return selectBaseInfo_;
}

void WKSecretaryAddXishuxingPanel::setSelectBaseInfo(engine::Dictionary* info)
{
    selectBaseInfo_ = info;
}

// The count may be asked for while no array is set; that reads as an empty table.
unsigned int WKSecretaryAddXishuxingPanel::numberOfCellsInTableView(engine::TableView*)
{
    return cellInfoArray_ ? cellInfoArray_->count() : 0;
}

// The size is the same for every row. The hint picture is made on the first call and kept, and the
// test on jiantou_ stops later calls from adding more; if the picture does not load, the next call
// tries again.
engine::Size WKSecretaryAddXishuxingPanel::cellSizeForTable(engine::TableView*)
{
    if (!jiantou_) {
        const engine::Rect rect(0, 0, 266, 98);
        if (engine::Scale9Sprite* hint = engine::Scale9Sprite::create(kHintPicture, rect, rect)) {
            // The height follows the panel's width: 98 at a width of 870, and 49 at 435.
            hint->setContentSize(engine::Size(266, 98 * getContentSize().width / 870));
            hint->setAnchorPoint(engine::Point(0, 0));
            hint->setPosition(engine::Point(35, 84));
            addChild(hint, 1);
            setJiantou(hint);
        }
    }
    return engine::Size(234, 55);
}

// The hint shows only while the vertical offset is below 0 and is hidden from 0 upwards.
void WKSecretaryAddXishuxingPanel::scrollViewDidScroll(engine::ScrollView* view)
{
    if (jiantou_ && view) jiantou_->setVisible(view->getContentOffset().y < 0);
}

void WKSecretaryAddXishuxingPanel::scrollViewDidZoom(engine::ScrollView*) {}

// Takes a used cell from the table if there is one and builds a new one otherwise. The general's
// view sits in the cell under kCellTag, by which this method and tableCellTouched find it again.
engine::TableViewCell* WKSecretaryAddXishuxingPanel::tableCellAtIndex(engine::TableView* table, unsigned int index)
{
    engine::TableViewCell* cell = table ? table->dequeueCell() : nullptr;
    if (!cell) {
        cell = engine::TableViewCell::create();
        if (WKSecretaryAddXishuxingCell* general = WKSecretaryAddXishuxingCell::create()) {
            general->setPosition(engine::Point(117, 30));
            cell->addChild(general, 0, kCellTag);
        }
    }
    auto* general = dynamic_cast<WKSecretaryAddXishuxingCell*>(cell->getChildByTag(kCellTag));
    // A cell whose general view could not be made is still returned, as an empty row.
    if (!general) return cell;
    auto* row = cellInfoArray_ && index < cellInfoArray_->count()
                    ? dynamic_cast<engine::Dictionary*>(cellInfoArray_->objectAtIndex(index))
                    : nullptr;
    if (row) {
        general->setInfoDict(row);
        general->updateInfo();
    }
    // A reused cell may still carry the mark of the row it showed before, so the mark is cleared
    // first and set only for the picked index. The select cell then moves to the view that shows
    // this row now.
    if (general->getSelectImg()) general->getSelectImg()->setVisible(false);
    if (static_cast<int>(index) == selectIndex_) {
        if (general->getSelectImg()) general->getSelectImg()->setVisible(true);
        setSelectCell(general);
    }
    return cell;
}

// Moves the mark, then starts over with the base values of the new general. Between the touch and
// the reply baseKnown_ is false, so "queren_btn" does nothing. Touching the same general again
// also asks anew.
void WKSecretaryAddXishuxingPanel::tableCellTouched(engine::TableView*, engine::TableViewCell* cell)
{
    if (WKSecretaryAddXishuxingCell* chosen = getSelectCell()) {
        // The old mark goes before the new one is set, so touching the picked row again leaves it
        // marked.
        if (chosen->getSelectImg()) chosen->getSelectImg()->setVisible(false);
    }
    auto* general = cell ? dynamic_cast<WKSecretaryAddXishuxingCell*>(cell->getChildByTag(kCellTag)) : nullptr;
    if (!general) return;
    if (general->getSelectImg()) general->getSelectImg()->setVisible(true);
    setSelectCell(general);
    selectIndex_ = static_cast<int>(cell->getIdx());
    // The base values of the general chosen before are not this one's.
    setSelectBaseInfo(engine::Dictionary::create());
    baseKnown_ = false;
    // The pick stays marked even when its row or id cannot be used, but no request goes out and
    // baseKnown_ stays false.
    if (!cellInfoArray_ || cell->getIdx() >= cellInfoArray_->count()) return;
    auto* row = dynamic_cast<engine::Dictionary*>(cellInfoArray_->objectAtIndex(cell->getIdx()));
    int id = 0;
    if (!plainIdOf(textIn(row, "generalid"), &id)) return;  // only a plain general id is asked for
    engine::Dictionary* posts = engine::Dictionary::create();
    posts->setObject(engine::String::createWithFormat("%d", id), "generalId");
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, "general", kDetailTag, posts, kDetailTag, true);
}

// Takes only the answer to the detail request. baseKnown_ is set only when the reply holds a
// dictionary under "general"; without one the chore cannot be sent.
void WKSecretaryAddXishuxingPanel::otherReply(const char* tag, engine::Dictionary* data)
{
    if (!tag || std::strcmp(tag, kDetailTag) != 0 || !data) return;
    if (auto* general = dynamic_cast<engine::Dictionary*>(data->objectForKey("general"))) {
        setSelectBaseInfo(general);
        baseKnown_ = true;
    }
    // The qualified name calls WKView's own version and passes by any override in the page class.
    if (WKInfoPanelPage* page = getContentView()) page->WKView::reloadControls(data);
}

// Unticking before ticking keeps the chosen box ticked when it is tapped again. The "baoliu_type"
// text follows the choice: tag 0 shows "军功", the other "金币".
void WKSecretaryAddXishuxingPanel::typeSelect(engine::Object* sender, unsigned)
{
    auto* box = dynamic_cast<WKCheckBox*>(sender);
    if (!box) return;
    if (selectType_) selectType_->setChecked(false);
    setSelectType(box);
    box->setChecked(true);
    if (auto* currency = dynamic_cast<WKValueLabel*>(getChildByName("baoliu_type", -1))) {
        currency->setString(box->getTag() == 0 ? "军功" : "金币");
    }
}

void WKSecretaryAddXishuxingPanel::colorSelect(engine::Object*, unsigned) {}

void WKSecretaryAddXishuxingPanel::controlNamed(const std::string& name)
{
    if (name != "queren_btn") return;
    // Without the chosen general's own base values a target would be reckoned from another's.
    if (!baseKnown_) return;
    // The base values arrive as text and are read as integers here, at the time of sending.
    auto base = [this](const char* key) { return leadingInteger(textIn(selectBaseInfo_, key)); };
    // -1 for an unticked attribute; false (the panel's alert shown) for a raise, or a target,
    // past what the integer holds.
    auto target = [this](WKCheckBox* box, const char* field, int baseValue, int* value) {
        // The value is set to -1 before anything can return, so a missing box or field gives the
        // same result as an unticked attribute. A base of 60 with 20 typed gives 80.
        WKEditBox* typed = editBoxNamed(field);
        *value = -1;
        if (!box || !box->isChecked() || !typed) return true;
        int raise = 0;
        if (!typedCount(typed, &raise)) return false;
        // The sum is made in the wider type, because an int would overflow before the test could
        // see it: 2147483600 plus 100 is 2147483700, above the limit of 2147483647, and is
        // refused.
        const long long sum = static_cast<long long>(baseValue) + raise;
        if (sum > INT_MAX || sum < INT_MIN) {
            refuseTyped();
            return false;
        }
        *value = static_cast<int>(sum);
        return true;
    };
    int leadership = -1;
    int force = -1;
    int intelligence = -1;
    // The first refused field ends the chain, so the later ones are not read and the player is not
    // told off twice for one press.
    if (!target(checkColor1_, "tong", base("baseleader"), &leadership) ||
        !target(checkColor2_, "yong", base("baseforces"), &force) ||
        !target(checkColor3_, "zhi", base("baseintelligence"), &intelligence)) {
        return;
    }
    WKEditBox* keep = editBoxNamed("baoliu");
    int kept = 0;
    // A layout without the "baoliu" field sends 0; a field with a refused entry stops the sending.
    if (keep && !typedCount(keep, &kept)) return;
    // The index is tested for being negative before it is cast to unsigned, and against the count
    // before the row is read.
    if (!getSelectCell() || selectIndex_ < 0 || !cellInfoArray_ ||
        static_cast<unsigned>(selectIndex_) >= cellInfoArray_->count()) {
        return;
    }
    auto* row = dynamic_cast<engine::Dictionary*>(cellInfoArray_->objectAtIndex(static_cast<unsigned>(selectIndex_)));
    int id = 0;
    if (!plainIdOf(textIn(row, "generalid"), &id)) return;
    // The server gets the sums, not the raises. General 17 paid with "军功", 50 kept, and only the
    // first attribute ticked with base 60 and raise 20, gives "17", "0", "50", "80", "-1", "-1".
    const std::string params[6] = {std::to_string(id),
                                   std::to_string(selectType_ ? selectType_->getTag() : 0),
                                   std::to_string(kept),
                                   std::to_string(leadership),
                                   std::to_string(force),
                                   std::to_string(intelligence)};
    engine::Dictionary* posts = taskPosts(kTaskId, "", "", "0", params);
    // taskPosts is not given this field here, so it is added before the task is sent.
    posts->setObject(engine::String::create("0"), "sellPrice");
    sendTask(posts);
}

WKSecretaryAddXishuxingCell* WKSecretaryAddXishuxingCell::create()
{
    return make<WKSecretaryAddXishuxingCell>(24);
}

const char* WKSecretaryAddXishuxingCell::getClassName() const
{
    return "WKSecretaryAddXishuxingCell";
}

// The name's colour is looked up from the general's id; without player information or a label the
// colour is left alone.
void WKSecretaryAddXishuxingCell::updateInfo()
{
    showNameAndLevel("generalname", "generallevel");
    WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
    if (player && getInfoLabel()) {
        getInfoLabel()->setColor(player->getGeneralNameColor(leadingInteger(textIn(getInfoDict(), "generalid"))));
    }
}
