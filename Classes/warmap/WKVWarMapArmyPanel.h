// The army panel of the conquest war map: the tapped army's name and kind, its drop item and
// quality, the fight command and the list of its battle reports. The scene keeps one panel and
// refills it for every marker tapped.
#pragma once

#include "framework/WKInfoPanel.h"

#include <string>

class WKVWarMapArmyPanel : public WKInfoPanel {
public:
    // The panel of the layout with the army dictionary as data; null when the layout does not
    // load.
    static WKVWarMapArmyPanel* create(const std::string& layout, engine::Dictionary* data);

    WKVWarMapArmyPanel();
    ~WKVWarMapArmyPanel() override;
    const char* getClassName() const override;

    // "fight" starts the battle (asking first on a later power without troops); "strategy"
    // opens the army's battle reports. Every control goes to the tutorial's hook.
    void controlAction(engine::Object* control) override;
    // A refusal goes to the scene's refusal hook; a "battleArmy" reply with a report plays it.
    void requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;
    // Writes "attackable", "item_name", "probability", "quality" and "army_name" for the layout.
    void customDict() override;

    virtual int getArmyID() const { return armyID_; }
    virtual void setArmyID(int id) { armyID_ = id; }

    // Sends "battle" / "battleArmy" for an army id of 1 or more.
    void createSingleBattle();
    // The accept action of the empty-troops question.
    void confirmBattle(engine::Object* sender, unsigned controlEvents);

private:
    int armyID_ = 0;
};
