// The army panel of the older war map, docked at the right edge: the selected army's data and
// its commands: attack (two controls), its battle reports ("strategy") and the special panel
// ("qgattack"). The scene keeps one panel and refills it for every army selected.
#pragma once

#include "framework/WKInfoPanel.h"

#include "engine/base/Ref.h"

#include <string>

namespace engine {
class String;
}

class WKWarMapArmyPanel : public WKInfoPanel {
public:
    // The panel of the layout (no sprite sheet) with its close button hidden; null when the
    // layout does not load.
    static WKWarMapArmyPanel* create(const std::string& layout, engine::Dictionary* data);

    WKWarMapArmyPanel();
    ~WKWarMapArmyPanel() override;
    const char* getClassName() const override;

    // The scene's forced attack goes off, then the command of the control's name.
    void controlAction(engine::Object* control) override;
    // A refusal goes to the scene's refusal hook; a reply with a battle report plays it.
    void requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;
    // Writes "qgcost", "attackable", the drop item's keys and "type" for the layout; takes
    // `Pic` and `Complete` from the army.
    void customDict() override;

    // On the panel layer at the right edge, close button hidden.
    virtual void show();
    using WKInfoPanel::show;
    virtual void hide();
    virtual int getArmyID() const { return armyID_; }
    virtual void setArmyID(int id) { armyID_ = id; }
    virtual int getJunGong() const { return junGong_; }
    virtual void setJunGong(int merit) { junGong_ = merit; }
    virtual engine::String* getPic() const;
    virtual void setPic(engine::String* picture);
    virtual int getComplete() const { return complete_; }
    virtual void setComplete(int complete) { complete_ = complete; }

    // An attack on `ArmyID`: an army group's lobby, the first powers' tutorial hints, the
    // empty-barracks question on later powers, else the battle command.
    void attackProcess();
    // The scene's forced attack on, then `attackProcess`.
    void forceAttackProcess();
    // "battleArmy" (or "forceBattleArmy" while the scene's forced attack is on) for `ArmyID`.
    void createSingleBattle(engine::Object* sender = nullptr, unsigned controlEvents = 0);

private:
    int armyID_ = 0;
    int junGong_ = 0;
    engine::Ref<engine::String> pic_;
    int complete_ = 0;
};
