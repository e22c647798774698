/*
 * Turns touches on an army marker into a selection on the map scene, and draws the flag and name
 * plate over the marker's picture. The end of a touch and its cancellation both lead to
 * `selectArmy`, which works with the target and index handed in beforehand. `showFlag` takes its
 * choices from the army record and its offsets from the content size, so the record and the
 * picture have to be set before it runs. The record is held strongly, the scene and the flag
 * weakly.
 */
#include "warmap/WKWarMapArmyView.h"

#include "core/WKResourceManager.h"
#include "core/nodeFactories.h"
#include "tutorial/WKGuideManager.h"
#include "warmap/WKWarMapScene.h"
#include "warmap/WkWarMapArmyInfo.h"

#include "engine/actions/Animate.h"
#include "engine/actions/RepeatForever.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/scene/Animation.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/SpriteFrame.h"

#include <string>

namespace {

constexpr const char* kButtonSound = "music/anniu.mp3";
constexpr const char* kNamePlate = "ui/ccbResources/tongyong/waicheng_pic_leveldi.png";
constexpr int kFlagZ = 4;
constexpr int kPlateZ = 2;

// Frames 0 to 2 and 4 to 6 are the waving flags, 3 and 7 the flags of beaten armies; type 6 uses
// the higher set.
engine::SpriteFrame* flagFrame(int k)
{
    return WKResourceManager::sharedInstance()->getSpriteFrame(("zhengzhanflag" + std::to_string(k) + ".png").c_str());
}

}  // namespace

WKWarMapArmyView* WKWarMapArmyView::create()
{
    return engine::createAutoreleased<WKWarMapArmyView>();
}

WKWarMapArmyView::WKWarMapArmyView() = default;
WKWarMapArmyView::~WKWarMapArmyView() = default;

bool WKWarMapArmyView::init()
{
    if (!engine::Sprite::init()) return false;
    setAnchorPoint(engine::Point(0, 1));
    setSwallowsTouches(true);
    return true;
}

const char* WKWarMapArmyView::getClassName() const
{
    return "WKWarMapArmyView";
}

bool WKWarMapArmyView::ccTouchBegan(engine::Touch*, engine::Event*)
{
    return true;
}

void WKWarMapArmyView::ccTouchMoved(engine::Touch*, engine::Event*) {}

void WKWarMapArmyView::ccTouchEnded(engine::Touch*, engine::Event*)
{
    engine::AudioEngine::sharedEngine()->playEffect(kButtonSound);
    selectArmy();
}

void WKWarMapArmyView::ccTouchCancelled(engine::Touch*, engine::Event*)
{
    selectArmy();
}

void WKWarMapArmyView::selectArmy()
{
    // Kept for the tutorial's hook: a reload may take this marker off the map meanwhile.
    engine::Ref<WKWarMapArmyView> self(this);
    // A target that is gone or is no `WKWarMapScene` skips the selection, yet the tutorial hook
    // below still runs.
    if (auto* scene = dynamic_cast<WKWarMapScene*>(target_.get())) {
        // The marker holds its scene weakly, so this reference keeps the scene alive through both
        // calls.
        engine::Ref<WKWarMapScene> keep(scene);
        scene->moveToArmyViewIndex(index_);
        scene->showArmyPanel(index_);
    }
    WKGuideManager::sharedInstance()->processNode(this);
}

WkWarMapArmyInfo* WKWarMapArmyView::getInfo() const { return info_; }
void WKWarMapArmyView::setInfo(WkWarMapArmyInfo* info) { info_ = info; }
engine::Object* WKWarMapArmyView::getTarget() const { return target_.get(); }
void WKWarMapArmyView::setTarget(engine::Object* target) { target_ = target; }

int WKWarMapArmyView::getArmyId() const
{
    return info_ ? info_->getArmyId() : 0;
}

void WKWarMapArmyView::showFlag()
{
    // Without a record nothing is added, neither flag nor plate.
    if (!info_) return;
    const engine::Size size = getContentSize();
    const float w = size.width;
    const float h = size.height;
    const int type = info_->getType();
    const bool beaten = info_->getComplete() != 0;
    engine::Sprite* flag = nullptr;
    int z = kFlagZ;
    if (beaten) {
        flag = engine::Sprite::createWithSpriteFrame(flagFrame(type == 6 ? 7 : 3));
        // A beaten flag sits at a fixed point, whatever the size of the picture.
        if (flag) flag->setPosition(type == 6 ? engine::Point(30, 30) : type == 5 ? engine::Point(50, 60) : engine::Point(35, 30));
    } else {
        const int first = type == 6 ? 4 : 0;
        engine::Array* frames = engine::Array::create();
        // Frames that do not load are left out, so the array may hold fewer than three, or none.
        for (int k = first; k < first + 3; ++k)
            if (engine::SpriteFrame* frame = flagFrame(k)) frames->addObject(frame);
        // Still on its last frame unless the army may be attacked.
        flag = frames->count() > 0 ? engine::Sprite::createWithSpriteFrame(static_cast<engine::SpriteFrame*>(frames->lastObject()))
                                   : engine::Sprite::create();
        if (flag) {
            // Offsets follow the picture's size: at 100 by 80, type 5 gives (51, 64) and an
            // ordinary type (72, 64).
            flag->setPosition(type == 6 ? engine::Point(0, 0)
                              : type == 5 ? engine::Point(w / 2 + 1, 3 * h / 4 + 4)
                                          : engine::Point(3 * w / 4 - 3, 3 * h / 4 + 4));
            if (info_->getAttackAble() != 0 && frames->count() > 0)
                flag->runAction(engine::RepeatForever::create(
                    engine::Animate::create(engine::Animation::createWithSpriteFrames(frames, kFlagFrameDelay))));
        }
    }
    // Puts this type's flag below the plate at z 2; the other flags, at z 4, lie above it.
    if (type == 5) z = 0;
    if (flag) {
        flag->setAnchorPoint(engine::Point(0.5f, 0.5f));
        addChild(flag, z);
        flag_ = flag;
    }
    // Type 1 has its flag by now and goes without a plate.
    if (type == 1) return;
    engine::Sprite* plate = engine::Sprite::create(kNamePlate);
    if (!plate) return;
    plate->setAnchorPoint(engine::Point(0, 0));
    plate->setPosition(engine::Point(-4, h / 2 - 30));
    plate->setScale(0.6f);
    addChild(plate, kPlateZ);
    if (engine::LabelTTF* label = createLabel(engine::Size(100, 30), 21, engine::TextAlignment::Center)) {
        label->setString(info_->getArmyName() ? info_->getArmyName()->getString() : "");
        label->setAnchorPoint(engine::Point(0.5f, 0.5f));
        // The label is the plate's child, so it is placed in the plate's own unscaled coordinates
        // and shrinks with its 0.6 scale.
        const engine::Size plateSize = plate->getContentSize();
        label->setPosition(engine::Point(plateSize.width / 2 - 20, plateSize.height / 2));
        plate->addChild(label, kPlateZ);
    }
}
