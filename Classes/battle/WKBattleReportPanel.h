// The popup that lists the stored battle reports of one war-map army by the nations of the
// players who fought it, and replays a chosen report as a stored-report battle.
#pragma once

#include "framework/WKInfoPanel.h"

namespace engine {
class Dictionary;
class Node;
}  // namespace engine

// Its content page sends the rows' replay commands itself and hands every reply to the panel.
class WKBattleReportPanel : public WKInfoPanel {
public:
    // Null when the layout "ui/zhanbao" does not load.
    static WKBattleReportPanel* create(int armyId);

    WKBattleReportPanel();
    ~WKBattleReportPanel() override;
    const char* getClassName() const override;

    virtual int getArmyID() const { return ArmyID_; }
    virtual void setArmyID(int armyId) { ArmyID_ = armyId; }

    bool init(int armyId);
    using WKInfoPanel::init;

    // Opens the panel (on the panel layer for null) and asks for the army's reports.
    void show(engine::Node* view) override;
    void show() { show(nullptr); }

    // An error goes to an alert; "page data" fills the lists "wei", "shu" and "wu"; "fight"
    // closes the panel and plays the report the reply holds.
    void __requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;

private:
    void playReport(engine::Dictionary* reply);

    int ArmyID_ = 0;
};
