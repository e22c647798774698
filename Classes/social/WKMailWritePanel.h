// The panel for writing a mail ("ui/youjian_xiexin") to one player or to the whole legion: the
// three inputs are checked and the two banned place names masked before the send button's
// request runs, and the server's acceptance closes it with a floating message.
#pragma once

#include "framework/WKDetailPanel.h"

#include <string>

namespace engine {
class Dictionary;
class Node;
}  // namespace engine

class WKMailWritePanel : public WKDetailPanel {
public:
    // The two send buttons among the content page's children.
    static constexpr int kWriteButtonTag = 100;
    static constexpr int kLegionButtonTag = 200;

    // The controls bound to the data (its "fromname" fills the recipient box); the title box
    // holds "来自<player>的邮件" and is hidden. Null when the layout cannot be read.
    static WKMailWritePanel* create(const char* layout, engine::Dictionary* data);

    WKMailWritePanel();
    ~WKMailWritePanel() override;
    const char* getClassName() const override;

    // An error goes to an alert (the panel stays open); "write" and "sendLegionMail" close the
    // panel with their floating message; nothing else is done, so the opener hears of nothing.
    void __requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;
    // Shown like every panel, then the send buttons check the inputs before their request.
    void show(engine::Node* parent) override;

    // Recipient, title and text are checked in that order, the first empty one reported; when
    // all three are there the tapped button's value-changed event sends its request.
    void xieTapped(engine::Object* button, unsigned controlEvents);
};
