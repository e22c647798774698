// One side's player of a single battle, as the battle reply names it.
#pragma once

#include <string>

class WKSingleBattlePlayerInfo {
public:
    int getPlayerId() const { return playerId_; }
    void setPlayerId(int playerId) { playerId_ = playerId; }
    const std::string& getPlayerName() const { return playerName_; }
    void setPlayerName(const std::string& playerName) { playerName_ = playerName; }
    int getPlayerLevel() const { return playerLevel_; }
    void setPlayerLevel(int playerLevel) { playerLevel_ = playerLevel; }

private:
    int playerId_ = 0;
    std::string playerName_;
    int playerLevel_ = 0;
};
