/*
 * Builds a horizontal strip of item pictures from the rows of a data dictionary and reports which
 * one is chosen. reloadData discards the old strip, makes one WKWupinItem per dictionary row and
 * chooses the one whose store id equals markIndex_. A touch works in two steps: on touch down
 * selectCell moves the frame and techInfo publishes the row and store id; on touch up selectTech
 * sends the event and refreshes the page's item view. selectTech reads what techInfo published, so
 * that order has to hold.
 */
#include "items/WKWupinList.h"

#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/keyPaths.h"
#include "framework/WKSubView.h"
#include "items/WKTiejiangpuPage.h"
#include "items/itemRecords.h"
#include "tutorial/WKGuideManager.h"
#include "widgets/WKSprite.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/scene/Texture2D.h"
#include "engine/scene/TextureCache.h"
#include "engine/ui/ScrollView.h"

#include <string>

namespace {

constexpr const char* kClickSound = "music/anniu.mp3";
constexpr const char* kSelectionPicture = "ui/ccbResources/tongyong/weipai_pic_xuanzhongshangren.png";
constexpr const char* kArrowPicture = "ui/ccbResources/wujiangmokuai/xunlianjiemian_wujiangtoumingdi.png";
constexpr const char* kLocked = "ui/ccbResources/tongyong/junxie_pic_xiaosuo.png";
constexpr const char* kUnlocked = "ui/ccbResources/tongyong/junxie_pic_jiesuo.png";

// The dictionary's own look-up: a missing key reads as an empty text, that is 0.
int valueOf(engine::Dictionary* row, const char* key)
{
    engine::String* value = row ? row->valueForKey(key) : nullptr;
    return value ? value->intValue() : 0;
}

engine::Texture2D* textureOf(engine::Object* target, const std::string& path)
{
    if (path.empty()) return nullptr;
    if (auto* list = dynamic_cast<WKWupinList*>(target)) return list->texture(path);
    return engine::TextureCache::sharedTextureCache()->addImage(path);
}

engine::Texture2D* pictureOf(engine::Object* target, engine::Dictionary* row)
{
    return textureOf(target, equipPicturePath(textForKey(row, "pic")));
}

// A sprite of the whole picture, or null when it does not load.
engine::Sprite* spriteOf(engine::Object* target, const std::string& path)
{
    engine::Texture2D* texture = textureOf(target, path);
    return texture ? engine::Sprite::createWithTexture(texture) : nullptr;
}

}  // namespace

// --- One item ---

WKWupinItem* WKWupinItem::_groupItem(WKWupinListScheme scheme, engine::Dictionary* row, engine::Object* target,
                                     engine::CallFuncSelector selector)
{
    auto* item = new WKWupinItem();
    if (!item->init()) {
        item->release();
        return nullptr;
    }
    item->autorelease();
    item->setIndex(0);
    item->setSelector(selector);
    item->setTarget(target);
    item->setDict(row);
    item->setSwallowsTouches(true);
    item->setAnchorPoint(engine::Point(0.5f, 0.5f));
    engine::Texture2D* texture = pictureOf(target, row);
    // Without its main picture the item is still returned, but bare: badge, lock and mark are
    // skipped, and it keeps its place in the strip.
    if (!texture) return item;
    const engine::Size size = texture->getContentSize();
    item->setTexture(texture);
    item->setTextureRect(engine::Rect(0, 0, size.width, size.height));

    const int type = valueOf(row, "equiptype");
    // Types 1 to 6 have a badge of their own and everything else shares number 7: 3 gives
    // wujiang_pic_type3.png, while 0, 9 or a missing key gives wujiang_pic_type7.png.
    const std::string badge = "ui/ccbResources/kongjian/wujiang_pic_type" +
                              std::to_string(type >= 1 && type <= 6 ? type : 7) + ".png";
    if (engine::Sprite* kind = spriteOf(target, badge)) {
        kind->setAnchorPoint(engine::Point(0.5f, 0.5f));
        kind->setScale(0.8f);
        kind->setPosition(engine::Point(0, 66));
        item->addChild(kind, 99);
    }
    const int bind = valueOf(row, "bindstatus");
    // Any status but 1 and 2 leaves lock null. spriteOf must not be called then, since a null
    // pointer cannot become its std::string path.
    const char* lock = bind == 1 ? kLocked : bind == 2 ? kUnlocked : nullptr;
    if (engine::Sprite* icon = lock ? spriteOf(target, lock) : nullptr) {
        icon->setAnchorPoint(engine::Point(1, 0));
        icon->setPosition(engine::Point(76, -6));
        item->addChild(icon, 99);
    }
    WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
    // The corner mark needs a level of 9 or more. Scheme 0 then marks every item, scheme 1 only
    // rows with type 1 and chip 0 (a missing chip counts as 0), other schemes none.
    bool marker = false;
    if (player && player->getPlayerlevel() > 8) {
        if (scheme == 0) marker = true;
        if (scheme == 1) marker = valueOf(row, "type") == 1 && valueOf(row, "chip") == 0;
    }
    if (marker) {
        const bool gem = valueForKeyPathA(row, "baoshidto.property.baoshi") != nullptr;
        if (engine::Sprite* mark = spriteOf(target, gem ? "ui/ccbResources/tongyong/baoshi_pic_biaoshi1.png"
                                                        : "ui/ccbResources/tongyong/baoshi_pic_biaoshi0.png")) {
            mark->setScale(0.6f);
            mark->setAnchorPoint(engine::Point(1, 1));
            mark->setPosition(engine::Point(size.width - 1, size.height - 1));
            item->addChild(mark, 0);
        }
    }
    return item;
}

const char* WKWupinItem::getClassName() const { return "WKWupinItem"; }

engine::Object* WKWupinItem::getTarget() const { return target_.get(); }
void WKWupinItem::setTarget(engine::Object* target) { target_ = target; }
engine::Dictionary* WKWupinItem::getItemInfo() const { return itemInfo_; }
void WKWupinItem::setItemInfo(engine::Dictionary* row) { itemInfo_ = row; }
engine::Dictionary* WKWupinItem::getDict() const { return dict_; }
void WKWupinItem::setDict(engine::Dictionary* row) { dict_ = row; }

WKWupinList* WKWupinItem::list() const { return dynamic_cast<WKWupinList*>(target_.get()); }

void WKWupinItem::updateWupinPic()
{
    if (!itemInfo_) return;
    if (engine::Texture2D* texture = pictureOf(target_.get(), itemInfo_)) setTexture(texture);
}

void WKWupinItem::selectCell()
{
    WKWupinList* owner = list();
    // The frame comes off the previously chosen item first. When that is this same item, its frame
    // is put back just below, so it never carries two.
    if (owner && owner->getSelectItem()) {
        if (engine::Node* frame = owner->getSelectItem()->getChildByTag(kSelectionTag)) frame->removeFromParent();
    }
    if (!getChildByTag(kSelectionTag)) {
        if (engine::Sprite* frame = spriteOf(target_.get(), kSelectionPicture)) {
            frame->setAnchorPoint(engine::Point(0, 0));
            frame->setPosition(engine::Point(-16, -15));
            addChild(frame, 150, kSelectionTag);
        }
    }
    if (!owner) return;
    // techInfo reads the list's chosen item, so that has to be set first. Storing the index as the
    // mark lets the next rebuild find the same item again.
    owner->setSelectItem(this);
    owner->techInfo();
    owner->setMarkIndex(index_);
}

bool WKWupinItem::ccTouchBegan(engine::Touch*, engine::Event*)
{
    engine::Ref<WKWupinItem> keep(this);
    engine::AudioEngine::sharedEngine()->playEffect(kClickSound);
    selectCell();
    return true;
}

void WKWupinItem::ccTouchMoved(engine::Touch*, engine::Event*) {}

void WKWupinItem::ccTouchEnded(engine::Touch*, engine::Event*)
{
    // The selector may run listeners that rebuild the list and so release this item. The reference
    // keeps it alive for processNode.
    engine::Ref<WKWupinItem> keep(this);
    engine::Object* target = target_.get();
    if (target && selector_) (target->*selector_)();
    WKGuideManager::sharedInstance()->processNode(this);
}

// --- The list ---

WKWupinList* WKWupinList::create() { return engine::createAutoreleased<WKWupinList>(); }

WKWupinList::WKWupinList() = default;

WKWupinList::~WKWupinList()
{
    // The view was given this list as its delegate; taking it back keeps a view that outlives the
    // list from calling into it.
    if (scrollView_) scrollView_->setDelegate(nullptr);
}

const char* WKWupinList::getClassName() const { return "WKWupinList"; }

bool WKWupinList::init()
{
    if (!WKControl::init()) return false;
    initUI();
    return true;
}

engine::ScrollView* WKWupinList::getScrollView() const { return scrollView_; }
void WKWupinList::setScrollView(engine::ScrollView* view) { scrollView_ = view; }
WKWupinItem* WKWupinList::getSelectItem() const { return selectItem_; }
void WKWupinList::setSelectItem(WKWupinItem* item) { selectItem_ = item; }
WKSprite* WKWupinList::getJiantou() const { return jiantou_; }
void WKWupinList::setJiantou(WKSprite* arrow) { jiantou_ = arrow; }

// Runs at init and again on each rebuild, so both parts take the size the control has at that
// moment. The arrow lies above the scroll view and takes no touches, leaving those to the items
// under it.
void WKWupinList::initUI()
{
    const engine::Size size = getContentSize();
    if (engine::ScrollView* view = engine::ScrollView::create(size, nullptr)) {
        view->setDirection(engine::ScrollViewDirection::Horizontal);
        view->setDelegate(this);
        view->setAnchorPoint(engine::Point(0, 0));
        view->setPosition(engine::Point(0, 0));
        addChild(view, 0, kScrollTag);
        setScrollView(view);
    }
    if (WKSprite* arrow = WKSprite::create()) {
        if (engine::Texture2D* picture = texture(kArrowPicture)) {
            const engine::Size pictureSize = picture->getContentSize();
            arrow->setTexture(picture);
            arrow->setTextureRect(engine::Rect(0, 0, pictureSize.width, pictureSize.height));
        }
        arrow->setTouchEnabled(false);
        arrow->setAnchorPoint(engine::Point(1, 0));
        arrow->setPosition(engine::Point(size.width, 0));
        addChild(arrow, 1);
        setJiantou(arrow);
    }
}

// The map holds a reference to each texture, so a returned pointer stays valid as long as the list
// does, even after the shared cache drops it.
engine::Texture2D* WKWupinList::texture(const std::string& path)
{
    auto known = textures_.find(path);
    if (known != textures_.end()) return known->second;
    engine::Texture2D* loaded = engine::TextureCache::sharedTextureCache()->addImage(path);
    // A missing picture is looked up again next time: it may have arrived since.
    if (loaded) textures_[path] = loaded;
    return loaded;
}

void WKWupinList::reloadData(engine::Dictionary* data)
{
    engine::Array* found = arrayForKey(data, getKey());
    if (!found) return;
    // selectTech calls out to listeners in the middle of the loop below. These two references keep
    // the rows and the list alive if a listener lets go of them.
    engine::Ref<engine::Array> rows(found);
    engine::Ref<WKWupinList> keep(this);
    // The old view loses its delegate before it is taken apart, so nothing it does on the way out
    // can reach scrollViewDidScroll and overwrite savedOffset_.
    if (scrollView_) scrollView_->setDelegate(nullptr);
    setScrollView(nullptr);
    setJiantou(nullptr);
    setSelectItem(nullptr);
    removeAllChildren();
    initUI();

    const unsigned count = rows->count();
    contentWidth_ = static_cast<int>(count * kPitch);
    if (scrollView_) {
        scrollView_->setContentSize(engine::Size(static_cast<float>(contentWidth_), scrollView_->getViewSize().height));
    }
    // Scheme 1 starts from the first row on each rebuild; other schemes keep the mark of the last
    // choice.
    if (scheme_ == 1) {
        auto* first = count > 0 ? dynamic_cast<engine::Dictionary*>(rows->objectAtIndex(0)) : nullptr;
        if (first) markIndex_ = integerForKey(first, "storeid");
    }
    bool chosen = false;
    for (unsigned i = 0; i < count; ++i) {
        auto* row = dynamic_cast<engine::Dictionary*>(rows->objectAtIndex(i));
        if (!row) continue;
        WKWupinItem* item = WKWupinItem::_groupItem(
            scheme_, row, this, engine::selector<engine::CallFuncSelector>(&WKWupinList::selectTech));
        if (!item || !scrollView_) continue;
        item->setAnchorPoint(engine::Point(0, 0));
        // Has to come before selectCell: techInfo publishes itemInfo_, which _groupItem leaves
        // unset.
        item->setItemInfo(row);
        // The place follows the row number, not the number of items made, so a skipped row leaves
        // a gap. Row 2 sits at 2 * 102 + 16 = 220.
        item->setPosition(engine::Point(i * kPitch + 16, 17));
        item->setIndex(integerForKey(row, "storeid"));
        // With no mark yet, the first item made supplies it and is chosen right below: store id 41
        // turns 0 into 41 and then matches.
        if (markIndex_ == 0) markIndex_ = item->getIndex();
        engine::Node* holder = scrollView_->getContainer() ? scrollView_->getContainer() : scrollView_.get();
        holder->addChild(item, 0, static_cast<int>(i));
        if (item->getIndex() == markIndex_) {
            item->selectCell();
            selectTech();
            chosen = true;
        }
    }
    if (!chosen) {
        // The remembered item is gone: nothing stays chosen, so no button posts an item no longer
        // listed.
        setDictValue(nullptr);
        setStringValue(nullptr);
    }
    // A strip scrolled towards its end has a negative offset, so 0 or more needs no restoring.
    // keepsOffset_ stops this move from being saved as if the player had made it.
    if (savedOffset_ < 0 && scrollView_) {
        keepsOffset_ = true;
        scrollView_->setContentOffset(engine::Point(static_cast<float>(savedOffset_), 0), false);
        keepsOffset_ = false;
    }
    setWaitingForData(false);
}

void WKWupinList::techInfo()
{
    engine::Dictionary* row = selectItem_ ? selectItem_->getItemInfo() : nullptr;
    setDictValue(row);
    setStringValue(engine::String::create(textForKey(row, "storeid")));
}

void WKWupinList::selectTech()
{
    engine::Ref<WKWupinList> keep(this);
    engine::Dictionary* row = getDictValue();
    // The flag goes into the row itself, before the event, so that listeners and the item view
    // find it there. Type 3 or 5 gives "1", and so does a row with degradeable and enchanting both
    // 0 or missing; type 1 with degradeable 1 gives "0".
    if (scheme_ == 1 && row) {
        const int type = valueOf(row, "type");
        bool melt = type == 3 || type == 5;
        if (!melt) melt = valueOf(row, "degradeable") == 0 && valueOf(row, "enchanting") == 0;
        row->setObject(engine::String::create(melt ? "1" : "0"), "ronghua");
    }
    sendActionsForControlEvents(engine::kControlEventValueChanged);
    // Looked up only after the event, because a listener may have moved or removed the list. The
    // page has to be exactly two levels up; otherwise no item view is refreshed.
    engine::Node* view = getParent();
    auto* page = view ? dynamic_cast<WKTiejiangpuPage*>(view->getParent()) : nullptr;
    if (page && page->getItemView()) {
        page->getItemView()->reloadData(getDictValue());
        page->getItemView()->setVisible(true);
    }
}

void WKWupinList::scrollViewDidScroll(engine::ScrollView* view)
{
    if (!view) return;
    if (!keepsOffset_ && scrollView_) savedOffset_ = static_cast<int>(scrollView_->getContentOffset().x);
    // The limit is the offset at which the strip's end comes into view. With a width of 400 and 6
    // items (612) it is -212: the arrow shows at 0 and hides at -212. With 3 items (306) it is 94,
    // so the arrow is hidden at 0.
    if (jiantou_) jiantou_->setVisible(view->getContentOffset().x > getContentSize().width - contentWidth_);
}

void WKWupinList::scrollViewDidZoom(engine::ScrollView*) {}
