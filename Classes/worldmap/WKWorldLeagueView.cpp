// The alliance banner: picture and caption by the player's alliance value.
#include "worldmap/WKWorldLeagueView.h"

#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/WKResourceManager.h"
#include "framework/WKLabel.h"

#include "engine/scene/Sprite.h"

namespace {
// Shows the alliance banner, a picture with a caption, chosen by the league value in the player's
// record. The constructor takes the sprite pack, init places an empty picture and a default
// caption, and updateInfo replaces both from the record. init ends with that call, and later calls
// swap the picture again, with guanxiImageView1_ naming the one on show.
const char kPack[] = "bg/jiushijie/jiushijiePak.plist";
// Shared by the first, empty picture and its replacements, so the banner does not shift when the
// league changes.
const engine::Point kPicturePlace(50, 35);
}  // namespace

WKWorldLeagueView* WKWorldLeagueView::create()
{
    auto* view = new WKWorldLeagueView();
    if (!view->init()) {
        view->release();
        return nullptr;
    }
    view->autorelease();
    return view;
}

WKWorldLeagueView::WKWorldLeagueView()
{
    WKResourceManager* resources = WKResourceManager::sharedInstance();
    resources->addSpriteFramesWithFile(kPack, nullptr);
    resources->retainSpriteFramesWithFile(kPack);
}

WKWorldLeagueView::~WKWorldLeagueView()
{
    WKResourceManager::sharedInstance()->releaseSpriteFramesWithFile(kPack);
}

bool WKWorldLeagueView::init()
{
    if (!WKView::init(engine::Rect(0, 0, 100, 100))) return false;
    setSwallowsTouches(false);
    // An empty sprite fills the slot until updateInfo swaps it. It stays, together with the
    // default caption, if the league value is not one of the known ones.
    engine::Sprite* picture = engine::Sprite::create();
    picture->setPosition(kPicturePlace);
    addChild(picture);
    setGuanxiImageView1(picture);
    if (WKLabel* caption = WKLabel::create("三足鼎立", "Helvetica", 21)) {
        caption->setColor(engine::Color3B(255, 255, 255));
        caption->setPosition(engine::Point(120, 35));
        addChild(caption);
        setMiaoshuLabel(caption);
    }
    // Must come after the children are stored, because updateInfo removes the old picture and sets
    // the caption through those members.
    updateInfo();
    return true;
}

const char* WKWorldLeagueView::getClassName() const
{
    return "WKWorldLeagueView";
}

engine::Sprite* WKWorldLeagueView::getGuanxiImageView1() const { return guanxiImageView1_; }
void WKWorldLeagueView::setGuanxiImageView1(engine::Sprite* sprite) { guanxiImageView1_ = sprite; }
engine::Sprite* WKWorldLeagueView::getGuanxiImageView2() const { return guanxiImageView2_; }
void WKWorldLeagueView::setGuanxiImageView2(engine::Sprite* sprite) { guanxiImageView2_ = sprite; }
engine::Sprite* WKWorldLeagueView::getShangmianImageView() const { return shangmianImageView_; }
void WKWorldLeagueView::setShangmianImageView(engine::Sprite* sprite) { shangmianImageView_ = sprite; }
engine::Sprite* WKWorldLeagueView::getZuobianImageView1() const { return zuobianImageView1_; }
void WKWorldLeagueView::setZuobianImageView1(engine::Sprite* sprite) { zuobianImageView1_ = sprite; }
engine::Sprite* WKWorldLeagueView::getZuobianImageView2() const { return zuobianImageView2_; }
void WKWorldLeagueView::setZuobianImageView2(engine::Sprite* sprite) { zuobianImageView2_ = sprite; }
engine::Sprite* WKWorldLeagueView::getYoubianImageView() const { return youbianImageView_; }
void WKWorldLeagueView::setYoubianImageView(engine::Sprite* sprite) { youbianImageView_ = sprite; }
WKLabel* WKWorldLeagueView::getMiaoshuLabel() const { return miaoshuLabel_; }
void WKWorldLeagueView::setMiaoshuLabel(WKLabel* label) { miaoshuLabel_ = label; }

void WKWorldLeagueView::updateInfo()
{
    WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
    // Without a player record the value is 0, which gives the same banner as -1.
    const int league = player ? player->getLeague() : 0;
    const char* picture = nullptr;
    const char* caption = nullptr;
    // Picture and caption are chosen together so that they always match: league 2 takes the
    // picture ending in 2 and the caption "魏吴联盟".
    switch (league) {
    case -1:
    case 0:
        picture = "ui/ccbResources/newworld/newWorld_pic_sanguoshili-1.png";
        caption = "三足鼎立";
        break;
    case 1:
        picture = "ui/ccbResources/newworld/newWorld_pic_sanguoshili1.png";
        caption = "魏蜀联盟";
        break;
    case 2:
        picture = "ui/ccbResources/newworld/newWorld_pic_sanguoshili2.png";
        caption = "魏吴联盟";
        break;
    case 3:
        picture = "ui/ccbResources/newworld/newWorld_pic_sanguoshili3.png";
        caption = "蜀吴联盟";
        break;
    // Leaves before anything is touched, so a value such as 4 keeps the banner that was there.
    default: return;
    }
    engine::Sprite* sprite = engine::Sprite::create(picture);
    // If the picture cannot be loaded, an empty sprite takes its place. The old alliance's picture
    // still goes away and the caption still changes.
    if (!sprite) sprite = engine::Sprite::create();
    sprite->setPosition(kPicturePlace);
    // The old picture has to leave the view before the member is pointed at the new one. Otherwise
    // each update would leave another sprite among the children, with no member left to remove it
    // by.
    if (guanxiImageView1_) guanxiImageView1_->removeFromParent();
    addChild(sprite);
    setGuanxiImageView1(sprite);
    // The caption may be missing, since init carries on when the label cannot be created; the
    // picture is then updated alone.
    if (miaoshuLabel_) miaoshuLabel_->setString(caption);
}
