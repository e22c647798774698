/*
 * Feeds one level cell from page reloads. A reload stores the devotion and the level's row,
 * schedules the check that lights the picture, and builds the hidden prompt once. The check and
 * the tap run later and work from that stored state, not from the reply. The level number has to
 * be set before the first reload, because it selects both the row and the picture's frame name.
 */
#include "city/WKJisiQianchengLvControl.h"

#include "core/WKResourceManager.h"
#include "core/keyPaths.h"
#include "framework/WKButton.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"

#include <string>

namespace {

constexpr const char* kClickSound = "music/anniu.mp3";
constexpr const char* kBubblePicture = "ui/ccbResources/renwu/renwu_pic_tishikuang.png";
const engine::Size kControlSize(38, 70);

}  // namespace

WKJisiQianchengLvControl* WKJisiQianchengLvControl::create()
{
    // The empty rectangle is just a placeholder argument: init ignores it and takes the fixed
    // control size.
    return engine::createAutoreleased<WKJisiQianchengLvControl>(engine::Rect());
}

WKJisiQianchengLvControl::WKJisiQianchengLvControl() = default;
WKJisiQianchengLvControl::~WKJisiQianchengLvControl() = default;

const char* WKJisiQianchengLvControl::getClassName() const { return "WKJisiQianchengLvControl"; }

engine::Scale9Sprite* WKJisiQianchengLvControl::getPromptMsg() const { return promptMsg_; }
void WKJisiQianchengLvControl::setPromptMsg(engine::Scale9Sprite* bubble) { promptMsg_ = bubble; }

bool WKJisiQianchengLvControl::init(const engine::Rect&)
{
    if (!WKControl::init()) return false;
    setContentSize(kControlSize);
    WKButton* button = WKButton::create();
    if (!button) return false;
    button->setPreferredSize(kControlSize);
    button->setContentSize(kControlSize);
    // Bound to touch down, so the prompt appears when the finger lands, not when it lifts.
    button->addTargetWithActionForControlEvents(
        this, engine::selector<engine::ControlSelector>(&WKJisiQianchengLvControl::btnTapped),
        engine::kControlEventTouchDown);
    button->setAnchorPoint(engine::Point(0, 0));
    button->setPosition(engine::Point(0, 0));
    // Order 99 puts the button above the level picture, which the loader adds at order 0.
    addChild(button, 99);
    return true;
}

engine::Dictionary* WKJisiQianchengLvControl::getLvDict(engine::Dictionary* data)
{
    engine::Array* levels = arrayForKey(data, "fetelist.expinfo.lvinfo");
    if (!levels) return nullptr;
    for (engine::Object* entry : *levels) {
        auto* level = dynamic_cast<engine::Dictionary*>(entry);
        if (!level || integerForKey(level, "lv") != getIndex()) continue;
        setDictValue(level);
        return level;
    }
    return nullptr;
}

void WKJisiQianchengLvControl::reloadData(engine::Dictionary* data)
{
    // A devotion that is missing or not a string ends the reload before any stored value changes.
    auto* devotion = dynamic_cast<engine::String*>(valueForKeyPathA(data, "fetelist.exp"));
    if (!devotion) return;
    // The result is not needed: a match is read back through getDictValue, and without one the row
    // of an earlier reload still serves.
    getLvDict(data);
    engine::Dictionary* row = getDictValue();
    if (!row) return;
    devotion_ = devotion->intValue();
    scheduleOnce(engine::selector<engine::ScheduleSelector>(&WKJisiQianchengLvControl::delayShow), kLightDelay);
    // Without this check each reload would add another bubble to the control.
    if (getPromptMsg()) return;
    buildPrompt(row);
}

void WKJisiQianchengLvControl::buildPrompt(engine::Dictionary* row)
{
    // For lv 2, exp 300 and info 15 the three lines read "Lv.2", "虔诚度300" and "15%几率获得虔诚奖励".
    const std::string text = "Lv." + std::to_string(integerForKey(row, "lv")) + "\n虔诚度" +
                             std::to_string(integerForKey(row, "exp")) + "\n" +
                             std::to_string(integerForKey(row, "info")) + "%几率获得虔诚奖励";
    engine::LabelTTF* label = engine::LabelTTF::create(text, "Helvetica", 18, engine::Size(), engine::TextAlignment::Left);
    // The second rectangle is the stretching middle; of the 184 x 63 picture it leaves fixed edges
    // of 5 and 20 across and 6 and 5 down.
    engine::Scale9Sprite* bubble =
        engine::Scale9Sprite::create(kBubblePicture, engine::Rect(0, 0, 184, 63), engine::Rect(5, 6, 159, 52));
    if (!label || !bubble) return;  // the texture cache said why
    // Anchored at its right edge, the bubble grows to the left: a label 120 wide makes it 147
    // wide, from x = -141 to x = 6.
    bubble->setAnchorPoint(engine::Point(1, 0));
    bubble->setPosition(engine::Point(6, 12));
    bubble->setContentSize(engine::Size(label->getContentSize().width + 27, 66));
    addChild(bubble);
    label->setAnchorPoint(engine::Point(0, 0.5f));
    label->setPosition(engine::Point(6, bubble->getContentSize().height / 2));
    bubble->addChild(label);
    setPromptMsg(bubble);
    bubble->setVisible(false);
}

void WKJisiQianchengLvControl::delayShow(float)
{
    engine::Dictionary* row = getDictValue();
    // The threshold is inclusive: with exp 300, a devotion of 300 lights the picture and 299 does
    // not.
    if (!row || devotion_ < integerForKey(row, "exp")) return;
    const std::string name = "jisi_pic_lv" + std::to_string(getIndex()) + ".png";
    engine::SpriteFrame* frame = WKResourceManager::sharedInstance()->getSpriteFrame(name.c_str());
    auto* picture = dynamic_cast<engine::Sprite*>(getChildByTag(kLevelPictureTag));
    if (!frame || !picture) return;
    // Initialising the sprite again can reset its anchor, so the loader's bottom-centre anchor is
    // saved and put back; otherwise the picture would shift.
    const engine::Point anchor = picture->getAnchorPoint();
    picture->initWithSpriteFrame(frame);
    picture->setAnchorPoint(anchor);
}

void WKJisiQianchengLvControl::btnTapped(engine::Object*, unsigned)
{
    engine::AudioEngine::sharedEngine()->playEffect(kClickSound);
    engine::Scale9Sprite* bubble = getPromptMsg();
    // A tap while the prompt is showing makes the sound but does not extend its time.
    if (!bubble || bubble->isVisible()) return;
    bubble->setVisible(true);
    scheduleOnce(engine::selector<engine::ScheduleSelector>(&WKJisiQianchengLvControl::hidePrompt), kPromptTime);
}

void WKJisiQianchengLvControl::hidePrompt(float)
{
    if (getPromptMsg()) getPromptMsg()->setVisible(false);
}
