// The popup of one chat row: add the speaker as a contact, block the speaker, or answer the
// speaker privately (reported to the delegate).
#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Sprite.h"

namespace engine {
class Dictionary;
}

class WKChatMenuDelegate;

class WKChatMenu : public engine::Sprite {
public:
    // Null when the menu's picture does not load.
    static WKChatMenu* create();

    WKChatMenu();
    ~WKChatMenu() override;
    // The picture "liaotian/liaotian_pic_siliaokuang.png" and the three buttons; false without it.
    bool init() override;
    const char* getClassName() const override;

    // Not retained, and read as null once the delegate has gone.
    virtual WKChatMenuDelegate* getDelegate() const;
    virtual void setDelegate(WKChatMenuDelegate* delegate);
    // The row the menu acts on (owned).
    virtual engine::Dictionary* getChatLog() const;
    virtual void setChatLog(engine::Dictionary* row);

    // Tells the delegate (when there is one) the row's "name", or null without a row.
    void answerButtonTapped(engine::Object* sender, unsigned event);
    void addContactButtonTapped(engine::Object* sender, unsigned event);
    void blockButtonTapped(engine::Object* sender, unsigned event);

private:
    engine::WeakInterface<WKChatMenuDelegate> delegate_;
    engine::Ref<engine::Dictionary> chatLog_;
};
