// Technology tiles: selection marking and the touches a tile takes.
#include "city/WKTechItem.h"

#include "city/WKTechList.h"
#include "tutorial/WKGuideManager.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/runtime/Touch.h"

namespace {

constexpr const char* kButtonSound = "music/anniu.mp3";
constexpr const char* kMarkerPicture = "ui/ccbResources/tongyong/weipai_pic_xuanzhongshangren.png";
constexpr int kMarkerZ = 99;

}  // namespace

WKTechItem* WKTechItem::_groupItem(engine::SpriteFrame* frame, engine::Object* target,
                                   engine::CallFuncSelector selector)
{
    auto* item = new WKTechItem();
    // A tile whose picture is missing still takes its place (and touches) in the grid.
    if (!(frame ? item->initWithSpriteFrame(frame) : item->init())) {
        item->release();
        return nullptr;
    }
    item->autorelease();
    item->setIndex(0);
    item->setSelector(selector);
    item->setTarget(target);
    item->setSwallowsTouches(true);
    item->setAnchorPoint(engine::Point(0.5f, 0.5f));
    return item;
}

WKTechItem::WKTechItem() = default;
WKTechItem::~WKTechItem() = default;

const char* WKTechItem::getClassName() const
{
    return "WKTechItem";
}

engine::Object* WKTechItem::getTarget() const { return target_.get(); }
void WKTechItem::setTarget(engine::Object* target) { target_ = target; }
engine::Dictionary* WKTechItem::getItemInfo() const { return itemInfo_; }
void WKTechItem::setItemInfo(engine::Dictionary* info) { itemInfo_ = info; }

bool WKTechItem::ccTouchBegan(engine::Touch*, engine::Event*)
{
    engine::AudioEngine::sharedEngine()->playEffect(kButtonSound);
    // The selection's listeners may rebuild the grid, which lets go of this tile.
    engine::Ref<WKTechItem> keep(this);
    selectCell();
    return true;
}

// A drag only logs: the window location is no position inside the tile's background, so the
// tile stays where the grid put it.
void WKTechItem::ccTouchMoved(engine::Touch*, engine::Event*)
{
    engine::log("------------------move");
}

void WKTechItem::ccTouchEnded(engine::Touch*, engine::Event*)
{
    WKGuideManager::sharedInstance()->processNode(this);
}

void WKTechItem::selectCell()
{
    auto* list = dynamic_cast<WKTechList*>(target_.get());
    if (!list) return;
    if (WKTechItem* selected = list->getSelectItem()) {
        if (engine::Node* background = selected->getParent()) background->removeChildByTag(kMarkerTag);
    }
    if (engine::Node* background = getParent()) {
        if (engine::Sprite* marker = engine::Sprite::create(kMarkerPicture)) {
            marker->setAnchorPoint(engine::Point(0, 0));
            marker->setScale(0.9f);
            marker->setPosition(engine::Point(15, 12));
            background->addChild(marker, kMarkerZ, kMarkerTag);
        }
    }
    list->setSelectItem(this);
    list->techInfo();
    list->setMarkIndex(index_);
    engine::Object* target = target_.get();
    if (target && selector_) (target->*selector_)();
}
