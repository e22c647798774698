// The special army panel of the older war map: a forced attack paid in gold, and the automatic
// attack that the secretary runs (task 15) with a count, an optional gold budget and the army.
// Its data is the army panel's own army dictionary.
#pragma once

#include "framework/WKInfoPanel.h"

#include "engine/base/Ref.h"
#include "engine/ui/EditBoxDelegate.h"

#include <string>

namespace engine {
class EditBox;
}

class WKCheckBox;

class WKWarMapArmySpecialPanel : public WKInfoPanel, public engine::EditBoxDelegate {
public:
    // The confirmation id of the forced attack's gold.
    static constexpr int kForceAttackConfirmId = 88;
    // The secretary's task of the automatic attack.
    static constexpr int kAutoAttackTask = 15;

    // The panel with its count and gold boxes and the gold check box; null when the layout does
    // not load.
    static WKWarMapArmySpecialPanel* create(const std::string& layout, engine::Dictionary* data);

    WKWarMapArmySpecialPanel();
    ~WKWarMapArmySpecialPanel() override;
    const char* getClassName() const override;

    void controlAction(engine::Object* control) override;
    void requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;
    // The automatic attack's four keys from the player record (a flag of 0 written as 3).
    void customDict() override;

    // On the panel layer, the close button moved by (+34, +10).
    virtual void show();
    using WKInfoPanel::show;
    virtual void hide();
    void editBoxEditingDidBegin(engine::EditBox* box) override;
    // Normalises the typed number: a count of 0 becomes the player's orders, gold its decimal.
    void editBoxEditingDidEnd(engine::EditBox* box) override;
    void editBoxReturn(engine::EditBox* box) override;
    // The check box's value-changed action; nothing to do.
    virtual void checkSelected(engine::Object* sender, unsigned controlEvents = 0);
    virtual engine::EditBox* getTime() const;
    virtual void setTime(engine::EditBox* box);
    virtual engine::EditBox* getGold() const;
    virtual void setGold(engine::EditBox* box);
    virtual WKCheckBox* getUseGold() const;
    virtual void setUseGold(WKCheckBox* box);

    // Inputs hidden while an automatic attack runs.
    void refreshUI();
    // The scene's forced attack on; the empty-barracks question on later powers, then the
    // battle command.
    void forceAttackProcess(engine::Object* sender = nullptr, unsigned controlEvents = 0);
    // "forceBattleArmy" for the army.
    void createSingleBattle(engine::Object* sender = nullptr, unsigned controlEvents = 0);

private:
    // The box's text as a count: its integer value in decimal, a count of 0 (or no number) as
    // `empty`.
    static std::string countText(const std::string& text, const std::string& empty);
    void startAutoAttack();

    engine::Ref<engine::EditBox> time_;
    engine::Ref<engine::EditBox> gold_;
    engine::Ref<WKCheckBox> useGold_;
};
