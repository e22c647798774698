// A tactic round: the acting army, the tactic id and the effects it has.
#pragma once

#include "battle/WKSingleBattleRound.h"
#include "battle/WKSingleBattleRoundEffect.h"

#include <memory>
#include <string>
#include <vector>

class WKSingleBattleRoundZhanfa : public WKSingleBattleRound {
public:
    ~WKSingleBattleRoundZhanfa() override;

    // Reads fields 2 (target index) and 3 and the effect triples from field 4 on; false, with one
    // log line, when a field is missing or an effect target is not an army index.
    bool parse(const std::vector<std::string>& fields);

    // An army index the server names; kept, not read by the playback.
    int getTargetIndex() const { return targetIndex_; }
    void setTargetIndex(int targetIndex) { targetIndex_ = targetIndex; }
    // The tactic used, as text ("114" has an effect of its own in playback).
    const std::string& getTacticId() const { return tacticId_; }
    void setTacticId(const std::string& tacticId) { tacticId_ = tacticId; }
    const std::vector<std::unique_ptr<WKSingleBattleRoundEffect>>& getEffects() const { return effects_; }

private:
    int targetIndex_ = 0;
    std::string tacticId_;
    std::vector<std::unique_ptr<WKSingleBattleRoundEffect>> effects_;
};
