// The popup of a main-city building: its information page, the upgrade with the automatic
// clearing of a cooling build queue for gold, the tab buttons the building file names, and the
// arrows that step through a family of buildings the city holds several of.
#pragma once

#include "framework/WKInfoPanel.h"

#include "engine/base/Ref.h"

#include <string>

namespace engine {
class Array;
class ControlButton;
class Dictionary;
}  // namespace engine

class WKLabel;

// The panel is the reply target of its own commands ("upgradeLevel", "preFastC", "fastC");
// destroying it cancels the ones still pending.
class WKBuildingPanel : public WKInfoPanel {
public:
    // The popup of `layoutFile` showing `record` (a building's server record carrying "dbDict",
    // its static record, and "citySkin_pic"). Null when the layout cannot be read.
    static WKBuildingPanel* create(const std::string& layoutFile, engine::Dictionary* record);

    WKBuildingPanel();
    ~WKBuildingPanel() override;
    const char* getClassName() const override { return "WKBuildingPanel"; }

    // On the panel layer at panel scale, with the zoom-in.
    virtual void show();
    using WKInfoPanel::show;
    // The tab buttons in creation order, hidden ones included.
    virtual engine::Array* getButtonsArray() const;
    virtual void setButtonsArray(engine::Array* buttons);
    // Holds the buttons' joined introductions; hidden.
    virtual WKLabel* getInfoLabel() const;
    virtual void setInfoLabel(WKLabel* label);
    // The build queue whose cooldown is being cleared.
    virtual int getClearCDId() const { return clearCDId_; }
    virtual void setClearCDId(int id) { clearCDId_ = id; }
    // The family arrows; null for a building outside both families.
    virtual engine::ControlButton* getPre() const;
    virtual void setPre(engine::ControlButton* button);
    virtual engine::ControlButton* getNext() const;
    virtual void setNext(engine::ControlButton* button);
    // The records of the building's family in the order of the player's building list; empty
    // outside both families.
    virtual engine::Array* getListInfo() const;
    virtual void setListInfo(engine::Array* records);
    // The place in `ListInfo` the arrows stand at; 0 (the family's first record) at the start,
    // whichever building was tapped.
    virtual int getListIndex() const { return listIndex_; }
    virtual void setListIndex(int index) { listIndex_ = index; }

    // "shengji" sends the upgrade; any other control does nothing.
    void controlAction(engine::Object* control) override;
    // Replies of "upgradeLevel", "preFastC" and "fastC"; other tags are ignored. An error that
    // says every build queue cools down starts the clearing instead of being shown; after a
    // paid clearing it is shown in an alert, with no second price on that tap.
    void requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;
    engine::Node* parentToShow() override;
    // "close" the close button, "0" to "3" the tab button at that place (null when none), any
    // other name the content page's control.
    engine::Node* getChildByName(const std::string& name, int index) override;
    void customDict() override {}

    // A tab button: opens the tab panel its "btn<tag>_param" names and closes this popup.
    void buttonAction(engine::Object* sender, unsigned controlEvents = 0);
    // Asks the price of clearing the build queue with the least cooldown left (the first of
    // equals); nothing without a queue.
    void autoClearCD();
    // The accept of the gold confirmation: clears `ClearCDId`.
    void clearCDCall(engine::Object* sender = nullptr, unsigned controlEvents = 0);
    // `ListInfo` and the arrows, for a building of a family.
    void configPreNext();
    void pre(engine::Object* sender = nullptr, unsigned controlEvents = 0);
    void next(engine::Object* sender = nullptr, unsigned controlEvents = 0);
    // Shows the family record at `ListIndex`, when the city scene shown has that building.
    void refreshUI();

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
    engine::Ref<engine::ControlButton> pre_;
    engine::Ref<engine::ControlButton> next_;
    engine::Ref<engine::Array> listInfo_;
    int listIndex_ = 0;
};
