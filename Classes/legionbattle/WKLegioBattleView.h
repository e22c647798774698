// The legion-battle screen, as far as the resource sites open it: a full-window view in one of
// the battle modes, added by its creator to the main scene's top layer.
#pragma once

#include "framework/WKAutoScaleView.h"

#include "engine/base/Ref.h"

namespace engine {
class Array;
class ControlButton;
class Sprite;
}  // namespace engine

// The modes the view is created in.
enum class LegioBattleType {
    StoredReplay = 1,
    StoredReplayAgain = 2,
    ResourceWar = 3,
    AreaWar = 4,
    JadeMineWar = 5,
};

class WKLegioBattleView : public WKAutoScaleView {
public:
    // Null when the view does not initialise.
    static WKLegioBattleView* create(const engine::Size& windowSize, const engine::Size& designSize,
                                     LegioBattleType mode);

    const char* getClassName() const override;
    virtual LegioBattleType getLegioBattleType() const { return mode_; }

    virtual engine::Array* getAttWaitTroops() const { return attWaitTroops_.get(); }
    virtual void setAttWaitTroops(engine::Array* list);
    virtual engine::Array* getDefWaitTroops() const { return defWaitTroops_.get(); }
    virtual void setDefWaitTroops(engine::Array* list);
    virtual engine::Array* getBattleFronts() const { return battleFronts_.get(); }
    virtual void setBattleFronts(engine::Array* list);
    virtual int getFrontCount() const { return frontCount_; }
    virtual void setFrontCount(int count) { frontCount_ = count; }
    virtual int getFrontEnd() const { return frontEnd_; }
    virtual void setFrontEnd(int count) { frontEnd_ = count; }
    virtual int getChangeFrontIndex() const { return changeFrontIndex_; }
    virtual void setChangeFrontIndex(int index) { changeFrontIndex_ = index; }
    virtual engine::Sprite* getBattleBoard() const { return battleBoard_.get(); }
    virtual void setBattleBoard(engine::Sprite* board);
    virtual engine::Array* getMsgList() const { return msgList_.get(); }
    virtual void setMsgList(engine::Array* list);
    virtual engine::Array* getStreakList() const { return streakList_.get(); }
    virtual void setStreakList(engine::Array* list);
    virtual engine::Array* getStreakLabels() const { return streakLabels_.get(); }
    virtual void setStreakLabels(engine::Array* list);
    virtual engine::ControlButton* getResultBtn() const { return resultBtn_.get(); }
    virtual void setResultBtn(engine::ControlButton* button);

    // --- Replay ---
    void buildReplayBoard();
    void runLegioBattle();
    void mainLine(float dt);
    void update();
    void pushDetailReport(const char* text);
    void addDetailReportLabel(engine::Object* label);
    void pushWinStreakMsg(const char* name, int streak);
    void endResult(engine::Object* sender, unsigned byButton);

    // What `endResult` shows at z 3: the end view, made by whoever builds it (none: one log line).
    using EndViewMaker = engine::Node* (*)(WKLegioBattleView* view);
    static void setEndViewMaker(EndViewMaker maker);

private:
    void roundLane(engine::Object* lane);
    void showEndView();

    engine::Ref<engine::Array> attWaitTroops_;
    engine::Ref<engine::Array> defWaitTroops_;
    engine::Ref<engine::Array> battleFronts_;
    int frontCount_ = 0;
    int frontEnd_ = 0;
    int changeFrontIndex_ = 1;
    engine::Ref<engine::Sprite> battleBoard_;
    engine::Ref<engine::Array> msgList_;
    engine::Ref<engine::Array> streakList_;
    engine::Ref<engine::Array> streakLabels_;
    engine::Ref<engine::ControlButton> resultBtn_;
    bool replayEnded_ = false;
    LegioBattleType mode_ = LegioBattleType::StoredReplay;
};
