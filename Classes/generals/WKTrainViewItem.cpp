// Training position tiles: their children and the touches they take for the grid.
#include "generals/WKTrainViewItem.h"

#include "framework/WKButton.h"
#include "generals/WKUpgradeTrainView.h"
#include "prompts/WKAlertPanel.h"
#include "tutorial/WKGuideManager.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Texture2D.h"
#include "engine/ui/Control.h"

namespace {

constexpr const char* kButtonSound = "music/anniu.mp3";
constexpr const char* kButtonPicture = "ui/ccbResources/wujiangmokuai/wujiang_pic_pos0.png";
constexpr const char* kQuestionPicture = "ui/ccbResources/wujiangmokuai/wujiang_pic_wenhao.png";
constexpr const char* kSelectFramePicture = "ui/ccbResources/tongyong/weipai_pic_xuanzhongshangren.png";
constexpr const char* kShiftPicture = "ui/ccbResources/wujiangmokuai/xunlian_pic_zhuan.png";
constexpr const char* kVipText = "主公，您的VIP等级不够，暂时不能解锁该训练位。";

WKUpgradeTrainView* gridOf(engine::Object* target) { return dynamic_cast<WKUpgradeTrainView*>(target); }

}  // namespace

// Target, selector and texture are stored before init, because init reads Tex_ to give the sprite
// its picture and size.
WKTrainViewItem* WKTrainViewItem::_trainViewItem(engine::Texture2D* texture, engine::Object* target,
                                                 engine::CallFuncSelector selector)
{
    auto* item = new WKTrainViewItem();
    item->setSelector(selector);
    item->setTarget(target);
    item->setTex(texture);
    item->setSwallowsTouches(true);
    // The sprite's init centres the anchor again, and the grid's layout of the tiles counts on
    // their centres.
    item->setAnchorPoint(engine::Point(0, 0));
    // A tile that fails to initialise has not reached the autorelease pool yet, so the reference
    // made by new is given up here.
    if (!item->init()) {
        item->release();
        return nullptr;
    }
    item->autorelease();
    return item;
}

WKTrainViewItem::WKTrainViewItem() = default;
WKTrainViewItem::~WKTrainViewItem() = default;

const char* WKTrainViewItem::getClassName() const
{
    return "WKTrainViewItem";
}

// Held weakly, since the grid owns its tiles as children and a strong reference back would keep
// both alive.
engine::Object* WKTrainViewItem::getTarget() const { return Target_.get(); }
void WKTrainViewItem::setTarget(engine::Object* target) { Target_ = target; }
engine::Texture2D* WKTrainViewItem::getTex() const { return Tex_; }
void WKTrainViewItem::setTex(engine::Texture2D* texture) { Tex_ = texture; }
engine::Sprite* WKTrainViewItem::getGeneralTitle() const { return GeneralTitle_; }
void WKTrainViewItem::setGeneralTitle(engine::Sprite* sprite) { GeneralTitle_ = sprite; }
engine::Sprite* WKTrainViewItem::getGeneralTitleBg() const { return GeneralTitleBg_; }
void WKTrainViewItem::setGeneralTitleBg(engine::Sprite* sprite) { GeneralTitleBg_ = sprite; }
engine::Sprite* WKTrainViewItem::getShift() const { return Shift_; }
void WKTrainViewItem::setShift(engine::Sprite* sprite) { Shift_ = sprite; }
engine::Sprite* WKTrainViewItem::getSelectFrame() const { return SelectFrame_; }
void WKTrainViewItem::setSelectFrame(engine::Sprite* sprite) { SelectFrame_ = sprite; }
WKButton* WKTrainViewItem::getUpgradeBtn() const { return UpgradeBtn_; }
void WKTrainViewItem::setUpgradeBtn(WKButton* button) { UpgradeBtn_ = button; }
engine::Dictionary* WKTrainViewItem::getGeneralInfo() const { return GeneralInfo_; }
void WKTrainViewItem::setGeneralInfo(engine::Dictionary* info) { GeneralInfo_ = info; }

bool WKTrainViewItem::init()
{
    if (!engine::Sprite::init()) return false;
    Unlock_ = 0;
    // Without a texture the tile still initialises, but keeps the size the base init gave it, and
    // initUI then places the children by that size.
    if (Tex_) {
        const engine::Size size = Tex_->getContentSize();
        setTexture(Tex_);
        setTextureRect(engine::Rect(0, 0, size.width, size.height));
    }
    return true;
}

// Runs after init, as the children are placed by the tile's content size. A child that cannot be
// created leaves its field null, and the grid tests for that before using one.
void WKTrainViewItem::initUI()
{
    const engine::Size size = getContentSize();

    if (WKButton* button = WKButton::create()) {
        button->setZoomOnTouchDown(true);
        // Both states start with the same picture; the grid's full reload replaces it with the one
        // for the position's level.
        if (engine::Scale9Sprite* normal = engine::Scale9Sprite::create(kButtonPicture))
            button->setBackgroundSpriteForState(normal, engine::kControlStateNormal);
        if (engine::Scale9Sprite* highlighted = engine::Scale9Sprite::create(kButtonPicture))
            button->setBackgroundSpriteForState(highlighted, engine::kControlStateHighlighted);
        button->setPreferredSize(engine::Size(86, 24));
        button->setAnchorPoint(engine::Point(0.5f, 0.5f));
        button->setPosition(engine::Point(size.width / 2 - 10, 10));
        const auto action = engine::selector<engine::ControlSelector>(&WKTrainViewItem::upgradeTapped);
        // Removing the pair before adding it leaves a single registration, so one tap runs the
        // handler once.
        button->removeTargetWithActionForControlEvents(this, action, engine::kControlEventTouchUpInside);
        button->addTargetWithActionForControlEvents(this, action, engine::kControlEventTouchUpInside);
        // Stays disabled until the grid's full reload finds the position unlocked and below the
        // top level.
        button->setEnabled(false);
        addChild(button, 0);
        UpgradeBtn_ = button;
    }

    if (engine::Sprite* frame = engine::Sprite::create(kQuestionPicture)) {
        const engine::Size picture = frame->getContentSize();
        frame->setAnchorPoint(engine::Point(0.5f, 0.5f));
        // The frame ends 30 short of the right edge and stands 7 above the top one. A tile of 150
        // by 140 with a 60 by 60 picture puts its centre at (90, 117). The grid's restoreFrame
        // uses the same sums, so the two must change together.
        frame->setPosition(
            engine::Point(size.width - picture.width / 2 - 30, size.height - picture.height / 2 + 7));
        addChild(frame, 0);
        GeneralTitleBg_ = frame;
        // Selection frame and portrait are children of the portrait frame: they move and hide with
        // it, and their positions are measured inside it.
        if (engine::Sprite* select = engine::Sprite::create(kSelectFramePicture)) {
            select->setAnchorPoint(engine::Point(0.5f, 0.5f));
            select->setScale(0.75f);
            select->setPosition(engine::Point(picture.width / 2, picture.height / 2));
            select->setVisible(false);
            // Depth 10 keeps it above the portrait at 0 and the highlight animation that the grid
            // adds at 1.
            frame->addChild(select, 10);
            SelectFrame_ = select;
        }
        if (engine::Sprite* portrait = engine::Sprite::create(kQuestionPicture)) {
            portrait->setAnchorPoint(engine::Point(0.5f, 0.5f));
            portrait->setPosition(engine::Point(picture.width / 2 + 1, picture.height / 2 + 3));
            frame->addChild(portrait, 0);
            GeneralTitle_ = portrait;
        }
    }

    if (engine::Sprite* shift = engine::Sprite::create(kShiftPicture)) {
        // Anchored at the lower right corner, so the mark's right edge stays 24 from the tile's
        // right edge for a picture of any width.
        shift->setAnchorPoint(engine::Point(1, 0));
        shift->setPosition(engine::Point(size.width - 24, 60));
        shift->setVisible(false);
        addChild(shift, 1);
        Shift_ = shift;
    }
}

// A purchase or the VIP notice starts on touch down, while selecting and placing a general wait
// for the end of the touch. Returning true claims the touch, without which ccTouchEnded would not
// follow.
bool WKTrainViewItem::ccTouchBegan(engine::Touch*, engine::Event*)
{
    WKUpgradeTrainView* grid = gridOf(Target_.get());
    if (!grid) return true;
    // The buy may reload the page, and the alert may be answered at once: keep the tile.
    engine::Ref<WKTrainViewItem> keep(this);
    // The mark is the index the tile had when a reload put it up for sale. With 4 positions
    // unlocked the fifth tile has mark 4 and a touch buys it; once 5 are unlocked, 4 no longer
    // matches.
    if (!VipConfine_) {
        if (MarkId_ == grid->getUnlockCount()) grid->sendBuyTrainPos();
    } else if (WKAlertPanel* alert = WKAlertPanel::create(kVipText, false)) {
        alert->show(nullptr);
    }
    // Looked up again because the calls above may have dropped the grid. The tile is stored there
    // since the grid's itemClick takes no argument and reads the touched tile from this field.
    if (WKUpgradeTrainView* still = gridOf(Target_.get())) still->setSelectItem(this);
    return true;
}

void WKTrainViewItem::ccTouchMoved(engine::Touch*, engine::Event*) {}

// The selector runs first, while the highlight flag is still set, so itemClick can tell a
// placement from a plain selection. The train request follows, and the highlights are cleared
// last.
void WKTrainViewItem::ccTouchEnded(engine::Touch*, engine::Event*)
{
    engine::Ref<WKTrainViewItem> keep(this);
    engine::Object* target = Target_.get();
    if (target && Selector_) (target->*Selector_)();
    WKUpgradeTrainView* grid = gridOf(Target_.get());
    if (!grid) return;
    engine::Ref<WKUpgradeTrainView> keepGrid(grid);
    engine::Dictionary* general = grid->getGeneralDic();
    auto* generalId = general ? dynamic_cast<engine::String*>(general->objectForKey("generalid")) : nullptr;
    // A request needs a highlighted and unlocked tile and the general that highlightReload left in
    // the grid. For general 57 on the tile with position id 3 the grid gets 57 and 3.
    if (IsHighLight_ == 1 && Unlock_ == 1 && generalId) {
        // Held through the request, which may replace the row that owns this text.
        engine::Ref<engine::String> keepId(generalId);
        grid->sendRequest(generalId, TrainPosId_);
    }
    // One finished touch ends the choosing on all tiles, whether or not a request went out.
    if (engine::Array* tiles = grid->getItemArr()) {
        for (unsigned i = 0; i < tiles->count(); ++i) {
            auto* tile = dynamic_cast<WKTrainViewItem*>(tiles->objectAtIndex(i));
            if (!tile || tile->getIsHighLight() != 1) continue;
            tile->setIsHighLight(0);
            if (engine::Sprite* frame = tile->getGeneralTitleBg()) frame->removeChildByTag(kHighlightTag);
        }
    }
}

// Dropping the selection first takes the highlights away before the upgrade panel opens, and stops
// a later touch from placing the general chosen earlier.
void WKTrainViewItem::upgrade()
{
    engine::AudioEngine::sharedEngine()->playEffect(kButtonSound);
    engine::Ref<WKTrainViewItem> keep(this);
    if (WKUpgradeTrainView* grid = gridOf(Target_.get())) {
        grid->cancelSelection();
        grid->setUpgradeItem(this);
        grid->sendUpgrade(TrainPosId_);
    }
    // Reached even when the grid is gone, so the tutorial hears of the tap either way.
    WKGuideManager::sharedInstance()->processNode(UpgradeBtn_);
}

void WKTrainViewItem::upgradeTapped(engine::Object*, unsigned)
{
    upgrade();
}

void WKTrainViewItem::onEnter()
{
    engine::Node::onEnter();
}

void WKTrainViewItem::onExit()
{
    engine::Node::onExit();
}
