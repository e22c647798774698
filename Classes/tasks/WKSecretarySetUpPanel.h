// The frame of the secretary's set-up panels: a popup read from a layout that lets the player
// choose how a chore runs, hands the chore to the secretary itself ("addTask") and, once the
// server took it, refreshes the secretary page and closes.
#pragma once

#include "framework/WKInfoPanel.h"

#include "engine/base/Ref.h"

#include <string>

namespace engine {
class Dictionary;
}

class WKEditBox;
class WKView;

class WKSecretarySetUpPanel : public WKInfoPanel {
public:
    static constexpr const char* kAddTaskTag = "addTask";

    // The view refreshed after the chore was added: the secretary page (weak: the page outlives
    // the panel only as long as its tab is shown).
    virtual WKView* getDelegateView() const;
    virtual void setDelegateView(WKView* view);
    // On the panel layer.
    virtual void show();
    using WKInfoPanel::show;

    // Hands the tapped control's layout name to `controlNamed`; the base view's configured
    // action runs for no control.
    void controlAction(engine::Object* sender) override;
    // An error is shown and the panel stays; "addTask" refreshes the page and closes.
    void requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;
    // The panel's data is shown as it came.
    void customDict() override;

protected:
    virtual void controlNamed(const std::string& name) = 0;
    // Replies with other tags; nothing in the frame.
    virtual void otherReply(const char* tag, engine::Dictionary* data);

    // The layout's edit box of that name, or null.
    WKEditBox* editBoxNamed(const char* name);
    // The edit box of that name switched to the input mode and flag (engine numbers).
    void setUpEditBox(const char* name, int inputMode, int inputFlag);
    // The typed text of an edit box; "" for none.
    static std::string textOf(WKEditBox* box);
    // The posts every chore sends: "tid" and the texts of "name", "color", "buyPrice" and
    // "param1" to "param6" in that order.
    static engine::Dictionary* taskPosts(int taskId, const std::string& name, const std::string& color,
                                         const std::string& buyPrice, const std::string (&params)[6]);
    void sendTask(engine::Dictionary* posts);
    // The integer typed into a box as the chore sends it; false, with the panel's alert, when the
    // text reads past what the integer can hold (it would reach the server wrapped).
    bool typedCount(WKEditBox* box, int* count);
    // The panel's alert for a typed value it will not send.
    void refuseTyped();

private:
    engine::WeakRef<WKView> delegateView_;
};

// The leading integer of a typed or reply text (none gives 0), as the set-up panels send it.
int leadingInteger(const std::string& text);
// The same, false when the text's number lies outside the 32-bit range (`value` untouched).
bool leadingIntegerInRange(const std::string& text, int* value);
