// The alert that asks before gold is spent: a two-button template alert that, when its kind of
// spending has a switch on the server, also offers to stop asking for that kind.
#pragma once

#include "prompts/WKAlertPanel.h"

#include "engine/base/Ref.h"

class WKGoldConfirmSwitch;

class WKConsumptionConfirmPanel : public WKAlertPanel {
public:
    // Style 0, two buttons; null when the alert does not initialise.
    static WKConsumptionConfirmPanel* create(const std::string& textTemplate, engine::Object* target,
                                             engine::ControlSelector acceptAction,
                                             engine::ControlSelector cancelAction, engine::Dictionary* dictionary,
                                             int gcID);

    WKConsumptionConfirmPanel();
    ~WKConsumptionConfirmPanel() override;
    const char* getClassName() const override;

    // The template alert; a confirmation id with an entry in the gold table also gets the
    // switch, ticked, labelled "一直提醒。".
    virtual bool init(WKAlertPanelStyle style, const std::string& textTemplate, bool twoButtons,
                      engine::Object* target, engine::ControlSelector acceptAction,
                      engine::ControlSelector cancelAction, engine::Dictionary* dictionary, int gcID);
    using WKAlertPanel::init;
    // The switch, when the kind has an entry.
    virtual WKGoldConfirmSwitch* getCheckBox() const;
    virtual void setCheckBox(WKGoldConfirmSwitch* checkBox);
    virtual int getGcID() const { return gcID_; }
    virtual void setGcID(int id) { gcID_ = id; }

    // As an alert; then a tutorial step waiting for this panel runs again to find its buttons.
    void show() override;
    using WKAlertPanel::show;
    // An error text goes to a one-button alert.
    void requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;

private:
    engine::Ref<WKGoldConfirmSwitch> checkBox_;
    int gcID_ = 0;
};
