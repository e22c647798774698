// An attack round: the acting army, its skill word and the hits it lands.
#pragma once

#include "battle/WKSingleBattleRound.h"
#include "battle/WKSingleBattleRoundEffect.h"

#include <memory>
#include <string>
#include <vector>

class WKSingleBattleRoundAttack : public WKSingleBattleRound {
public:
    ~WKSingleBattleRoundAttack() override;

    // Reads fields 2 (target index) and 3 and the effect triples from field 4 on; false, with one
    // log line, when a field is missing or an effect target is not an army index.
    bool parse(const std::vector<std::string>& fields);

    // An army index the server names; kept, not read by the playback.
    int getTargetIndex() const { return targetIndex_; }
    void setTargetIndex(int targetIndex) { targetIndex_ = targetIndex; }
    // The kind of attack ("普通" is the plain attack).
    const std::string& getSkill() const { return skill_; }
    void setSkill(const std::string& skill) { skill_ = skill; }
    const std::vector<std::unique_ptr<WKSingleBattleRoundEffect>>& getEffects() const { return effects_; }

private:
    int targetIndex_ = 0;
    std::string skill_;
    std::vector<std::unique_ptr<WKSingleBattleRoundEffect>> effects_;
};
