// The advice panel of the national tasks: three advice offered by the server, a new set on
// request, and the picked one sent for its gold once the player confirms the price.
#pragma once

#include "framework/WKDetailPanel.h"

class WKGuojiaTaskJinyanPanel : public WKDetailPanel {
public:
    static constexpr int kRows = 3;
    static constexpr int kSendButtonTag = 100;
    static constexpr int kWholeReplyTag = 98;

    // Reads "ui/<layout>" (a name with a folder as it is); null when it does not load.
    static WKGuojiaTaskJinyanPanel* create(const std::string& layout, engine::Dictionary* data);

    WKGuojiaTaskJinyanPanel();
    ~WKGuojiaTaskJinyanPanel() override;
    const char* getClassName() const override;

    // The panel's own commands.
    void requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;
    // Replies to the layout's controls: a new advice set replaces the rows.
    void __requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;
    // On the panel layer; asks for the advice, connects the send button, adds the row buttons.
    virtual void show();
    using WKDetailPanel::show;

    // The rows from "jinyan.nationtask"; rows without an entry are cleared; row 0 is picked.
    void dealDict(engine::Dictionary* reply);
    void addTypeButton(const engine::Point& point, int tag);
    // The send button asks to confirm the picked advice's cost; a row button picks its row.
    void btnTapped(engine::Object* sender, unsigned controlEvents);
    // Sends the picked advice; nothing before an advice is shown there.
    void sureJinyan(engine::Object* sender, unsigned controlEvents);

    int getSelectedIndex() const { return selectedIndex_; }
    int getAdviceId(int row) const { return row >= 0 && row < kRows ? ids_[row] : 0; }
    int getAdviceCost(int row) const { return row >= 0 && row < kRows ? costs_[row] : 0; }

private:
    void pick(int row);
    void reloadTag(int tag, engine::Dictionary* data);

    int selectedIndex_ = 0;
    int ids_[kRows] = {0, 0, 0};
    int costs_[kRows] = {0, 0, 0};
    bool shown_[kRows] = {false, false, false};  // rows that hold an advice
};
