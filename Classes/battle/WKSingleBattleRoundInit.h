// The opening round: effects that stand before the first blow, applied once per playback.
#pragma once

#include "battle/WKSingleBattleRound.h"
#include "battle/WKSingleBattleRoundEffect.h"

#include <memory>
#include <string>
#include <vector>

class WKSingleBattleRoundInit : public WKSingleBattleRound {
public:
    ~WKSingleBattleRoundInit() override;

    // Reads the effect triples from field 1 on; false, with one log line, when an effect target
    // is not an army index.
    bool parse(const std::vector<std::string>& fields);

    // The army playback applies the opening effects while this is false, then sets it.
    virtual bool getIsInit() const { return IsInit_; }
    virtual void setIsInit(bool flag) { IsInit_ = flag; }
    const std::vector<std::unique_ptr<WKSingleBattleRoundEffect>>& getEffects() const { return effects_; }

private:
    std::vector<std::unique_ptr<WKSingleBattleRoundEffect>> effects_;
    bool IsInit_ = false;
};
