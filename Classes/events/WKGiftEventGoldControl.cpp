// A gift box of the gold gift-box event: its look by status, its prompts and its claim.
#include "events/WKGiftEventGoldControl.h"

#include "core/WKWebServiceClient.h"
#include "core/keyPaths.h"
#include "core/textHelpers.h"
#include "framework/WKButton.h"
#include "prompts/WKAlertPanel.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Selectors.h"
#include "engine/base/String.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture2D.h"
#include "engine/scene/TextureCache.h"
#include "engine/scene/Scale9Sprite.h"

#include <cstdio>
#include <string>

namespace {

// Shows one gift box of a gold spending event and lets the player claim it. initControl builds the
// children, reloadData finds the box's dictionary by id and derives the status, the pictures and
// the missing amount, and btnTapped acts on that status. A tap disables the button; hidePrompt
// enables it again after a prompt, requestDidFinish after a claim that failed or named no gift.
// The status is shared by these steps, so calcStatus has to run before updateBtnStatus, and the id
// must be set before reloadData.
const char kFolder[] = "ui/ccbResources/dangqianhuodong/jinbilibao/";
const engine::Size kControlSize(60, 130);
const char kClaimTag[] = "getGoldEventGiftReward";

std::string picture(const char* name)
{
    return std::string(kFolder) + name;
}

void showBoxAlert(const std::string& text, bool large)
{
    if (WKAlertPanel* alert = WKAlertPanel::create(text, large)) alert->show();
}

}  // namespace

WKGiftEventGoldControl* WKGiftEventGoldControl::create()
{
    return engine::createAutoreleased<WKGiftEventGoldControl>(engine::Rect());
}

WKGiftEventGoldControl::WKGiftEventGoldControl() = default;

WKGiftEventGoldControl::~WKGiftEventGoldControl()
{
    // A claim may still be under way with this control as its target; cancelling keeps the reply
    // from reaching a destroyed object.
    WKWebServiceClient::sharedInstance()->cancelRequestsForTarget(this);
}

// The rectangle is ignored and the size is fixed. No children are made here: initControl adds them
// and lays them out from this size, so it has to run afterwards.
bool WKGiftEventGoldControl::init(const engine::Rect&)
{
    if (!WKControl::init()) return false;
    setContentSize(kControlSize);
    return true;
}

WKButton* WKGiftEventGoldControl::getLibaoBtn() const { return libaoBtn_.get(); }
void WKGiftEventGoldControl::setLibaoBtn(WKButton* button) { libaoBtn_ = button; }
engine::Sprite* WKGiftEventGoldControl::getKeduGold() const { return keduGold_.get(); }
void WKGiftEventGoldControl::setKeduGold(engine::Sprite* sprite) { keduGold_ = sprite; }
engine::LabelTTF* WKGiftEventGoldControl::getLeftGoldLabel() const { return leftGoldLabel_.get(); }
void WKGiftEventGoldControl::setLeftGoldLabel(engine::LabelTTF* label) { leftGoldLabel_ = label; }
engine::Scale9Sprite* WKGiftEventGoldControl::getPromptMsg() const { return promptMsg_.get(); }
void WKGiftEventGoldControl::setPromptMsg(engine::Scale9Sprite* bubble) { promptMsg_ = bubble; }

void WKGiftEventGoldControl::initControl()
{
    if (libaoBtn_) return;  // built once
    const engine::Size size = getContentSize();
    float y = size.height;
    // Stacks children from the top down: each hangs by its top centre at y, then y drops by its
    // height in whole units. If the mark picture is missing, the button hangs at 130 and the next
    // child at 130 - 53 = 77.
    auto place = [&](engine::Node* child) {
        child->setAnchorPoint(engine::Point(0.5f, 1));
        child->setPosition(engine::Point(size.width / 2, y));
        addChild(child);
        y -= static_cast<int>(child->getContentSize().height);
    };
    if (engine::Sprite* mark = engine::Sprite::create(picture("jinbi_pic_kedu.png"))) place(mark);

    WKButton* button = WKButton::create();
    if (!button) return;
    button->setBackgroundSpriteForState(engine::Scale9Sprite::create(picture("jinbi_pic_dahe1.png")),
                                        engine::kControlStateNormal);
    button->setBackgroundSpriteForState(engine::Scale9Sprite::create(picture("jinbi_pic_dahe1.png")),
                                        engine::kControlStateHighlighted);
    // The sizes have to be set before place, which reads the content height to find where the next
    // child goes.
    button->setPreferredSize(engine::Size(56, 53));
    button->setContentSize(engine::Size(56, 53));
    button->addTargetWithActionForControlEvents(
        this, engine::selector<engine::ControlSelector>(&WKGiftEventGoldControl::btnTapped),
        engine::kControlEventTouchUpInside);
    place(button);
    setLibaoBtn(button);

    if (engine::Sprite* threshold = engine::Sprite::create(picture("jinbi_pic_200.png"))) {
        place(threshold);
        setKeduGold(threshold);
    }
    engine::LabelTTF* missing = engine::LabelTTF::create("(还差xxx)", "Helvetica", 16, engine::Size(),
                                                         engine::TextAlignment::Center,
                                                         engine::VerticalTextAlignment::Center);
    missing->setColor(engine::Color3B(233, 134, 47));
    // The text is a placeholder, so the label stays hidden until reloadData has put a real amount
    // in it.
    missing->setVisible(false);
    place(missing);
    setLeftGoldLabel(missing);
}

void WKGiftEventGoldControl::reloadData(engine::Dictionary* data)
{
    if (engine::Array* boxes = arrayForKey(data, "gifteventgold")) {
        for (engine::Object* entry : *boxes) {
            auto* box = dynamic_cast<engine::Dictionary*>(entry);
            // Without a match the dictionary from an earlier load stays in use; if an id appears
            // twice, the later entry wins.
            if (box && integerForKey(box, "id") == getId()) setDictValue(box);
        }
    }
    engine::Dictionary* box = getDictValue();
    if (!box) return;
    calcStatus();
    updateBtnStatus();
    const int gold = integerForKey(box, "gold");
    // The picture is named after the threshold: 200 gives "jinbi_pic_200.png". If there is no such
    // picture, the sprite keeps the one it has.
    if (gold > 0 && keduGold_) {
        char name[96];
        std::snprintf(name, sizeof name, "%sjinbi_pic_%d.png", kFolder, gold);
        if (engine::Texture2D* texture = engine::TextureCache::sharedTextureCache()->addImage(name)) {
            keduGold_->setTexture(texture);
            const engine::Size size = texture->getContentSize();
            keduGold_->setTextureRect(engine::Rect(0, 0, size.width, size.height));
        }
    }
    if (!leftGoldLabel_) return;
    // Only the box that is next in line shows how much gold is still missing.
    if (integerForKey(box, "nextbox") != integerForKey(box, "giftnum")) {
        leftGoldLabel_->setVisible(false);
    } else {
        leftGoldLabel_->setString("(还差" + std::to_string(integerForKey(box, "needgold")) + ")");
        leftGoldLabel_->setVisible(true);
    }
}

void WKGiftEventGoldControl::calcStatus()
{
    engine::Dictionary* box = getDictValue();
    if (!box) return;
    if (integerForKey(box, "currgold") < integerForKey(box, "gold")) {
        status_ = kLocked;
    } else {
        // Opened is the assumption once the threshold is met; it becomes reached only if this
        // box's number is in the comma-separated "box" list. With "box" as "1,3", number 3 can be
        // claimed, while number 2 counts as already taken.
        status_ = kOpened;
        const int giftnum = integerForKey(box, "giftnum");
        if (engine::Array* pieces = componentsOfString(box->valueForKey("box")->getCString(), ",")) {
            for (engine::Object* piece : *pieces) {
                auto* text = dynamic_cast<engine::String*>(piece);
                // Empty pieces are passed over before intValue, so that they cannot be taken for a
                // box number.
                if (text && text->length() > 0 && text->intValue() == giftnum) status_ = kReached;
            }
        }
    }
    // Only a box that can be claimed reacts to touch by zooming.
    if (libaoBtn_) libaoBtn_->setZoomOnTouchDown(status_ == kReached);
}

void WKGiftEventGoldControl::updateBtnStatus()
{
    if (!libaoBtn_) return;
    static const char* const kSmall[] = {"jinbi_pic_xiaohe1.png", "jinbi_pic_xiaohe3.png", "jinbi_pic_xiaohe2.png"};
    static const char* const kLarge[] = {"jinbi_pic_dahe1.png", "jinbi_pic_dahe3.png", "jinbi_pic_dahe2.png"};
    // The status is the index, so both tables must follow the order of the status values and hold
    // one picture for each. Ids 1 to 3 use the small box, higher ids the large one.
    const std::string name = picture((getId() <= 3 ? kSmall : kLarge)[status_]);
    libaoBtn_->setBackgroundSpriteForState(engine::Scale9Sprite::create(name), engine::kControlStateNormal);
    libaoBtn_->setBackgroundSpriteForState(engine::Scale9Sprite::create(name), engine::kControlStateHighlighted);
}

void WKGiftEventGoldControl::btnTapped(engine::Object*, unsigned)
{
    engine::AudioEngine::sharedEngine()->playEffect("music/anniu.mp3");
    engine::Dictionary* box = getDictValue();
    // A box the event does not list stays as it was: nothing to claim, nothing to lock.
    if (!box || !libaoBtn_) return;
    // Disabled before anything else, so a second tap can neither send the claim twice nor stack
    // prompts.
    libaoBtn_->setEnabled(false);
    char text[128];
    if (status_ == kLocked) {
        std::snprintf(text, sizeof text, "消费%d金币可领取%d礼包", integerForKey(box, "gold"),
                      integerForKey(box, "giftnum"));
        showPrompt(text);
    } else if (status_ == kReached) {
        engine::Dictionary* parameters = engine::Dictionary::create();
        // Ids on this side start from 1, the parameter from 0: box 4 sends "3".
        parameters->setObject(engine::String::createWithFormat("%d", getId() - 1), "rewardId");
        WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, "giftEvent", "getGoldEventGiftReward",
                                                                     parameters, kClaimTag, true);
    } else {
        showPrompt("已领取过礼包");
    }
}

void WKGiftEventGoldControl::showPrompt(const char* text)
{
    // The member still holds the old bubble after it leaves its parent, until setPromptMsg
    // replaces it below.
    if (promptMsg_) promptMsg_->removeFromParent();
    engine::LabelTTF* label = engine::LabelTTF::create(text, "Helvetica", 18, engine::Size(),
                                                       engine::TextAlignment::Left,
                                                       engine::VerticalTextAlignment::Center);
    engine::Scale9Sprite* bubble = engine::Scale9Sprite::create(
        "ui/ccbResources/renwu/renwu_pic_tishikuang.png", engine::Rect(0, 0, 184, 63), engine::Rect(5, 6, 159, 52));
    // Without the picture an empty bubble carries the text, so the prompt still appears and the
    // button is still enabled again later.
    if (!bubble) bubble = engine::Scale9Sprite::create();
    bubble->setAnchorPoint(engine::Point(1, 0));
    bubble->setPosition(engine::Point(10, 60));
    // As wide as the text plus 27 for the margins: a label of 200 gives 227. The content size is
    // set as well because the label is centred on it, at 66 / 2 = 33.
    bubble->setPreferredSize(engine::Size(label->getContentSize().width + 27, 66));
    bubble->setContentSize(engine::Size(label->getContentSize().width + 27, 66));
    label->setAnchorPoint(engine::Point(0, 0.5f));
    label->setPosition(engine::Point(6, bubble->getContentSize().height / 2));
    bubble->addChild(label);
    addChild(bubble);
    setPromptMsg(bubble);
    // hidePrompt is what enables the button again, so this call must follow every prompt.
    scheduleOnce(engine::selector<engine::ScheduleSelector>(&WKGiftEventGoldControl::hidePrompt), 1.0f);
}

void WKGiftEventGoldControl::hidePrompt(float)
{
    if (promptMsg_) promptMsg_->removeFromParent();
    setPromptMsg(nullptr);
    if (libaoBtn_) libaoBtn_->setEnabled(true);
}

void WKGiftEventGoldControl::requestDidFinish(const char* tag, engine::Dictionary* data, const char* error)
{
    // Checked before the tag, so an error of any request from this control frees the button.
    if (error) {
        // The box was not opened: it may be claimed again.
        showBoxAlert(error, false);
        if (libaoBtn_) libaoBtn_->setEnabled(true);
        return;
    }
    if (!tag || std::string(tag) != kClaimTag) return;
    engine::Array* gifts = arrayForKey(data, "gifteventgolddto");
    if (!gifts) {
        // A reply that names no gift opened nothing: the box stays as it was and can be tried again.
        if (libaoBtn_) libaoBtn_->setEnabled(true);
        return;
    }
    static const char* const kFormats[] = {"\n%d银币", "\n%d玉石", "\n%d宝石", "\n%d军令"};
    std::string text = "恭喜你获得: ";
    for (engine::Object* entry : *gifts) {
        auto* gift = dynamic_cast<engine::Dictionary*>(entry);
        const int kind = integerForKey(gift, "reward");
        // The kind is the index into the four formats, so others are skipped rather than read past
        // the table. Kind 1 with a "num" of 20 adds the line "20玉石".
        if (!gift || kind < 0 || kind > 3) continue;
        char line[64];
        std::snprintf(line, sizeof line, kFormats[kind], integerForKey(gift, "num"));
        text += line;
    }
    showBoxAlert(text, true);
    // The status is set by hand because the box's dictionary still describes it as it was before
    // the claim; the next reloadData works it out again from the data.
    status_ = kOpened;
    updateBtnStatus();
}
