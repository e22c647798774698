// The military menu's buttons, their pictures by scene family, and their pages and scenes.
#include "hud/WKMilitaryView.h"

#include "core/TarvoMainScene.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/WKStaticDataManager.h"
#include "core/TarvoMainScene.h"
#include "framework/WKButton.h"
#include "hud/WKMainUIView.h"
#include "hud/hudActions.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/Selectors.h"
#include "engine/base/String.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {
// Builds the seven menu buttons from one table and routes their taps to scene switches or tab
// pages. A row's place in kButtons becomes the button's index in buttonsArray_, which
// changeBtnState and the look-ups by index depend on. changeBtnState records the scene family in
// setState_, and upButtonAction reads it at each tap to pick its target. The page buttons share
// openPage, while the scene buttons run the same closing steps themselves before they switch.
constexpr const char* kToCity = "zhuui_btn_zhucheng.png";
constexpr const char* kToWar = "zhuui_btn_zhengzhan.png";
constexpr const char* kToWorld = "zhuui_btn_shijie.png";
constexpr unsigned kAllStates =
    engine::kControlStateNormal | engine::kControlStateHighlighted | engine::kControlStateDisabled;

struct MilitaryButton {
    const char* frame;
    void (WKMilitaryView::*handler)(engine::Object*, unsigned);
    int tag;  // 0 for none
    // x and y go to setGuidePosition only; init places the button itself elsewhere.
    float x;
    float y;
};

// Reordering or inserting rows shifts the indices in buttonsArray_: changeBtnState repaints
// indices 0 and 1 without checking which buttons they are.
const MilitaryButton kButtons[] = {
    {"zhuui_btn_zhengzhan.png", &WKMilitaryView::downButtonAction, 0, 640, 105},
    {"zhuui_btn_shijie.png", &WKMilitaryView::upButtonAction, 0, 640, 175},
    {"zhuui_btn_tiankuang.png", &WKMilitaryView::topButtonAction, 2, 640, 245},
    {"zhuui_btn_renwu.png", &WKMilitaryView::renwuButtonAction, 0, 545, 0},
    {"zhuui_btn_wujiang.png", &WKMilitaryView::wujiangButtonAction, 0, 450, 0},
    {"zhuui_btn_baowu.png", &WKMilitaryView::qianghuaButtonAction, 0, 355, 0},
    {"zhuui_btn_juntuan.png", &WKMilitaryView::juntuanButtonAction, 0, 260, 0},
};

// Without player info the answer is false, so the menu behaves as in the ordinary world.
bool inNewWorldArea()
{
    WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
    return player && player->getInnewarea() == 1;
}

// Null and text without leading digits give 0, and whatever follows the digits is ignored: "12a"
// gives 12.
int decimal(const char* text)
{
    return text ? static_cast<int>(std::strtol(text, nullptr, 10)) : 0;
}
}  // namespace

WKMilitaryView* WKMilitaryView::create()
{
    auto* view = new WKMilitaryView();
    if (!view->init()) {
        view->release();
        return nullptr;
    }
    view->autorelease();
    return view;
}

WKMilitaryView::WKMilitaryView()
{
    // Called from a constructor, this virtual setter runs in this class's version even if a
    // subclass overrides it.
    setStageInfo(engine::Array::createWithContentsOfFile("datafiles/stageinfo.plist"));
}

bool WKMilitaryView::init()
{
    if (!WKView::init(engine::Rect(0, 0, 700, 420))) return false;
    // A see-through strip: touches between its own buttons reach what lies below.
    setSwallowsTouches(false);
    // The array has to exist before the loop, which appends to it without a null check.
    setButtonsArray(engine::Array::create());
    for (const MilitaryButton& entry : kButtons) {
        WKButton* button = WKButton::createGreenButtonWithInfo(nullptr);
        if (!button) return false;
        button->setZoomOnTouchDown(false);
        button->setAnchorPoint(engine::Point(0.5f, 0));
        button->setPreferredSize(engine::Size(128, 102));
        // Parked beyond the view's right edge at 700: at scale 0.7 a 128 wide button is 89.6 wide,
        // so centred on 1000 it starts at about 955.
        button->setPosition(engine::Point(1000, 0));
        addChild(button, 2);
        setHudButtonPicture(button, entry.frame, kAllStates);
        button->addTargetWithActionForControlEvents(
            this, engine::selector<engine::ControlSelector>(entry.handler), engine::kControlEventTouchUpInside);
        button->setGuidePosition(engine::Point(entry.x, entry.y));
        if (entry.tag) button->setTag(entry.tag);
        // Only a button that is visible at this point enters the array; one left out would move
        // all later buttons down an index.
        if (button->isVisible()) {
            button->setScale(0.7f);
            buttonsArray_->addObject(button);
        }
    }
    // Hiding waits until the loop is over, so the button with tag 2 is already in the array and
    // the buttons after it keep indices 3 to 6.
    if (inNewWorldArea()) {
        for (engine::Object* object : *buttonsArray_) {
            auto* button = static_cast<WKButton*>(object);
            if (button->getTag() == 2) button->setVisible(false);
        }
    }
    return true;
}

// The tag carries the power id as decimal text. The reply's own "army" array is reordered, so
// whoever else holds that array sees the sorted order too.
void WKMilitaryView::requestDidFinish(const char* tag, engine::Dictionary* data, const char* error)
{
    if (error) return;
    const int powerId = decimal(tag);
    engine::log("powerid = %d 的部队信息", powerId);
    auto* armies = data ? dynamic_cast<engine::Array*>(data->objectForKey("army")) : nullptr;
    if (!armies) return;

    struct Keyed {
        int order;
        // Keeps the army alive while removeAllObjects drops the array's hold on it; a bare pointer
        // could dangle before addObject puts it back.
        engine::Ref<engine::Object> army;
    };
    std::vector<Keyed> keyed;
    for (engine::Object* object : *armies) {
        auto* army = dynamic_cast<engine::Dictionary*>(object);
        // An entry that is no dictionary is looked up as army 0; it stays in the list but is not
        // logged.
        const int armyId = army ? decimal(army->valueForKey("armyid")->getCString()) : 0;
        keyed.push_back({WKStaticDataManager::sharedInstance()->getArmyOrder(powerId, armyId), object});
    }
    // Stable, so armies with the same order stay in the sequence the reply gave them.
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) { return a.order < b.order; });
    armies->removeAllObjects();
    for (const Keyed& entry : keyed) {
        armies->addObject(entry.army.get());
        if (auto* army = dynamic_cast<engine::Dictionary*>(entry.army.get()))
            engine::log("armyname = %s, type = %d", army->valueForKey("armyname")->getCString(),
                        decimal(army->valueForKey("type")->getCString()));
    }
}

// State 0 gives button 1 the city picture and state 1 the war picture, in step with the branch
// upButtonAction takes. A state such as 2 leaves both pictures, yet button 1 then acts as for
// state 1, because only 0 is tested there.
void WKMilitaryView::changeBtnState(int state)
{
    const char* upFrame = state == 0 ? kToCity : (state == 1 ? kToWar : nullptr);
    if (upFrame && buttonsArray_->count() >= 2) {
        setHudButtonPicture(static_cast<WKButton*>(buttonsArray_->objectAtIndex(1)), upFrame, kAllStates);
        setHudButtonPicture(static_cast<WKButton*>(buttonsArray_->objectAtIndex(0)), kToWorld, kAllStates);
    }
    setSetState(state);
}

// Covers hidden buttons as well, since hiding does not take them out of the array.
void WKMilitaryView::setButtonsEnabled(bool enabled)
{
    for (engine::Object* object : *buttonsArray_)
        if (auto* button = dynamic_cast<WKButton*>(object)) button->setEnabled(enabled);
    // NOTE: the city scene's own buttons follow once the main scene offers their switch.
}

void WKMilitaryView::hideSomeBtn()
{
    // NOTE: the tutorial's hiding hooks are not part of it yet; they take button 0
    // ("GUIDE_UI_ZHENGZHAN", 15), 1 ("GUIDE_UI_SHIJIE", 24), 4 ("GUIDE_UI_SHANGDIANBAOWU_BAOWU",
    // 22) and 5 ("GUIDE_UI_KEJI_KEJI", 23).
}

void WKMilitaryView::chkScreenPanel()
{
    closeTabAndBuildingPanels();
}

// Does nothing when the main scene, its HUD or the block is absent.
void WKMilitaryView::removeBlock()
{
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    WKMainUIView* hud = main ? main->getMainUIView() : nullptr;
    if (WKView* block = hud ? hud->getBlock() : nullptr) block->setVisible(false);
}

// The old panels are closed before the new page opens; in the reverse order the closing step would
// fall on the page just opened.
void WKMilitaryView::openPage(engine::Object* sender, const char* key, bool click)
{
    if (click) playHudClick();
    chkScreenPanel();
    removeBlock();
    openHudTabPanel(key);
    reportHudTap(sender);
}

void WKMilitaryView::downButtonAction(engine::Object* sender, unsigned)
{
    playHudClick();
    chkScreenPanel();
    removeBlock();
    // Asked at each tap, so the target follows the player's current area and not the one found by
    // init.
    if (inNewWorldArea()) {
        switchHudScene("showNewWorld");
        return;
    }
    switchHudScene("showWorld");
    reportHudTap(sender);
}

// In state 0 the whole tap is handed over before anything else happens, because
// huichengButtonAction clicks, closes and reports by itself; going on would do all of that twice.
// Until changeBtnState is first called, setState_ is 1 and the tap leads to the map.
void WKMilitaryView::upButtonAction(engine::Object* sender, unsigned)
{
    if (setState_ == 0) {
        huichengButtonAction(sender);
        return;
    }
    playHudClick();
    chkScreenPanel();
    removeBlock();
    switchHudScene("showMap");
    reportHudTap(sender);
}

void WKMilitaryView::huichengButtonAction(engine::Object* sender, unsigned)
{
    playHudClick();
    chkScreenPanel();
    removeBlock();
    switchHudScene("showCity");
    reportHudTap(sender);
}

void WKMilitaryView::topButtonAction(engine::Object* sender, unsigned)
{
    openPage(sender, "resource.farm", true);
}

void WKMilitaryView::renwuButtonAction(engine::Object* sender, unsigned)
{
    openPage(sender, "task.renwu", true);
}

void WKMilitaryView::wujiangButtonAction(engine::Object* sender, unsigned)
{
    openPage(sender, "general.wujiang", true);
}

void WKMilitaryView::qianghuaButtonAction(engine::Object* sender, unsigned)
{
    openPage(sender, "item.qianghua", true);
}

void WKMilitaryView::juntuanButtonAction(engine::Object* sender, unsigned)
{
    openPage(sender, "legion.juntuanliebiao", false);
}

void WKMilitaryView::buzhenButtonAction(engine::Object* sender, unsigned)
{
    openPage(sender, "troop.buzhen", true);
}
