// The alert: building (plain, template and large forms), its buttons, the login handling of
// accepted login messages, and showing on the alert layer.
#include "prompts/WKAlertPanel.h"

#include "core/TarvoMainScene.h"
#include "framework/WKPanelLayer.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/keyPaths.h"
#include "core/screenScale.h"
#include "core/textHelpers.h"
#include "framework/WKButton.h"
#include "framework/frameworkHooks.h"
#include "prompts/WKActivityIndicator.h"
#include "prompts/promptHooks.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/TextureCache.h"

#include <vector>

namespace {

constexpr const char* kBackgroundPicture = "ui/ccbResources/tongyong/tongyong_pic_moshuidi.png";
constexpr const char* kBigBackgroundPicture = "ui/ccbResources/tongyong/tongyong_pic_dahuadi.png";
constexpr const char* kButtonSound = "music/anniu.mp3";
constexpr const char* kLostOrderText =
    "主公，突然妖雾蔽目，伸手不见五指，传令官误入歧道，请主公重新发令。（错误代码：%s）";

// The layer is held weakly in a function-local static, made on first call, so the alert never
// keeps a scene's layer alive.
engine::WeakRef<engine::Node>& alertLayer()
{
    static engine::WeakRef<engine::Node> layer;
    return layer;
}

engine::WeakRef<engine::Node>& topLayer()
{
    static engine::WeakRef<engine::Node> layer;
    return layer;
}

bool contains(const std::string& text, const char* part)
{
    return text.find(part) != std::string::npos;
}

// Matches either of two spellings of "log in" anywhere in the text. The wording of a message
// therefore decides whether it gets the login treatment, and rewording one can turn that on or
// off.
bool isAboutLogin(const std::string& text)
{
    return contains(text, "登陆") || contains(text, "登录");
}

// The two server codes that mean the order never arrived get a message of their own.
std::string shownText(const std::string& text)
{
    // Only a text that is exactly one of the codes is replaced; a longer message that contains a
    // code is shown unchanged.
    if (text != "E0013" && text != "E0010") return text;
    std::string message = kLostOrderText;
    // The marker is found by search and its two characters are swapped for the code, so "E0013"
    // ends up inside the brackets. The constant must keep its "%s": without it find returns npos
    // and replace throws.
    message.replace(message.find("%s"), 2, text);
    return message;
}

// The arguments pick the init overload: six for a plain text, seven with a dictionary for a
// template. The reference from new is released when init fails and handed to the autorelease pool
// when it succeeds, so a caller that does not show the panel at once has to retain it.
template <class... Args>
WKAlertPanel* build(Args&&... args)
{
    auto* panel = new WKAlertPanel();
    if (!panel->init(static_cast<Args&&>(args)...)) {
        panel->release();
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

}  // namespace

// --- Creation ---

WKAlertPanel* WKAlertPanel::create(const std::string& text, bool big)
{
    // There is no target and no action, so the single button only does the common work of an
    // accept: sound, login handling, tutorial hook and close.
    WKAlertPanel* panel = build(WKAlertPanelStyleDefault, text, false, nullptr, nullptr, nullptr);
    if (!panel) return nullptr;
    if (big) panel->makeBig();
    // Tests the text as passed in, before a server code is turned into its longer message.
    if (isAboutLogin(text) || contains(text, "连接服务器失败，请检查网络后重试")) {
        clearRunningGuide();
    }
    return panel;
}

WKAlertPanel* WKAlertPanel::create(const std::string& text, bool twoButtons, engine::Object* target,
                                   engine::ControlSelector acceptAction, bool big)
{
    // The cancel action is null, so with two buttons the second one just closes the panel.
    WKAlertPanel* panel = build(WKAlertPanelStyleDefault, text, twoButtons, target, acceptAction, nullptr);
    if (panel && big) panel->makeBig();
    return panel;
}

WKAlertPanel* WKAlertPanel::create(const std::string& text, engine::Object* target,
                                   engine::ControlSelector acceptAction, engine::ControlSelector cancelAction)
{
    return build(WKAlertPanelStyleDefault, text, true, target, acceptAction, cancelAction);
}

WKAlertPanel* WKAlertPanel::create(const std::string& textTemplate, engine::Object* target,
                                   engine::ControlSelector acceptAction, engine::ControlSelector cancelAction,
                                   engine::Dictionary* dictionary)
{
    // The seventh argument selects the template form of init, which fills in the values and then
    // goes on to the plain form.
    return build(WKAlertPanelStyleDefault, textTemplate, true, target, acceptAction, cancelAction, dictionary);
}

WKAlertPanel* WKAlertPanel::create(WKAlertPanelStyle style, const std::string& text, bool twoButtons,
                                   engine::Object* target, engine::ControlSelector acceptAction,
                                   engine::ControlSelector cancelAction)
{
    return build(style, text, twoButtons, target, acceptAction, cancelAction);
}

WKAlertPanel* WKAlertPanel::create(WKAlertPanelStyle style, const std::string& text, bool twoButtons,
                                   engine::Object* target, engine::ControlSelector acceptAction)
{
    return build(style, text, twoButtons, target, acceptAction, nullptr);
}

// Layers are kept per program and not per panel, so a new scene replaces them for every alert that
// asks afterwards.
void WKAlertPanel::setAlertLayer(engine::Node* layer) { alertLayer() = layer; }
engine::Node* WKAlertPanel::getAlertLayer() { return alertLayer().get(); }
void WKAlertPanel::setTopLayer(engine::Node* layer) { topLayer() = layer; }
engine::Node* WKAlertPanel::getTopLayer() { return topLayer().get(); }

WKAlertPanel::WKAlertPanel() = default;
WKAlertPanel::~WKAlertPanel() = default;

const char* WKAlertPanel::getClassName() const
{
    return "WKAlertPanel";
}

WKPanel::PopupKind WKAlertPanel::popupKind() const
{
    return PopupKind::Alert;
}

void WKAlertPanel::dismiss()
{
    // There is no sender here, so the tutorial hook receives null; the sound, the cancel action
    // and the close run as for a tap.
    cancelButtonTapped(nullptr);
}

// --- Building ---

bool WKAlertPanel::init(WKAlertPanelStyle style, const std::string& text, bool twoButtons, engine::Object* target,
                        engine::ControlSelector acceptAction, engine::ControlSelector cancelAction)
{
    if (!WKPanel::init(engine::Rect(0, 0, kWidth, kHeight))) return false;
    // The close button that the base may have made is taken off and its field cleared, which
    // leaves the panel to be answered through its own buttons or dismiss.
    if (WKButton* close = getCloseButton()) {
        close->removeFromParent();
        setCloseButton(nullptr);
    }
    const float w = kWidth;
    const float h = kHeight;

    // A missing picture is not an error: the panel goes on without a background and bgSprite_
    // stays null, which makeBig checks for.
    if (engine::Scale9Sprite* background = engine::Scale9Sprite::create(kBackgroundPicture)) {
        background->setAnchorPoint(engine::Point(0.5f, 0.5f));
        background->setPosition(engine::Point(w / 2, h / 2 - 38));
        addChild(background);
        setBgSprite(background);
    }

    // The text box is 893 - 600 = 293 wide and 150 high.
    if (engine::LabelTTF* label = engine::LabelTTF::create(shownText(text), "Helvetica", 20,
                                                           engine::Size(w - 600, 150), engine::TextAlignment::Center,
                                                           engine::VerticalTextAlignment::Top)) {
        label->setAnchorPoint(engine::Point(0.5f, 0.5f));
        label->setColor(engine::Color3B(255, 255, 255));
        label->setPosition(engine::Point(w / 2 + 8, h / 2 - 20));
        addChild(label);
        setTextLabel(label);
    }

    setTarget(target);
    setStyle(style);
    setAcceptAction(acceptAction);
    setCancelAction(cancelAction);

    const engine::ControlSelector onAccept = engine::selector<engine::ControlSelector>(&WKAlertPanel::acceptTapped);
    if (twoButtons) {
        WKButton* accept = WKButton::createGreenButtonWithInfo(nullptr);
        WKButton* cancel = WKButton::createRedButtonWithInfo(nullptr);
        // Returning false makes build release the half-made panel, and with it the children
        // already added.
        if (!accept || !cancel) return false;
        // Both buttons take the accept button's size, because the positions below are worked out
        // from that one width and height.
        const engine::Size size = accept->getPreferredSize();
        for (WKButton* button : {accept, cancel}) {
            button->setTitleForState("", engine::kControlStateNormal);
            button->setAnchorPoint(engine::Point(0.5f, 1));
            button->setPreferredSize(size);
        }
        // Each centre lies half a width plus 50 from the middle, so the gap between the buttons is
        // 100 whatever their width. At a width of 140 the centres are 326.5 and 566.5, and the
        // inner edges 396.5 and 496.5. The anchor at y = 1 makes the y value the top edge.
        accept->setPosition(engine::Point(w / 2 - size.width / 2 - 50, h / 2 - size.height / 2 - 50));
        cancel->setPosition(engine::Point(w / 2 + size.width / 2 + 50, h / 2 - size.height / 2 - 50));
        accept->addTargetWithActionForControlEvents(this, onAccept, engine::kControlEventTouchUpInside);
        cancel->addTargetWithActionForControlEvents(
            this, engine::selector<engine::ControlSelector>(&WKAlertPanel::cancelTapped),
            engine::kControlEventTouchUpInside);
        // getChildByName finds the buttons through these tags, so they have to stay in step with
        // it.
        accept->setTag(kAcceptTag);
        cancel->setTag(kCancelTag);
        addChild(accept);
        addChild(cancel);
    } else {
        WKButton* accept = WKButton::createPurpleButtonWithInfo(nullptr);
        if (!accept) return false;
        const engine::Size size = accept->getPreferredSize();
        accept->setTitleForState("", engine::kControlStateNormal);
        accept->setAnchorPoint(engine::Point(0.5f, 1));
        accept->setPosition(engine::Point(w / 2, h / 2 - size.height / 2 - 35));
        accept->addTargetWithActionForControlEvents(this, onAccept, engine::kControlEventTouchUpInside);
        // The single button carries the accept tag and no cancel tag is given out, so a lookup of
        // "1" works in both layouts.
        accept->setTag(kAcceptTag);
        addChild(accept);
    }
    return true;
}

bool WKAlertPanel::init(WKAlertPanelStyle style, const std::string& textTemplate, bool twoButtons,
                        engine::Object* target, engine::ControlSelector acceptAction,
                        engine::ControlSelector cancelAction, engine::Dictionary* dictionary)
{
    // "Spend & gold,price" splits into the message "Spend & gold" and the key "price"; a value of
    // 50 gives "Spend 50 gold". Because the split is on every comma, the message part cannot
    // contain an ASCII comma itself.
    engine::Array* pieces = componentsOfString(textTemplate.c_str(), ",");
    std::string message = textTemplate;
    // With no key after the message the whole template is shown as it is.
    if (pieces && pieces->count() >= 2) {
        auto* first = dynamic_cast<engine::String*>(pieces->objectAtIndex(0));
        message = first ? first->getString() : std::string();
        WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
        for (unsigned i = 1; i < pieces->count(); ++i) {
            auto* key = dynamic_cast<engine::String*>(pieces->objectAtIndex(i));
            if (!key) continue;
            engine::String* value = valueForKeyPath(dictionary, key->getString());
            // The player record may be absent, for instance before a login; then only the
            // dictionary can supply values.
            if (!value && player) value = player->valueForKey(key->getString().c_str());
            if (value) replaceNextFormat(message, value->getString());
        }
    }
    return init(style, message, twoButtons, target, acceptAction, cancelAction);
}

// Has to run after init, since it restyles the label and background that init made. Either may be
// missing, and is then skipped.
void WKAlertPanel::makeBig()
{
    if (textLabel_) {
        textLabel_->setFontSize(25);
        textLabel_->setColor(engine::Color3B(234, 218, 172));
        // Exactly in the middle, replacing the offset of 8 and -20 that init gave the label.
        textLabel_->setPosition(engine::Point(kWidth / 2, kHeight / 2));
    }
    engine::Texture2D* texture = engine::TextureCache::sharedTextureCache()->addImage(kBigBackgroundPicture);
    // If the large picture does not load, the small background stays.
    if (bgSprite_ && texture) {
        bgSprite_->setSpriteFrame(engine::SpriteFrame::createWithTexture(texture, engine::Rect(0, 0, 740, 320)));
    }
}

// --- Fields ---

engine::Scale9Sprite* WKAlertPanel::getBgSprite() const { return bgSprite_; }
// This setter and those for the other sprite and the labels only swap the reference kept. Adding
// the node to the panel, or taking the old one off, is up to the caller, as init does with
// addChild.
void WKAlertPanel::setBgSprite(engine::Scale9Sprite* sprite) { bgSprite_ = sprite; }
engine::Scale9Sprite* WKAlertPanel::getM1Sprite() const { return m1Sprite_; }
void WKAlertPanel::setM1Sprite(engine::Scale9Sprite* sprite) { m1Sprite_ = sprite; }
engine::LabelTTF* WKAlertPanel::getTextLabel() const { return textLabel_; }
void WKAlertPanel::setTextLabel(engine::LabelTTF* label) { textLabel_ = label; }
engine::LabelTTF* WKAlertPanel::getLabel() const { return label_; }
void WKAlertPanel::setLabel(engine::LabelTTF* label) { label_ = label; }
// Null once the target has been destroyed, as the panel holds it weakly.
engine::Object* WKAlertPanel::getTarget() const { return target_.get(); }
void WKAlertPanel::setTarget(engine::Object* target) { target_ = target; }

// --- Buttons ---

void WKAlertPanel::acceptTapped(engine::Object* sender, unsigned)
{
    // Adapts the control event signature to the virtual method, so an override of
    // acceptButtonTapped also takes effect for real taps; the event mask is dropped.
    acceptButtonTapped(sender);
}

void WKAlertPanel::cancelTapped(engine::Object* sender, unsigned)
{
    cancelButtonTapped(sender);
}

void WKAlertPanel::acceptButtonTapped(engine::Object* sender)
{
    // The action may show a newer alert, which takes this one off its layer.
    engine::Ref<WKAlertPanel> keep(this);
    // The action may destroy the button that was tapped. The weak reference then reads null, and
    // the tutorial hook gets null instead of a dangling pointer.
    engine::WeakRef<engine::Object> senderAlive(sender);
    engine::AudioEngine::sharedEngine()->playEffect(kButtonSound);
    engine::Object* target = target_.get();
    if (target && acceptAction_) {
        accepting_ = true;
        (target->*acceptAction_)(this, engine::kControlEventTouchUpInside);
        // Reset straight after the call, so a panel that stays open after accepting can still run
        // its cancel action later.
        accepting_ = false;
    }
    // Looks at the text on the label, which may differ from the text passed to create. The flag is
    // set before the work starts, so a second tap on a panel that stays open, or a nested one,
    // does not repeat it.
    if (!loginHandled_ && textLabel_ && isAboutLogin(textLabel_->getString())) {
        loginHandled_ = true;
        runLoginHandling();
    }
    guideTapped(dynamic_cast<engine::Node*>(senderAlive.get()));
    if (isYesClose_) close();
}

void WKAlertPanel::cancelButtonTapped(engine::Object* sender)
{
    // Both the cancel action and close may drop the last outside reference, and members are still
    // used after the action returns.
    engine::Ref<WKAlertPanel> keep(this);
    engine::WeakRef<engine::Object> senderAlive(sender);
    engine::AudioEngine::sharedEngine()->playEffect(kButtonSound);
    engine::Object* target = target_.get();
    if (!accepting_ && target && cancelAction_) (target->*cancelAction_)(this, engine::kControlEventTouchUpInside);
    guideTapped(dynamic_cast<engine::Node*>(senderAlive.get()));
    close();
}

// A login message sends the player back to the login screen: whatever covered the screen goes,
// but the busy indicator and the chat panel are the game's own for the whole run, so they are
// only put back to rest, never freed or taken off.
void WKAlertPanel::runLoginHandling()
{
    // Each hide lowers one of the indicator's two counters, owed hides first, so the loop ends.
    // With 1 owed and 2 running it takes three calls, and the last one puts the indicator to rest.
    WKActivityIndicator* indicator = WKActivityIndicator::sharedIndicator();
    while (indicator->getCount() > 0) indicator->hide();

    TarvoMainScene* scene = TarvoMainScene::currentMainScene();
    if (!scene) return;
    if (engine::Node* top = getTopLayer()) {
        if (!top->getChildren().empty()) {
            // The children are first copied into owning references, because removing one changes
            // the list being walked and could free a node still to be visited.
            std::vector<engine::Ref<engine::Node>> covers;
            engine::Node* chat = promptChatPanel();
            for (engine::Node* child : top->getChildren()) {
                if (child == indicator || child == chat) continue;
                covers.emplace_back(child);
            }
            for (const engine::Ref<engine::Node>& child : covers) {
                // Taking off one cover may already have moved or removed another, so the parent is
                // checked again for each.
                if (child->getParent() == top) child->removeFromParentAndCleanup(true);
            }
            // Runs whenever the top layer had any child, even if only the indicator or the chat
            // panel was found there.
            scene->addChatPanel();
        }
    }
    // Also reached when there is no top layer, but not without a main scene, where the method has
    // already returned.
    cancelPlatformAutoLogin();
}

// --- Showing and closing ---

engine::Node* WKAlertPanel::parentToShow()
{
    // Asking for the parent also sets the scale, so show relies on this call for both.
    setScale(getPanelWinScaleSize());
    return getAlertLayer();
}

void WKAlertPanel::show()
{
    engine::Node* parent = parentToShow();
    // With no layer the panel is logged and left unattached; unless someone retained it, the
    // autorelease pool then frees it.
    if (!parent) {
        engine::log("alert: no alert layer to show on (%s)", textLabel_ ? textLabel_->getString().c_str() : "");
        return;
    }
    // The panel registers before it becomes a child, so older alerts are dealt with first.
    if (auto* layer = dynamic_cast<WKPanelLayer*>(parent)) layer->addPanel(this);
    const engine::Size area = parent->getContentSize();
    const engine::Size own = getContentSize();
    // In an area of 1136 by 640 the panel of 893 by 607 is placed at 121.5, 16.5.
    setPosition(engine::Point((area.width - own.width) / 2, (area.height - own.height) / 2));
    parent->addChild(this, 1);
}

void WKAlertPanel::close()
{
    // A close can come in twice, for example when the accept action shows a newer alert that
    // dismisses this one and the accept handler then closes it too. The flag is set before the
    // base call, so a nested close also returns here.
    if (closed_) return;
    closed_ = true;
    WKPanel::close();
}

// The names are the answers "1" and "0", not node names, and the index is ignored. On a panel with
// one button "0" finds no cancel button.
engine::Node* WKAlertPanel::getChildByName(const std::string& name, int)
{
    if (name == "1") return getChildByTag(kAcceptTag);
    if (name == "0") return getChildByTag(kCancelTag);
    return nullptr;
}
