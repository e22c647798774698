// Conquest war-map markers: touches, the general's portrait and the waving flags.
#include "warmap/WKVWarMapArmyView.h"

#include "framework/plainNames.h"
#include "tutorial/WKGuideManager.h"
#include "warmap/WKVWarMapScene.h"
#include "warmap/WkWarMapArmyInfo.h"

#include "engine/actions/Animate.h"
#include "engine/actions/CallFuncND.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Selectors.h"
#include "engine/scene/Animation.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/Texture2D.h"
#include "engine/scene/TextureCache.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

// Builds one tappable army marker and turns its record into what the player sees on it. The record
// set by `setInfo` drives both the portrait with its plate and the flag, and both are placed from
// the marker's content size, so record and picture have to be set before either is asked for. The
// flag starts as a still child; a delayed callback then sets it waving with an action kept in a
// held array. A tap carries nothing but the marker's index to the scene, which looks up the army
// itself.
constexpr const char* kButtonSound = "music/anniu.mp3";
constexpr const char* kNamePlate = "battle/Vwar/battle/pic_mingzidi.png";
constexpr float kPortraitWidth = 64;
// Raises the portrait's centre above the marker's centre; the plate is measured from the same
// raised point, so both move together when this changes.
constexpr float kPortraitLift = 20;
constexpr float kFrameDelay = 0.16f;

// The holder is created on the first call and starts empty, which `nextRandom` reads as "use
// `std::rand`". Setting an empty function later brings that fallback back.
std::function<int()>& randomSource()
{
    static std::function<int()> source;
    return source;
}

int nextRandom()
{
    const int value = randomSource() ? randomSource()() : std::rand();
    return value < 0 ? -value : value;
}

// The flag offset of a marker picture: the few pictures whose pole stands elsewhere.
engine::Point flagOffset(const std::string& name)
{
    // Each listed picture changes one coordinate and leaves the other at -6: "boss_2_1" gives (-6,
    // -14), so on a 100 x 80 marker the flag stands at (44, 66).
    engine::Point offset(-6, -6);
    if (name == "jingying_2_1") offset.x = -14;
    else if (name == "jingying_4_1") offset.x = -13;
    else if (name == "boss_2_1") offset.y = -14;
    else if (name == "jingying_3_1") offset.y = -20;
    return offset;
}

}  // namespace

void WKVWarMapArmyView::setRandomSource(std::function<int()> source)
{
    randomSource() = std::move(source);
}

WKVWarMapArmyView* WKVWarMapArmyView::create()
{
    return engine::createAutoreleased<WKVWarMapArmyView>();
}

WKVWarMapArmyView::WKVWarMapArmyView() = default;
WKVWarMapArmyView::~WKVWarMapArmyView() = default;

bool WKVWarMapArmyView::init()
{
    if (!engine::Sprite::init()) return false;
    setSwallowsTouches(true);
    return true;
}

const char* WKVWarMapArmyView::getClassName() const
{
    return "WKVWarMapArmyView";
}

void WKVWarMapArmyView::setVisible(bool visible)
{
    engine::Sprite::setVisible(visible);
}

bool WKVWarMapArmyView::ccTouchBegan(engine::Touch*, engine::Event*)
{
    return true;
}

void WKVWarMapArmyView::ccTouchMoved(engine::Touch*, engine::Event*) {}
void WKVWarMapArmyView::ccTouchCancelled(engine::Touch*, engine::Event*) {}

void WKVWarMapArmyView::ccTouchEnded(engine::Touch*, engine::Event*)
{
    engine::AudioEngine::sharedEngine()->playEffect(kButtonSound);
    // Kept for the tutorial's hook: the panel may take this marker's place on the scene.
    engine::Ref<WKVWarMapArmyView> self(this);
    // The target is held weakly, so a scene that is gone, or a target of another type, gives null
    // here; the panel is then skipped while the sound and the tutorial hook still run.
    if (auto* scene = dynamic_cast<WKVWarMapScene*>(target_.get())) scene->showArmyPanel(index_);
    WKGuideManager::sharedInstance()->processNode(this);
}

WkWarMapArmyInfo* WKVWarMapArmyView::getInfo() const { return info_; }
void WKVWarMapArmyView::setInfo(WkWarMapArmyInfo* info) { info_ = info; }
engine::Object* WKVWarMapArmyView::getTarget() const { return target_.get(); }
void WKVWarMapArmyView::setTarget(engine::Object* target) { target_ = target; }

int WKVWarMapArmyView::getArmyId() const
{
    return info_ ? info_->getArmyId() : 0;
}

void WKVWarMapArmyView::showGeneral()
{
    if (!info_ || (info_->getType() != 3 && info_->getType() != 7)) return;
    const engine::Size size = getContentSize();
    const std::string pic = info_->getPic() ? info_->getPic()->getString() : "";
    // Stays 0 when no portrait is added, which puts the plate's top edge at the raised centre
    // instead of under a picture.
    float portraitHeight = 0;
    // The portrait's name comes from the reply: only a plain name makes a path.
    if (isPlainName(pic, "_-")) {
        engine::Sprite* portrait = engine::Sprite::create("wujiang/" + pic + ".png");
        const float width = portrait ? portrait->getContentSize().width : 0;
        // A picture without width cannot be scaled to the portrait's size.
        if (portrait && width > 0) {
            portrait->setPosition(engine::Point(size.width / 2, size.height / 2 + kPortraitLift));
            // One factor serves both axes, so the proportions hold: a 128 x 160 picture is scaled
            // by 0.5 to 64 x 80.
            portrait->setScale(kPortraitWidth / width);
            addChild(portrait);
            portraitHeight = portrait->getScale() * portrait->getContentSize().height;
        }
    }
    engine::Sprite* plate = engine::Sprite::create(kNamePlate);
    if (!plate) return;
    const engine::Size plateSize = plate->getContentSize();
    // Puts the plate's top edge on the portrait's bottom edge. With a marker 100 high, a portrait
    // 80 high and a plate 20 high, the centre is 50 + 20 - 40 - 10 = 20, so the plate's top and
    // the portrait's bottom meet at 30.
    plate->setPosition(engine::Point(size.width / 2, size.height / 2 + kPortraitLift - portraitHeight / 2 - plateSize.height / 2));
    addChild(plate);
    char text[256];
    std::snprintf(text, sizeof text, "LV%d %s", info_->getArmyLevel(),
                  info_->getArmyName() ? info_->getArmyName()->getCString() : "");
    if (engine::LabelTTF* label = engine::LabelTTF::create(text, "", 18, plateSize, engine::TextAlignment::Center)) {
        label->setAnchorPoint(engine::Point(0, 0));
        label->setPosition(engine::Point(0, 0));
        plate->addChild(label);
    }
}

// Meant to run once per marker, since an earlier flag child is not removed here. A beaten army
// gets the white flag even if it is also marked attackable; an army that is neither gets no sprite
// and no delay.
void WKVWarMapArmyView::showFlag(const std::string& name)
{
    if (!info_) return;
    const engine::Size size = getContentSize();
    std::vector<std::string> pictures;
    engine::Point position;
    if (info_->getComplete() == 1) {
        for (int k = 1; k <= 3; ++k) pictures.push_back("battle/Vwar/battle/baiqi" + std::to_string(k) + ".png");
        const engine::Point offset = flagOffset(name);
        position = engine::Point(size.width / 2 + offset.x, size.height + offset.y);
    } else if (info_->getAttackAble() == 1) {
        for (int k = 1; k <= 4; ++k) pictures.push_back("battle/Vwar/battle/pic_biaozhi_" + std::to_string(k) + ".png");
        position = engine::Point(size.width / 2 - 25, size.height);
    } else {
        return;
    }
    engine::Array* frames = engine::Array::create();
    for (const std::string& picture : pictures) {
        engine::Texture2D* texture = engine::TextureCache::sharedTextureCache()->addImage(picture);
        // A picture that does not load is left out, so the animation runs with fewer frames and
        // the array may even end up empty.
        if (!texture) continue;
        const engine::Size textureSize = texture->getContentSize();
        frames->addObject(engine::SpriteFrame::createWithTexture(
            texture, engine::Rect(0, 0, textureSize.width, textureSize.height)));
    }
    // The last frame is the still picture shown until the delay is over; with no frames an empty
    // sprite takes its place.
    engine::Sprite* flag = frames->count() > 0
                               ? engine::Sprite::createWithSpriteFrame(
                                     static_cast<engine::SpriteFrame*>(frames->lastObject()))
                               : engine::Sprite::create();
    if (!flag) return;
    flag->setAnchorPoint(engine::Point(0, 0));
    flag->setPosition(position);
    addChild(flag);
    flag_ = flag;

    engine::Animation* animation = engine::Animation::createWithSpriteFrames(frames, kFrameDelay);
    engine::Array* carried = engine::Array::create();
    // The order matters: `aniFlag` expects the sprite at position 0 and the action at position 1.
    carried->addObject(flag);
    carried->addObject(engine::RepeatForever::create(engine::Animate::create(animation)));
    // Held until `aniFlag` has run (or the marker goes first).
    pendingFlag_ = carried;
    // Staggers the markers so they need not wave in step: a random 7 gives 7 % 5 = 2, a delay of
    // 0.2 s.
    flagDelay_ = static_cast<float>(nextRandom() % 5) * 0.1f;
    runAction(engine::Sequence::create(
        engine::DelayTime::create(flagDelay_),
        engine::CallFuncND::create(this, engine::selector<engine::CallFuncNDSelector>(&WKVWarMapArmyView::aniFlag),
                                   carried),
        nullptr));
}

void WKVWarMapArmyView::aniFlag(engine::Node*, void* data)
{
    auto* carried = static_cast<engine::Array*>(data);
    if (!carried) return;
    auto* flag = carried->count() > 0 ? dynamic_cast<engine::Sprite*>(carried->objectAtIndex(0)) : nullptr;
    auto* wave = carried->count() > 1 ? dynamic_cast<engine::Action*>(carried->objectAtIndex(1)) : nullptr;
    if (flag && wave) flag->runAction(wave);
    // Let go last, because the array may be the action's only owner until `runAction` has taken
    // it. The comparison keeps a newer array that a later `showFlag` may have stored.
    if (pendingFlag_.get() == carried) pendingFlag_ = nullptr;
}
