// A score milestone: grey, reachable or reached, and its claim.
#include "tasks/WKScoreListPic.h"

#include "core/keyPaths.h"
#include "core/textHelpers.h"
#include "framework/WKButton.h"
#include "framework/plainNames.h"
#include "prompts/WKFloatingMessageManager.h"

#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture2D.h"
#include "engine/scene/TextureCache.h"
#include "engine/ui/Control.h"

namespace {

// Shows one milestone of a score ladder and lets the player claim it once the score suffices. Each
// reload cuts this milestone's entry out of lists that cover the whole ladder, then draws it as
// grey, still to be reached or reached. A tap on a reached one fires the control's touch-up-inside
// event for whoever listens; a tap on an unreached one shows a hint bubble for a second. The state
// set by the reload decides which of the two a tap does.
constexpr const char* kButtonSound = "music/anniu.mp3";
constexpr const char* kRenwu = "ui/ccbResources/renwu/";
constexpr float kPromptSeconds = 1.0f;
const engine::Color3B kWhite(255, 255, 255);

std::string pieceAt(engine::String* list, const char* separator, int index)
{
    // A missing list, a negative index or one past the end all give an empty string. From
    // "100,200,300" index 1 gives "200" and index 3 gives nothing.
    if (!list || index < 0) return std::string();
    engine::Array* pieces = componentsOfString(list->getCString(), separator);
    if (!pieces || static_cast<unsigned>(index) >= pieces->count()) return std::string();
    return static_cast<engine::String*>(pieces->objectAtIndex(static_cast<unsigned>(index)))->getString();
}

engine::String* valueAt(engine::Dictionary* data, engine::Array* keys, unsigned position)
{
    // The control's keys are themselves paths into the data, so the place of each value is
    // configured and not fixed here.
    auto* key = dynamic_cast<engine::String*>(keys->objectAtIndex(position));
    return key ? valueForKeyPath(data, key->getString()) : nullptr;
}

engine::Sprite* pictureAt(engine::Node* parent, const std::string& file, const engine::Point& at)
{
    // Null when the picture cannot be loaded, in which case nothing is added to the parent.
    engine::Sprite* sprite = engine::Sprite::create(std::string(kRenwu) + file);
    if (!sprite) return nullptr;
    sprite->setAnchorPoint(engine::Point(0, 0));
    sprite->setPosition(at);
    parent->addChild(sprite);
    return sprite;
}

// A milestone picture named by the server: a plain base name, or nothing.
bool acceptedPictureName(const std::string& name)
{
    // The name becomes part of a file path, so it is checked before use. An empty name is refused
    // without a log entry, as a ladder may simply have no name at this position.
    if (isPlainName(name, kBaseNamePunctuation)) return true;
    if (!name.empty()) engine::log("score ladder: picture name refused (%s)", name.c_str());
    return false;
}

}  // namespace

WKScoreListPic* WKScoreListPic::create()
{
    return engine::createAutoreleased<WKScoreListPic>(engine::Rect());
}

WKScoreListPic::WKScoreListPic() = default;

WKScoreListPic::~WKScoreListPic() = default;

const char* WKScoreListPic::getClassName() const
{
    return "WKScoreListPic";
}

bool WKScoreListPic::init(const engine::Rect& rect)
{
    if (!WKControl::init()) return false;
    setContentSize(rect.size);
    setPosition(rect.origin);
    setFrameSize(rect.size);
    return true;
}

engine::Sprite* WKScoreListPic::getPicFrame() const { return picFrame_; }
void WKScoreListPic::setPicFrame(engine::Sprite* frame) { picFrame_ = frame; }
engine::Sprite* WKScoreListPic::getAllowClick() const { return allowClick_; }
void WKScoreListPic::setAllowClick(engine::Sprite* picture) { allowClick_ = picture; }
engine::String* WKScoreListPic::getFloatMsg() const { return floatMsg_; }
void WKScoreListPic::setFloatMsg(engine::String* text) { floatMsg_ = text; }
engine::Scale9Sprite* WKScoreListPic::getPromptMsg() const { return promptMsg_; }
void WKScoreListPic::setPromptMsg(engine::Scale9Sprite* bubble) { promptMsg_ = bubble; }

engine::Node* WKScoreListPic::hitTest(engine::Touch* touch, engine::Event* event)
{
    // Names the Node version explicitly, so a hit test overridden by a control class in between is
    // bypassed.
    return Node::hitTest(touch, event);
}

// --- Drawing ---

void WKScoreListPic::reloadData(engine::Dictionary* data)
{
    setDictValue(data);
    engine::Array* keys = getKeys();
    // Needs four keys, in this order: thresholds, picture names, taken flags, current score. With
    // fewer, or without data, the pictures and the claim state stay as they were, though the data
    // value has already been replaced.
    if (!data || !keys || keys->count() < 4) return;

    engine::String* thresholds = valueAt(data, keys, 0);
    engine::String* names = valueAt(data, keys, 1);
    engine::String* flags = valueAt(data, keys, 2);
    engine::String* score = valueAt(data, keys, 3);
    engine::String* rewards = valueForKeyPath(data, "scorerewardstrlist");
    const std::string threshold = pieceAt(thresholds, ",", index_);
    const std::string name = pieceAt(names, ",", index_);

    if (rewards) {
        // Without a reward list the earlier message and bubble remain.
        const std::string reward = pieceAt(rewards, ",", index_);
        setFloatMsg(engine::String::create(threshold + "政绩 领取" + reward));
        buildPrompt(threshold, reward);
    }

    // The claim button is a child of the frame and leaves with it, so it needs no removal of its
    // own.
    if (picFrame_) picFrame_->removeFromParent();
    setPicFrame(nullptr);
    if (allowClick_) allowClick_->removeFromParent();
    setAllowClick(nullptr);

    // The flags are separated by colons, unlike the other lists: in "1:0:0" only index 0 is taken.
    const bool taken = pieceAt(flags, ":", index_) == "1";
    clickable_ = false;
    // No thresholds, or none at this position, show the milestone as closed.
    if (threshold.empty() || taken) {
        setPicFrame(pictureAt(this, "renwu_pic_hui_zhengji.png", engine::Point(6, 5)));
        if (picFrame_ && acceptedPictureName(name)) {
            pictureAt(picFrame_, "renwu_pic_" + name + "_hui.png", engine::Point(8, 21));
        }
    } else {
        const int needed = engine::textIntValue(threshold.c_str());
        // Reaching the threshold exactly is enough: with 200 needed, scores of 200 and 250 can be
        // claimed and 199 cannot. A missing score counts as not reached.
        if (score && score->intValue() >= needed) {
            setAllowClick(pictureAt(this, "renwu_pic_zhengjidacheng.png", engine::Point(0, 0)));
            // Set whether or not the picture above could be loaded, so the claim depends on the
            // score alone.
            clickable_ = true;
            blinkPic(allowClick_, 3);
        }
        loadButton(name, threshold, clickable_);
    }
    // Has to come after blinkPic above, which reads it to tell the first load from later ones.
    loaded_ = true;
}

void WKScoreListPic::buildPrompt(const std::string& threshold, const std::string& reward)
{
    // The old bubble is dropped first; if a new label or sprite cannot be made, the milestone has
    // no hint and buttonTapped shows none.
    if (promptMsg_) promptMsg_->removeFromParent();
    setPromptMsg(nullptr);
    engine::LabelTTF* label = engine::LabelTTF::create(" ", "Helvetica", 18, engine::Size(), engine::TextAlignment::Left);
    engine::Scale9Sprite* bubble = engine::Scale9Sprite::create(std::string(kRenwu) + "renwu_pic_tishikuang.png",
                                                                engine::Rect(0, 0, 184, 63), engine::Rect(5, 6, 159, 52));
    if (!label || !bubble) return;
    // The text is set before the bubble is sized, because the width follows the label: a text 120
    // wide gives a bubble 147 wide, while the height stays 63.
    label->setString("达到" + threshold + "政绩\n奖励" + reward);
    // Anchored at its lower right corner, so a longer text makes the bubble grow to the left.
    bubble->setAnchorPoint(engine::Point(1, 0));
    bubble->setPosition(engine::Point(22, 44));
    bubble->setPreferredSize(engine::Size(label->getContentSize().width + 27, 63));
    label->setAnchorPoint(engine::Point(0, 0.5f));
    label->setPosition(engine::Point(6, bubble->getContentSize().height / 2));
    bubble->addChild(label);
    // Built hidden; a tap on an unreached milestone shows it.
    bubble->setVisible(false);
    addChild(bubble);
    setPromptMsg(bubble);
}

void WKScoreListPic::loadButton(const std::string& pictureName, const std::string& threshold, bool clickable)
{
    setPicFrame(pictureAt(this, "renwu_pic_zhengji.png", engine::Point(6, 5)));
    // A refused name leaves the bare frame without a button.
    if (!picFrame_ || !acceptedPictureName(pictureName)) return;
    const std::string file = std::string(kRenwu) + "renwu_pic_" + pictureName + ".png";
    // The texture is fetched for its size, which becomes the button's. Each state gets its own
    // sprite, since a node can have only one parent.
    engine::Texture2D* picture = engine::TextureCache::sharedTextureCache()->addImage(file);
    engine::Scale9Sprite* normal = engine::Scale9Sprite::create(file);
    engine::Scale9Sprite* highlighted = engine::Scale9Sprite::create(file);
    WKButton* button = WKButton::create();
    if (!picture || !normal || !highlighted || !button) return;
    button->setBackgroundSpriteForState(normal, engine::kControlStateNormal);
    button->setBackgroundSpriteForState(highlighted, engine::kControlStateHighlighted);
    button->setPreferredSize(picture->getContentSize());
    button->setContentSize(picture->getContentSize());
    // Reacts as soon as the finger goes down, whereas the milestone's own event to its listeners
    // is touch-up-inside.
    button->addTargetWithActionForControlEvents(
        this, engine::selector<engine::ControlSelector>(&WKScoreListPic::buttonTapped), engine::kControlEventTouchDown);
    button->setAnchorPoint(engine::Point(0, 0));
    button->setPosition(engine::Point(8, 21));
    if (!threshold.empty()) {
        if (clickable) {
            button->setTitleForState("领取", engine::kControlStateNormal);
            if (engine::Node* title = button->getTitleLabel()) {
                // Lifts the claim title 40 above the place the button gave it.
                title->setPosition(title->getPosition() + engine::Point(0, 40));
            }
        }
        button->setTitleTTFSizeForState(18, engine::kControlStateNormal);
    }
    picFrame_->addChild(button);
}

void WKScoreListPic::blinkPic(engine::Sprite* sprite, int times)
{
    if (!sprite) return;
    // The blink runs once per object; after that a newly made picture is simply shown at full
    // opacity.
    if (blinked_) {
        sprite->setOpacity(255);
        return;
    }
    sprite->setOpacity(0);
    engine::Array* steps = engine::Array::create();
    // A milestone that becomes reachable on a later reload stays invisible for 3 s before its
    // blink; on the first load the blink starts at once.
    if (loaded_) steps->addObject(engine::DelayTime::create(3.0f));
    if (times > 1) {
        // One pass fewer than asked, because the last fade-in stands apart and leaves the picture
        // visible. With 3 times that is two passes of 0.8 s and a final 0.3 s, 1.9 s in all.
        steps->addObject(engine::Repeat::create(
            engine::Sequence::create(engine::FadeIn::create(0.3f), engine::DelayTime::create(0.2f),
                                     engine::FadeOut::create(0.2f), engine::DelayTime::create(0.1f), nullptr),
            static_cast<unsigned>(times - 1)));
    }
    steps->addObject(engine::FadeIn::create(0.3f));
    sprite->runAction(engine::Sequence::create(steps));
    blinked_ = true;
}

// --- Taps ---

void WKScoreListPic::buttonTapped(engine::Object* sender, unsigned)
{
    auto* button = dynamic_cast<WKButton*>(sender);
    if (!button) return;
    engine::AudioEngine::sharedEngine()->playEffect(kButtonSound);
    if (clickable_) {
        // The claim title goes away at the tap, before the listeners are told.
        button->setTitleForState("", engine::kControlStateNormal);
        sendActionsForControlEvents(engine::kControlEventTouchUpInside);
        if (getDictValue() && floatMsg_) {
            WKFloatingMessageManager::sharedInstance()->showFloatingMessagesWithString(floatMsg_->getCString(), kWhite);
        }
        return;
    }
    // A bubble already showing is left alone, so further taps do not prolong its second.
    if (promptMsg_ && !promptMsg_->isVisible()) {
        promptMsg_->setVisible(true);
        scheduleOnce(engine::selector<engine::ScheduleSelector>(&WKScoreListPic::hidePrompt), kPromptSeconds);
    }
}

void WKScoreListPic::hidePrompt(float)
{
    // A reload within that second may have replaced the bubble or left none, hence the test.
    if (promptMsg_) promptMsg_->setVisible(false);
}
