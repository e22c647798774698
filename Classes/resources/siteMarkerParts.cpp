// Labels, pictures, animations and the holder display of the site markers.
#include "resources/siteMarkerParts.h"

#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/WKResourceManager.h"
#include "resources/siteRequests.h"

#include "framework/WKLabel.h"

#include "engine/actions/Animate.h"
#include "engine/actions/RepeatForever.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/Texture2D.h"
#include "engine/scene/TextureCache.h"
#include "engine/ui/Control.h"

namespace sites {

const char kSitePack[] = "bg/tiankuang/tiankuangPak.plist";
const char kMarkerSound[] = "music/anniu.mp3";

// Loads the frames before retaining them, since there is nothing to hold until the file has been
// added. Each call takes one hold on the pack and needs one matching releaseSitePack.
void retainSitePack()
{
    WKResourceManager* resources = WKResourceManager::sharedInstance();
    resources->addSpriteFramesWithFile(kSitePack, nullptr);
    resources->retainSpriteFramesWithFile(kSitePack);
}

void releaseSitePack()
{
    WKResourceManager::sharedInstance()->releaseSpriteFramesWithFile(kSitePack);
}

namespace {

const char kFont[] = "Helvetica-Bold";
const char kFlagPicture[] = "del/qita/h1image34.png";
const char kFlagPicture2[] = "del/qita/h1image35.png";
const char kArrowPicture[] = "del/qita/arrow3.png";
const char kBadgePicture[] = "ui/ccbResources/tongyong/waicheng_pic_leveldi.png";
constexpr float kFrameDelay = 0.2f;

// Builds the frames in the order of the files, all cut to the same rect. A picture that fails to
// load is skipped, so the animation then has fewer frames and a shorter cycle instead of failing.
engine::Animation* pictureAnimation(const char* const* files, size_t count, const engine::Rect& rect)
{
    engine::Array* frames = engine::Array::create();
    for (size_t i = 0; i < count; ++i) {
        engine::Texture2D* texture = engine::TextureCache::sharedTextureCache()->addImage(files[i]);
        if (texture) frames->addObject(engine::SpriteFrame::createWithTexture(texture, rect));
    }
    return engine::Animation::create(frames, kFrameDelay);
}

// Accepts null, like the two helpers below, so a display whose parts were not all created can
// still be shown and hidden.
void setShown(engine::Node* node, bool shown)
{
    if (node) node->setVisible(shown);
}

void stop(engine::Node* node)
{
    if (node) node->stopAllActions();
}

// Starts a new endless action without stopping an earlier one. Calling it twice on a node would
// leave two running together, so hideHolder, which stops them, belongs before each new showing.
void runForever(engine::Node* node, engine::Animation* animation)
{
    if (node && animation) node->runAction(engine::RepeatForever::create(engine::Animate::create(animation)));
}

}  // namespace

const char* const kNationPictures[3] = {"ui/ccbResources/juntuankaifang/jtz_pic_wei.png",
                                       "ui/ccbResources/juntuankaifang/jtz_pic_shu.png",
                                       "ui/ccbResources/juntuankaifang/jtz_pic_wu.png"};

// Gives 0 while no player info is present, so a caller comparing holders should not take 0 for a
// real player.
int playerId()
{
    WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
    return player ? player->getPlayerid() : 0;
}

// Nations 1 to 3 pick entries 0 to 2 of kNationPictures. Any other number, or a picture that does
// not load, leaves the sprite as it was, including the picture of an earlier nation.
void showNationPicture(engine::Sprite* sprite, int nation)
{
    if (!sprite || nation < 1 || nation > 3) return;
    engine::Texture2D* texture = engine::TextureCache::sharedTextureCache()->addImage(kNationPictures[nation - 1]);
    if (!texture) return;
    sprite->setTexture(texture);
    const engine::Size size = texture->getContentSize();
    // Resets the visible part to the whole new texture, so a picture of another size is not cut to
    // the previous one's rect.
    sprite->setTextureRect(engine::Rect(0, 0, size.width, size.height));
}

// A shadow is simply the same label in black; the caller places it slightly off the main one and
// adds it first. Null when the label cannot be created.
WKLabel* markerLabel(const char* text, float size, const engine::Point& position, bool shadow, bool shown)
{
    WKLabel* label = WKLabel::create(text, kFont, size);
    if (!label) return nullptr;
    label->setAnchorPoint(engine::Point(0.5f, 0.5f));
    label->setPosition(position);
    if (shadow) label->setColor(engine::Color3B(0, 0, 0));
    label->setVisible(shown);
    return label;
}

// Falls back to an empty sprite, so the builders below can set position and children without
// testing for a missing picture.
engine::Sprite* pictureSprite(const char* file)
{
    engine::Sprite* sprite = engine::Sprite::create(file);
    return sprite ? sprite : engine::Sprite::create();
}

// The anchor puts the flag's lower right corner at the position, so the picture extends up and to
// the left of it. When `text` is given it is always written, with null if the label could not be
// created.
engine::Sprite* markerFlag(const engine::Point& position, WKLabel** text)
{
    engine::Sprite* flag = pictureSprite(kFlagPicture);
    flag->setAnchorPoint(engine::Point(1, 0));
    flag->setPosition(position);
    flag->setVisible(false);
    WKLabel* label = WKLabel::create();
    if (label) {
        label->setString("旗");
        label->setColor(engine::Color3B(0, 0, 0));
        const engine::Size size = flag->getContentSize();
        // Nudged 4 left and 2 up from the centre of the picture: a 37 x 38 flag gives (14.5, 21).
        label->setPosition(engine::Point(size.width / 2 - 4, size.height / 2 + 2));
        flag->addChild(label);
    }
    if (text) *text = label;
    return flag;
}

// Returns the badge hidden, with its crop label as a child. The label itself is visible, so
// showing the badge is enough to show both.
engine::Sprite* cropBadge(const engine::Point& position, WKLabel** text)
{
    engine::Sprite* badge = pictureSprite(kBadgePicture);
    badge->setAnchorPoint(engine::Point(0.5f, 0.5f));
    badge->setPosition(position);
    badge->setScale(0.7f);
    badge->setVisible(false);
    WKLabel* crop = markerLabel("沃", 20, engine::Point(15, badge->getContentSize().height / 2), false, true);
    if (crop) badge->addChild(crop, 1);
    if (text) *text = crop;
    return badge;
}

// Changes both text and colour of the label handed out by cropBadge. Nothing here changes them
// back, so a label used again for an ordinary crop needs both set anew.
void markRichCrop(WKLabel* text)
{
    if (!text) return;
    text->setString("富");
    text->setColor(engine::Color3B(244, 204, 119));
}

// Anchored at the middle of its top edge, so the arrow hangs downward from the position.
engine::Sprite* markerArrow(const engine::Point& position)
{
    engine::Sprite* arrow = pictureSprite(kArrowPicture);
    arrow->setAnchorPoint(engine::Point(0.5f, 1));
    arrow->setPosition(position);
    arrow->setVisible(false);
    return arrow;
}

// Two pictures at 0.2 seconds each, so the flag repeats every 0.4 seconds.
engine::Animation* flagAnimation()
{
    const char* const files[] = {kFlagPicture, kFlagPicture2};
    return pictureAnimation(files, 2, engine::Rect(0, 0, 37, 38));
}

// The second picture comes again after the third, so the endless loop swings 1, 2, 3, 2 and back
// to 1 without a jump. One cycle takes 0.8 seconds.
engine::Animation* arrowAnimation()
{
    const char* const files[] = {"del/qita/arrow1.png", "del/qita/arrow2.png", "del/qita/arrow3.png",
                                 "del/qita/arrow2.png"};
    return pictureAnimation(files, 4, engine::Rect(0, 0, 24, 32));
}

// Brings the display back to the state showHolder starts from: no part visible and no action
// running on the flag or arrow. Hiding alone would leave the actions on the nodes, and the next
// showing would add more.
void hideHolder(const HolderDisplay& display)
{
    stop(display.flag);
    stop(display.arrow);
    for (engine::Node* node : {static_cast<engine::Node*>(display.flag), static_cast<engine::Node*>(display.arrow),
                               static_cast<engine::Node*>(display.nation), static_cast<engine::Node*>(display.name),
                               static_cast<engine::Node*>(display.nameShadow), static_cast<engine::Node*>(display.mode),
                               static_cast<engine::Node*>(display.modeShadow)})
        setShown(node, false);
}

// Only adds to the hidden state, apart from the flag, so hideHolder has to come first. Another
// player's normal harvest shows a still flag; the player's own animates the flag and adds the
// moving arrow. Names, nation and mode texts appear only with a rush.
void showHolder(const HolderDisplay& display, bool own, bool rush)
{
    setShown(display.flag, true);
    if (own) {
        setShown(display.arrow, true);
        runForever(display.flag, display.flagAnimate);
        runForever(display.arrow, display.arrowAnimate);
    }
    // A rush replaces the flag with the name and mode texts. The flag's action was started above
    // when the site is the player's own, so it is stopped here; the arrow stays visible and keeps
    // moving.
    if (!rush) return;
    stop(display.flag);
    setShown(display.flag, false);
    for (engine::Node* node : {static_cast<engine::Node*>(display.name), static_cast<engine::Node*>(display.nation),
                               static_cast<engine::Node*>(display.nameShadow), static_cast<engine::Node*>(display.mode),
                               static_cast<engine::Node*>(display.modeShadow)})
        setShown(node, true);
}

}  // namespace sites

WKSiteMarker::WKSiteMarker() = default;
WKSiteMarker::~WKSiteMarker() = default;

// Has to succeed before any parts are added, as it sets up the underlying button and its size. The
// button itself is made fully transparent, and its centre anchor matches the centre points that
// sites::markerCentre computes.
bool WKSiteMarker::initMarker(engine::Scale9Sprite* background, const engine::Size& size)
{
    if (!WKButton::init()) return false;
    setOpacity(0);
    setAnchorPoint(engine::Point(0.5f, 0.5f));
    setZoomOnTouchDown(true);
    setBackgroundSpriteForState(background, engine::kControlStateNormal);
    setPreferredSize(size);
    return true;
}

// Builds the parts that hideHolder and showHolder switch, all of them hidden at first. The flag
// and arrow are placed from the content size at the time of the call, so the marker needs its size
// before this and later resizing does not move them.
void WKSiteMarker::addHolderParts(const char* nameText, float nameSize, float modeSize, const engine::Point& name)
{
    const float w = getContentSize().width;
    const float h = getContentSize().height;
    // Each entry pairs a label with the setter that stores it. Shadows come before their main
    // labels because all share z-order 2, where later children are drawn on top. For a name at
    // (50, 30), its shadow is at (51, 29), the mode text at (50, 10) and that text's shadow at
    // (51, 9).
    const struct {
        const char* text;
        float size;
        engine::Point at;
        bool shadow;
        void (WKSiteMarker::*set)(WKLabel*);
    } labels[] = {
        {nameText, nameSize, {name.x + 1, name.y - 1}, true, &WKSiteMarker::setNameLabel1},
        {nameText, nameSize, name, false, &WKSiteMarker::setNameLabel},
        {"(产量加倍)", modeSize, {name.x + 1, name.y - 21}, true, &WKSiteMarker::setModeLabel1},
        {"(产量加倍)", modeSize, {name.x, name.y - 20}, false, &WKSiteMarker::setModeLabel},
    };
    for (const auto& entry : labels) {
        WKLabel* label = sites::markerLabel(entry.text, entry.size, entry.at, entry.shadow, false);
        // A label that was not created is left out and its setter is not called; the other entries
        // still go ahead.
        if (!label) continue;
        addChild(label, 2);
        (this->*entry.set)(label);
    }
    WKLabel* flagText = nullptr;
    // The flag's lower right corner lands on the marker's centre, while the arrow below hangs from
    // the middle of its top edge.
    engine::Sprite* flag = sites::markerFlag(engine::Point(w / 2, h / 2), &flagText);
    addChild(flag, 2);
    setFlagImage(flag);
    setFlagLabel(flagText);
    engine::Sprite* arrow = sites::markerArrow(engine::Point(w / 2, h));
    addChild(arrow, 2);
    setArrowImage(arrow);
    setFlagAnimate(sites::flagAnimation());
    setArrowAnimate(sites::arrowAnimation());
}

// Gathers the current parts afresh on each call, so a part replaced through a setter is picked up
// by the next show or hide. The nation picture is not filled in here and keeps the struct's
// default.
sites::HolderDisplay WKSiteMarker::holderDisplay() const
{
    sites::HolderDisplay display;
    display.flag = getFlagImage();
    display.arrow = getArrowImage();
    display.flagAnimate = getFlagAnimate();
    display.arrowAnimate = getArrowAnimate();
    display.name = getNameLabel();
    display.nameShadow = getNameLabel1();
    display.mode = getModeLabel();
    display.modeShadow = getModeLabel1();
    return display;
}

// Prepares the marker for a new record: texts first, then everything hidden and stopped. It shows
// nothing itself; the returned holder name lets the caller decide whether showHolder should
// follow.
std::string WKSiteMarker::resetHolder(engine::Dictionary* record, const char* flagKey)
{
    const std::string holder = sites::textAt(record, "playername");
    if (nameLabel_) nameLabel_->setString(holder);
    // The shadow carries its own copy of the text, so both labels have to change together or the
    // old name would show behind the new one.
    if (nameLabel1_) nameLabel1_->setString(holder);
    if (flagLabel_) flagLabel_->setString(sites::textAt(record, flagKey));
    hideHolder();
    return holder;
}

void WKSiteMarker::hideHolder() const
{
    sites::hideHolder(holderDisplay());
}

void WKSiteMarker::showHolder(bool own, bool rush) const
{
    sites::showHolder(holderDisplay(), own, rush);
}

// Looks at the error alone; a reply without one changes nothing on the marker here.
void WKSiteMarker::requestDidFinish(const char*, engine::Dictionary*, const char* error)
{
    if (error && *error) sites::showAlert(error);
}

// --- Properties ---

WKLabel* WKSiteMarker::getNameLabel() const { return nameLabel_; }
// Null is an acceptable value for this and the other part setters: resetHolder tests its labels,
// and the show and hide helpers skip null parts. Setting a part does not add it to the marker as a
// child; addHolderParts does that separately.
void WKSiteMarker::setNameLabel(WKLabel* label) { nameLabel_ = label; }
WKLabel* WKSiteMarker::getNameLabel1() const { return nameLabel1_; }
void WKSiteMarker::setNameLabel1(WKLabel* label) { nameLabel1_ = label; }
WKLabel* WKSiteMarker::getModeLabel() const { return modeLabel_; }
void WKSiteMarker::setModeLabel(WKLabel* label) { modeLabel_ = label; }
WKLabel* WKSiteMarker::getModeLabel1() const { return modeLabel1_; }
void WKSiteMarker::setModeLabel1(WKLabel* label) { modeLabel1_ = label; }
engine::Sprite* WKSiteMarker::getFlagImage() const { return flagImage_; }
void WKSiteMarker::setFlagImage(engine::Sprite* sprite) { flagImage_ = sprite; }
WKLabel* WKSiteMarker::getFlagLabel() const { return flagLabel_; }
void WKSiteMarker::setFlagLabel(WKLabel* label) { flagLabel_ = label; }
engine::Sprite* WKSiteMarker::getArrowImage() const { return arrowImage_; }
void WKSiteMarker::setArrowImage(engine::Sprite* sprite) { arrowImage_ = sprite; }
engine::Animation* WKSiteMarker::getFlagAnimate() const { return flagAnimate_; }
void WKSiteMarker::setFlagAnimate(engine::Animation* animation) { flagAnimate_ = animation; }
engine::Animation* WKSiteMarker::getArrowAnimate() const { return arrowAnimate_; }
void WKSiteMarker::setArrowAnimate(engine::Animation* animation) { arrowAnimate_ = animation; }
engine::Dictionary* WKSiteMarker::getInfoDict() const { return infoDict_; }
// Storing a record leaves the display as it is. The labels are refreshed by resetHolder, which
// takes the record as its own argument.
void WKSiteMarker::setInfoDict(engine::Dictionary* record) { infoDict_ = record; }
