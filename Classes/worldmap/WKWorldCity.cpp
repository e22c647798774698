// The old-world area node: its pictures, its level rule, its action modes and its taps.
#include "worldmap/WKWorldCity.h"

#include "core/TarvoMainScene.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/WKResourceManager.h"
#include "core/textHelpers.h"
#include "core/numbers.h"
#include "tutorial/WKGuideManager.h"
#include "framework/WKLabel.h"
#include "worldmap/WKWorldCityInfoView.h"
#include "worldmap/WKWorldCityPanel.h"
#include "worldmap/WKWorldScene.h"
#include "worldmap/worldMapData.h"

#include "engine/actions/Animate.h"
#include "engine/actions/RepeatForever.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Selectors.h"
#include "engine/base/String.h"
#include "engine/runtime/Clock.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"

namespace {

// Draws one area of the old-world map and answers taps on it. The area's entry, the player's level
// and the current action mode decide what is seen: updateInfo sets whether the area is open, its
// flag and its level picture, while setActionInfo lays an arrow, a highlight and a caption over
// that for one mode at a time. The pictures are all made once in init and then shown, hidden or
// given another frame. Taps go to the world scene and then to the tutorial. The last tap is shared
// by all area nodes, so a double tap counts when both hit the same one.
constexpr float kWidth = 64;
constexpr float kHeight = 46;
// One second: the longest gap, not included, between two taps that make a double tap.
constexpr int64_t kDoubleTapMicroseconds = 1000000;
const char kClickSound[] = "music/anniu.mp3";

// The last tap of any area node: which node and when (clock microseconds).
const void* gLastTapNode = nullptr;
// −1 stands for no tap yet.
int64_t gLastTapTime = -1;

// May be null; callers check it before use.
WKPlayerInfo* record()
{
    return WKPlayerDataManager::sharedInstance()->getPlayerInfo();
}

engine::Sprite* frameSprite(const char* frame)
{
    return WKResourceManager::sharedInstance()->getCCSpriteFromSpriteFrames(frame);
}

// A loaded frame on the sprite, its anchor kept; unknown or refused names keep the picture.
void showFrame(engine::Sprite* sprite, const std::string& frameName)
{
    if (!sprite || !isPlainAssetName(frameName)) return;
    engine::SpriteFrame* frame = WKResourceManager::sharedInstance()->getSpriteFrame(frameName.c_str());
    if (!frame) return;
    // Setting a frame may bring in an anchor of its own, so the old one is put back; otherwise the
    // picture would shift away from the position given to part().
    const engine::Point anchor = sprite->getAnchorPoint();
    sprite->setDisplayFrame(frame);
    sprite->setAnchorPoint(anchor);
}

engine::Sprite* part(const char* frame, engine::Point anchor, engine::Point position)
{
    engine::Sprite* sprite = frameSprite(frame);
    // An empty sprite takes the place of a missing frame, so the part always exists. init,
    // updateInfo and setActionInfo use several parts without a null check and rely on this.
    if (!sprite) sprite = engine::Sprite::create();
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(position);
    // Parts start hidden; updateInfo, setEnabledWithImage and setActionInfo show them as needed.
    sprite->setVisible(false);
    return sprite;
}

WKWorldScene* worldScene()
{
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    // Null when another scene is on screen, so callers must check before they act on the map.
    return main ? dynamic_cast<WKWorldScene*>(main->getCurrentScene()) : nullptr;
}

int64_t clockMicroseconds()
{
    const engine::WallTime now = engine::Clock::current()->now();
    return now.seconds * 1000000 + now.microseconds;
}

}  // namespace

WKWorldCity* WKWorldCity::create()
{
    auto* city = new WKWorldCity();
    if (!city->init()) {
        city->release();
        return nullptr;
    }
    city->autorelease();
    return city;
}

WKWorldCity::WKWorldCity() = default;

WKWorldCity::~WKWorldCity()
{
    // The pointer is compared, not followed, but a later node could be given the same address;
    // clearing it stops that node's first tap from counting as the second tap on this one.
    if (gLastTapNode == this) gLastTapNode = nullptr;
}

void WKWorldCity::resetLastTap()
{
    gLastTapNode = nullptr;
    gLastTapTime = -1;
}

bool WKWorldCity::init()
{
    if (!WKButton::init()) return false;
    setOpacity(0);
    setAnchorPoint(engine::Point(0.5f, 0.5f));
    // The node takes its own taps: one that did not would be passed over by the hit test and
    // the map under it would get the tap. The scroll view around it still scrolls on a drag.
    setSwallowsTouches(true);
    setZoomOnTouchDown(true);
    addTargetWithActionForControlEvents(this, engine::selector<engine::ControlSelector>(&WKWorldCity::touchAction),
                                        engine::kControlEventTouchUpInside | engine::kControlEventTouchCancel);
    WKResourceManager* resources = WKResourceManager::sharedInstance();
    if (engine::Scale9Sprite* normal = resources->getCCScale9SpriteFromSpriteFrames("z1image9.png"))
        setBackgroundSpriteForState(normal, engine::kControlStateNormal);
    if (engine::Scale9Sprite* disabled = resources->getCCScale9SpriteFromSpriteFrames("z1image9b.png"))
        setBackgroundSpriteForState(disabled, engine::kControlStateDisabled);
    setPreferredSize(engine::Size(kWidth, kHeight));
    if (WKPlayerInfo* player = record()) areatempId_ = player->getAreaid();

    const float w = kWidth;
    const float h = kHeight;
    // The level picture lies at order 0, under the highlight, name, flag, caption strip and arrow,
    // which share order 2.
    setLevelImage(part("e2image16b.png", engine::Point(0.5f, 0.5f), engine::Point(w / 2 - 3, h / 2 - 3)));
    addChild(levelImage_.get(), 0);
    setSelectedImage(part("world_pic_chengchiwaifaguang.png", engine::Point(0.5f, 0.5f), engine::Point(w / 2, h / 2)));
    addChild(selectedImage_.get(), 2);
    setNameImage(part("z1image30.png", engine::Point(0.5f, 0.5f), engine::Point(w / 2, 10)));
    nameImage_->setScale(1.0f);
    addChild(nameImage_.get(), 2);
    setFlagImage(part("z1image42.png", engine::Point(0, 1), engine::Point(5, h)));
    addChild(flagImage_.get(), 2);
    // Anchored at its top edge 5 below the node's bottom, so the caption strip hangs under the
    // area.
    setRemarkBgImg(part("world_pic_heidi.png", engine::Point(0.5f, 1), engine::Point(w / 2, -5)));
    addChild(remarkBgImg_.get(), 2);
    setArrowImage(part("world_pic_jiantou3.png", engine::Point(0.5f, 0.2f), engine::Point(w / 2, h)));
    addChild(arrowImage_.get(), 2);

    if (WKLabel* caption = WKLabel::create("等级：10", "Helvetica-Bold", 15)) {
        const engine::Size strip = remarkBgImg_->getContentSize();
        caption->setPosition(engine::Point(strip.width / 2, strip.height / 2));
        // A child of the strip, so hiding or showing the strip does the same to its text;
        // setActionInfo switches just the strip.
        remarkBgImg_->addChild(caption);
        setRemarkLabel(caption);
    }

    engine::Array* frames = engine::Array::create();
    // The frames run 1, 2, 3, 2, so the loop swings back without a jump: four frames at 0.2 s make
    // 0.8 s a round. A frame that is not found is left out.
    for (const char* name : {"world_pic_jiantou1.png", "world_pic_jiantou2.png", "world_pic_jiantou3.png",
                             "world_pic_jiantou2.png"}) {
        if (engine::SpriteFrame* frame = resources->getSpriteFrame(name)) frames->addObject(frame);
    }
    setArrowAnimate(engine::Animate::create(engine::Animation::createWithSpriteFrames(frames, 0.2f)));
    // An empty entry until setInfoDict brings the real one.
    setInfoDict(engine::Dictionary::create());
    return true;
}

const char* WKWorldCity::getClassName() const
{
    return "WKWorldCity";
}

engine::Sprite* WKWorldCity::getLevelImage() const { return levelImage_; }
void WKWorldCity::setLevelImage(engine::Sprite* sprite) { levelImage_ = sprite; }
engine::Sprite* WKWorldCity::getSelectedImage() const { return selectedImage_; }
void WKWorldCity::setSelectedImage(engine::Sprite* sprite) { selectedImage_ = sprite; }
engine::Sprite* WKWorldCity::getNameImage() const { return nameImage_; }
void WKWorldCity::setNameImage(engine::Sprite* sprite) { nameImage_ = sprite; }
engine::Sprite* WKWorldCity::getFlagImage() const { return flagImage_; }
void WKWorldCity::setFlagImage(engine::Sprite* sprite) { flagImage_ = sprite; }
engine::Sprite* WKWorldCity::getRemarkBgImg() const { return remarkBgImg_; }
void WKWorldCity::setRemarkBgImg(engine::Sprite* sprite) { remarkBgImg_ = sprite; }
WKLabel* WKWorldCity::getRemarkLabel() const { return remarkLabel_; }
void WKWorldCity::setRemarkLabel(WKLabel* label) { remarkLabel_ = label; }
engine::Dictionary* WKWorldCity::getInfoDict() const { return infoDict_; }
void WKWorldCity::setInfoDict(engine::Dictionary* entry) { infoDict_ = entry; }
engine::Sprite* WKWorldCity::getArrowImage() const { return arrowImage_; }
void WKWorldCity::setArrowImage(engine::Sprite* sprite) { arrowImage_ = sprite; }
engine::Animate* WKWorldCity::getArrowAnimate() const { return arrowAnimate_; }
void WKWorldCity::setArrowAnimate(engine::Animate* animate) { arrowAnimate_ = animate; }

void WKWorldCity::requestDidFinish(const char*, engine::Dictionary*, const char*) {}

void WKWorldCity::setName(const std::string& name)
{
    std::string key = name;
    replaceAll(key, ".png", "");
    // Kept without its ending, so "z1image30.png" is stored as "z1image30", while the frame lookup
    // below still gets the full name. The key changes even when the picture does not.
    cityName_ = key;
    showFrame(nameImage_.get(), name);
}

void WKWorldCity::setLevel(const std::string& frameName)
{
    // Changes the picture only; whether it is visible is decided by the callers. setFlag works the
    // same way.
    showFrame(levelImage_.get(), frameName);
}

void WKWorldCity::setFlag(const std::string& frameName)
{
    showFrame(flagImage_.get(), frameName);
}

void WKWorldCity::setEnabledWithImage(bool enabled)
{
    setEnabled(enabled);
    // A closed area shows no name.
    if (nameImage_) nameImage_->setVisible(enabled);
    WKResourceManager* resources = WKResourceManager::sharedInstance();
    if (enabled) {
        const char* picture = "z1image9.png";
        // The entry must be set before this call, as the open picture depends on its holder;
        // nations other than 2 and 3 get the default picture.
        switch (mapInt(infoDict_.get(), "nation")) {
        case 2: picture = "z1image11.png"; break;
        case 3: picture = "z1image76.png"; break;
        default: break;
        }
        // The capital's own picture, whoever holds it.
        if (mapInt(infoDict_.get(), "areaid") == 2) picture = "luoyang.png";
        if (engine::Scale9Sprite* background = resources->getCCScale9SpriteFromSpriteFrames(picture))
            setBackgroundSpriteForState(background, engine::kControlStateNormal);
    } else if (isPlainAssetName(disenabledImage_)) {
        if (engine::Scale9Sprite* background = resources->getCCScale9SpriteFromSpriteFrames(disenabledImage_.c_str()))
            setBackgroundSpriteForState(background, engine::kControlStateDisabled);
    }
}

void WKWorldCity::updateInfo()
{
    if (!infoDict_) return;
    WKPlayerInfo* player = record();
    const int areaLevel = mapInt(infoDict_.get(), "maxlevel");
    // Without a player record the level counts as 0, which leaves areas of level 10 as the open
    // ones.
    const int playerLevel = player ? player->getArealevel() : 0;
    // Back to open with flag and level picture hidden, so nothing of an earlier update remains
    // when the node is updated again.
    setEnabledWithImage(true);
    flagImage_->setVisible(false);
    levelImage_->setVisible(false);
    // Areas below the player's level show their flag; one at the same level also shows a level
    // picture. Higher ones show neither and may be closed.
    if (areaLevel < playerLevel) {
        flagImage_->setVisible(true);
    } else if (areaLevel == playerLevel) {
        flagImage_->setVisible(true);
        levelImage_->setVisible(true);
        setLevel("e2image17b.png");
    } else {
        bool closed;
        // In the new player guide areas up to level 20 are open. Otherwise just the next step is:
        // a player of level 30 can open level 40 but not 50, and one of level 50 can open 70 but
        // not 60.
        if (player && player->isInNewPlayerGuide()) closed = areaLevel > 20;
        else if (playerLevel <= 30) closed = areaLevel != playerLevel + 10;
        else closed = areaLevel != playerLevel + 20;
        if (closed) setEnabledWithImage(false);
    }
    // Sets the flag's picture without showing it, so higher areas stay without one. With no nation
    // the flag is hidden again even where it was turned on above.
    switch (mapInt(infoDict_.get(), "nation")) {
    case 1: setFlag("z1image42.png"); break;
    case 2: setFlag("z1image43.png"); break;
    case 3: setFlag("z1image44.png"); break;
    default: flagImage_->setVisible(false); break;
    }
    // Comes last so that the player's own area shows its own level picture, even over the one set
    // for an equal level.
    if (mapText(infoDict_.get(), "isselfarea") == "1") {
        levelImage_->setVisible(true);
        setLevel("e2image16b.png");
    }
}

void WKWorldCity::setActionInfo(int mode)
{
    WKWorldScene* scene = worldScene();
    // Outside the world scene nothing is touched, not even the marks of the former mode.
    if (!scene) return;
    if (WKWorldCityInfoView* strip = scene->getWorldCityView()) strip->setVisible(false);
    // The marks of the former mode are cleared before the new one is looked at, so an area that
    // does not qualify ends up bare. Stopping the arrow's actions keeps animations from piling up
    // over repeated calls.
    actionTag_ = 0;
    remarkBgImg_->setVisible(false);
    selectedImage_->setVisible(false);
    arrowImage_->setVisible(false);
    arrowImage_->stopAllActions();
    if (mode == 0) return;

    engine::Dictionary* entry = infoDict_.get();
    bool holds = false;
    const char* icon = nullptr;
    std::string caption;
    // Each mode asks its own question of the entry: 1, 2 and 3 need a "1" in their flag, 4 needs
    // the area to be open, so updateInfo must have run before, and 6 always holds. Mode 2 with
    // "maxlevel" 40 reads "等级:40".
    switch (mode) {
    case 1:
        holds = mapText(entry, "investable") == "1";
        icon = "world_pic_touzitubiao.png";
        caption = formatMapText("繁荣:%s", mapText(entry, "prosperity").c_str());
        break;
    case 2:
        holds = mapText(entry, "transferable") == "1";
        icon = "world_pic_qianxitubiao.png";
        caption = formatMapText("等级:%d", mapInt(entry, "maxlevel"));
        break;
    case 3:
        holds = mapText(entry, "battleable") == "1";
        icon = "world_pic_quzhantubiao.png";
        caption = formatMapText("占有:%d%%", sharePercent(mapFraction(entry, "possession")));
        break;
    case 4:
        holds = isEnabled();
        icon = "world_pic_zhenchatubiao.png";
        break;
    case 6:
        holds = true;
        icon = "world_pic_chengchiwaifaguang.png";
        break;
    // Numbers without a mode, such as 5, act like 0: the marks are already cleared.
    default: return;
    }
    if (!holds) return;
    actionTag_ = mode;
    if (mode == 6) {
        // Keeps the node alive should selecting it change the scene's nodes. The highlight below
        // is put on after the call, so it shows whatever the call did to it.
        engine::Ref<WKWorldCity> keep(this);
        scene->selectCity(mapInt(entry, "areaid"));
    } else {
        arrowImage_->setVisible(true);
        // Each run gets a copy, so the stored animation can be used again the next time the arrow
        // is shown.
        if (arrowAnimate_) arrowImage_->runAction(engine::RepeatForever::create(arrowAnimate_->copy()));
    }
    selectedImage_->setVisible(true);
    showFrame(selectedImage_.get(), icon);
    // Modes 4 and 6 set no caption, so their strip stays hidden.
    if (!caption.empty()) {
        remarkBgImg_->setVisible(true);
        if (remarkLabel_) remarkLabel_->setString(caption);
    }
}

void WKWorldCity::touchAction(engine::Object*, unsigned)
{
    engine::AudioEngine::sharedEngine()->playEffect(kClickSound);
    const int64_t now = clockMicroseconds();
    // Worked out before the last tap is overwritten. Two taps 400000 microseconds apart on one
    // node are a double tap; with a tap on another area between them they are not. As each tap is
    // stored, a quick third one counts as double again.
    const bool doubleTap = gLastTapNode == this && gLastTapTime >= 0 && now - gLastTapTime < kDoubleTapMicroseconds;
    gLastTapNode = this;
    gLastTapTime = now;
    // The tap may end in a scene switch; the node stays until the tutorial has heard it.
    engine::Ref<WKWorldCity> keep(this);
    if (WKWorldScene* scene = worldScene()) {
        // The area is chosen on every tap, and before the panel is fetched and entered, so a
        // double tap enters with this area as the chosen one.
        scene->chooseWorldCity(this);
        if (doubleTap) {
            if (WKWorldCityPanel* panel = scene->getCityInfoDown()) panel->enter();
        }
    }
    // The tutorial hears of the tap even when the world scene is not the current one.
    WKGuideManager::sharedInstance()->processNode(this);
}
