// What the chat row menu reports: the player chose to answer the row's speaker.
#pragma once

#include "engine/base/String.h"

class WKChatMenuDelegate {
public:
    virtual ~WKChatMenuDelegate();
    // `name` is the row's speaker, or null when the menu holds no row.
    virtual void chatMenuDidTapAnswerButton(engine::String* name) = 0;
};
