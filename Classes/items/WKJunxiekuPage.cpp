/*
 * Shows one view per equipment type and redraws them from each page reply. A type's views are
 * found by tags computed from its number, so the lookups need no separate table. A page reply
 * first fills the ordinary controls, then builds or refreshes the slot views, and last answers a
 * guide lookup that failed earlier. The tile class draws a single row, and on a tap runs its own
 * registered actions before it lets the page move the selection.
 */
#include "items/WKJunxiekuPage.h"

#include "core/WKResourceManager.h"
#include "core/keyPaths.h"
#include "framework/WKButton.h"
#include "framework/WKSubView.h"
#include "items/itemRecords.h"
#include "prompts/WKAlertPanel.h"
#include "tutorial/WKGuideManager.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"

#include <cstring>
#include <string>

namespace {

constexpr const char* kClickSound = "music/anniu.mp3";
constexpr const char* kSelectPicture = "ui/ccbResources/tongyong/weipai_pic_xuanzhongshangren.png";
constexpr const char* kStarBar = "ui/ccbResources/fangzhi/fangzhi_tech_mark.png";
constexpr const char* kLocked = "ui/ccbResources/tongyong/junxie_pic_xiaosuo.png";
constexpr const char* kUnlocked = "ui/ccbResources/tongyong/junxie_pic_jiesuo.png";
const engine::Color3B kStarColour(244, 204, 119);

bool named(const char* text, const char* expected) { return text && std::strcmp(text, expected) == 0; }

// The text at a key path, or null when it is missing.
engine::String* present(engine::Dictionary* row, const char* path)
{
    // The row is asked for the key first, so valueForKeyPath is called only when there is
    // something to read.
    return row && row->objectForKey(path) ? valueForKeyPath(row, path) : nullptr;
}

}  // namespace

// --- The page ---

WKJunxiekuPage* WKJunxiekuPage::create() { return engine::createAutoreleased<WKJunxiekuPage>(); }

const char* WKJunxiekuPage::getClassName() const { return "WKJunxiekuPage"; }

engine::Dictionary* WKJunxiekuPage::getSelectItemDict() const { return selectItemDict_; }
void WKJunxiekuPage::setSelectItemDict(engine::Dictionary* row) { selectItemDict_ = row; }

void WKJunxiekuPage::__requestDidFinish(const char* tag, engine::Dictionary* data, const char* error)
{
    engine::Ref<WKJunxiekuPage> keep(this);
    // Errors are handled before the tag is looked at, so a failed page load or upgrade leaves the
    // drawn slots as they are. A null or empty error counts as success.
    if (error && *error) {
        if (WKAlertPanel* alert = WKAlertPanel::create(WKAlertPanelStyleOther, error, false, nullptr, nullptr)) {
            alert->show();
        }
        // The acting control comes back, whatever the reply was.
        setCurrentControlEnabled(true);
        return;
    }
    if (named(tag, kPageDataTag)) {
        reloadControls(data);
        reloadUI(data);
        // Has to stay last: it checks whether the slot view exists, and reloadUI is what creates
        // it.
        setWaitingForData(false);
        return;
    }
    if (named(tag, "upgradeMyEquip")) {
        // The upgrade reply's own data is not used; the slots are redrawn from a fresh page reply.
        loadPageData();
        return;
    }
    // Replies of other tags: the standard page handling, which enables the acting control again.
    WKPanelPage::__requestDidFinish(tag, data, error);
}

engine::Node* WKJunxiekuPage::controlByName(const std::string& name, int index)
{
    engine::Node* found = nullptr;
    if (name == "help") {
        // Apart from "help" the name is not looked at: the index alone picks the slot, and it is
        // the equipment type that reloadOne builds the tags from.
        found = getChildByTag(kHelpTag);
    } else if (engine::Node* view = getChildByTag(index + kSlotViewTag)) {
        found = view->getChildByTag(kSlotButtonTag);
    }
    // A failed lookup is remembered, so that the next page reply can tell the guide whether the
    // slot has appeared. As -1 means nothing is pending, a miss with index -1 leaves no wait
    // behind.
    if (!found) pendingSlot_ = index;
    return found;
}

void WKJunxiekuPage::setWaitingForData(bool)
{
    if (pendingSlot_ == -1) return;
    const bool found = getChildByTag(pendingSlot_ + kSlotViewTag) != nullptr;
    // Cleared before the guide is called: if the callback looks up another control and misses,
    // that new pending index must not be wiped out.
    pendingSlot_ = -1;
    WKGuideManager::sharedInstance()->asyFindNodeCallBack(found);
}

void WKJunxiekuPage::reloadUI(engine::Dictionary* data)
{
    // Types start at 1, so the extra element lets a type be its own index; element 0 stays unused.
    bool seen[kTypes + 1] = {};
    if (engine::Array* rows = arrayForKey(data, "equip")) {
        const unsigned count = rows->count();
        // At most kTypes entries are read, counting those that are not dictionaries. If a type
        // comes twice, both rows go to the same view and the later one stays.
        for (unsigned i = 0; i < count && i < static_cast<unsigned>(kTypes); ++i) {
            auto* row = dynamic_cast<engine::Dictionary*>(rows->objectAtIndex(i));
            if (!row) continue;
            const int type = integerForKey(row, "equiptype");
            if (type >= 1 && type <= kTypes) seen[type] = true;
            reloadOne(row);
        }
    }
    // A type without a row still gets a reload, with a row holding nothing but its type, so that
    // its view does not keep showing equipment from an earlier reply.
    for (int type = 1; type <= kTypes; ++type) {
        if (seen[type]) continue;
        engine::Dictionary* empty = engine::Dictionary::create();
        empty->setObject(engine::String::create(std::to_string(type)), "equiptype");
        reloadOne(empty);
    }
}

void WKJunxiekuPage::reloadOne(engine::Dictionary* row)
{
    const int type = integerForKey(row, "equiptype");
    if (type < 1 || type > kTypes) return;
    // The layout's sprite marks where the slot belongs; without it the type gets no view.
    auto* slot = dynamic_cast<engine::Sprite*>(getChildByTag(type + kSlotSpriteTag));
    if (!slot) return;
    if (engine::Node* existing = getChildByTag(type + kSlotViewTag)) {
        // An existing view is refilled in place, so repeated page replies do not stack new views
        // on the slot.
        if (auto* view = dynamic_cast<WKSubView*>(existing)) view->reloadData(row);
        return;
    }
    engine::Ref<engine::LayoutReader> reader =
        new engine::LayoutReader(engine::NodeLoaderLibrary::sharedNodeLoaderLibrary());
    // The Ref holds its own reference, so this gives up the one from new; the reader is then freed
    // when the Ref goes out of scope.
    reader->release();
    auto* view = dynamic_cast<WKSubView*>(reader->readNodeGraphFromFile(kSlotLayout));
    if (!view) return;
    addChild(view, 1, type + kSlotViewTag);
    view->setAnchorPoint(engine::Point(0.5f, 0.5f));
    const engine::Point place = slot->getPosition();
    // The offset is taken from the slot sprite's position: a sprite at (300, 200) puts the view at
    // (179, 97).
    view->setPosition(engine::Point(place.x - 121, place.y - 103));
    view->reloadData(row);
}

void WKJunxiekuPage::itemTapped(engine::Control* tile)
{
    for (int type = 1; type <= kTypes; ++type) {
        if (auto* other = dynamic_cast<WKJunxieItem*>(getChildByTag(type + kSlotViewTag))) other->setSelected(false);
    }
    // Comes after the loop because the tapped tile is among those just deselected. A null tile
    // simply clears the selection.
    if (tile) tile->setSelected(true);
}

void WKJunxiekuPage::tanchuangClose() { loadPageData(); }

// --- The tile ---

WKJunxieItem* WKJunxieItem::create() { return engine::createAutoreleased<WKJunxieItem>(engine::Rect()); }

const char* WKJunxieItem::getClassName() const { return "WKJunxieItem"; }

engine::Sprite* WKJunxieItem::getSelectPic() const { return selectPic_; }
void WKJunxieItem::setSelectPic(engine::Sprite* sprite) { selectPic_ = sprite; }

bool WKJunxieItem::init(const engine::Rect& rect)
{
    if (!WKControl::init()) return false;
    setContentSize(rect.size);
    setPosition(rect.origin);
    return true;
}

void WKJunxieItem::setSelected(bool selected)
{
    // An empty tile has no selection picture, so selecting it does nothing.
    if (selectPic_) selectPic_->setVisible(selected);
}

void WKJunxieItem::reloadData(engine::Dictionary* row)
{
    // One drawing at a time: what an earlier call drew goes first.
    if (drawn_) {
        drawn_->removeFromParent();
        drawn_ = nullptr;
    }
    removeChildByTag(kButtonTag);
    // The picture went away with the holder; keeping the pointer would let setSelected work on a
    // picture that is no longer shown.
    setSelectPic(nullptr);
    engine::String* state = present(row, "state");
    // A missing or zero state means an empty tile. It returns after the clean-up and before the
    // button is added, so an empty tile shows nothing and cannot be tapped.
    if (!state || state->intValue() == 0) return;
    engine::String* type = present(row, "equiptype");
    if (!type || type->length() == 0) return;

    // Everything the tile draws hangs on one holder, so the next reload takes it away whole.
    engine::Node* holder = engine::Node::create();
    holder->setContentSize(getContentSize());
    holder->setAnchorPoint(engine::Point(0, 0));
    addChild(holder, 0);
    drawn_ = holder;
    // The selection picture, star bar, corner marks and button are all laid out from this size, so
    // the tile must have its size before it is reloaded.
    const engine::Size size = getContentSize();
    WKResourceManager* resources = WKResourceManager::sharedInstance();
    // The frame follows the type number: type 3 uses "junxie_pic_3.png".
    if (engine::Sprite* frame = resources->getCCSpriteFromSpriteFrames(("junxie_pic_" + std::to_string(type->intValue()) + ".png").c_str())) {
        frame->setAnchorPoint(engine::Point(0, 0));
        frame->setPosition(engine::Point(0, 0));
        holder->addChild(frame, 0);
    }
    if (engine::Sprite* select = engine::Sprite::create(kSelectPicture)) {
        select->setAnchorPoint(engine::Point(0.5f, 0.5f));
        select->setPosition(engine::Point(size.width / 2, size.height / 2));
        holder->addChild(select, 0);
        // Each reload starts unselected; a selection made earlier is not carried over.
        select->setVisible(false);
        setSelectPic(select);
    }
    engine::String* pic = present(row, "pic");
    // The star bar, lock and corner marks are drawn only with an equipment picture. Without one
    // the tile keeps its frame and button.
    if (engine::Sprite* picture = pic ? equipPictureSprite(pic->getString()) : nullptr) {
        picture->setAnchorPoint(engine::Point(0.5f, 0.5f));
        picture->setPosition(engine::Point(51, 51));
        holder->addChild(picture, 0);
        if (engine::Scale9Sprite* bar = engine::Scale9Sprite::create(kStarBar)) {
            bar->setContentSize(engine::Size(size.width, 20));
            bar->setAnchorPoint(engine::Point(0.5f, 0));
            bar->setPosition(engine::Point(size.width / 2, 0));
            bar->setOpacity(200);
            holder->addChild(bar, 0);
            engine::LabelTTF* stars = engine::LabelTTF::create("", "Helvetica-Bold", 20, engine::Size(),
                                                               engine::TextAlignment::Left,
                                                               engine::VerticalTextAlignment::Center);
            stars->setColor(kStarColour);
            stars->setAnchorPoint(engine::Point(0, 0));
            stars->setPosition(engine::Point(0, -1));
            stars->setString("星级:" + std::to_string(integerForKey(row, "equiplevel")));
            bar->addChild(stars);
            const int bind = integerForKey(row, "bindstatus");
            // 1 shows the closed lock and 2 the open one; another value shows no icon.
            const char* lock = bind == 1 ? kLocked : bind == 2 ? kUnlocked : nullptr;
            if (engine::Sprite* icon = lock ? engine::Sprite::create(lock) : nullptr) {
                icon->setAnchorPoint(engine::Point(0.7f, 0.3f));
                icon->setPosition(engine::Point(size.width - 6, 4));
                // The lock hangs on the star label, so its position counts from the label's
                // corner, not the tile's.
                stars->addChild(icon, 0);
            }
        }
        engine::String* upgradeable = present(row, "upgradeable");
        // The mark needs a value that is really there and reads as 0; a missing or empty one must
        // not pass for "cannot be upgraded".
        if (upgradeable && upgradeable->length() > 0 && upgradeable->intValue() == 0) {
            if (engine::Sprite* full = resources->getCCSpriteFromSpriteFrames("junxie_pic_man.png")) {
                full->setAnchorPoint(engine::Point(0.5f, 0.5f));
                full->setPosition(engine::Point(12, size.height - 12));
                holder->addChild(full, 1);
            }
        }
        engine::String* zero = present(row, "zerostarnum");
        if (zero && zero->length() > 0 && zero->intValue() > 0) {
            if (engine::Sprite* badge = resources->getCCSpriteFromSpriteFrames("junxie_pic_shengji.png")) {
                badge->setAnchorPoint(engine::Point(0.5f, 0.5f));
                badge->setPosition(engine::Point(10, size.height - 12));
                holder->addChild(badge, 1);
                engine::LabelTTF* number = engine::LabelTTF::create(zero->getString(), "Helvetica-Bold", 22,
                                                                    engine::Size(), engine::TextAlignment::Left,
                                                                    engine::VerticalTextAlignment::Center);
                number->setColor(engine::Color3B(0, 0, 0));
                number->setAnchorPoint(engine::Point(0.5f, 0));
                // Centred on the badge's own width, as the label is the badge's child.
                number->setPosition(engine::Point(badge->getContentSize().width / 2, 4));
                badge->addChild(number);
            }
        }
    }
    WKButton* button = WKButton::create();
    if (button) {
        button->setPreferredSize(size);
        button->setContentSize(size);
        button->setAnchorPoint(engine::Point(0, 0));
        button->setPosition(engine::Point(0, 0));
        button->addTargetWithActionForControlEvents(
            this, engine::selector<engine::ControlSelector>(&WKJunxieItem::btnTapped), engine::kControlEventTouchUpInside);
        // Sits at 2, above the holder at 0, so the drawing does not cover it. Since it is not part
        // of the holder, the next reload has to remove it separately by kButtonTag.
        addChild(button, 2, kButtonTag);  // the tile's own child, found by its tag
    }
    setDictValue(row);
}

void WKJunxieItem::btnTapped(engine::Object*, unsigned)
{
    engine::AudioEngine::sharedEngine()->playEffect(kClickSound);
    // The actions sent below may reload or remove this tile, and getParent is still called on it
    // afterwards.
    engine::Ref<WKJunxieItem> keep(this);
    sendActionsForControlEvents(engine::kControlEventTouchUpInside);
    // The parent is asked for only after the actions have run: a tile they removed no longer has
    // the page as parent, and the selection is then left alone.
    if (auto* page = dynamic_cast<WKJunxiekuPage*>(getParent())) page->itemTapped(this);
}
