/*
 * Shows the gem sockets of an item and lets the player fill them or unlock the second one. A
 * reload of WKGemPools picks the sockets to show from the item record and the player's level,
 * creates icons when first needed and passes them level, gold and store id. An icon draws its gem
 * and packs the same values into a dictionary for its picker. When the second socket is still
 * locked, a button takes its place and carries the record and a state number, which the tap and
 * the confirmed unlock read back. A changed gem makes the enclosing page load its data again.
 */
#include "items/WKGemPools.h"

#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/keyPaths.h"
#include "framework/WKButton.h"
#include "framework/WKObjectPicker.h"
#include "framework/WKPanelPage.h"
#include "items/itemRecords.h"
#include "prompts/WKAlertPanel.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr const char* kClickSound = "music/anniu.mp3";
constexpr const char* kSocketFrame = "ui/ccbResources/wupin/wunpin_pic_baoshikuang.png";
constexpr const char* kLockedFrame = "ui/ccbResources/wupin/wunpin_pic_baoshikuang2.png";
constexpr const char* kLevelBand = "ui/ccbResources/fangzhi/fangzhi_tech_mark.png";
const engine::Size kIconSize(82, 82);

// The equipment that can have a second socket. isShow2Baoshi compares the whole name, so an entry
// must equal the record's "equipname" exactly.
const char* const kSecondSocketItems[] = {"诸葛神弩", "隆中对", "三顾", "羽扇纶巾", "淡泊宁静", "伏龙帅印"};

engine::String* number(int value) { return engine::String::create(std::to_string(value)); }

// Sets the same frame for the normal and highlighted looks, so a press does not change the
// picture. The disabled look is not touched.
void setFrames(WKButton* button, const char* picture)
{
    for (engine::ControlState state : {engine::kControlStateNormal, engine::kControlStateHighlighted}) {
        if (engine::Scale9Sprite* frame = engine::Scale9Sprite::create(picture)) {
            button->setBackgroundSpriteForState(frame, state);
        }
    }
}

}  // namespace

// --- One socket ---

WKGemIcon* WKGemIcon::create() { return engine::createAutoreleased<WKGemIcon>(); }

const char* WKGemIcon::getClassName() const { return "WKGemIcon"; }

engine::Sprite* WKGemIcon::getGem() const { return gem_; }
void WKGemIcon::setGem(engine::Sprite* sprite) { gem_ = sprite; }
engine::String* WKGemIcon::getPoolID() const { return poolId_; }
void WKGemIcon::setPoolID(engine::String* id) { poolId_ = id; }

// Prepares what the picker needs: its layout, the module and command that fetch the gems, and the
// scheme for sockets. The size is set both as preferred and as content size, as setGemWithLevel
// centres the gem by the content size.
bool WKGemIcon::init()
{
    if (!WKObjectPickButton::init()) return false;
    setPreferredSize(kIconSize);
    setContentSize(kIconSize);
    setFrames(this, kSocketFrame);
    setStringValue(engine::String::create("0"));
    setPickerCcb(engine::String::create("qianghuabaoshi"));
    setModule(engine::String::create("equip"));
    setCommand(engine::String::create("getBaoshiForinset"));
    setScheme(WKObjectPickerSchemeGemsForSlot);
    return true;
}

// The upper bounds are inclusive: level 8 still has the first picture, 9 the second, 13 the third
// and 17 the last. Levels below 1 are not asked for, since an empty socket draws no gem.
const char* WKGemIcon::gemPicture(int level)
{
    if (level <= 8) return "zhuangbei/lvbaoshi.jpg";
    if (level <= 12) return "zhuangbei/huangbaoshi.jpg";
    if (level <= 16) return "zhuangbei/hongbaoshi.jpg";
    return "zhuangbei/zibaoshi.jpg";
}

// Redraws the socket and replaces its data in one go. Level 0 or below means an empty socket. The
// pool id must be set beforehand, because it is copied into the data here.
void WKGemIcon::setGemWithLevel(int level, int gold, engine::String* storeId)
{
    // An open picker was built for the old content, so it is closed first. Having a parent is the
    // sign that it is on screen.
    if (WKObjectPicker* picker = getPicker()) {
        if (picker->getParent()) picker->close();
    }
    // The old gem takes its level band and label with it, as they are its children. The member is
    // cleared so that an empty socket, or a picture that cannot be loaded, leaves no stale sprite
    // behind.
    if (gem_) gem_->removeFromParent();
    setGem(nullptr);
    if (level > 0) {
        if (engine::Sprite* gem = engine::Sprite::create(gemPicture(level))) {
            setGem(gem);
            const engine::Size size = getContentSize();
            gem->setAnchorPoint(engine::Point(0.5f, 0.5f));
            gem->setPosition(engine::Point(size.width / 2, size.height / 2));
            addChild(gem);
            // Band and label are placed in the gem's own coordinates, so they are measured by its
            // width and not by the socket's.
            const float width = gem->getContentSize().width;
            if (engine::Scale9Sprite* band = engine::Scale9Sprite::create(kLevelBand)) {
                band->setContentSize(engine::Size(width, 18));
                band->setAnchorPoint(engine::Point(0.5f, 0));
                band->setPosition(engine::Point(width / 2, 0));
                band->setOpacity(200);
                gem->addChild(band);
            }
            engine::LabelTTF* label =
                engine::LabelTTF::create("Lv." + std::to_string(level), "Helvetica-Bold", 21, engine::Size(),
                                         engine::TextAlignment::Center, engine::VerticalTextAlignment::Center);
            label->setColor(engine::Color3B(244, 204, 119));
            label->setAnchorPoint(engine::Point(0.5f, 0));
            label->setPosition(engine::Point(width / 2 + 2, -6));
            gem->addChild(label);
        }
    }
    engine::Dictionary* socket = engine::Dictionary::create();
    socket->setObject(number(level), "current");
    // A missing pool id or store id is left out, so null is not put into the dictionary.
    if (poolId_) socket->setObject(poolId_, "poolid");
    if (storeId) socket->setObject(storeId, "storeid");
    socket->setObject(number(gold), "gold");
    // The gem already in the socket is described as an entry of its own, marked "own". An empty
    // socket has no "mybaoshi", so this key tells the two cases apart.
    if (level > 0) {
        engine::Dictionary* mine = engine::Dictionary::create();
        mine->setObject(engine::String::create("棱彩石"), "name");
        mine->setObject(number(level), "lv");
        mine->setObject(engine::String::create("1"), "property");
        mine->setObject(engine::String::create("1"), "own");
        socket->setObject(mine, "mybaoshi");
    }
    // Runs for an empty socket too; otherwise the button would keep the data of the gem that was
    // there before.
    reloadData(socket);
}

// --- The sockets of an item ---

WKGemPools* WKGemPools::create() { return engine::createAutoreleased<WKGemPools>(); }

const char* WKGemPools::getClassName() const { return "WKGemPools"; }

WKGemIcon* WKGemPools::getGem1() const { return gem1_; }
void WKGemPools::setGem1(WKGemIcon* icon) { gem1_ = icon; }
WKGemIcon* WKGemPools::getGem2() const { return gem2_; }
void WKGemPools::setGem2(WKGemIcon* icon) { gem2_ = icon; }
engine::Sprite* WKGemPools::getCloud() const { return cloud_; }
void WKGemPools::setCloud(engine::Sprite* sprite) { cloud_ = sprite; }
WKButton* WKGemPools::getJiesuoBtn() const { return jiesuoBtn_; }
void WKGemPools::setJiesuoBtn(WKButton* button) { jiesuoBtn_ = button; }

// Both conditions are needed: the record's flag and a name from the list. It says whether a second
// socket belongs here at all; whether it is open is for jiesuoCode.
bool WKGemPools::isShow2Baoshi(engine::Dictionary* record)
{
    if (integerForKey(record, "enable2baoshi") == 0) return false;
    const std::string name = textForKey(record, "equipname");
    for (const char* item : kSecondSocketItems) {
        if (name == item) return true;
    }
    return false;
}

// Gives 0 when there is nothing to unlock, 1 when the conditions are not met and 2 when the player
// may unlock. With a needed level of 100, level 80 gives 1; with level and enchanting sufficient,
// status 3 gives 2 and any other status 0.
int WKGemPools::jiesuoCode(engine::Dictionary* record)
{
    if (integerForKey(record, "enable2baoshi") == 0) return 0;
    const int level = integerForKey(record, "reallevel");
    const int enchant = integerForKey(record, "enchanting");
    // A level or enchanting below 1 fails even when the record asks for 0 or leaves the
    // requirement out.
    if (level < 1 || level < integerForKey(record, "holelevel") || enchant < 1 ||
        enchant < integerForKey(record, "holeenchanting")) {
        return 1;
    }
    return integerForKey(record, "status") == 3 ? 2 : 0;
}

// Names the stat shown in the unlock conditions: types 1 and 2 share one, 3 and 4 another, and any
// other number gets the last.
const char* WKGemPools::statName(int equipType)
{
    if (equipType == 1 || equipType == 2) return "统";
    if (equipType == 3 || equipType == 4) return "勇";
    return "智";
}

// Places an icon at the given height and listens for its change event. The pool id, "1" or "2", is
// set here so that it is ready before the first setGemWithLevel. Null when the icon cannot be
// made, which the callers test.
WKGemIcon* WKGemPools::makeIcon(float y, const char* poolId)
{
    WKGemIcon* icon = WKGemIcon::create();
    if (!icon) return nullptr;
    icon->setAnchorPoint(engine::Point(0, 0));
    icon->setPosition(engine::Point(0, y));
    addChild(icon);
    icon->addTargetWithActionForControlEvents(this, engine::selector<engine::ControlSelector>(&WKGemPools::gemDidChange),
                                              engine::kControlEventValueChanged);
    icon->setPoolID(engine::String::create(poolId));
    return icon;
}

void WKGemPools::reloadData(engine::Dictionary* record)
{
    engine::Dictionary* gems = nullptr;
    if (engine::Dictionary* holder = dictForKey(record, "baoshidto")) gems = dictForKey(holder, "property");
    WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
    // Sockets appear above level 100: a player at 100 sees none, one at 101 does. Icons made
    // earlier are hidden, not removed, and can be shown again later.
    if (!player || player->getPlayerlevel() <= 100) {
        if (gem1_) gem1_->setVisible(false);
        if (gem2_) gem2_->setVisible(false);
        return;
    }
    // The id belongs to the record, so a reference is held while the icons reload with it.
    engine::Ref<engine::String> storeId =
        record ? dynamic_cast<engine::String*>(record->objectForKey("storeid")) : nullptr;
    // The icon is created once and then reused, so repeated reloads do not stack icons or
    // handlers.
    if (gem1_) {
        gem1_->setVisible(true);
    } else {
        setGem1(makeIcon(0, "1"));
    }
    const bool second = isShow2Baoshi(record);
    if (gems) {
        if (cloud_) cloud_->setVisible(false);
        if (gem1_) gem1_->setGemWithLevel(integerForKey(gems, "baoshilv"), integerForKey(gems, "gold"), storeId);
        if (second) {
            if (gem2_) {
                gem2_->setVisible(true);
            } else {
                setGem2(makeIcon(121, "2"));
            }
            // The second socket reads its own keys, "baoshilv2" and "gold2", but shares the store
            // id, as both sockets belong to one item.
            if (gem2_) gem2_->setGemWithLevel(integerForKey(gems, "baoshilv2"), integerForKey(gems, "gold2"), storeId);
        } else if (gem2_) {
            gem2_->setVisible(false);
        }
    } else {
        if (gem1_) gem1_->setGemWithLevel(0, 0, storeId);
        if (second && gem2_) {
            gem2_->setGemWithLevel(0, 0, storeId);
        } else if (!second && gem2_) {
            gem2_->setVisible(false);
        }
    }
    // Decided after the sockets are filled, because the steps above may have made the second icon
    // visible and a locked socket has to hide it again.
    const int state = second ? jiesuoCode(record) : 0;
    if (state > 0) {
        createJiesuoBtn(record, state);
        if (gem2_) gem2_->setVisible(false);
        return;
    }
    // With nothing to unlock, a button left from an earlier item is hidden and the second icon may
    // show in its place.
    if (jiesuoBtn_) jiesuoBtn_->setVisible(false);
    if (second && gem2_) gem2_->setVisible(true);
}

void WKGemPools::createJiesuoBtn(engine::Dictionary* record, int state)
{
    if (state == 0) return;
    // The button is built once, at the height of the second icon (121), which is why the two must
    // not be visible together.
    if (!jiesuoBtn_) {
        WKButton* button = WKButton::create();
        if (!button) return;
        button->setPreferredSize(kIconSize);
        button->setContentSize(kIconSize);
        button->setAnchorPoint(engine::Point(0, 0));
        button->setPosition(engine::Point(0, 121));
        setFrames(button, kLockedFrame);
        button->addTargetWithActionForControlEvents(
            this, engine::selector<engine::ControlSelector>(&WKGemPools::jiesuoTapped),
            engine::kControlEventTouchUpInside);
        addChild(button);
        setJiesuoBtn(button);
    }
    jiesuoBtn_->setVisible(true);
    // Record and state are refreshed on each call, also for an existing button. jiesuoTapped and
    // jiesuo read them from here, so stale values would act on the previous item.
    jiesuoBtn_->setDictValue(record);
    jiesuoBtn_->setStringValue(number(state));
}

void WKGemPools::jiesuoTapped(engine::Object*, unsigned)
{
    engine::AudioEngine::sharedEngine()->playEffect(kClickSound);
    if (!jiesuoBtn_) return;
    engine::String* state = jiesuoBtn_->getStringValue();
    engine::Dictionary* record = jiesuoBtn_->getDictValue();
    if (!state || !record) return;
    const char* stat = statName(integerForKey(record, "equiptype"));
    // State 1 just tells the conditions as current against needed values, for example "80->100"
    // for the level, and ends there. State 2 goes on to the confirmation, and the unlock is sent
    // from its handler.
    if (state->intValue() == 1) {
        char text[256];
        std::snprintf(text, sizeof text, "解锁条件:\n物品等级: %d->%d\n%s: %d->%d", integerForKey(record, "reallevel"),
                      integerForKey(record, "holelevel"), stat, integerForKey(record, "enchanting"),
                      integerForKey(record, "holeenchanting"));
        if (WKAlertPanel* alert = WKAlertPanel::create(text, false)) alert->show();
        return;
    }
    if (WKAlertPanel* alert = WKAlertPanel::create(
            kUnlockConfirm, true, this, engine::selector<engine::ControlSelector>(&WKGemPools::jiesuo), false)) {
        alert->show();
    }
}

void WKGemPools::jiesuo(engine::Object*, unsigned)
{
    // The record is taken from the button again, since this runs later, when the player confirms.
    // Without a button or a record nothing is sent.
    engine::Dictionary* record = jiesuoBtn_ ? jiesuoBtn_->getDictValue() : nullptr;
    if (!record) return;
    // Only a plain store id is posted.
    if (!isPlainId(textForKey(record, "storeid"))) return;
    // Command, key names and record must all be in place before the event is raised below, as the
    // event is what sets the request going.
    setCommandModule("equip");
    setCommandSubmodule("addHole");
    engine::Dictionary* keys = engine::Dictionary::create();
    keys->setObject(engine::String::create("storeid"), "storeId");
    setPostKeysValues(keys);
    setDictValue(record);
    // Handling the event may remove this view from its page; the reference keeps it alive until
    // the call returns.
    engine::Ref<WKGemPools> keep(this);
    sendActionsForControlEvents(engine::kControlEventValueChanged);
}

// Climbs to the nearest enclosing WKPanelPage and has it load its data again, rather than changing
// the sockets here. Outside such a page nothing happens.
void WKGemPools::gemDidChange(engine::Object*, unsigned)
{
    for (engine::Node* node = getParent(); node; node = node->getParent()) {
        if (auto* page = dynamic_cast<WKPanelPage*>(node)) {
            page->loadPageData();
            return;
        }
    }
}
