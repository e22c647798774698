/*
 * Runs the chat panel, a single node that slides in and out at the left, polls the server for chat
 * rows and sends the player's lines. init builds the header before the list, because the list's
 * height is worked out from the header's. Two hidden buttons carry the public or private mode in
 * their selected flags and currentChannel_ carries the public channel; sendButtonTapped reads
 * both. New rows go through appendLogs into chatLogs_, the table's source, while rows let go of
 * are kept in droppedLogs_. Polls and sends go out under different requesters, so each kind of
 * reply reaches its own method.
 */
#include "social/WKChatPanel.h"

#include "core/TarvoMainScene.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/WKWebServiceClient.h"
#include "core/screenScale.h"
#include "core/textHelpers.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Selectors.h"
#include "engine/base/Singletons.h"
#include "engine/base/String.h"
#include "engine/net/HttpRequest.h"
#include "engine/scene/ClippingRectNode.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/TableView.h"
#include "framework/WKButton.h"
#include "prompts/WKAlertPanel.h"
#include "social/WKChatLogCell.h"
#include "social/WKChatMenu.h"
#include "social/WKEmojiManager.h"
#include "social/chatRows.h"
#include "tutorial/WKGuideManager.h"

#include <string>
#include <string_view>
#include <vector>

namespace {

// Holds the reference that killInstance releases; null before the first currentChatPanel and again
// after killInstance.
WKChatPanel* gInstance = nullptr;

constexpr char kClickSound[] = "music/anniu.mp3";
constexpr char kBackground[] = "liaotian/liaotian_pic_dikuang.png";
constexpr char kHeaderPicture[] = "liaotian/liaotian_pic_biaoqian1.png";
constexpr char kBoxPicture[] = "liaotian/liaotian_tag_liaotiankuang.png";
constexpr char kNewRowsHint[] = "zhuui_pic_tishi.png";
constexpr char kServerChannelQuestion[] = "您确定要花费2金币在全服频道发言吗？";
// requestDidFinish compares the whole error text with this one, so the two must match character
// for character.
constexpr char kConnectionFailed[] = "连接服务器失败，请检查网络后重试。";
// This text and the next two are searched for as parts of a field, so a longer name that contains
// the word counts as well.
constexpr char kSystemSpeaker[] = "系统";
constexpr char kDevelopmentZone[] = "开发区";
constexpr char kTreasureMap[] = "您获得一张新的藏宝图";
constexpr float kHeaderHeight = 154;
// The panel's open and close slide, stopped by a close at once.
constexpr int kSlideActionTag = 1901;

// The tag is also the channel number: channelButtonDidTap copies it to currentChannel_, and
// sendButtonTapped sends that number as text. Changing a tag therefore changes where a line goes.
struct ChannelButton {
    int tag;  // 0: the private chat button
    const char* normal;
    const char* selected;
    engine::Size size;
    engine::Point position;
};

const ChannelButton kChannelButtons[] = {
    {3, "liaotian/liaotian_btn_guojia.png", "liaotian/liaotian_btn_guojiaxuanzhong.png", {81, 77}, {60, 5}},
    {6, "liaotian/liaotian_btn_juntuan.png", "liaotian/liaotian_btn_juntuanxuanzhong.png", {81, 77}, {180, 5}},
    {4, "liaotian/liaotian_btn_diqu.png", "liaotian/liaotian_btn_diquxuanzhong.png", {81, 77}, {300, 5}},
    {0, "liaotian/liaotian_btn_siliao.png", "liaotian/liaotian_btn_siliaoxuanzhong.png", {74, 52}, {420, 20}},
};

struct Recipient {
    int channel;
    const char* recver;
};

// Sent as "recver" beside a public channel's number: channel 6 goes out with "军团". A channel
// without an entry here is sent with no "recver" at all.
const Recipient kRecipients[] = {{2, "全服"}, {3, "国家"}, {4, "地区"}, {6, "军团"}};

void playClick()
{
    engine::AudioEngine::sharedEngine()->playEffect(kClickSound);
}

// False for a null row and for a row without the field, so callers need no check of their own.
bool textContains(engine::Dictionary* row, const char* key, const char* part)
{
    engine::String* text = row ? row->valueForKey(key) : nullptr;
    return text && text->getString().find(part) != std::string::npos;
}

std::string textOf(engine::Dictionary* row, const char* key)
{
    engine::String* text = row ? row->valueForKey(key) : nullptr;
    return text ? text->getString() : std::string();
}

// Never hands back the null of a failed load: callers set anchors and read sizes at once, and an
// empty sprite lets the rest of the panel be built.
engine::Sprite* pictureOrEmpty(const char* file)
{
    engine::Sprite* sprite = engine::Sprite::create(file);
    return sprite ? sprite : engine::Sprite::create();
}

engine::Scale9Sprite* boxOrEmpty(const char* file)
{
    engine::Scale9Sprite* sprite = engine::Scale9Sprite::create(file);
    return sprite ? sprite : engine::Scale9Sprite::create();
}

// A button of the panel: the first picture normal, the second highlighted and selected (none
// for a button without pictures), its touch event reaching the panel's action.
WKButton* panelButton(WKChatPanel* panel, const char* normal, const char* chosen, const engine::Size& size,
                      const engine::Point& anchor, const engine::Point& position, engine::ControlSelector action,
                      engine::ControlEvent event)
{
    WKButton* button = WKButton::create();
    if (!button) return nullptr;
    // Without `normal` no picture is set, which is how init makes the two mode buttons that only
    // carry a flag.
    if (normal) button->setBackgroundSpriteForState(boxOrEmpty(normal), engine::kControlStateNormal);
    if (chosen) {
        button->setBackgroundSpriteForState(boxOrEmpty(chosen), engine::kControlStateHighlighted);
        button->setBackgroundSpriteForState(boxOrEmpty(chosen), engine::kControlStateSelected);
    }
    button->setPreferredSize(size);
    button->setAnchorPoint(anchor);
    button->setPosition(position);
    button->addTargetWithActionForControlEvents(panel, action, event);
    return button;
}

engine::EditBox* chatBox(WKChatPanel* panel, const engine::Size& size, const engine::Rect& source,
                         const engine::Rect& inner, engine::KeyboardReturnType returnType)
{
    // `source` is the part of the picture used and `inner` its stretchable middle. For the message
    // box, 10 of 395 pixels stay unstretched on the left and 395 - 10 - 375 = 10 on the right.
    engine::Scale9Sprite* background = engine::Scale9Sprite::create(kBoxPicture, source, inner);
    engine::EditBox* box = engine::EditBox::create(size, background ? background : engine::Scale9Sprite::create());
    if (!box) return nullptr;
    box->setFontColor(engine::Color3B(255, 255, 255));
    box->setFontSize(20);
    // The message box and the recipient box share this delegate, so the edit callbacks have to
    // tell them apart by tag.
    box->setDelegate(panel);
    box->setZoomScale(getMaxWinScaleSize());
    box->setReturnType(returnType);
    return box;
}

template <class Method>
engine::ControlSelector action(Method method)
{
    return engine::selector<engine::ControlSelector>(method);
}

}  // namespace

WKChatPanel* WKChatPanel::currentChatPanel()
{
    if (!gInstance) {
        // The pointer is set before init runs, so a call of currentChatPanel made while the panel
        // is being built gets this panel and does not start a second one.
        gInstance = new WKChatPanel();
        engine::registerSingleton(&WKChatPanel::killInstance);
        gInstance->init();
    }
    return gInstance;
}

void WKChatPanel::killInstance()
{
    WKChatPanel* instance = gInstance;
    // Cleared before the release, so that nothing reached from the destructor can get hold of the
    // dying panel here. A second call finds null and does nothing.
    gInstance = nullptr;
    if (instance) instance->release();
}

WKChatPanel::WKChatPanel() = default;

WKChatPanel::~WKChatPanel()
{
    // Replies still on their way must not reach a panel that is gone.
    WKWebServiceClient* client = WKWebServiceClient::sharedInstance();
    // The client knows two targets: polls are sent under the panel itself, the player's lines
    // under sendRequester_. Cancelling one leaves the other's requests running.
    client->cancelRequestsForTarget(this);
    client->cancelRequestsForTarget(&sendRequester_);
}

const char* WKChatPanel::getClassName() const
{
    return "WKChatPanel";
}

// --- Building -------------------------------------------------------------------------------

bool WKChatPanel::init()
{
    if (!engine::Node::init()) return false;
    bgSprite_ = pictureOrEmpty(kBackground);
    const float width = bgSprite_->getContentSize().width;
    const float height = bgSprite_->getContentSize().height;
    // Wider than the background by 47, to take in most of the toggle button that sticks out at the
    // right.
    setContentSize(engine::Size(width + 47, height));
    bgSprite_->setAnchorPoint(engine::Point(0, 0));
    bgSprite_->setPosition(0, 0);
    bgSprite_->setSwallowsTouches(true);
    addChild(bgSprite_);

    // Selected means open throughout the panel. The button runs from width - 8 to width + 57, so
    // it still shows at the screen's edge when the background has slid out to the left.
    toggleButton_ = panelButton(this, "liaotian/liaotian_btn_tanchu.png", nullptr, engine::Size(65, 91),
                                engine::Point(0, 0.5f), engine::Point(width - 8, height / 2 - 0.2f),
                                action(&WKChatPanel::toggleHidden), engine::kControlEventTouchDown);
    if (toggleButton_) {
        toggleButton_->setBackgroundSpriteForState(boxOrEmpty("liaotian/liaotian_btn_shouqi.png"),
                                                   engine::kControlStateSelected);
        toggleButton_->setSelected(false);
        addChild(toggleButton_);
    }

    engine::SpriteFrame* hintFrame = engine::SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(kNewRowsHint);
    engine::Sprite* hint = hintFrame ? engine::Sprite::createWithSpriteFrame(hintFrame) : engine::Sprite::create();
    hint->setAnchorPoint(engine::Point(1, 1));
    hint->setPosition(width + 57, 380);
    // Shown by appendLogs when rows arrive while the panel is closed, and hidden by toggleHidden
    // when it opens.
    hint->setVisible(false);
    addChild(hint, 0, kNewRowsHintTag);

    // This button and the next are never shown by the code here; their selected flags are the
    // panel's mode. showPublicField and showPrivateField set the flags as a pair, and sending and
    // sliding read them.
    publicChatButton_ = panelButton(this, nullptr, nullptr, engine::Size(154, 47), engine::Point(0, 1),
                                    engine::Point(16, height - 4), action(&WKChatPanel::showPublicField),
                                    engine::kControlEventTouchDown);
    privateChatButton_ = panelButton(this, nullptr, nullptr, engine::Size(154, 47), engine::Point(0, 1),
                                     engine::Point(171, height - 4), action(&WKChatPanel::showPrivateField),
                                     engine::kControlEventTouchDown);
    for (WKButton* mode : {publicChatButton_.get(), privateChatButton_.get()}) {
        if (!mode) continue;
        mode->setVisible(false);
        addChild(mode);
    }
    if (publicChatButton_) publicChatButton_->setSelected(true);

    // Must come before buildBoxesAndList, which measures privateChatField_, and after the mode
    // buttons, whose flags showPublicField sets from within it.
    buildHeader(width, height);
    buildBoxesAndList(width, height);
    return true;
}

void WKChatPanel::buildHeader(float width, float height)
{
    engine::Sprite* strip = pictureOrEmpty(kHeaderPicture);
    strip->setAnchorPoint(engine::Point(0, 1));
    strip->setPosition(0, height);
    addChild(strip);

    // Cuts the double-width page strip down to one page, so the page beside the current one stays
    // out of sight.
    engine::ClippingRectNode* clip = engine::ClippingRectNode::create(engine::Size(width - 5, kHeaderHeight));
    clip->setAnchorPoint(engine::Point(0, 1));
    clip->setPosition(0, height);
    addChild(clip, 1);

    // Room for two pages side by side. The strip starts one width to the left, and showPublicField
    // below slides it to 0.
    oprationNode_ = engine::Node::create();
    oprationNode_->setContentSize(engine::Size(2 * width, kHeaderHeight));
    oprationNode_->setAnchorPoint(engine::Point(0, 0));
    oprationNode_->setPosition(-width, 0);
    clip->addChild(oprationNode_, 1);

    publicChatNode_ = engine::Node::create();
    privateChatNode_ = engine::Node::create();
    for (engine::Node* page : {publicChatNode_.get(), privateChatNode_.get()}) {
        page->setContentSize(engine::Size(width, kHeaderHeight));
        page->setAnchorPoint(engine::Point(0, 0));
        page->setPosition(0, 0);
        oprationNode_->addChild(page);
    }
    // Needs the strip and the private page, so it follows the loop that adds them. The null sender
    // keeps it silent.
    showPublicField(nullptr);

    publicChatField_ = engine::Node::create();
    publicChatField_->setContentSize(engine::Size(425, kHeaderHeight));
    publicChatField_->setAnchorPoint(engine::Point(0, 1));
    publicChatField_->setPosition(0, height);
    publicChatField_->setVisible(false);
    engine::Sprite* fieldPicture = pictureOrEmpty(kHeaderPicture);
    fieldPicture->setAnchorPoint(engine::Point(0, 1));
    fieldPicture->setPosition(0, kHeaderHeight);
    publicChatField_->addChild(fieldPicture);
    addChild(publicChatField_);
    buildPublicPage(width);

    // Hidden, yet needed: buildBoxesAndList takes the header's height from this sprite.
    privateChatField_ = pictureOrEmpty(kHeaderPicture);
    privateChatField_->setAnchorPoint(engine::Point(0, 1));
    privateChatField_->setPosition(0, height);
    privateChatField_->setVisible(false);
    addChild(privateChatField_);
    buildPrivatePage();
}

void WKChatPanel::buildPublicPage(float)
{
    for (const ChannelButton& entry : kChannelButtons) {
        // Tag 0 marks the private chat button, which changes the mode and not the channel. It gets
        // no tag below, so a look-up by channel number cannot find it.
        const bool privateChat = entry.tag == 0;
        WKButton* button = panelButton(this, entry.normal, entry.selected, entry.size, engine::Point(0, 0), entry.position,
                                       privateChat ? action(&WKChatPanel::showPrivateField)
                                                   : action(&WKChatPanel::channelButtonDidTap),
                                       engine::kControlEventTouchDown);
        if (!button) continue;
        if (!privateChat) button->setTag(entry.tag);
        publicChatNode_->addChild(button);
        // Makes the nation channel the first choice, without a click sound. The button must
        // already have its tag, because channelButtonDidTap goes by that.
        if (entry.tag == kChatChannelNation) channelButtonDidTap(button, 0);
    }
}

void WKChatPanel::buildPrivatePage()
{
    if (WKButton* back = panelButton(this, "liaotian/liaotian_btn_houtui.png", "liaotian/liaotian_btn_houtui2.png",
                                     engine::Size(39, 37), engine::Point(0, 1), engine::Point(20, 60),
                                     action(&WKChatPanel::showPublicField), engine::kControlEventTouchDown)) {
        privateChatNode_->addChild(back);
    }
    engine::LabelTTF* sendTo = engine::LabelTTF::create("发送给", "Helvetica", 20);
    sendTo->setAnchorPoint(engine::Point(0, 1));
    sendTo->setPosition(95, 55);
    privateChatNode_->addChild(sendTo);
    // Its return key reads "Go", but editBoxReturn sends for the message box alone, so finishing a
    // name here sends nothing.
    if (engine::EditBox* recipient = chatBox(this, engine::Size(170, 41), engine::Rect(0, 0, 172, 41),
                                             engine::Rect(10, 10, 152, 21), engine::KeyboardReturnType::Go)) {
        recipient->setAnchorPoint(engine::Point(0, 0));
        recipient->setPosition(175, 21);
        // A child of the private page, not of the panel: boxOf has to be given privateChatNode_ to
        // find it, and this for the message box.
        privateChatNode_->addChild(recipient, 0, kRecipientBoxTag);
    }
}

void WKChatPanel::buildBoxesAndList(float width, float height)
{
    if (engine::EditBox* message = chatBox(this, engine::Size(335, 52), engine::Rect(0, 0, 395, 52),
                                           engine::Rect(10, 10, 375, 32), engine::KeyboardReturnType::Send)) {
        message->setAnchorPoint(engine::Point(0, 0));
        message->setPosition(30, height - 65);
        addChild(message, 1, kMessageBoxTag);
    }
    if (WKButton* send = panelButton(this, "liaotian/liaotian_btn_fasong.png", nullptr, engine::Size(42, 42),
                                     engine::Point(0, 1), engine::Point(370, height - 15),
                                     action(&WKChatPanel::sendButtonTapped), engine::kControlEventTouchUpInside)) {
        send->setBackgroundSpriteForState(boxOrEmpty("liaotian/liaotian_btn_fasong.png"),
                                          engine::kControlStateHighlighted);
        addChild(send);
    }

    const float headerHeight = privateChatField_->getContentSize().height;
    // Leaves 10 below the list and 10 between it and the header. With a height of 900 and a header
    // of 154 the list is 900 - 154 - 20 = 726 high, from 10 to 736, and the header begins at 746.
    tableView_ = engine::TableView::create(this, engine::Size(width - 25, height - headerHeight - 20));
    if (tableView_) {
        tableView_->setDirection(engine::ScrollViewDirection::Vertical);
        tableView_->setVerticalFillOrder(engine::TableViewVerticalFillOrder::BottomUp);
        tableView_->setDelegate(this);
        tableView_->setAnchorPoint(engine::Point(0, 0));
        tableView_->setPosition(20, 10);
        addChild(tableView_);
        // chatLogs_ is still null here, which numberOfCellsInTableView answers with 0 rows.
        tableView_->reloadData();
    }

    // A button without a picture, as large as the background and above the panel's other children
    // (order 2 against 0 and 1). While visible it catches touches beside the menu, closes the menu
    // through hideMenu and keeps those touches from the list.
    hideMenuButton_ = engine::ControlButton::create(engine::Scale9Sprite::create());
    if (hideMenuButton_) {
        hideMenuButton_->setPreferredSize(engine::Size(width, height));
        hideMenuButton_->setAnchorPoint(engine::Point(0, 0));
        hideMenuButton_->setPosition(0, 0);
        hideMenuButton_->setVisible(false);
        hideMenuButton_->setSwallowsTouches(true);
        hideMenuButton_->addTargetWithActionForControlEvents(this, action(&WKChatPanel::hideMenu),
                                                             engine::kControlEventTouchDown);
        addChild(hideMenuButton_, 2);
    }
}

// Null without a parent, without a child of this tag, or when that child is no edit box, so
// callers check the result.
engine::EditBox* WKChatPanel::boxOf(engine::Node* parent, int tag) const
{
    return parent ? dynamic_cast<engine::EditBox*>(parent->getChildByTag(tag)) : nullptr;
}

// --- Properties -----------------------------------------------------------------------------

engine::Sprite* WKChatPanel::getBgSprite() const { return bgSprite_; }
// This and the setters below exchange the member and leave the node tree alone: the old node stays
// a child and the new one is not added. The sprite must not be null, since the slides measure its
// width.
void WKChatPanel::setBgSprite(engine::Sprite* sprite) { bgSprite_ = sprite; }
WKButton* WKChatPanel::getToggleButton() const { return toggleButton_; }
void WKChatPanel::setToggleButton(WKButton* button) { toggleButton_ = button; }
WKButton* WKChatPanel::getPublicChatButton() const { return publicChatButton_; }
void WKChatPanel::setPublicChatButton(WKButton* button) { publicChatButton_ = button; }
WKButton* WKChatPanel::getPrivateChatButton() const { return privateChatButton_; }
void WKChatPanel::setPrivateChatButton(WKButton* button) { privateChatButton_ = button; }
engine::Node* WKChatPanel::getPublicChatField() const { return publicChatField_; }
void WKChatPanel::setPublicChatField(engine::Node* field) { publicChatField_ = field; }
engine::Node* WKChatPanel::getPrivateChatField() const { return privateChatField_; }
void WKChatPanel::setPrivateChatField(engine::Node* field) { privateChatField_ = field; }
engine::Node* WKChatPanel::getOprationNode() const { return oprationNode_; }
void WKChatPanel::setOprationNode(engine::Node* node) { oprationNode_ = node; }
engine::Node* WKChatPanel::getPublicChatNode() const { return publicChatNode_; }
void WKChatPanel::setPublicChatNode(engine::Node* node) { publicChatNode_ = node; }
engine::Node* WKChatPanel::getprivateChatNode() const { return privateChatNode_; }
void WKChatPanel::setprivateChatNode(engine::Node* node) { privateChatNode_ = node; }
engine::Array* WKChatPanel::getChatLogs() const { return chatLogs_; }
// Neither reloads the table nor touches droppedLogs_. The table asks chatLogs_ for its rows, so a
// caller that swaps the list has to reload it.
void WKChatPanel::setChatLogs(engine::Array* logs) { chatLogs_ = logs; }
engine::TableView* WKChatPanel::getTableView() const { return tableView_; }
void WKChatPanel::setTableView(engine::TableView* table) { tableView_ = table; }
WKChatMenu* WKChatPanel::getMenu() const { return menu_; }
// The panel hides its menu and does not remove it, so the same menu can be shown again.
void WKChatPanel::setMenu(WKChatMenu* menu) { menu_ = menu; }
engine::ControlButton* WKChatPanel::getHideMenuButton() const { return hideMenuButton_; }
void WKChatPanel::setHideMenuButton(engine::ControlButton* button) { hideMenuButton_ = button; }

// --- Opening, closing and modes -------------------------------------------------------------

void WKChatPanel::hidePanel()
{
    // A slide still running would move the panel away from the place set next. Stopping the
    // sequence also drops its closing call of toggleMoveOver.
    stopActionByTag(kSlideActionTag);
    setPosition(-(bgSprite_->getContentSize().width * getChatScale()), getPositionY());
    if (toggleButton_) toggleButton_->setSelected(false);
}

void WKChatPanel::toggleHidden(engine::Object* sender, unsigned)
{
    playClick();
    // In public mode the private page is hidden for the length of the slide; toggleMoveOver
    // settles its visibility and place afterwards.
    if (!privateChatButton_->isSelected()) privateChatNode_->setVisible(false);
    toggleButton_->setSelected(!toggleButton_->isSelected());
    // Open is 0, closed is the background's scaled width to the left. A background 450 wide at
    // scale 0.8 goes to -360.
    const float x = toggleButton_->isSelected() ? 0 : -(bgSprite_->getContentSize().width * getChatScale());
    // A quick second tap must replace the first slide. Two running together would both set the
    // position, and the older one would still call toggleMoveOver.
    stopActionByTag(kSlideActionTag);
    engine::Action* slide = engine::Sequence::create(
        engine::MoveTo::create(kSlideDuration, engine::Point(x, getPositionY())),
        engine::CallFunc::create(this, engine::selector<engine::CallFuncSelector>(&WKChatPanel::toggleMoveOver)),
        nullptr);
    // The tag is how hidePanel and the next toggle find this slide without stopping other actions
    // of the panel.
    slide->setTag(kSlideActionTag);
    runAction(slide);
    if (toggleButton_->isSelected()) {
        if (engine::Node* hint = getChildByTag(kNewRowsHintTag)) hint->setVisible(false);
    } else {
        // The menu belongs to a row of the open list, so it closes together with the panel.
        hideMenu();
    }
    WKGuideManager::sharedInstance()->processNode(dynamic_cast<engine::Node*>(sender));
}

// Called at the end of a slide and goes by the toggle's flag. Closed, the private page returns to
// 0; open, it stands one background width to the right, where showPrivateField's slide brings it
// into the clip.
void WKChatPanel::toggleMoveOver()
{
    privateChatNode_->setVisible(true);
    if (!toggleButton_->isSelected()) {
        privateChatNode_->setPosition(0, 0);
        return;
    }
    privateChatNode_->setVisible(privateChatButton_->isSelected());
    privateChatNode_->setPosition(bgSprite_->getContentSize().width, 0);
}

void WKChatPanel::showPublicField(engine::Object* sender, unsigned)
{
    // The call from buildHeader passes null and so makes no sound; a button passes itself.
    if (sender) playClick();
    // Ends a page slide still under way, so that quick changes between the pages do not pull the
    // strip two ways.
    oprationNode_->stopAllActions();
    oprationNode_->runAction(engine::MoveTo::create(kSlideDuration, engine::Point(0, oprationNode_->getPositionY())));
    // The checks matter while the panel is being built, when a mode button may have failed to be
    // created.
    if (publicChatButton_) publicChatButton_->setSelected(true);
    if (privateChatButton_) privateChatButton_->setSelected(false);
    privateChatNode_->setVisible(false);
}

void WKChatPanel::showPrivateField(engine::Object*, unsigned)
{
    playClick();
    oprationNode_->stopAllActions();
    // Half the strip is one page: with a background 450 wide the strip is 900 and moves to -450,
    // which puts the private page into the clip.
    const float x = -(oprationNode_->getContentSize().width / 2);
    oprationNode_->runAction(engine::MoveTo::create(kSlideDuration, engine::Point(x, oprationNode_->getPositionY())));
    privateChatButton_->setSelected(true);
    publicChatButton_->setSelected(false);
    privateChatNode_->setVisible(true);
}

// --- Channels and sending -------------------------------------------------------------------

void WKChatPanel::channelButtonDidTap(engine::Object* sender, unsigned playSound)
{
    // As a button's action this receives the control event here, which is why the direct call from
    // buildPublicPage passes 0 to stay silent.
    if (playSound) playClick();
    auto* button = dynamic_cast<engine::Control*>(sender);
    // A tap on the channel already chosen ends here, so its button stays selected.
    if (!button || button->getTag() == currentChannel_) return;
    if (button->getTag() == kChatChannelServer) {
        // Nothing changes yet: currentChannel_ and the old button stay as they are, and the switch
        // is made in didChooseGlobelChannel, handed to the alert as its action.
        WKAlertPanel* alert =
            WKAlertPanel::create(kServerChannelQuestion, true, this, action(&WKChatPanel::didChooseGlobelChannel), false);
        if (alert) alert->show();
        return;
    }
    // -1 stands for no channel chosen yet, so there is no button to clear.
    if (currentChannel_ != -1) {
        if (auto* current = dynamic_cast<engine::Control*>(publicChatNode_->getChildByTag(currentChannel_))) {
            current->setSelected(false);
            // The highlighted and selected states share a picture, so a leftover highlight would
            // make the old channel still look chosen.
            current->setHighlighted(false);
        }
    }
    button->setSelected(true);
    currentChannel_ = button->getTag();
}

void WKChatPanel::didChooseGlobelChannel(engine::Object*, unsigned)
{
    if (auto* current = dynamic_cast<engine::Control*>(publicChatNode_->getChildByTag(currentChannel_))) {
        current->setSelected(false);
        current->setHighlighted(false);
    }
    // Set after the old button is cleared, because that button is looked up by the old number.
    currentChannel_ = kChatChannelServer;
    if (auto* server = dynamic_cast<engine::Control*>(publicChatNode_->getChildByTag(kChatChannelServer))) {
        server->setSelected(true);
    }
}

void WKChatPanel::sendButtonTapped(engine::Object*, unsigned)
{
    playClick();
    engine::EditBox* messageBox = boxOf(this, kMessageBoxTag);
    if (!messageBox || messageBox->getText().empty()) return;
    // One line at a time: until the last send is done, a further tap or return key does nothing
    // and the text stays in its box.
    if (stillRunning(lastSend_, &sendRequester_)) return;
    std::string message = messageBox->getText();

    engine::Dictionary* parameters = engine::Dictionary::create();
    // The mode decides the address. Public mode sends the current channel's number and its fixed
    // "recver"; private mode sends channel "1" and the typed name.
    if (publicChatButton_ && publicChatButton_->isSelected()) {
        parameters->setObject(engine::String::create(std::to_string(currentChannel_)), "channel");
        for (const Recipient& recipient : kRecipients) {
            if (recipient.channel == currentChannel_) {
                parameters->setObject(engine::String::create(recipient.recver), "recver");
            }
        }
    } else {
        engine::EditBox* recipientBox = boxOf(privateChatNode_, kRecipientBoxTag);
        // Leaves before sendingLine_ is set, so a private line without a recipient changes nothing
        // and the message stays in its box.
        if (!recipientBox || recipientBox->getText().empty()) return;
        parameters->setObject(engine::String::create("1"), "channel");
        parameters->setObject(engine::String::create(recipientBox->getText()), "recver");
    }
    // Kept before the replacement below, because sendDidFinish compares it with the box, which
    // still shows the text as typed.
    sendingLine_ = message;
    replaceAll(message, "尖阁列岛", "****");
    parameters->setObject(engine::String::create(message), "contant");
    WKWebServiceClient* client = WKWebServiceClient::sharedInstance();
    // Sent under sendRequester_, so that the reply comes to sendDidFinish and not to the polls'
    // requestDidFinish, which keeps quiet about a lost connection.
    client->sendGameCommandRequest(&sendRequester_, "chat", "send", parameters, "chat", false);
    engine::Array* pending = client->getRequests();
    // The new request is looked for at the end of the client's list. stillRunning checks later
    // that it really belongs to sendRequester_.
    lastSend_ = pending ? dynamic_cast<engine::HttpRequest*>(pending->lastObject()) : nullptr;
}

void WKChatPanel::SendRequester::requestDidFinish(const char*, engine::Dictionary*, const char* error)
{
    panel_->sendDidFinish(error);
}

void WKChatPanel::sendDidFinish(const char* error)
{
    // Comes first, so a failed send too leaves the panel ready for another try.
    lastSend_ = nullptr;
    const std::string line = std::move(sendingLine_);
    // A moved-from string has no promised value, so it is emptied outright.
    sendingLine_.clear();
    if (error && *error) {
        // The player's own line: every failure is told, the connection's too, and the line stays.
        if (WKAlertPanel* alert = WKAlertPanel::create(error, false)) alert->show();
        return;
    }
    // Sent: the box empties, unless the player has typed something else meanwhile.
    engine::EditBox* messageBox = boxOf(this, kMessageBoxTag);
    // If "hi" was sent and the box now reads "hi all", the texts differ and the newer one stays.
    if (messageBox && messageBox->getText() == line) messageBox->setText("");
}

void WKChatPanel::editBoxTextChanged(engine::EditBox* box, const std::string& text)
{
    std::string copy = text;
    // `text` is const, so the replacement works on a copy, and the box is written to just when
    // replaceEmoji returns true.
    if (WKEmojiManager::sharedInstance()->replaceEmoji(copy)) box->setText(copy);
}

void WKChatPanel::editBoxReturn(engine::EditBox* box)
{
    if (box && box->getTag() == kMessageBoxTag) sendButtonTapped(nullptr);
}

// --- Polling --------------------------------------------------------------------------------

void WKChatPanel::startGettingChatLog()
{
    isScheduleChat_ = true;
    // Removes an earlier schedule first, so a second start does not set up a second poll. It takes
    // every scheduled selector of the panel with it, so any other timer put on this node would
    // stop too.
    unscheduleAllSelectors();
    schedule(engine::selector<engine::ScheduleSelector>(&WKChatPanel::pollChatLog), kPollInterval);
}

void WKChatPanel::stopGettingChatLog()
{
    isScheduleChat_ = false;
    unscheduleAllSelectors();
    chatLogs_ = nullptr;
    // Forgotten along with the list: after a new start, rows once let go of count as new again.
    droppedLogs_ = nullptr;
    // Follows the clearing, so that the table is rebuilt with 0 rows and keeps none of the old
    // ones.
    if (tableView_) tableView_->reloadData();
}

void WKChatPanel::pollChatLog(float)
{
    getChatLog();
}

bool WKChatPanel::stillRunning(engine::HttpRequest* request, const ClientProtocol* requester)
{
    if (!request) return false;
    engine::Array* pending = WKWebServiceClient::sharedInstance()->getRequests();
    // `request` is read after the list is found to hold it, not before. The requester is compared
    // as well, so a request that is pending under another requester does not hold this one back.
    return pending && pending->containsObject(request) && request->getUserData() == static_cast<const void*>(requester);
}

void WKChatPanel::getChatLog()
{
    // Skips a turn while the last poll is unanswered, so a slow connection does not pile up
    // requests.
    if (!isScheduleChat_ || stillRunning(lastPoll_, this)) return;
    engine::Dictionary* parameters = engine::Dictionary::create();
    parameters->setObject(engine::String::create("1,2,3,4,5,6,7,8,9"), "channel");
    // The same in every poll and not the time of the last row, so replies can repeat rows already
    // listed; appendLogs sorts those out.
    parameters->setObject(engine::String::create("0"), "time");
    parameters->setObject(engine::String::create("30"), "length");
    WKWebServiceClient* client = WKWebServiceClient::sharedInstance();
    client->sendGameCommandRequest(this, nullptr, "chat", parameters, "chat", false);
    engine::Array* pending = client->getRequests();
    auto* sent = pending ? dynamic_cast<engine::HttpRequest*>(pending->lastObject()) : nullptr;
    // The cast goes through ClientProtocol because the panel has several bases, and the address of
    // that part can differ from the panel's own. If the last request is not this poll, null is
    // kept and the next turn polls again.
    lastPoll_ = sent && sent->getUserData() == static_cast<void*>(static_cast<ClientProtocol*>(this)) ? sent : nullptr;
}

// --- Rows -----------------------------------------------------------------------------------

namespace {

// Two rows are the same when all of these match. rowHash must use no field outside this list, or
// equal rows could get different hashes and be listed twice.
constexpr const char* kRowFields[] = {"channel", "name", "time", "content"};

std::string_view fieldOf(engine::Dictionary* row, const char* key)
{
    engine::String* text = row ? row->valueForKey(key) : nullptr;
    // A missing field reads as an empty one, so the two compare equal. The view owns no text and
    // is meant for use on the spot, while the row is alive.
    return text ? std::string_view(text->getString()) : std::string_view();
}

// Rows by their `rowHash`, in one block of places (open addressing, under half full), so that a
// poll's look-ups and additions make no allocation each.
class RowIndex {
public:
    // `rows` is the most the index will ever hold. The block does not grow, so the caller must
    // count later additions in.
    explicit RowIndex(size_t rows)
    {
        // Doubled until it exceeds twice the rows: 7 rows need 15 and fit in 16, 60 rows need 121
        // and get 128. There is then always a free place, without which the searches in add and
        // holds would not end.
        size_t places = 16;
        while (places < 2 * rows + 1) places *= 2;
        places_.resize(places);
        // With a power of two, `hash & mask_` is the remainder: for 16 places, hash 35 gives 35 &
        // 15 = 3.
        mask_ = places - 1;
    }

    void add(size_t hash, engine::Dictionary* row)
    {
        // If place 3 is taken the row goes to 4, then 5, and from the last place on to 0. Equal
        // rows are not looked for here; the caller asks holds first where that matters.
        size_t at = hash & mask_;
        while (places_[at].used) at = (at + 1) & mask_;
        places_[at] = Place{hash, row, true};
    }

    // Whether a row of this hash that `same` accepts is held.
    template <class Same>
    bool holds(size_t hash, Same same) const
    {
        // A free place ends the search: add would have used it, and since rows are never taken
        // out, no gap opens in a chain.
        for (size_t at = hash & mask_; places_[at].used; at = (at + 1) & mask_) {
            // Different hashes can be neighbours in a chain, so the full hash is compared first
            // and the fields are read just for a match.
            if (places_[at].hash == hash && same(places_[at].row)) return true;
        }
        return false;
    }

private:
    struct Place {
        size_t hash = 0;
        // Not owned: the arrays the index was built from, or the reply being read, must outlive
        // it.
        engine::Dictionary* row = nullptr;
        // Needed because 0 is a possible hash and a null row can be held, so neither can mark a
        // free place.
        bool used = false;
    };
    std::vector<Place> places_;
    size_t mask_ = 0;
};

}  // namespace

size_t WKChatPanel::rowHash(engine::Dictionary* row)
{
    // The time and speaker alone tell nearly every two rows apart; `sameRow` decides.
    return std::hash<std::string_view>()(fieldOf(row, "time")) * 1000003u ^
           std::hash<std::string_view>()(fieldOf(row, "name"));
}

bool WKChatPanel::sameRow(engine::Dictionary* a, engine::Dictionary* b)
{
    for (const char* field : kRowFields) {
        // Stops at the first difference. A null row reads as four empty fields.
        if (fieldOf(a, field) != fieldOf(b, field)) return false;
    }
    return true;
}


// Needs chatLogs_ and an index below its count. Later rows move down by one, so a caller in a loop
// must not go on with the old index.
void WKChatPanel::dropRow(unsigned index)
{
    if (!droppedLogs_) droppedLogs_ = engine::Array::create();
    // Added to the second list before it leaves the first, so the row is held by one of them
    // throughout.
    droppedLogs_->addObject(chatLogs_->objectAtIndex(index));
    chatLogs_->removeObjectAtIndex(index);
    while (droppedLogs_->count() > kMaxChatLogs) droppedLogs_->removeObjectAtIndex(0);
}

void WKChatPanel::appendLogs(engine::Array* rows)
{
    if (!rows) return;
    if (!chatLogs_) chatLogs_ = engine::Array::create();
    // A list's rows by the hash of the fields that tell two rows apart, with room for `more`.
    const auto indexOf = [](engine::Array* held, size_t more) {
        // Counting `more` in keeps the index under half full even if every row of the reply is
        // new.
        RowIndex index((held ? held->count() : 0) + more);
        if (held) {
            for (engine::Object* object : *held) {
                auto* row = engine::objectAs<engine::Dictionary>(object);
                index.add(rowHash(row), row);
            }
        }
        return index;
    };
    // The rows listed, and this poll's new ones as they come; the rows let go of, likewise: a
    // poll brings back up to a whole log of them.
    RowIndex listed = indexOf(chatLogs_, rows->count());
    // No spare room is asked for, since the loop below adds to `listed` alone and drops nothing
    // until it has ended.
    const RowIndex dropped = indexOf(droppedLogs_, 0);
    const auto among = [](const RowIndex& rows, size_t hash, engine::Dictionary* row) {
        // The hash narrows the search and sameRow decides, so two different rows with the same
        // hash are both listed.
        return rows.holds(hash, [row](engine::Dictionary* held) { return sameRow(held, row); });
    };

    engine::Dictionary* firstNew = nullptr;
    for (engine::Object* object : *rows) {
        auto* row = engine::objectAs<engine::Dictionary>(object);
        if (!row) continue;
        // System rows that mention this zone are passed over without being remembered, so they are
        // tested again each time a poll brings them.
        if (textContains(row, "name", kSystemSpeaker) && textContains(row, "content", kDevelopmentZone)) continue;
        const size_t hash = rowHash(row);
        // A row let go before comes back with every poll that still holds it: it stays gone.
        if (among(listed, hash, row) || among(dropped, hash, row)) continue;
        // Entered at once, so a row that stands twice in one reply is listed once.
        listed.add(hash, row);
        chatLogs_->addObject(row);
        if (!firstNew) firstNew = row;
    }
    // Nothing new (a poll that repeats what is listed): the list, its order and the hint stay.
    if (!firstNew) return;
    // Runs after the loop, as it drops rows. The trimming next lets go of the rows at the front,
    // those added longest ago, and the table is reloaded once for all of it.
    forbitChat();
    while (chatLogs_->count() > kMaxChatLogs) dropRow(0);
    if (tableView_) tableView_->reloadData();
    // Just for a closed panel, as an open one shows the rows themselves.
    if (toggleButton_ && !toggleButton_->isSelected()) {
        if (engine::Node* hint = getChildByTag(kNewRowsHintTag)) hint->setVisible(true);
    }

    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    if (!main) return;
    const std::string name = textOf(firstNew, "name");
    const std::string content = textOf(firstNew, "content");
    // One line per batch is passed on, that of the first new row. A player's row always qualifies,
    // a system row just when it tells of a treasure map. Name "A" and content "B" give "A说：B".
    if (name.find(kSystemSpeaker) == std::string::npos || content.find(kTreasureMap) != std::string::npos) {
        main->appendUIChatLog(name + "说：" + content, 1, 2.0f);
    }
}

void WKChatPanel::forbitChat()
{
    if (!chatLogs_) return;
    for (unsigned i = 0; i < chatLogs_->count(); ++i) {
        auto* row = engine::objectAs<engine::Dictionary>(chatLogs_->objectAtIndex(i));
        if (row && textContains(row, "content", kDevelopmentZone)) {
            // Takes the first match and returns, so one call lets go of one row at most, whoever
            // wrote it, and the loop does not run on over moved rows.
            dropRow(i);
            return;
        }
    }
}

void WKChatPanel::requestDidFinish(const char*, engine::Dictionary*, const char* error)
{
    // Polls repeat by themselves, so a lost connection raises no alert here; otherwise one would
    // come up with each failed turn. Other errors are shown.
    if (!error || !*error || std::string(error) == kConnectionFailed) return;
    if (WKAlertPanel* alert = WKAlertPanel::create(error, false)) alert->show();
}

// --- Menu -----------------------------------------------------------------------------------

void WKChatPanel::hideMenu(engine::Object*, unsigned)
{
    if (menu_ && menu_->isVisible()) menu_->setVisible(false);
    if (hideMenuButton_) {
        hideMenuButton_->setVisible(false);
        // The button acts on touch down and is hidden while the finger is still on it, so its
        // highlight is taken off by hand.
        hideMenuButton_->setHighlighted(false);
    }
}

void WKChatPanel::chatMenuDidTapAnswerButton(engine::String* name)
{
    // Switches the mode too, so the next line sent goes to the name filled in below and no longer
    // to a public channel.
    showPrivateField(privateChatButton_);
    if (engine::EditBox* recipient = boxOf(privateChatNode_, kRecipientBoxTag)) {
        // A null name empties the box, so an earlier recipient is not left standing for this
        // answer.
        recipient->setText(name ? name->getString() : std::string());
    }
    hideMenu();
}

// --- The list -------------------------------------------------------------------------------

engine::Size WKChatPanel::tableCellSizeForIndex(engine::TableView* table, unsigned int)
{
    // All rows have one height and the width of the visible list, so the index is not needed.
    return engine::Size(table ? table->getViewSize().width : 0, kRowHeight);
}

engine::TableViewCell* WKChatPanel::tableCellAtIndex(engine::TableView* table, unsigned int index)
{
    auto* cell = dynamic_cast<WKChatLogCell*>(table->dequeueCell());
    // A cell scrolled out of view is used again when there is one. It still carries its old row,
    // so fillChatLogCell runs for reused and new cells alike.
    if (!cell) cell = WKChatLogCell::create();
    // An index past the end, or no list at all, gives a null row that is passed on as such.
    auto* row = chatLogs_ && index < chatLogs_->count() ? dynamic_cast<engine::Dictionary*>(chatLogs_->objectAtIndex(index))
                                                        : nullptr;
    WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
    // 0 stands in for the player's id while no player info is there.
    fillChatLogCell(cell, row, index, table->getViewSize().width, player ? player->getPlayerid() : 0);
    return cell;
}

unsigned int WKChatPanel::numberOfCellsInTableView(engine::TableView*)
{
    // Read whenever the table reloads, so a change to chatLogs_ has to be followed by reloadData,
    // as in appendLogs and stopGettingChatLog.
    return chatLogs_ ? chatLogs_->count() : 0;
}

void WKChatPanel::scrollViewDidScroll(engine::ScrollView*) {}

void WKChatPanel::scrollViewDidZoom(engine::ScrollView*) {}

void WKChatPanel::tableCellTouched(engine::TableView*, engine::TableViewCell*) {}
