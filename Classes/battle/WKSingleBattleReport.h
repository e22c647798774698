// The parsed single-battle report: the outcome, nine army slots a side and the rounds in
// playing order, read from the "battlereport" dictionary of a battle reply.
#pragma once

#include "battle/WKSingleBattleArmyInfo.h"
#include "battle/WKSingleBattleRound.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Dictionary;
}

class WKSingleBattleReport {
public:
    static constexpr size_t kSlotsPerSide = 9;

    WKSingleBattleReport();
    ~WKSingleBattleReport();
    WKSingleBattleReport(const WKSingleBattleReport&) = delete;
    WKSingleBattleReport& operator=(const WKSingleBattleReport&) = delete;

    // Fills an empty report. A missing key reads as 0 or empty text. A report string that breaks
    // the grammar (fewer than two side records, a side record of fewer than 48 fields, fewer than
    // 18 portraits, a malformed round) logs one line, leaves the report empty (no armies, no
    // rounds: nothing to play) and gives false. A portrait that is not a plain picture name
    // becomes "null" (no portrait).
    bool parseReport(engine::Dictionary* battleReport);

    float getWinp() const { return winp_; }
    void setWinp(float winp) { winp_ = winp; }
    // 0 draw, 1 the attacker won, 2 the defender won.
    int getWinside() const { return winside_; }
    void setWinside(int winside) { winside_ = winside; }
    int getAttlost() const { return attlost_; }
    void setAttlost(int attlost) { attlost_ = attlost; }
    int getDeflost() const { return deflost_; }
    void setDeflost(int deflost) { deflost_ = deflost; }
    int getFround() const { return fround_; }
    void setFround(int fround) { fround_ = fround; }
    // 1 to 5: the attacker earned a treasure chest.
    int getAtttimes() const { return atttimes_; }
    void setAtttimes(int atttimes) { atttimes_ = atttimes; }
    const std::string& getMessage() const { return message_; }
    void setMessage(const std::string& message) { message_ = message; }

    // Nine each once parsed, in slot order; empty slots are named "0".
    const std::vector<std::unique_ptr<WKSingleBattleArmyInfo>>& getAttackerArmies() const { return attackerArmies_; }
    const std::vector<std::unique_ptr<WKSingleBattleArmyInfo>>& getDefenderArmies() const { return defenderArmies_; }
    const std::vector<std::unique_ptr<WKSingleBattleRound>>& getRounds() const { return rounds_; }
    // "pic" cut at "|", every piece (a trailing "|" leaves an empty last piece).
    const std::vector<std::string>& getPics() const { return pics_; }
    const std::vector<std::string>& getTroopEquipFrom() const { return troopEquipFrom_; }
    const std::vector<std::string>& getTroopEquipTo() const { return troopEquipTo_; }

private:
    bool readSides(const std::vector<std::string>& pieces);
    bool readRounds(const std::vector<std::string>& pieces);
    void clear();

    float winp_ = 0;
    int winside_ = 0;
    int attlost_ = 0;
    int deflost_ = 0;
    int fround_ = 0;
    int atttimes_ = 0;
    std::string message_;
    std::vector<std::unique_ptr<WKSingleBattleArmyInfo>> attackerArmies_;
    std::vector<std::unique_ptr<WKSingleBattleArmyInfo>> defenderArmies_;
    std::vector<std::unique_ptr<WKSingleBattleRound>> rounds_;
    std::vector<std::string> pics_;
    std::vector<std::string> troopEquipFrom_;
    std::vector<std::string> troopEquipTo_;
};
