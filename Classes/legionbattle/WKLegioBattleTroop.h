// One player's troop on a lane of the legion-battle replay: a block of nine armies with the
// player's name and levels, moving along its lane's diagonal and speaking in a bubble.
#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Geometry.h"
#include "engine/scene/LayerColor.h"

#include <string>

namespace engine {
class Array;
class LabelTTF;
class Sprite;
}  // namespace engine

class WKLegioBattleTroop : public engine::LayerColor {
public:
    // A transparent 150 × 100 layer anchored top left, with an empty army list and empty
    // bubble parts; autoreleased, null when it does not initialise.
    static WKLegioBattleTroop* create();

    WKLegioBattleTroop();
    ~WKLegioBattleTroop() override;
    bool init() override;
    const char* getClassName() const override;

    // The screen point of lane position `p` on lane `frontIndex`, with y measured downwards
    // from the lane's top edge; false (the point untouched) for a lane outside 0 to 4.
    static bool lanePoint(int frontIndex, double p, float* x, float* y);

    // "攻方" or "守方".
    virtual const std::string& getType() const { return type_; }
    virtual void setType(const std::string& type) { type_ = type; }
    virtual int getIndex() const { return index_; }
    virtual void setIndex(int index) { index_ = index; }
    virtual int getDetailIndex() const { return detailIndex_; }
    virtual void setDetailIndex(int index) { detailIndex_ = index; }
    virtual const std::string& getArmyName() const { return armyName_; }
    virtual void setArmyName(const std::string& name) { armyName_ = name; }
    virtual const std::string& getFlagName() const { return flagName_; }
    virtual void setFlagName(const std::string& name) { flagName_ = name; }
    virtual const std::string& getArmyPic() const { return armyPic_; }
    virtual void setArmyPic(const std::string& picture) { armyPic_ = picture; }
    // Owned: the nine armies in index order.
    virtual engine::Array* getArmys() const;
    virtual void setArmys(engine::Array* armies);
    virtual float getX() const { return x_; }
    virtual void setX(float x) { x_ = x; }
    virtual float getY() const { return y_; }
    virtual void setY(float y) { y_ = y; }
    virtual int getActionTime() const { return actionTime_; }
    virtual void setActionTime(int time) { actionTime_ = time; }
    // 1 charge or withdrawal, 2 attack or defence, 3 win.
    virtual int getActionType() const { return actionType_; }
    virtual void setActionType(int type) { actionType_ = type; }
    virtual int getFrontIndex() const { return frontIndex_; }
    virtual void setFrontIndex(int index) { frontIndex_ = index; }
    virtual int getWinStreak() const { return winStreak_; }
    virtual void setWinStreak(int streak) { winStreak_ = streak; }
    virtual int getAttLv() const { return attLv_; }
    virtual void setAttLv(int level) { attLv_ = level; }
    virtual int getDefLv() const { return defLv_; }
    virtual void setDefLv(int level) { defLv_ = level; }
    // Owned bubble parts; the portrait is null while the last bubble had none.
    virtual engine::Sprite* getWordBg() const;
    virtual void setWordBg(engine::Sprite* sprite);
    virtual engine::Sprite* getWordPic() const;
    virtual void setWordPic(engine::Sprite* sprite);
    virtual engine::LabelTTF* getWordLabel() const;
    virtual void setWordLabel(engine::LabelTTF* label);
    virtual engine::Sprite* getWinStreakPic() const;
    virtual void setWinStreakPic(engine::Sprite* sprite);

    // Places the troop at once off its side's end of the lane (−90 attacker, 290 defender).
    void setStartPosition(const engine::Size& laneSize);
    // Moves to lane position `p` over `duration` seconds, at least 1, beside whatever else runs.
    void changePosition(int p, float duration);

    // The armies play the walk, then the troop moves (a duration below 2 becomes 3) and calls.
    void do_charge(int p, float duration);
    void do_back(int p, float duration);
    void do_attack(int p, float duration);
    void do_defend(int p, float duration);
    void do_move(int p, float duration);
    // One more win: the armies' win animation, the flash and the words of the streak.
    void do_win();
    int update() { return 1; }

    void showName();
    // The levels that are not 0, each with its icon.
    void showAttDef();
    // Replaces the bubble; it goes by itself 4 s later. The text is cut at 63 bytes, at a whole
    // character; the portrait is the player's general when its name is plain and it and the mask
    // load.
    void showChargeWord(const char* text);
    void hideChargeWord();
    void winAnimation();

private:
    float laneHeight() const;
    void playOnArmies(void (*play)(engine::Object* army));
    engine::Sprite* portrait() const;

    std::string type_;
    int index_ = 0;
    int detailIndex_ = 0;
    std::string armyName_;
    std::string flagName_;
    std::string armyPic_;
    engine::Ref<engine::Array> armys_;
    float x_ = 0;
    float y_ = 0;
    int actionTime_ = 0;
    int actionType_ = 0;
    int frontIndex_ = 0;
    int winStreak_ = 0;
    int attLv_ = 0;
    int defLv_ = 0;
    float startLaneHeight_ = 0;  // the lane height handed to `setStartPosition`
    engine::Ref<engine::Sprite> wordBg_;
    engine::Ref<engine::Sprite> wordPic_;
    engine::Ref<engine::LabelTTF> wordLabel_;
    engine::Ref<engine::Sprite> winStreakPic_;
};
