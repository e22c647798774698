// The chat panel: one node for the whole run that slides in from the left over every scene,
// lists the rows of every channel, sends to the nation, legion and region channels or to one
// player, and polls for rows every ten seconds while a player is in the game.
#pragma once

#include "core/ClientProtocol.h"
#include "social/WKChatMenuDelegate.h"

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "engine/ui/EditBoxDelegate.h"
#include "engine/ui/TableViewDataSource.h"
#include "engine/ui/TableViewDelegate.h"

#include <string>

namespace engine {
class Array;
class ControlButton;
class Dictionary;
class HttpRequest;
class Sprite;
class TableView;
}  // namespace engine

class WKButton;
class WKChatMenu;

class WKChatPanel : public engine::Node,
                    public engine::EditBoxDelegate,
                    public engine::TableViewDataSource,
                    public engine::TableViewDelegate,
                    public WKChatMenuDelegate,
                    public ClientProtocol {
public:
    // The log keeps this many rows, the oldest dropped first.
    static constexpr unsigned kMaxChatLogs = 200;
    static constexpr float kPollInterval = 10.0f;
    static constexpr float kSlideDuration = 0.25f;
    static constexpr float kRowHeight = 90;
    static constexpr int kRecipientBoxTag = 10;
    static constexpr int kMessageBoxTag = 11;
    static constexpr int kNewRowsHintTag = 2000;

    // The one panel, made and initialised on first use; never null.
    static WKChatPanel* currentChatPanel();
    static void killInstance();

    WKChatPanel();
    ~WKChatPanel() override;
    // Builds the panel from its background's size, in public mode on the nation channel.
    bool init() override;
    const char* getClassName() const override;

    virtual engine::Sprite* getBgSprite() const;
    virtual void setBgSprite(engine::Sprite* sprite);
    // The pull tab; selected while the panel is open.
    virtual WKButton* getToggleButton() const;
    virtual void setToggleButton(WKButton* button);
    // Hidden; selected in public mode, and in private mode.
    virtual WKButton* getPublicChatButton() const;
    virtual void setPublicChatButton(WKButton* button);
    virtual WKButton* getPrivateChatButton() const;
    virtual void setPrivateChatButton(WKButton* button);
    virtual engine::Node* getPublicChatField() const;
    virtual void setPublicChatField(engine::Node* field);
    virtual engine::Node* getPrivateChatField() const;
    virtual void setPrivateChatField(engine::Node* field);
    // The strip that carries the two header pages side by side.
    virtual engine::Node* getOprationNode() const;
    virtual void setOprationNode(engine::Node* node);
    // The channel buttons' page, and the recipient's page.
    virtual engine::Node* getPublicChatNode() const;
    virtual void setPublicChatNode(engine::Node* node);
    virtual engine::Node* getprivateChatNode() const;
    virtual void setprivateChatNode(engine::Node* node);
    // The rows received, oldest first (owned); null before the first batch and after a stop.
    virtual engine::Array* getChatLogs() const;
    virtual void setChatLogs(engine::Array* logs);
    virtual engine::TableView* getTableView() const;
    virtual void setTableView(engine::TableView* table);
    // The row menu; nothing opens one, so it stays null unless set.
    virtual WKChatMenu* getMenu() const;
    virtual void setMenu(WKChatMenu* menu);
    // The transparent catcher over the background that closes the row menu.
    virtual engine::ControlButton* getHideMenuButton() const;
    virtual void setHideMenuButton(engine::ControlButton* button);
    virtual bool getIsScheduleChat() const { return isScheduleChat_; }
    virtual void setIsScheduleChat(bool polling) { isScheduleChat_ = polling; }
    // The tag of the selected channel button; -1 before any.
    int getCurrentChannel() const { return currentChannel_; }

    // Every change of either box loses its listed emoji.
    void editBoxTextChanged(engine::EditBox* box, const std::string& text) override;
    // The return key of the message box sends.
    void editBoxReturn(engine::EditBox* box) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, unsigned int index) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned int index) override;
    unsigned int numberOfCellsInTableView(engine::TableView* table) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView* view) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;

    // Polling on: a poll every ten seconds, the first ten seconds from now.
    virtual void startGettingChatLog();
    // Polling off, the list emptied.
    virtual void stopGettingChatLog();
    // One poll, unless polling is off or the last poll is still on its way.
    virtual void getChatLog();
    void pollChatLog(float dt);

    // A channel button's touch-down; the click only when `playSound`. Channel 2 asks first.
    virtual void channelButtonDidTap(engine::Object* sender, unsigned playSound);
    // The server-wide channel, once its price was accepted.
    virtual void didChooseGlobelChannel(engine::Object* sender = nullptr, unsigned event = 0);
    // One channel's batch of rows, each carrying its "channel": the system's development-zone
    // lines and rows already taken in (listed, or let go since) are left out; the log keeps its
    // newest `kMaxChatLogs` rows. A batch with nothing new changes nothing, hint included.
    virtual void appendLogs(engine::Array* rows);
    // Removes the oldest row that speaks of the development zone, at most one per call.
    void forbitChat();
    virtual void hideMenu(engine::Object* sender = nullptr, unsigned event = 0);
    // Private mode, the name in the recipient box, the menu closed.
    void chatMenuDidTapAnswerButton(engine::String* name) override;
    // An error text of the panel's own requests in an alert (not the connection failure).
    void requestDidFinish(const char* tag, engine::Dictionary* result, const char* error) override;

    // At once to the left, only the pull tab showing; a slide under way stops.
    virtual void hidePanel();
    // The pull tab: slides the panel open or closed.
    void toggleHidden(engine::Object* sender, unsigned event = 0);
    void toggleMoveOver();
    void showPublicField(engine::Object* sender, unsigned event = 0);
    void showPrivateField(engine::Object* sender, unsigned event = 0);
    // Sends the message box's text to the channel or the recipient; an empty one sends nothing,
    // nor does a tap while the last message is still on its way. The line stays in the box
    // until the server took it: a failure is shown at once and leaves it there to send again.
    void sendButtonTapped(engine::Object* sender, unsigned event = 0);

private:
    // The requester of the player's own messages, apart from the poll's: its replies are the
    // sends' alone, whatever the two share in tag and order.
    class SendRequester : public ClientProtocol {
    public:
        explicit SendRequester(WKChatPanel* panel) : panel_(panel) {}
        void requestDidFinish(const char* tag, engine::Dictionary* result, const char* error) override;

    private:
        WKChatPanel* panel_;
    };

    void sendDidFinish(const char* error);
    // Whether the client still waits for the reply of `request`, sent by `requester`.
    static bool stillRunning(engine::HttpRequest* request, const ClientProtocol* requester);
    // Takes a row that was listed and is let go (a development-zone row, one past the bound).
    void dropRow(unsigned index);
    void buildHeader(float width, float height);
    void buildPublicPage(float width);
    void buildPrivatePage();
    void buildBoxesAndList(float width, float height);
    engine::EditBox* boxOf(engine::Node* parent, int tag) const;
    // Two rows are the same when their channel, speaker, time and text are.
    static size_t rowHash(engine::Dictionary* row);
    static bool sameRow(engine::Dictionary* a, engine::Dictionary* b);

    engine::Ref<engine::Sprite> bgSprite_;
    engine::Ref<WKButton> toggleButton_;
    engine::Ref<WKButton> publicChatButton_;
    engine::Ref<WKButton> privateChatButton_;
    engine::Ref<engine::Node> publicChatField_;
    engine::Ref<engine::Node> privateChatField_;
    engine::Ref<engine::Node> oprationNode_;
    engine::Ref<engine::Node> publicChatNode_;
    engine::Ref<engine::Node> privateChatNode_;
    engine::Ref<engine::Array> chatLogs_;
    engine::Ref<engine::TableView> tableView_;
    engine::Ref<WKChatMenu> menu_;
    engine::Ref<engine::ControlButton> hideMenuButton_;
    bool isScheduleChat_ = false;
    int currentChannel_ = -1;
    // The last poll sent, to tell whether the client still waits for its reply.
    engine::Ref<engine::HttpRequest> lastPoll_;
    // Rows taken in and let go since, newest last: a poll that brings them again brings nothing
    // new. Bounded like the log.
    engine::Ref<engine::Array> droppedLogs_;
    SendRequester sendRequester_{this};
    // The message on its way and the line typed for it.
    engine::Ref<engine::HttpRequest> lastSend_;
    std::string sendingLine_;
};
