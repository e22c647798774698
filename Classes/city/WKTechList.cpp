// The technology grid: building the tiles from the page data, scrolling, and the selection.
#include "city/WKTechList.h"

#include "city/WKTechItem.h"
#include "core/WKResourceManager.h"
#include "core/keyPaths.h"
#include "core/textHelpers.h"
#include "framework/plainNames.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/runtime/Touch.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/Texture2D.h"
#include "engine/scene/TextureCache.h"
#include "engine/ui/Control.h"
#include "engine/ui/ScrollView.h"

namespace {

constexpr const char* kHintPicture = "ui/ccbResources/tongyong/qianghuajiemian_toumingdi.png";
constexpr const char* kBackgroundPicture = "ui/ccbResources/tongyong/weipai_pic_shangrendi1.png";
constexpr int kHintZ = 2;
constexpr int kTileZ = 1;

// Grid measures: a tile is 106 square with a gap of 14; rows of a grid that scrolls overlap by
// 2 in the content height and stand 104 apart, rows of a grid that fits stand 120 apart.
constexpr int kTileSize = 106;
constexpr int kTileGap = 14;
// Gives 110, so columns start at 0, 110, 220; the legion pitch gives 85 and, with its shift, -15,
// 70, 155.
constexpr int kColumnPitch = kTileSize + kTileGap - 10;
constexpr int kLegionColumnPitch = kTileSize + kTileGap - 35;
constexpr int kLegionColumnShift = -15;
constexpr int kScrollingRowPitch = 104;
constexpr int kFittingRowPitch = 120;

// The frame of a tile's picture: a cached sheet frame for a packed name, else the whole picture.
engine::SpriteFrame* tileFrame(const std::string& path)
{
    const std::string mapped = WKResourceManager::sharedInstance()->getResPath(path.c_str());
    if (mapped.find('/') == std::string::npos) {
        return WKResourceManager::sharedInstance()->getSpriteFrame(mapped.c_str());
    }
    engine::Texture2D* texture = engine::TextureCache::sharedTextureCache()->addImage(path);
    if (!texture) return nullptr;
    const engine::Size size = texture->getContentSize();
    return engine::SpriteFrame::createWithTexture(texture, engine::Rect(0, 0, size.width, size.height));
}

}  // namespace

WKTechList* WKTechList::create()
{
    return engine::createAutoreleased<WKTechList>();
}

WKTechList::WKTechList() = default;

WKTechList::~WKTechList()
{
    // The view can outlive the list if something else still holds it, so it must stop reporting to
    // a delegate that is being destroyed.
    if (ScrollBg_) ScrollBg_->setDelegate(nullptr);
}

bool WKTechList::init()
{
    if (!WKControl::init()) return false;
    MarkIndex_ = 0;
    return true;
}

const char* WKTechList::getClassName() const
{
    return "WKTechList";
}

WKTechItem* WKTechList::getSelectItem() const { return SelectItem_; }
void WKTechList::setSelectItem(WKTechItem* item) { SelectItem_ = item; }
engine::ScrollView* WKTechList::getScrollBg() const { return ScrollBg_; }
void WKTechList::setScrollBg(engine::ScrollView* view) { ScrollBg_ = view; }
engine::Scale9Sprite* WKTechList::getJiantou() const { return Jiantou_; }
void WKTechList::setJiantou(engine::Scale9Sprite* hint) { Jiantou_ = hint; }

// --- Building the grid ---

void WKTechList::initUI()
{
    engine::ScrollView* view = engine::ScrollView::create(getContentSize(), nullptr);
    if (!view) return;
    view->setDirection(engine::ScrollViewDirection::Vertical);
    view->setDelegate(this);
    view->setAnchorPoint(engine::Point(0, 0));
    view->setPosition(engine::Point(0, 0));
    view->setBounceable(true);
    addChild(view, 0, kScrollTag);
    ScrollBg_ = view;
}

void WKTechList::reloadData(engine::Dictionary* data)
{
    // The checks on the data come before anything is torn down, so unusable data leaves the
    // present grid standing. ColumnNum_ is a divisor further down, so zero must not get past them.
    if (!data || getKey().empty() || PicPath_.empty() || PicKey_.empty()) return;
    if (ColumnNum_ < 1) {
        engine::log("tech list: column num must be at least 1 (%d)", ColumnNum_);
        return;
    }
    engine::Array* records = arrayForKey(data, getKey());
    if (!records) return;
    // Kept alive until the rebuild is through: the records may hang only from the old tiles.
    engine::Ref<engine::Array> keepRecords(records);

    // A scroll report from the old view during the teardown would otherwise reach
    // scrollViewDidScroll and could overwrite savedOffsetY_.
    if (ScrollBg_) ScrollBg_->setDelegate(nullptr);
    ScrollBg_ = nullptr;
    removeAllChildren();
    initUI();
    Jiantou_ = nullptr;
    if (!ScrollBg_) return;

    const float width = getContentSize().width;
    const engine::Rect hintRect(0, 0, 266, 98);
    if (engine::Scale9Sprite* hint = engine::Scale9Sprite::create(kHintPicture, hintRect, hintRect)) {
        // Keeps a height of 98 for a width of 870: a list 435 wide gets a hint 49 high.
        hint->setContentSize(engine::Size(width + 23, width / 870 * 98));
        hint->setAnchorPoint(engine::Point(0.5f, 0));
        hint->setPosition(engine::Point(width / 2, -8));
        addChild(hint, kHintZ);
        Jiantou_ = hint;
    }

    const int count = static_cast<int>(records->count());
    // Rounds up: 7 records in 3 columns make 3 rows, and the content height is then 3 * 106 + 2 *
    // (14 - 16) = 314.
    const int rows = count / ColumnNum_ + (count % ColumnNum_ ? 1 : 0);
    const int contentHeight = rows * kTileSize + (rows - 1) * (kTileGap - 16);
    const engine::Size viewSize = ScrollBg_->getViewSize();
    const bool scrolls = contentHeight > viewSize.height;
    const bool legion = dynamic_cast<engine::Array*>(data->objectForKey("legion_techdto")) != nullptr;

    for (int i = 0; i < count; ++i) {
        auto* record = dynamic_cast<engine::Dictionary*>(records->objectAtIndex(static_cast<unsigned>(i)));
        if (!record) continue;
        engine::String* keyValue = record->valueForKey(PicKey_);
        const std::string key = keyValue ? keyValue->getString() : std::string();
        // The same tag goes on the background and on its tile, where getChildByIndex looks for it
        // at both levels. A record without the key gets 0.
        const int tag = keyValue ? keyValue->intValue() : 0;
        const int row = i / ColumnNum_;
        const int column = i % ColumnNum_;

        engine::Sprite* background = engine::Sprite::create(kBackgroundPicture);
        // An empty sprite stands in so that the tile keeps its parent and place, and the selection
        // marker has something to hang on.
        if (!background) background = engine::Sprite::create();
        background->setAnchorPoint(engine::Point(0, 1));
        float x = static_cast<float>(kColumnPitch * column);
        // The anchor is the top left corner, so y is the top edge of a row. Three scrolling rows
        // in a content height of 314 start at 314, 210 and 106, the last tile ending at 0. In a
        // view 400 high that fits them, they start at 400, 280 and 160.
        const float y = scrolls ? static_cast<float>(contentHeight - kScrollingRowPitch * row)
                                : viewSize.height - static_cast<float>(kFittingRowPitch * row);
        if (legion) {
            x = static_cast<float>(kLegionColumnPitch * column + kLegionColumnShift);
            background->setScale(0.9f);
        }
        background->setPosition(engine::Point(x, y));
        // The row serves as the z order, so where two rows overlap the lower one is drawn on top.
        ScrollBg_->addChild(background, row, tag);

        // The key comes from the reply: only a plain name fills the picture path; any other
        // leaves the tile without a picture.
        engine::SpriteFrame* frame = nullptr;
        if (!isPlainName(key)) {
            engine::log("tech list: not a plain picture name (%s)", key.c_str());
        } else {
            // The key is filled into a copy, so PicPath_ keeps its placeholder for the next
            // record.
            std::string pattern = PicPath_;
            const std::string path = replaceNextFormat(pattern, key);
            frame = tileFrame(path);
            if (!frame) engine::log("tech list: no picture for the tile (%s)", path.c_str());
        }
        WKTechItem* tile = WKTechItem::_groupItem(
            frame, this, engine::selector<engine::CallFuncSelector>(&WKTechList::selectTech));
        if (!tile) continue;
        tile->setAnchorPoint(engine::Point(0, 0));
        tile->setItemInfo(record);
        tile->setPosition(engine::Point(1, 2));
        tile->setIndex(i);
        background->addChild(tile, kTileZ, tag);
        if (MarkIndex_ == i) {
            // selectCell reads the tile's record, index and parent, so it must follow the calls
            // above. A MarkIndex_ beyond the last record selects nothing.
            tile->selectCell();
            selectTech();
        }
    }

    if (scrolls) {
        ScrollBg_->setContentSize(engine::Size(viewSize.width, static_cast<float>(contentHeight)));
        // Here -1 means that no position has been kept yet, so the grid starts at its top: a view
        // of 200 and content of 314 give -114. Later reloads go back to the kept position.
        if (savedOffsetY_ == -1) savedOffsetY_ = static_cast<int>(viewSize.height - contentHeight);
        ScrollBg_->setContentOffset(engine::Point(0, static_cast<float>(savedOffsetY_)), false);
    } else {
        ScrollBg_->setContentSize(viewSize);
    }
    // May answer the tutorial, which may take this list away: nothing of it is read after.
    setWaitingForData(false);
}

// --- Scrolling and lookups ---

void WKTechList::scrollViewDidScroll(engine::ScrollView* view)
{
    if (!view) return;
    const float offsetY = view->getContentOffset().y;
    // Nothing is recorded until reloadData has set a starting offset, so reports during the first
    // build cannot replace the -1 that asks for the top.
    if (savedOffsetY_ != -1) savedOffsetY_ = static_cast<int>(offsetY);
    // A negative offset means that content is left below the view; at 0 the end is reached and the
    // hint disappears.
    if (Jiantou_) Jiantou_->setVisible(offsetY < 0);
}

void WKTechList::scrollViewDidZoom(engine::ScrollView*) {}

engine::Node* WKTechList::getChildByIndex(int index)
{
    if (getWaitingForData()) {
        setPendingChildIndex(index);
        return nullptr;
    }
    if (!ScrollBg_ || !ScrollBg_->getContainer()) return nullptr;
    // The index is matched against tags, the number each record holds under PicKey_, and not
    // against the place in the grid. A tile scrolled out of view is still found.
    engine::Node* background = ScrollBg_->getContainer()->getChildByTag(index);
    return background ? background->getChildByTag(index) : nullptr;
}

engine::Node* WKTechList::hitTest(engine::Touch* touch, engine::Event* event)
{
    // Touches with another ID get no target here, so a second finger held down at the same time
    // does not select a tile.
    if (!touch || touch->getID() != 0) return nullptr;
    return WKControl::hitTest(touch, event);
}

// --- Selection ---

void WKTechList::techInfo()
{
    if (!SelectItem_) return;
    engine::Dictionary* record = SelectItem_->getItemInfo();
    // This stores the values without telling anyone; selectTech sends the event. The selection
    // must be set before this call, and the event must come after it, or listeners would read the
    // previous record. A record without the key leaves the earlier string value in place.
    setDictValue(record);
    engine::String* keyValue = record ? dynamic_cast<engine::String*>(record->objectForKey(PicKey_)) : nullptr;
    if (keyValue) setStringValue(keyValue);
}

void WKTechList::selectTech()
{
    sendActionsForControlEvents(engine::kControlEventValueChanged);
}
