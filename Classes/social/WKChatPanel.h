// The chat panel: one node for the whole run that collects the chat rows every game reply
// brings, channel by channel, and polls for more while the player is in the game.
#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

namespace engine {
class Array;
}

class WKButton;

class WKChatPanel : public engine::Node {
public:
    // The one panel, made and initialised on first use; never null.
    static WKChatPanel* currentChatPanel();
    static void killInstance();

    WKChatPanel();
    ~WKChatPanel() override;
    bool init() override;

    // The rows received so far, oldest first (owned); null before the first batch.
    virtual engine::Array* getChatLogs() const;
    virtual void setChatLogs(engine::Array* logs);
    virtual bool getIsScheduleChat() const { return isScheduleChat_; }
    virtual void setIsScheduleChat(bool polling) { isScheduleChat_ = polling; }

    // The show/hide toggle (made with the panel).
    virtual WKButton* getToggleButton() const;
    virtual void setToggleButton(WKButton* button);
    // Slides the panel out to the left: x becomes minus its width times its scale, y is kept.
    virtual void hidePanel();
    // Starts the chat-log polling.
    virtual void startGettingChatLog();
    // Ends the chat-log polling and empties the list.
    virtual void stopGettingChatLog();
    // Appends one channel's batch of row dictionaries (each carrying its "channel"), dropping
    // the system's development-zone lines.
    virtual void appendLogs(engine::Array* rows);
    // Removes the oldest row that speaks of the development zone, at most one per call.
    void forbitChat();

private:
    engine::Ref<engine::Array> chatLogs_;
    engine::Ref<WKButton> toggleButton_;
    bool isScheduleChat_ = false;
};
