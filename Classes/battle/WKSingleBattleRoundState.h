// A state round: a lasting state, a critical strike or damage on the army concerned.
#pragma once

#include "battle/WKSingleBattleRound.h"

#include <string>

class WKSingleBattleRoundState : public WKSingleBattleRound {
public:
    ~WKSingleBattleRoundState() override;

    const std::string& getWord() const { return word_; }
    void setWord(const std::string& word) { word_ = word; }
    const std::string& getValue() const { return value_; }
    void setValue(const std::string& value) { value_ = value; }

private:
    std::string word_;
    std::string value_;
};
