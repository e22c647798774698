// A check box bound to one kind of gold spending: ticked means the game asks before that kind
// of spending. A tap asks the server to change the kind's switch; the tick moves only once the
// server has accepted.
#pragma once

#include "core/ClientProtocol.h"
#include "widgets/WKCheckBox.h"

class WKGoldConfirmInfo;

class WKGoldConfirmSwitch : public WKCheckBox, public ClientProtocol {
public:
    // Null for a null entry or when the check box does not initialise.
    static WKGoldConfirmSwitch* create(WKGoldConfirmInfo* info);

    WKGoldConfirmSwitch();
    ~WKGoldConfirmSwitch() override;
    const char* getClassName() const override;

    virtual int getGcID() const { return gcID_; }
    virtual void setGcID(int id) { gcID_ = id; }
    // The entry's name as the text, no background, ticked when the entry asks.
    virtual bool init(WKGoldConfirmInfo* info);
    using WKCheckBox::init;
    // Text, id and tick from the entry; nothing for null.
    void updateInfo(WKGoldConfirmInfo* info);

    // The sound, then server!goldConfirmShowChange with the entry's new state ("1" when ticked
    // now: stop asking) and the id; the tick stays until the reply.
    void checkButtonTapped(engine::Object* sender, unsigned controlEvent) override;
    // An error goes to an alert and the tick stays; an accepted change flips the tick and the
    // manager's entry.
    void requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;

private:
    int gcID_ = 0;
};
