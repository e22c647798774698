// Drawing one office row and selecting it.
#include "city/WKRankInfoItem.h"

#include "city/WKRankInfoList.h"
#include "tutorial/WKGuideManager.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture2D.h"
#include "engine/scene/TextureCache.h"
#include "engine/ui/Control.h"

#include <string>

namespace {

constexpr const char* kTapSound = "music/anniu.mp3";
constexpr const char* kPictureFolder = "ui/ccbResources/shengguan/";
constexpr const char* kSelectionPicture = "shengguan_pic_xuanzhongguanzhi.png";
// Rows up to this index are the grand-commander offices with their own frame.
constexpr int kLastGrandRow = 10;
// Rows past the lowest office close the ladder.
constexpr int kLastOfficeRow = 50;

// The row picture of a row index, attained or not.
std::string rowPicture(int index, bool attained)
{
    // Index 10 still gets the grand frame, 11 the ordinary one, and 51 the closing picture, for
    // which attained makes no difference.
    std::string name;
    if (index > kLastOfficeRow) {
        name = "shengguan_pic_gundongdibu.png";
    } else if (index <= kLastGrandRow) {
        name = attained ? "shengguan_pic_xinxikuangdadudu.png" : "shengguan_pic_xinxikuangdadudu2.png";
    } else {
        name = attained ? "shengguan_pic_xinxikuang.png" : "shengguan_pic_xinxikuang2.png";
    }
    return kPictureFolder + name;
}

}  // namespace

WKRankInfoItem* WKRankInfoItem::create(const engine::Size& size)
{
    return engine::createAutoreleased<WKRankInfoItem>(size);
}

WKRankInfoItem::WKRankInfoItem() = default;
WKRankInfoItem::~WKRankInfoItem() = default;

const char* WKRankInfoItem::getClassName() const
{
    return "WKRankInfoItem";
}

bool WKRankInfoItem::init(const engine::Size& size)
{
    if (!WKButton::init()) return false;
    setPreferredSize(size);
    setAnchorPoint(engine::Point(0, 0));
    setPosition(engine::Point(0, 0));
    addTargetWithActionForControlEvents(
        this, engine::selector<engine::ControlSelector>(&WKRankInfoItem::btnClickWithSoundEffect),
        engine::kControlEventTouchUpInside);
    return true;
}

engine::Sprite* WKRankInfoItem::getSelectState() const { return selectState_; }
void WKRankInfoItem::setSelectState(engine::Sprite* sprite) { selectState_ = sprite; }
engine::Sprite* WKRankInfoItem::getCellState() const { return cellState_; }
void WKRankInfoItem::setCellState(engine::Sprite* sprite) { cellState_ = sprite; }
engine::LabelTTF* WKRankInfoItem::getCellTitle() const { return cellTitle_; }
void WKRankInfoItem::setCellTitle(engine::LabelTTF* label) { cellTitle_ = label; }
WKRankInfoList* WKRankInfoItem::getInfoList() const { return infoList_.get(); }
void WKRankInfoItem::setInfoList(WKRankInfoList* list) { infoList_ = list; }

void WKRankInfoItem::load_Cur(engine::Dictionary* row, bool attained)
{
    // Also takes away the selection picture and the current-office frame, so a selected or current
    // row needs them put back after a redraw.
    removeAllChildren();
    const std::string picture = rowPicture(index_, attained);
    // Without the picture the row still gets its name label.
    if (engine::Sprite* background = engine::Sprite::create(picture)) {
        background->setAnchorPoint(engine::Point(0, 0));
        background->setPosition(engine::Point(0, 0));
        addChild(background, 0);
    }
    const std::string name = row ? row->valueForKey("mingcheng")->getString() : std::string();
    engine::LabelTTF* label =
        engine::LabelTTF::create(name, "", 26, engine::Size(194, 32), engine::TextAlignment::Center);
    if (!label) return;
    label->setAnchorPoint(engine::Point(0, 0));
    label->setPosition(engine::Point(112, 14));
    addChild(label, 1, kNameTag);
}

// Draws the mark and remembers it in selectState_, through which btnClick later removes it; an
// earlier mark is not removed here, so the caller must do that first.
void WKRankInfoItem::showSelection()
{
    const std::string path = std::string(kPictureFolder) + kSelectionPicture;
    engine::Texture2D* texture = engine::TextureCache::sharedTextureCache()->addImage(path);
    engine::Sprite* sprite = engine::Sprite::create();
    if (!texture || !sprite) {
        engine::log("rank ladder: no selection picture (%s)", path.c_str());
        // Cleared so that btnClick does not later act on a picture from an earlier selection.
        selectState_ = nullptr;
        return;
    }
    sprite->setTexture(texture);
    const engine::Size size = texture->getContentSize();
    // The sprite was made empty, so its rectangle has to be set to the full texture size.
    sprite->setTextureRect(engine::Rect(0, 0, size.width, size.height));
    // Anchored by its bottom right corner at the row's width; at z 0 but added after the row
    // picture, it lies over that and under the name.
    sprite->setAnchorPoint(engine::Point(1, 0));
    sprite->setPosition(engine::Point(getContentSize().width, 0));
    addChild(sprite, 0, kSelectionTag);
    selectState_ = sprite;
}

// Takes the mark off the previous row, draws it here, stores the new selection in the ladder, then
// publishes it with the control event and the ladder's change. Without a ladder nothing happens.
void WKRankInfoItem::btnClick()
{
    WKRankInfoList* list = infoList_.get();
    if (!list) return;
    // Publishing may rebuild the rows; this row and its ladder stay alive until it is done.
    engine::Ref<WKRankInfoItem> keepAlive(this);
    engine::Ref<WKRankInfoList> keepList(list);
    // The previous row may be this one; its mark still goes first, so a second tap does not stack
    // two pictures.
    if (WKRankInfoItem* previous = list->getSelectItem()) {
        if (engine::Sprite* mark = previous->getSelectState()) mark->removeFromParent();
    }
    showSelection();
    // The ladder's selection is set before anything is published, so a listener that asks the
    // ladder finds the new row.
    list->setItemMark(index_);
    list->setSelectItem(this);
    list->setSelectedRow(index_);
    setDictValue(nullptr);
    sendActionsForControlEvents(engine::kControlEventValueChanged);
    // Comes last and still reads index_, which keepAlive makes possible even if the event's
    // listeners rebuilt the rows.
    list->change(index_);
}

void WKRankInfoItem::btnClickWithSoundEffect(engine::Object*, unsigned)
{
    engine::AudioEngine::sharedEngine()->playEffect(kTapSound);
    engine::WeakRef<WKRankInfoItem> alive(this);
    btnClick();
    // btnClick's own hold on the row ends when it returns, so the row may be gone here; the
    // tutorial is told only while it lives.
    if (alive) WKGuideManager::sharedInstance()->processNode(this);
}

void WKRankInfoItem::hideUpgradeIndicatorIfExists()
{
    if (engine::Node* indicator = getChildByTag(kUpgradeIndicatorTag)) indicator->removeFromParent();
}
