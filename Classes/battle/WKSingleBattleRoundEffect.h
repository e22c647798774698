// One effect triple of a round: the army it lands on, the effect word and its value.
#pragma once

#include <string>

class WKSingleBattleRoundEffect {
public:
    // An army index (11 to 19 attacker, 21 to 29 defender).
    int getTarget() const { return target_; }
    void setTarget(int target) { target_ = target; }
    const std::string& getWord() const { return word_; }
    void setWord(const std::string& word) { word_ = word; }
    const std::string& getValue() const { return value_; }
    void setValue(const std::string& value) { value_ = value; }

private:
    int target_ = 0;
    std::string word_;
    std::string value_;
};
