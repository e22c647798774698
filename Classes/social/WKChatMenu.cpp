/*
 * Builds the popup as a picture with a column of buttons, all placed and wired from one table. A
 * tap on the answer button reads the row last given to setChatLog and passes its speaker's name to
 * the delegate. The row and the delegate can be set in either order, since neither is read before
 * the tap.
 */
#include "social/WKChatMenu.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Selectors.h"
#include "engine/base/String.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/ui/ControlButton.h"
#include "social/WKChatMenuDelegate.h"

namespace {

constexpr char kMenuPicture[] = "liaotian/liaotian_pic_siliaokuang.png";

struct MenuButton {
    const char* picture;
    float top;        // below the menu's top edge
    // Multiplied in init by the height of the entry whose value is 0.
    float buttonsUp;  // add-contact heights above it
    void (WKChatMenu::*action)(engine::Object*, unsigned);
};

// The entry with buttonsUp 0 must stay first: init takes contactHeight from it, and the later
// entries are placed with that height.
const MenuButton kMenuButtons[] = {
    {"liaotian/liaotian_btn_jiahaoyou.png", 20, 0, &WKChatMenu::addContactButtonTapped},
    {"liaotian/liaotian_btn_lahei.png", 30, 1, &WKChatMenu::blockButtonTapped},
    {"liaotian/liaotian_btn_huifu.png", 40, 2, &WKChatMenu::answerButtonTapped},
};

}  // namespace

WKChatMenu* WKChatMenu::create()
{
    return engine::createAutoreleased<WKChatMenu>();
}

WKChatMenu::WKChatMenu() = default;

WKChatMenu::~WKChatMenu() = default;

bool WKChatMenu::init()
{
    if (!initWithFile(kMenuPicture)) return false;
    const engine::Size size = getContentSize();
    float contactHeight = 0;
    for (const MenuButton& entry : kMenuButtons) {
        engine::Scale9Sprite* picture = engine::Scale9Sprite::create(entry.picture);
        engine::ControlButton* button = engine::ControlButton::create(picture ? picture : engine::Scale9Sprite::create());
        if (!button) continue;
        // A picture that does not load leaves an empty size, so the button is there but takes no
        // room.
        const engine::Size own = picture ? picture->getOriginalSize() : engine::Size();
        if (entry.buttonsUp == 0) contactHeight = own.height;
        button->setPreferredSize(own);
        button->setAnchorPoint(engine::Point(0.5f, 1));
        // The anchor is the button's top centre. With a first button 50 high, the tops lie 20, 30
        // + 50 = 80 and 40 + 100 = 140 below the menu's top edge.
        button->setPosition(size.width / 2 + 15, size.height - entry.top - entry.buttonsUp * contactHeight);
        button->addTargetWithActionForControlEvents(this, engine::selector<engine::ControlSelector>(entry.action),
                                                    engine::kControlEventTouchUpInside);
        addChild(button);
    }
    return true;
}

const char* WKChatMenu::getClassName() const
{
    return "WKChatMenu";
}

WKChatMenuDelegate* WKChatMenu::getDelegate() const
{
    return delegate_.get();
}

void WKChatMenu::setDelegate(WKChatMenuDelegate* delegate)
{
    delegate_ = delegate;
}

engine::Dictionary* WKChatMenu::getChatLog() const
{
    return chatLog_;
}

void WKChatMenu::setChatLog(engine::Dictionary* row)
{
    chatLog_ = row;
}

void WKChatMenu::answerButtonTapped(engine::Object*, unsigned)
{
    WKChatMenuDelegate* delegate = delegate_.get();
    if (!delegate) return;
    delegate->chatMenuDidTapAnswerButton(chatLog_ ? chatLog_->valueForKey("name") : nullptr);
}

void WKChatMenu::addContactButtonTapped(engine::Object*, unsigned) {}

void WKChatMenu::blockButtonTapped(engine::Object*, unsigned) {}
