// The training page's pane for the chosen general: put the general into training, switch the
// automatic rebirth, rebirth now. Its labels are ordinary bound controls; the buttons carry their
// commands in the layout, and the pane decides how the rebirth buttons ask first.
#pragma once

#include "framework/WKSubView.h"

#include "engine/base/Ref.h"

namespace engine {
class Dictionary;
}

class WKButton;

class WKTrainYou2View : public WKSubView {
public:
    static constexpr int kTrainButtonTag = 123;
    static constexpr int kAutoRebirthButtonTag = 100;
    static constexpr int kRebirthButtonTag = 101;

    // Null when the view does not initialise.
    static WKTrainYou2View* create();

    WKTrainYou2View();
    ~WKTrainYou2View() override;
    const char* getClassName() const override;

    // The rebirth button waiting for the player's answer to the warning.
    virtual WKButton* getAutoBtn() const;
    virtual void setAutoBtn(WKButton* button);

    // A general's row only (one without "generalid" leaves the pane as it is): the buttons bound
    // once, "allowauto" and the cooldown left now written into the row, then the usual rebind.
    void reloadControls(engine::Dictionary* data) override;

    // Button 123: the training ground highlights the free positions for the chosen general.
    void addTrain();
    // Buttons 100 and 101: the standard confirmation, or the warning when the player is at
    // most 8 levels above the general's rebirth level.
    void autoCheck(engine::Object* button, unsigned controlEvents = 0);
    // The warning accepted: the waiting button's command goes out.
    void allowAuto();

private:
    void addTrainForEvents(engine::Object* sender, unsigned controlEvents);
    void allowAutoForEvents(engine::Object* sender, unsigned controlEvents);

    engine::Ref<WKButton> autoBtn_;
};
