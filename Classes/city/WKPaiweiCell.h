// The nobility card: a row of the nobility lists that challenges a seat, attacks another
// nation's officer or replays the last attack on them, and in scheme 1 a row of the appointment
// panel that shows whether the player may confer its title.
#pragma once

#include "generals/WKGeneralInfoCell.h"

#include <string>

namespace engine {
class Dictionary;
class Object;
}  // namespace engine

// Children by tag: 100 the selection picture; 101, 102 and 103 buttons (on nobility rows the
// challenge, attack and replay buttons; on appointment rows the layout's two alternatives 101
// and 102). The row is the card's `DictValue`. The card sends its requests itself, and a fight
// it starts plays in the battle view on the main scene's top layer.
class WKPaiweiCell : public WKGeneralInfoCell {
public:
    static constexpr int kSelectionTag = 100;
    static constexpr int kChallengeTag = 101;
    static constexpr int kAttackTag = 102;
    static constexpr int kReplayTag = 103;

    // Null when the card does not initialise.
    static WKPaiweiCell* create();
    const char* getClassName() const override;

    // Keeps the row, marks an appointment row ("cefeng") or binds the nobility row's buttons,
    // then rebinds the controls; the general card's row completion is not run.
    void reloadControls(engine::Dictionary* row) override;
    void hideSelect() override;
    void showSelect() override;

    // The nobility row's buttons; appointment rows only make the sound.
    void btnTapped(engine::Object* button);
    void requestDidFinish(const char* tag, engine::Dictionary* reply, const char* error) override;

    // The battle id of a battle link: its first "N" and the digits after it, up to the first ">"
    // (a "/" before the ">" left out); "" when there is no such "N" and whole number.
    static std::string battleIdOfLink(const std::string& link);

private:
    void btnTappedForEvents(engine::Object* sender, unsigned controlEvents);
    // Whether the player's seat may confer the seat of the row (a king marquises, a duke earls).
    bool mayConfer(engine::Dictionary* row) const;
    void setChildVisible(int tag, bool visible);
    void challengeSeat(engine::Dictionary* row, engine::Dictionary* reply);
    void attackCity(engine::Dictionary* row, engine::Dictionary* reply);
    void startBattle(engine::Dictionary* reply, const char* battleType);
};
