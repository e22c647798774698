/*
 * Shows the seven equipment slots of a general and opens the panel for changing what a slot holds.
 * The slot panel creates one slot per kind and hands each worn item to the slot of its kind. A tap
 * marks the slot and requests the items that fit it; the reply is merged with the worn item into
 * one dictionary, from which the change panel is opened. The slot panel remembers that change
 * panel, so that actAction can close it after an action and have the page load its data again.
 */
#include "items/WKGeneralEquipPanel.h"

#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/WKWebServiceClient.h"
#include "core/keyPaths.h"
#include "framework/WKButton.h"
#include "framework/WKInfoPanelPage.h"
#include "framework/WKPanelPage.h"
#include "items/WKGeneralHuanZhuangPanel.h"
#include "items/itemRecords.h"
#include "prompts/WKAlertPanel.h"
#include "tutorial/WKGuideManager.h"
#include "widgets/WKListControl.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/scene/Sprite.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr const char* kClickSound = "music/anniu.mp3";
constexpr const char* kSelectPicture = "ui/ccbResources/wujiangmokuai/wujiang_xuanzhong_xiao.png";

struct SlotPlace {
    const char* frame;
    float x;
    float y;
};

// Indexed by kind minus one, so the order must follow the kinds: kind 1 stands at (40, 120) and
// kind 7 at (265, 18). init reads the positions and setType the frame pictures.
const SlotPlace kPlaces[WKGeneralEquipPanel::kSlots] = {
    {"ui/ccbResources/wujiangmokuai/wujiang_pic_wuqikuang.png", 40, 120},
    {"ui/ccbResources/wujiangmokuai/wujiang_pic_kaijiakuang.png", 146, 120},
    {"ui/ccbResources/wujiangmokuai/wujiang_pic_mapikuang.png", 252, 120},
    {"ui/ccbResources/wujiangmokuai/wujiang_pic_pifengkuang.png", 25, 18},
    {"ui/ccbResources/wujiangmokuai/wujiang_pic_bingshukuang.png", 105, 18},
    {"ui/ccbResources/wujiangmokuai/wujiang_pic_bingfukuang.png", 185, 18},
    {"ui/ccbResources/wujiangmokuai/wujiang_pic_baowukuang.png", 265, 18},
};

engine::Dictionary* asDictionary(engine::Object* object) { return dynamic_cast<engine::Dictionary*>(object); }

}  // namespace

// --- The panel of seven slots ---

WKGeneralEquipPanel* WKGeneralEquipPanel::create() { return engine::createAutoreleased<WKGeneralEquipPanel>(); }

WKGeneralEquipPanel::WKGeneralEquipPanel() = default;

WKGeneralEquipPanel::~WKGeneralEquipPanel()
{
    // There is no array if init failed before all slots were made.
    if (!posArray_) return;
    for (engine::Object* entry : *posArray_) {
        auto* slot = static_cast<WKGeneralEquipPosition*>(entry);
        // A slot may still be held elsewhere, for example while it handles a reply, so its link to
        // this panel is cut before the panel goes.
        slot->setOwnerPanel(nullptr);
        slot->removeFromParent();
    }
}

const char* WKGeneralEquipPanel::getClassName() const { return "WKGeneralEquipPanel"; }

engine::Array* WKGeneralEquipPanel::getPosArray() const { return posArray_; }
void WKGeneralEquipPanel::setPosArray(engine::Array* slots) { posArray_ = slots; }
WKGeneralHuanZhuangPanel* WKGeneralEquipPanel::getHuangzhuangPanel() const { return huangzhuangPanel_; }
void WKGeneralEquipPanel::setHuangzhuangPanel(WKGeneralHuanZhuangPanel* panel) { huangzhuangPanel_ = panel; }

bool WKGeneralEquipPanel::init()
{
    if (!WKControl::init()) return false;
    setAnchorPoint(engine::Point(0, 0));
    engine::Array* slots = engine::Array::create();
    for (int kind = 1; kind <= kSlots; ++kind) {
        WKGeneralEquipPosition* slot = WKGeneralEquipPosition::create();
        if (!slot) return false;
        slot->setAnchorPoint(engine::Point(0.5f, 0.5f));
        slot->setPosition(engine::Point(kPlaces[kind - 1].x, kPlaces[kind - 1].y));
        slot->setType(kind);
        slot->setOwnerPanel(this);
        addChild(slot);
        slots->addObject(slot);
        slot->setContentSize(engine::Size(89, 93));
    }
    // The array is set once it holds all seven slots, so wherever posArray_ is not null, index
    // kind - 1 is valid for kinds 1 to 7.
    setPosArray(slots);
    return true;
}

void WKGeneralEquipPanel::reloadData(engine::Dictionary* data)
{
    if (!posArray_) return;
    // Every slot is emptied first; a kind missing from the new list would otherwise keep the item
    // of the general shown before.
    for (engine::Object* entry : *posArray_) {
        auto* slot = static_cast<WKGeneralEquipPosition*>(entry);
        slot->showEquip(nullptr);
        slot->setDictValue(nullptr);
    }
    unSelectedAll();
    engine::Array* items = arrayForKey(data, "equip");
    // Without an "equip" list the slots stay empty and unmarked.
    if (!items) return;
    for (engine::Object* entry : *items) {
        engine::Dictionary* item = asDictionary(entry);
        if (!item) continue;
        const int kind = integerForKey(item, "equiptype");
        if (kind < 1 || kind > kSlots) continue;
        const std::string picture = textForKey(item, "pic");
        // An item without a picture name is skipped altogether, so its slot has no record either
        // and counts as empty when tapped.
        if (picture.empty()) continue;
        // Kind 3 goes to index 2. If two items share a kind, the later one replaces the earlier.
        auto* slot = static_cast<WKGeneralEquipPosition*>(posArray_->objectAtIndex(static_cast<unsigned>(kind - 1)));
        slot->setDictValue(item);
        slot->showEquip(picture.c_str());
    }
}

engine::Node* WKGeneralEquipPanel::getChildByIndex(int index)
{
    // The index counts from 0, unlike the kind, and anything outside the array gives null. The
    // result is the slot's button, not the slot itself.
    if (!posArray_ || index < 0 || index >= static_cast<int>(posArray_->count())) return nullptr;
    auto* slot = static_cast<WKGeneralEquipPosition*>(posArray_->objectAtIndex(static_cast<unsigned>(index)));
    return slot->getChildByTag(WKGeneralEquipPosition::kButtonTag);
}

void WKGeneralEquipPanel::unSelectedAll()
{
    if (!posArray_) return;
    for (engine::Object* entry : *posArray_) static_cast<WKGeneralEquipPosition*>(entry)->setSelect(false);
}

void WKGeneralEquipPanel::actAction(engine::Dictionary*)
{
    // Closing the change panel or reloading the page could release this panel, so it is held until
    // both are done.
    engine::Ref<WKGeneralEquipPanel> keep(this);
    if (huangzhuangPanel_) huangzhuangPanel_->close();
    // The reload happens only if this panel is a direct child of a WKPanelPage.
    if (auto* page = dynamic_cast<WKPanelPage*>(getParent())) page->loadPageData();
}

// --- One slot ---

WKGeneralEquipPosition* WKGeneralEquipPosition::create() { return engine::createAutoreleased<WKGeneralEquipPosition>(); }

WKGeneralEquipPosition::WKGeneralEquipPosition() = default;

// The requests name this slot as their target, so they are cancelled before it is gone and no
// reply reaches a destroyed object.
WKGeneralEquipPosition::~WKGeneralEquipPosition() { WKWebServiceClient::sharedInstance()->cancelRequestsForTarget(this); }

const char* WKGeneralEquipPosition::getClassName() const { return "WKGeneralEquipPosition"; }

engine::Sprite* WKGeneralEquipPosition::getEquipAvatar() const { return equipAvatar_; }
void WKGeneralEquipPosition::setEquipAvatar(engine::Sprite* sprite) { equipAvatar_ = sprite; }
engine::Sprite* WKGeneralEquipPosition::getBackground() const { return background_; }
void WKGeneralEquipPosition::setBackground(engine::Sprite* sprite) { background_ = sprite; }
engine::Sprite* WKGeneralEquipPosition::getSelectPic() const { return selectPic_; }
void WKGeneralEquipPosition::setSelectPic(engine::Sprite* sprite) { selectPic_ = sprite; }

bool WKGeneralEquipPosition::init()
{
    if (!WKControl::init()) return false;
    engine::Sprite* select = engine::Sprite::create(kSelectPicture);
    // If the picture cannot be loaded, an empty sprite takes its place, so the calls below have an
    // object to work on.
    if (!select) select = engine::Sprite::create();
    setSelectPic(select);
    select->setAnchorPoint(engine::Point(0, 0));
    select->setPosition(engine::Point(-7, -6));
    addChild(select, 1);
    // The marker stays a child all the time and is shown or hidden by its opacity alone; it starts
    // hidden.
    select->setOpacity(0);

    WKButton* button = WKButton::create();
    if (!button) return false;
    button->setContentSize(engine::Size(92, 92));
    button->setPreferredSize(engine::Size(92, 92));
    button->setAnchorPoint(engine::Point(0, 0));
    button->setPosition(engine::Point(0, 0));
    button->addTargetWithActionForControlEvents(
        this, engine::selector<engine::ControlSelector>(&WKGeneralEquipPosition::itemTapped),
        engine::kControlEventTouchUpInside);
    // The button lies at order 3, above the frame at 0 and the marker and item picture at 1.
    addChild(button, 3, kButtonTag);
    return true;
}

void WKGeneralEquipPosition::setType(int kind)
{
    // The kind is stored even when it is out of range; just the frame is left as it was.
    type_ = kind;
    if (kind < 1 || kind > WKGeneralEquipPanel::kSlots) return;
    engine::Sprite* frame = engine::Sprite::create(kPlaces[kind - 1].frame);
    if (!frame) return;
    // The old frame is removed only after the new one has loaded, so a failed load does not leave
    // the slot without a frame.
    if (background_) background_->removeFromParent();
    setBackground(frame);
    frame->setAnchorPoint(engine::Point(0, 0));
    frame->setPosition(engine::Point(0, 0));
    addChild(frame, 0);
}

void WKGeneralEquipPosition::showEquip(const char* name)
{
    // The old picture goes first in every case, so a null name, or a picture that cannot be made,
    // leaves the slot empty.
    if (equipAvatar_) {
        equipAvatar_->removeFromParent();
        setEquipAvatar(nullptr);
    }
    if (!name) return;
    engine::Sprite* picture = equipPictureSprite(name);
    if (!picture) return;
    setEquipAvatar(picture);
    picture->setAnchorPoint(engine::Point(0, 0));
    picture->setPosition(engine::Point(4, 4));
    addChild(picture, 1);
}

void WKGeneralEquipPosition::setSelect(bool selected)
{
    if (selectPic_) selectPic_->setOpacity(selected ? 255 : 0);
}

void WKGeneralEquipPosition::itemTapped(engine::Object*, unsigned)
{
    engine::AudioEngine::sharedEngine()->playEffect(kClickSound);
    // Clearing the marks of all slots before setting this one keeps a single slot selected.
    if (ownerPanel_) ownerPanel_->unSelectedAll();
    setSelect(true);
    engine::Dictionary* parameters = engine::Dictionary::create();
    parameters->setObject(engine::String::create(std::to_string(type_)), "type");
    // Set before the request goes out, so a getChildByIndex call made from now on is put off until
    // the reply.
    setWaitingForData(true);
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, "equip", "getAvailableEquipByType", parameters,
                                                                 kChangeTag, true);
}

engine::Node* WKGeneralEquipPosition::getChildByIndex(int index)
{
    // While a reply is awaited the index is stored and null returned. requestDidFinish answers
    // later, with the button on success or with a negative callback on failure. At other times the
    // index does not matter, as the slot has one button to offer.
    if (getWaitingForData()) {
        setPendingChildIndex(index);
        return nullptr;
    }
    return getChildByTag(kButtonTag);
}

// Builds the data of the change panel from the reply, the worn item and the chosen general. For an
// empty slot and a reply with three fitting items it adds equipdto_num "3", storeid "0" and
// enableTakeOff "0".
engine::Dictionary* WKGeneralEquipPosition::panelDictionary(engine::Dictionary* reply)
{
    // The extra entries go into a new dictionary, so the reply itself does not gain them.
    engine::Dictionary* panel = reply ? engine::Dictionary::createWithDictionary(reply) : engine::Dictionary::create();
    engine::Array* fitting = arrayForKey(panel, "equipdto");
    panel->setObject(engine::String::create(std::to_string(fitting ? fitting->count() : 0)), "equipdto_num");
    if (engine::Dictionary* item = getDictValue()) {
        engine::Array* keys = item->allKeys();
        if (keys) {
            for (engine::Object* entry : *keys) {
                auto* key = dynamic_cast<engine::String*>(entry);
                if (!key) continue;
                // The item's entries are written after the reply's, so for a key found in both the
                // worn item's value stays.
                panel->setObject(item->objectForKey(key->getString()), key->getString());
            }
        }
    } else {
        panel->setObject(engine::String::create("0"), "storeid");
    }
    // Depends on the picture being shown, not on the slot having a record.
    panel->setObject(engine::String::create(equipAvatar_ ? "1" : "0"), "enableTakeOff");
    if (ownerPanel_) {
        // The chosen general is known to the page's list, reached through the owner's parent. If
        // any link is missing, "generalid" is not set here.
        if (auto* page = dynamic_cast<WKPanelPage*>(ownerPanel_->getParent())) {
            auto* list = dynamic_cast<WKControlConfig*>(page->controlByName("generallist", -1));
            if (list && list->getStringValue()) panel->setObject(list->getStringValue(), "generalid");
        }
    }
    return panel;
}

void WKGeneralEquipPosition::requestDidFinish(const char* tag, engine::Dictionary* data, const char* error)
{
    // Alerts, the tutorial and the panel opened below run other code, so the slot is held until
    // the method returns.
    engine::Ref<WKGeneralEquipPosition> keep(this);
    WKGuideManager* guide = WKGuideManager::sharedInstance();
    if (error && *error) {
        // A look-up the tutorial made while the reply was awaited is told its node is not coming.
        const bool lookupWaits = getPendingChildIndex() != -1;
        // -1 means that no look-up is waiting; the old value had to be read before this reset.
        setPendingChildIndex(-1);
        setWaitingForData(false);
        if (WKAlertPanel* alert = WKAlertPanel::create(error, false)) alert->show();
        // Called after the waiting flag is cleared, so a look-up made from this callback gets the
        // button instead of being put off again.
        if (lookupWaits) guide->asyFindNodeCallBack(false);
        return;
    }
    if (!tag || std::strcmp(tag, kChangeTag) != 0) return;
    engine::Dictionary* panelData = panelDictionary(data);
    if (ownerPanel_) {
        ownerPanel_->setDictValue(panelData);
        // The previous change panel is forgotten first, because openPanel can return without
        // opening one and actAction would then still refer to the old panel.
        if (ownerPanel_->getHuangzhuangPanel()) ownerPanel_->setHuangzhuangPanel(nullptr);
    }
    openPanel(panelData);
    engine::Node* button = getChildByTag(kButtonTag);
    // The flag is cleared once openPanel has run, and the tutorial gets the button after that,
    // when look-ups work again.
    setWaitingForData(false);
    if (button) guide->processNode(button);
}

// Kinds 1 to 5 use the default layout without the treasure flag. Kind 7 has its own layout and
// sets the flag; kind 6 sets the flag but keeps the default layout.
void WKGeneralEquipPosition::openPanel(engine::Dictionary* panelData)
{
    const char* layout = WKGeneralHuanZhuangPanel::kLayout;
    bool treasure = false;
    if (type_ == 7) {
        layout = WKGeneralHuanZhuangPanel::kTreasureLayout;
        treasure = true;
    } else if (type_ == 6) {
        WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
        // Kind 6 opens from level 21 on: level 20 gets the alert, level 21 the panel. Missing
        // player info is treated like too low a level.
        if (!player || player->getPlayerlevel() < 21) {
            if (WKAlertPanel* alert = WKAlertPanel::create(kTallyAlert, false)) alert->show();
            return;
        }
        treasure = true;
    }
    WKGeneralHuanZhuangPanel* panel = WKGeneralHuanZhuangPanel::create(layout, panelData, treasure);
    if (!panel) return;
    // Stored so that actAction can close this panel later.
    if (ownerPanel_) ownerPanel_->setHuangzhuangPanel(panel);
    panel->setInfo(panelData);
    panel->show();
    if (WKInfoPanelPage* page = panel->getContentView()) {
        if (auto* list = dynamic_cast<WKListControl*>(page->getChildByTag(WKGeneralHuanZhuangPanel::kListTag))) {
            // The hold index is set before reloadControls below gives the controls their data.
            list->setHoldIndex(0);
        }
    }
    panel->reloadControls(panelData);
    if (ownerPanel_) {
        // The target is the slot panel and not the slot, because actAction needs the page that is
        // the slot panel's parent.
        panel->setTarget(ownerPanel_.get());
        panel->setActivityAction(engine::selector<WKDetailActivitySelector>(&WKGeneralEquipPanel::actAction));
    } else {
        // A slot a layout placed alone has no page to reload: the panel closes after an action.
        panel->closeAfterAction = true;
    }
}
