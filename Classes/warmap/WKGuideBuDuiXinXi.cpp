// The enemy-troop popup: reading the data file, the list of big units and the grid of small
// units of the chosen one.
#include "warmap/WKGuideBuDuiXinXi.h"

#include "core/XmlParser.h"
#include "core/keyPaths.h"
#include "core/numbers.h"
#include "framework/WKButton.h"
#include "framework/WKControlConfig.h"
#include "framework/WKInfoPanelPage.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Selectors.h"
#include "engine/base/Singletons.h"
#include "engine/base/String.h"
#include "engine/math/PointArray.h"
#include "engine/scene/Scale9Sprite.h"

#include <string>

namespace {

constexpr const char* kUnitPicture = "ui/ccbResources/dijunbuduixinxi/dijunbuduixinxi_pic_dijun.png";
constexpr const char* kUnitPictureChosen = "ui/ccbResources/dijunbuduixinxi/dijunbuduixinxi_pic_dijun1.png";
constexpr unsigned kGridPlaces = 9;
constexpr float kUnitButtonSide = 88;

// Held outside the popup object, so a pick made in one popup still counts in the next. -1 stands
// for no pick and keeps controlAction from treating buttons as big-unit buttons.
int pickedDaBuDui = -1;

void forgetPick()
{
    pickedDaBuDui = -1;
}

// Stores the pick and, on the first call, registers a reset for it. The reset also clears the
// registered flag, so the first pick after a reset registers again.
void setPick(int number)
{
    static bool registered = false;
    if (!registered) {
        // Tests start every case from a fresh process state.
        engine::registerSingleton([] {
            forgetPick();
            registered = false;
        });
        registered = true;
    }
    pickedDaBuDui = number;
}

// Wraps the list under the key "team", the form in which setInfo receives it. A null list gives an
// empty dictionary, not null.
engine::Dictionary* teamData(engine::Array* units)
{
    engine::Dictionary* data = engine::Dictionary::create();
    if (units) data->setObject(units, "team");
    return data;
}

// The reply rules keep the "results" level when it holds a single element: a file with one big
// unit has it one level down.
engine::Array* bigUnits(engine::Dictionary* info)
{
    if (engine::Array* units = arrayForKey(info, "dabudui")) return units;
    auto* inner = dynamic_cast<engine::Dictionary*>(info->objectForKey("results"));
    return inner ? arrayForKey(inner, "dabudui") : nullptr;
}

engine::Scale9Sprite* unitBackground(const char* picture)
{
    return engine::Scale9Sprite::create(picture, engine::Rect(-3, -14.5f, kUnitButtonSide, kUnitButtonSide));
}

}  // namespace

// --- Opening ---

bool WKGuideBuDuiXinXi::showPanel()
{
    // Returning before create means that an unreadable data file leaves no half-built popup
    // behind.
    engine::Dictionary* info = dictFromXml(kDataFile);
    if (!info) return false;
    WKGuideBuDuiXinXi* popup = create(kLayout, info);
    if (!popup) return false;
    popup->setAllInfoDic(info);
    // When the file holds no big units, the empty array made by init stays in place, and the
    // closing SelectDaBuDui(1) then stops at its range check.
    if (engine::Array* units = bigUnits(info)) popup->setDaBuDuiInfoArray(units);
    popup->show(nullptr);
    // The popup was created with the whole file as its data; from here its info is the "team"
    // wrapper around the big units.
    popup->setInfo(teamData(popup->getDaBuDuiInfoArray()));
    WKInfoPanelPage* page = popup->getContentView();
    // Places are appended in the order budui1 to budui9, so with all nine in the layout budui5
    // sits at index 4. SelectDaBuDui relies on this when it turns a small unit's id into an index.
    for (unsigned k = 1; k <= kGridPlaces; ++k) {
        if (engine::Node* place = page ? page->controlByName("budui" + std::to_string(k), -1) : nullptr) {
            popup->getPosArray()->addControlPoint(place->getPosition());
        }
    }
    if (engine::Node* list = page ? page->controlByName("list", -1) : nullptr) {
        int index = 0;
        for (engine::Node* child : list->getChildren()) child->setTag(index++);
    }
    // Comes last because the selection needs the big units, the page's labels and the grid
    // positions collected above.
    popup->SelectDaBuDui(1);
    return true;
}

WKGuideBuDuiXinXi* WKGuideBuDuiXinXi::create(const std::string& layout, engine::Dictionary* data)
{
    return engine::createAutoreleased<WKGuideBuDuiXinXi>(layout, data);
}

int WKGuideBuDuiXinXi::getPickedDaBuDui()
{
    return pickedDaBuDui;
}

WKGuideBuDuiXinXi::WKGuideBuDuiXinXi() = default;
WKGuideBuDuiXinXi::~WKGuideBuDuiXinXi() = default;

const char* WKGuideBuDuiXinXi::getClassName() const
{
    return "WKGuideBuDuiXinXi";
}

// The base class must load the layout first; its failure ends the set-up. The empty lists made
// afterwards let the selection code loop over and count them before any data has arrived.
bool WKGuideBuDuiXinXi::init(const std::string& layout, engine::Dictionary* data)
{
    if (!WKInfoPanel::init(layout, data, nullptr)) return false;
    setDaBuDuiInfoArray(engine::Array::create());
    setXiaoBuDuiInfoArray(engine::Array::create());
    setButtonArray(engine::Array::create());
    setDabuduiBtnArray(engine::Array::create());
    setPosArray(engine::PointArray::create(kGridPlaces));
    return true;
}

// --- Showing units ---

void WKGuideBuDuiXinXi::reloadLabel(const char* name, engine::Dictionary* data)
{
    // A missing page, or a control without a configuration, is skipped silently, so a layout may
    // leave out any of these labels.
    WKInfoPanelPage* page = getContentView();
    if (WKControlConfig* label = page ? configOf(page->controlByName(name, -1)) : nullptr) label->reloadData(data);
}

// The tag is the small unit's index from 0 in xiaoBuDuiInfoArray_; teamTouched adds 1 to get the
// number SelectXiaoBuDui expects. Pressed and selected states share one picture but get separate
// sprite objects.
WKButton* WKGuideBuDuiXinXi::makeUnitButton(int tag)
{
    WKButton* button = WKButton::create();
    if (!button) return nullptr;
    if (engine::Scale9Sprite* normal = unitBackground(kUnitPicture))
        button->setBackgroundSpriteForState(normal, engine::kControlStateNormal);
    if (engine::Scale9Sprite* chosen = unitBackground(kUnitPictureChosen))
        button->setBackgroundSpriteForState(chosen, engine::kControlStateHighlighted);
    if (engine::Scale9Sprite* chosen = unitBackground(kUnitPictureChosen))
        button->setBackgroundSpriteForState(chosen, engine::kControlStateSelected);
    button->setBtnImageFile(engine::String::create(kUnitPicture));
    button->setPreferredSize(engine::Size(kUnitButtonSide, kUnitButtonSide));
    button->setTag(tag);
    button->addTargetWithActionForControlEvents(
        this, engine::selector<engine::ControlSelector>(&WKGuideBuDuiXinXi::teamTouched),
        engine::kControlEventTouchUpInside);
    return button;
}

// Rebuilds the grid from nothing. A number below 1 changes nothing, while one past the end still
// clears the old buttons: with three big units, 0 keeps the grid and 4 empties it.
void WKGuideBuDuiXinXi::SelectDaBuDui(int n)
{
    if (n < 1) return;
    // The buttons must leave the scene before the array is emptied, because the array is the only
    // record of which children belong to the grid.
    for (engine::Object* button : *buttonArray_) static_cast<engine::Node*>(button)->removeFromParent();
    buttonArray_->removeAllObjects();
    if (!daBuDuiInfoArray_ || static_cast<unsigned>(n) > daBuDuiInfoArray_->count()) return;
    auto* unit = dynamic_cast<engine::Dictionary*>(daBuDuiInfoArray_->objectAtIndex(n - 1));
    if (!unit) return;
    engine::Array* small = arrayForKey(unit, "xiaobudui");
    // A big unit without small units gets an empty array, so the previous unit's list is dropped
    // and the loop below has a valid count of 0.
    setXiaoBuDuiInfoArray(small ? small : engine::Array::create());
    reloadLabel("jianyi", unit);
    for (unsigned j = 0; j < xiaoBuDuiInfoArray_->count(); ++j) {
        auto* smallUnit = dynamic_cast<engine::Dictionary*>(xiaoBuDuiInfoArray_->objectAtIndex(j));
        // A skipped entry still uses up its index, so the tags of later buttons keep matching
        // their places in the data.
        if (!smallUnit) continue;
        WKButton* button = makeUnitButton(static_cast<int>(j));
        if (!button) continue;
        // Without grid places from the layout the button keeps its own position.
        if (posArray_->count() > 0) {
            // Ids count from 1 and grid points from 0, so id 5 takes point 4. The subtraction is
            // done in 64 bits because the smallest int minus 1 would overflow before clampToInt
            // could act.
            button->setPosition(posArray_->getControlPointAtIndex(clampToInt(int64_t(integerForKey(smallUnit, "id")) - 1)));
        }
        if (j == 0) {
            // Runs the same path as a tap, so the labels show the first small unit at once. It
            // also deselects the button remembered from the previous grid, which preSelectedBtn_
            // still names after its removal from the scene.
            button->setSelected(true);
            teamTouched(button);
        }
        buttonArray_->addObject(button);
        addChild(button);
    }
}

// Numbers outside the shown list, or an entry that is not a dictionary, leave the labels as they
// were.
void WKGuideBuDuiXinXi::SelectXiaoBuDui(int n)
{
    if (n < 1 || !xiaoBuDuiInfoArray_ || static_cast<unsigned>(n) > xiaoBuDuiInfoArray_->count()) return;
    auto* unit = dynamic_cast<engine::Dictionary*>(xiaoBuDuiInfoArray_->objectAtIndex(n - 1));
    if (!unit) return;
    for (const char* label : {"bingzhong", "gongji", "tese"}) reloadLabel(label, unit);
}

void WKGuideBuDuiXinXi::teamTouched(engine::Object* sender, unsigned)
{
    auto* button = dynamic_cast<WKButton*>(sender);
    if (!button) return;
    SelectXiaoBuDui(button->getTag() + 1);
    // The old button is deselected before the new one is selected. When the same button is tapped
    // twice they are one object, and the reverse order would leave it unselected.
    if (preSelectedBtn_) preSelectedBtn_->setSelected(false);
    button->setSelected(true);
    setPreSelectedBtn(button);
}

void WKGuideBuDuiXinXi::setBuDuiPos(int) {}

// --- Controls ---

void WKGuideBuDuiXinXi::markRows(int picked)
{
    // Changes the row dictionaries in place, so whatever holds the same rows sees the new marks.
    // Rows count from 0 and picks from 1: picked 2 puts "1" in row 1 and "0" in the others.
    for (unsigned k = 0; k < daBuDuiInfoArray_->count(); ++k) {
        auto* row = dynamic_cast<engine::Dictionary*>(daBuDuiInfoArray_->objectAtIndex(k));
        if (row) row->setObject(engine::String::create(static_cast<int>(k) == picked - 1 ? "1" : "0"), "selected");
    }
}

void WKGuideBuDuiXinXi::controlAction(engine::Object* control)
{
    // The control is tested twice, first as the configured list and then as a button, so one call
    // can go through both parts. A range failure in the list part ends the whole call.
    WKControlConfig* config = configOf(control);
    if (config && config->getName() == "list") {
        const int picked = integerForKey(config->getDictValue(), "id");
        // A row whose id names no big unit of the list changes nothing.
        if (picked < 1 || static_cast<unsigned>(picked) > daBuDuiInfoArray_->count()) return;
        // Stored only after the range check, so the shared number has always named a big unit in
        // the list it was picked from.
        setPick(picked);
        SelectDaBuDui(picked);
        markRows(picked);
    }
    auto* button = dynamic_cast<WKButton*>(control);
    if (!button || pickedDaBuDui == -1) return;
    // flag_ starts at -1 and becomes 0 here, so the first row's mark is cleared and the info set
    // again once per popup, unless setFlag puts -1 back.
    if (flag_ == -1) {
        auto* first = daBuDuiInfoArray_->count() > 0
                          ? dynamic_cast<engine::Dictionary*>(daBuDuiInfoArray_->objectAtIndex(0))
                          : nullptr;
        if (first) first->setObject(engine::String::create("0"), "selected");
        setInfo(teamData(daBuDuiInfoArray_));
        flag_ = 0;
    }
    // Same order as in teamTouched: pressing the already selected button must leave it selected.
    if (preSelectedDaBuDuiBtn_) preSelectedDaBuDuiBtn_->setSelected(false);
    button->setSelected(true);
    setPreSelectedDaBuDuiBtn(button);
}

// --- Fields ---

engine::Dictionary* WKGuideBuDuiXinXi::getAllInfoDic() const { return allInfoDic_; }
void WKGuideBuDuiXinXi::setAllInfoDic(engine::Dictionary* info) { allInfoDic_ = info; }
engine::Array* WKGuideBuDuiXinXi::getDaBuDuiInfoArray() const { return daBuDuiInfoArray_; }
// A non-null list is a precondition: markRows and controlAction read its count without a check.
void WKGuideBuDuiXinXi::setDaBuDuiInfoArray(engine::Array* units) { daBuDuiInfoArray_ = units; }
engine::Array* WKGuideBuDuiXinXi::getXiaoBuDuiInfoArray() const { return xiaoBuDuiInfoArray_; }
void WKGuideBuDuiXinXi::setXiaoBuDuiInfoArray(engine::Array* units) { xiaoBuDuiInfoArray_ = units; }
engine::Array* WKGuideBuDuiXinXi::getButtonArray() const { return buttonArray_; }
void WKGuideBuDuiXinXi::setButtonArray(engine::Array* buttons) { buttonArray_ = buttons; }
WKButton* WKGuideBuDuiXinXi::getPreSelectedBtn() const { return preSelectedBtn_; }
void WKGuideBuDuiXinXi::setPreSelectedBtn(WKButton* button) { preSelectedBtn_ = button; }
WKButton* WKGuideBuDuiXinXi::getPreSelectedDaBuDuiBtn() const { return preSelectedDaBuDuiBtn_; }
void WKGuideBuDuiXinXi::setPreSelectedDaBuDuiBtn(WKButton* button) { preSelectedDaBuDuiBtn_ = button; }
engine::Array* WKGuideBuDuiXinXi::getDabuduiBtnArray() const { return dabuduiBtnArray_; }
void WKGuideBuDuiXinXi::setDabuduiBtnArray(engine::Array* buttons) { dabuduiBtnArray_ = buttons; }
engine::PointArray* WKGuideBuDuiXinXi::getPosArray() const { return posArray_; }
void WKGuideBuDuiXinXi::setPosArray(engine::PointArray* places) { posArray_ = places; }
