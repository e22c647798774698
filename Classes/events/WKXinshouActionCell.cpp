// The newbie task card.
#include "events/WKXinshouActionCell.h"

#include "core/WKWebServiceClient.h"
#include "events/WKXinshouActivityPanel.h"
#include "events/eventPanelHelpers.h"
#include "prompts/WKFloatingMessageManager.h"
#include "framework/WKLabel.h"

#include "engine/actions/FadeOut.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Selectors.h"
#include "engine/base/String.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture2D.h"
#include "engine/scene/TextureCache.h"
#include "engine/ui/Control.h"

#include <string>

namespace {

// Builds a task card out of sprites and two labels, turns a numeric state into button enablement,
// text and picture, and runs the claim exchange with the server. A tap sends the claim, its
// successful reply asks for the task list, and the list's reply is handed to the parent panel,
// whose updateInfo calls updateTakeState on its cards again. Both replies arrive in
// requestDidFinish and are told apart by tag. The sprites and labels made in init are kept in
// members so that later updates can change them in place.
constexpr const char* kPictures = "ui/ccbResources/xinshouhuodong/";
constexpr const char* kFont = "Helvetica-Bold";

std::string picture(const char* name)
{
    return std::string(kPictures) + name;
}

engine::Sprite* makeSprite(const char* name)
{
    return engine::Sprite::create(picture(name));
}

// Swaps the picture of an existing sprite, so its parent, anchor and position stay as they are.
// When the texture does not load, the sprite keeps the picture it had.
void showPicture(engine::Sprite* sprite, const char* name)
{
    if (!sprite) return;
    engine::Texture2D* texture = engine::TextureCache::sharedTextureCache()->addImage(picture(name));
    if (!texture) return;
    sprite->setTexture(texture);
    // The rect has to follow the texture: the pictures may differ in size, and the old rect would
    // crop or overrun the new one.
    sprite->setTextureRect(engine::Rect(engine::Point(0, 0), texture->getContentSize()));
}

}  // namespace

WKXinshouActionCell* WKXinshouActionCell::create()
{
    return engine::createAutoreleased<WKXinshouActionCell>();
}

WKXinshouActionCell::WKXinshouActionCell() = default;

WKXinshouActionCell::~WKXinshouActionCell()
{
    // Requests name this card as their target, so they are withdrawn before it goes; a late reply
    // would otherwise be delivered to a destroyed object.
    WKWebServiceClient::sharedInstance()->cancelRequestsForTarget(this);
}

const char* WKXinshouActionCell::getClassName() const
{
    return "WKXinshouActionCell";
}

bool WKXinshouActionCell::init()
{
    if (!WKButton::init()) return false;
    setZoomOnTouchDown(true);
    setAnchorPoint(engine::Point(0.5f, 0.5f));
    setPreferredSize(engine::Size(255, 146));
    setContentSize(engine::Size(255, 146));
    addTargetWithActionForControlEvents(
        this, engine::selector<engine::ControlSelector>(&WKXinshouActionCell::touchAction),
        engine::kControlEventTouchUpInside);
    const float w = getContentSize().width;
    const float h = getContentSize().height;
    if (engine::Sprite* background = makeSprite("xinshouhd_pic_libaomingdi.png")) {
        background->setPosition(w / 2, h);
        setNameBgImg(background);  // kept for the card, not shown
    }
    if (engine::Sprite* name = makeSprite("xinshouhd_pic_dongzhuo.png")) {
        // With a width of 255 this gives (162.5, 107.5).
        name->setPosition(w / 2 + 35, w / 2 - 20);  // both from the width, as the cards were drawn
        addChild(name);
        setNameImg(name);
    }
    if (engine::Sprite* state = makeSprite("xinshouhd_pic_weiling.png")) {
        // The anchor is the middle of the right edge, so the picture ends at the card's centre and
        // extends left. Pictures of another width swapped in by showPicture keep that right edge.
        state->setAnchorPoint(engine::Point(1, 0.5f));
        state->setPosition(w / 2, h / 2);
        addChild(state);
        setStateImg(state);
    }
    // Both texts are starting values: the panel puts its own reward text here, and updateTakeState
    // replaces the state text. On the 255 x 146 card the labels sit at (177.5, 78) and (162.5,
    // 48).
    if (WKLabel* reward = WKLabel::create("奖励10金币", kFont, 25)) {
        reward->setPosition(w / 2 + 50, h / 2 + 5);
        addChild(reward);
        setRewardLabel(reward);
    }
    if (WKLabel* label = WKLabel::create("可领取", kFont, 25)) {
        label->setPosition(w / 2 + 35, h / 2 - 25);
        addChild(label);
        setStateLabel(label);
    }
    return true;
}

engine::Sprite* WKXinshouActionCell::getNameBgImg() const { return nameBgImg_; }
// The members are counted references, so a sprite or label stays alive here even after it is
// removed from the card; setting another one drops the former count.
void WKXinshouActionCell::setNameBgImg(engine::Sprite* sprite) { nameBgImg_ = sprite; }
engine::Sprite* WKXinshouActionCell::getNameImg() const { return nameImg_; }
void WKXinshouActionCell::setNameImg(engine::Sprite* sprite) { nameImg_ = sprite; }
engine::Sprite* WKXinshouActionCell::getStateImg() const { return stateImg_; }
void WKXinshouActionCell::setStateImg(engine::Sprite* sprite) { stateImg_ = sprite; }
WKLabel* WKXinshouActionCell::getStateLabel() const { return stateLabel_; }
void WKXinshouActionCell::setStateLabel(WKLabel* label) { stateLabel_ = label; }
WKLabel* WKXinshouActionCell::getRewardLabel() const { return rewardLabel_; }
void WKXinshouActionCell::setRewardLabel(WKLabel* label) { rewardLabel_ = label; }

void WKXinshouActionCell::updateTakeState(int state)
{
    setTakeState(state);
    const char* text = nullptr;
    const char* stateFile = nullptr;
    switch (state) {
    case 0:
        // The button's enabled state is what limits claiming: touchAction itself does not look at
        // the state before it sends.
        setEnabled(false);
        text = "不可领取";
        stateFile = "xinshouhd_pic_bukeling.png";
        break;
    case 1:
        setEnabled(true);
        text = "可领取";
        stateFile = "xinshouhd_pic_weiling.png";
        break;
    case 2:
        setEnabled(false);
        text = "已领取";
        // States 0 and 2 share this picture, so only the label tells "not yet" from "already
        // claimed".
        stateFile = "xinshouhd_pic_bukeling.png";
        break;
    default:
        // An unknown value such as 3 is already stored at this point. The panel hides only state
        // 2, so it would still show such a card, with the look of its previous state.
        return;
    }
    if (stateLabel_) stateLabel_->setString(text);
    showPicture(stateImg_, stateFile);
}

void WKXinshouActionCell::touchAction(engine::Object*, unsigned)
{
    engine::Dictionary* posts = engine::Dictionary::create();
    // The id travels as text, so task 5 is posted as "5". It must have been set by setTaskId; a
    // card without one would post "0".
    posts->setObject(engine::String::create(std::to_string(taskId_)), "xinshouTaskId");
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, "task", kClaimTag, posts, kClaimTag, true);
}

void WKXinshouActionCell::requestDidFinish(const char* tag, engine::Dictionary* dictionary, const char* error)
{
    // An error ends the handling for either tag, so a failed claim neither shows the success
    // message nor asks for the list.
    if (showEventError(error)) return;
    if (eventTagIs(tag, kClaimTag)) {
        WKFloatingMessageManager::sharedInstance()->showFloatingMessagesWithString("成功领取新手奖励！",
                                                                                  engine::Color3B(255, 255, 255));
        if (engine::Sprite* opened = makeSprite("xinshouhd_pic_dakai.png")) {
            // Same anchor and position as the state picture from init, so the opened picture
            // appears in the same spot. Its three-second fade runs while the list request is
            // already under way.
            opened->setAnchorPoint(engine::Point(1, 0.5f));
            opened->setPosition(getContentSize().width / 2, getContentSize().height / 2);
            addChild(opened);
            setStateImg(opened);
            opened->runAction(engine::FadeOut::create(3));
        }
        WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, "task", kListTag, nullptr, kListTag, true);
    } else if (eventTagIs(tag, kListTag)) {
        // The panel adds its cards directly as children, so the parent is the panel itself; a card
        // placed deeper or elsewhere would drop the list here.
        auto* panel = dynamic_cast<WKXinshouActivityPanel*>(getParent());
        if (!panel || !dictionary) return;
        // The info has to be replaced first, because updateInfo reads it back through getInfo.
        panel->setInfo(dictionary);
        panel->updateInfo();
    }
}
