// The popup of an outer-city building: its information page with the cooldown in minutes, the
// upgrade through the outer city with the automatic clearing of a cooling build queue, and up
// to three tab buttons that open their tab panels over it.
#pragma once

#include "framework/WKInfoPanel.h"

#include "engine/base/Ref.h"

#include <string>

namespace engine {
class Array;
class Dictionary;
}  // namespace engine

class WKLabel;

// The panel holds one reference on the outer city's sprite sheet for its life, and is the
// reply target of its own commands; destroying it cancels the ones still pending.
class WKOutBuildingPanel : public WKInfoPanel {
public:
    // The popup of `layoutFile` showing `record` (an outer building's server record carrying
    // "dbDict", its static record). Null when the layout cannot be read.
    static WKOutBuildingPanel* create(const std::string& layoutFile, engine::Dictionary* record);

    WKOutBuildingPanel();
    ~WKOutBuildingPanel() override;
    const char* getClassName() const override { return "WKOutBuildingPanel"; }

    // On the panel layer at panel scale, with the zoom-in.
    virtual void show();
    using WKInfoPanel::show;
    // The tab buttons in creation order.
    virtual engine::Array* getButtonsArray() const;
    virtual void setButtonsArray(engine::Array* buttons);
    // Holds the buttons' joined introductions; hidden.
    virtual WKLabel* getInfoLabel() const;
    virtual void setInfoLabel(WKLabel* label);
    // The build queue whose cooldown is being cleared.
    virtual int getClearCDId() const { return clearCDId_; }
    virtual void setClearCDId(int id) { clearCDId_ = id; }

    // "shengji" sends the upgrade; any other control does nothing.
    void controlAction(engine::Object* control) override;
    // The record's "cdtimeM": its "cdtime" in whole minutes (0 when missing).
    void customDict() override;
    // Replies of "upgradeLevel", "preFastC" and "fastC"; other tags are ignored. An error that
    // says every build queue cools down starts the clearing instead of being shown; after a
    // paid clearing it is shown in an alert, with no second price on that tap.
    void requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;
    engine::Node* parentToShow() override;
    // "close" the close button, "0" to "3" the tab button at that place; null for any other
    // name (the page is not searched).
    engine::Node* getChildByName(const std::string& name, int index) override;

    // A tab button: opens the tab panel its "btn<tag>_param" names; this popup stays open.
    void buttonAction(engine::Object* sender, unsigned controlEvents = 0);
    // Asks the price of clearing the build queue with the least cooldown left (the first of
    // equals); nothing without a queue.
    void autoClearCD();
    // The accept of the gold confirmation: clears `ClearCDId`.
    void clearCDCall(engine::Object* sender = nullptr, unsigned controlEvents = 0);

private:
    bool initWithRecord(const std::string& layoutFile, engine::Dictionary* record);
    void makeTabButtons();
    void sendUpgrade();
    void upgraded(engine::Dictionary* data);

    engine::Ref<engine::Array> buttonsArray_;
    engine::Ref<WKLabel> infoLabel_;
    int clearCDId_ = 0;
    // True while the upgrade sent after a paid clearing is on its way: its cooling refusal
    // offers no second clearing (only a new tap does).
    bool upgradeRepeated_ = false;
};
