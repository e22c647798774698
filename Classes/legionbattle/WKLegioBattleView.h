// The legion-battle screen: a full-window view that, in the war modes, asks for the team
// status, shows the waiting room and polls until the report arrives, and in every mode plays
// the entrance animation and then the replay of the stored report.
#pragma once

#include "framework/WKAutoScaleView.h"

#include "engine/base/Ref.h"

#include <string>

namespace engine {
class Array;
class ControlButton;
class Sprite;
}  // namespace engine

class WKLegioBattleWaitView;

// The modes the view is created in: 1 and 2 replay the stored report, 3 to 5 are the wars.
enum LegioBattleType : int {
    LegioBattleTypeReplay = 1,
    LegioBattleTypeReplayAlt = 2,
    LegioBattleTypeResWar = 3,
    LegioBattleTypeAreaWar = 4,
    LegioBattleTypeBowlderResWar = 5,
};

class WKLegioBattleView : public WKAutoScaleView {
public:
    static constexpr float kPollSeconds = 8;
    static constexpr const char* kPacks[3] = {"battle/singlebattle/singlebattlePak.plist", "battleAll/battleAllPak.plist",
                                              "battle/legiobattle/legiobattlePak.plist"};

    // Null when the view does not initialise. Creators pass the window size and 1024x768 and
    // add the view to the main scene's top layer.
    static WKLegioBattleView* create(const engine::Size& windowSize, const engine::Size& designSize,
                                     LegioBattleType mode);

    WKLegioBattleView();
    ~WKLegioBattleView() override;
    // Loads the packs and the backdrop; a replay mode places the report's troops and starts the
    // entrance, a war mode sends its first team-status request.
    virtual bool init(const engine::Size& windowSize, const engine::Size& designSize, LegioBattleType mode);
    using WKAutoScaleView::init;
    const char* getClassName() const override;

    virtual LegioBattleType getLegioType() const { return legioType_; }
    virtual void setLegioType(LegioBattleType type) { legioType_ = type; }
    virtual WKLegioBattleWaitView* getWaitView() const;
    virtual void setWaitView(WKLegioBattleWaitView* view);
    // Of `WKLegioBattleWaitTroop`: the attackers at the "bottom" positions, the defenders at
    // the "top" ones.
    virtual engine::Array* getAttWaitTroops() const;
    virtual void setAttWaitTroops(engine::Array* troops);
    virtual engine::Array* getDefWaitTroops() const;
    virtual void setDefWaitTroops(engine::Array* troops);
    // The replay's lanes.
    virtual engine::Array* getBattleFronts() const;
    virtual void setBattleFronts(engine::Array* fronts);
    virtual int getFrontCount() const { return frontCount_; }
    virtual void setFrontCount(int count) { frontCount_ = count; }
    virtual int getFrontEnd() const { return frontEnd_; }
    virtual void setFrontEnd(int count) { frontEnd_ = count; }
    virtual int getChangeFrontIndex() const { return changeFrontIndex_; }
    virtual void setChangeFrontIndex(int index) { changeFrontIndex_ = index; }
    virtual engine::Sprite* getStartLeft() const;
    virtual void setStartLeft(engine::Sprite* sprite);
    virtual engine::Sprite* getStartRight() const;
    virtual void setStartRight(engine::Sprite* sprite);
    virtual engine::Sprite* getStartWord() const;
    virtual void setStartWord(engine::Sprite* sprite);
    virtual engine::Sprite* getBattleBoard() const;
    virtual void setBattleBoard(engine::Sprite* sprite);
    virtual engine::Array* getMsgList() const;
    virtual void setMsgList(engine::Array* labels);
    virtual engine::Array* getStreakList() const;
    virtual void setStreakList(engine::Array* entries);
    virtual engine::Array* getStreakLabels() const;
    virtual void setStreakLabels(engine::Array* labels);
    virtual engine::ControlButton* getResultBtn() const;
    virtual void setResultBtn(engine::ControlButton* button);

    // Replies are handled by tag; once the entrance has started, team-status replies still in
    // flight are ignored. A refusal of the first request, of the start or of the end query
    // closes the view (the alert stays), except that a refused start plays a battle already
    // stored; a refused poll only shows its alert.
    void requestDidFinish(const char* tag, engine::Dictionary* reply, const char* error) override;

    // The team-status poll, every 8 s while the waiting room is shown.
    void updateWaitTroops();
    // Markers of the stored team status (members past the position lists get none), after the
    // level-up animations of the attackers whose levels changed.
    void loadWaitTroops();
    // Markers of the stored report's troops, both levels 0.
    void loadTroops();
    void removeTroops();
    // The level-up animation beside a marker at (x, y) in design space.
    void levelUp(int x, int y);

    // The entrance, once per view: `begin` runs 2.0 s after `startAnimationIn`.
    void startAnimationIn();
    void startAnimationOut();
    void startAnimationEnd();
    // The leader sends the start unless a poll has stored the fought battle already.
    void begin();
    // Plays the stored report, or asks for the war's end when none is stored yet.
    void startLegioBattle();
    // The replay of the stored report on its lanes: the result button, hidden, and the board
    // with its empty lists (built as the entrance ends).
    void buildReplayBoard();
    // Builds up to five lanes of the stored report and starts them on the 0.04 s main line;
    // without a lane that has actions the end view follows at once.
    virtual void runLegioBattle();
    void mainLine(float dt);
    // One step for every lane, lane i reached i × 0.3 s after the tick.
    void update();
    // The text up to its first "<" as the newest of the board's three detail lines.
    void pushDetailReport(const char* text);
    void addDetailReportLabel(engine::Object* label);
    // Records the player's streak and shows the three longest.
    void pushWinStreakMsg(const char* name, int streak);
    // Ends the replay and shows the end view at z 3, once per view; a set flag disables the
    // sender.
    void endResult(engine::Object* sender, unsigned byButton);

    // Removes the view from its parent and lets go of its packs.
    void close();
    // Stores the built-in sample report as the current legion report (development only).
    void parseXML();

private:
    void roundLane(engine::Object* lane);
    bool isReplayMode() const;
    bool entranceStarted() const { return entranceStarted_; }
    void pollTick(float dt);
    void after(float seconds, void (WKLegioBattleView::*call)());
    void dropWaitView();
    void firstTeamStatus(engine::Dictionary* reply);
    void teamStatusPoll(engine::Dictionary* reply);
    void endTeamStatus(engine::Dictionary* reply);
    void sendTeamStatus(const char* tag, const std::string& time);
    // False when the side has no position left for the marker.
    bool placeMarker(bool attacking, unsigned place, const std::string& name, int index, int attLv, int defLv);

    LegioBattleType legioType_ = LegioBattleTypeReplay;
    engine::Ref<WKLegioBattleWaitView> waitView_;
    engine::Ref<engine::Array> attWaitTroops_;
    engine::Ref<engine::Array> defWaitTroops_;
    engine::Ref<engine::Array> battleFronts_;
    int frontCount_ = 0;
    int frontEnd_ = 0;
    int changeFrontIndex_ = 0;
    engine::Ref<engine::Sprite> startLeft_;
    engine::Ref<engine::Sprite> startRight_;
    engine::Ref<engine::Sprite> startWord_;
    engine::Ref<engine::Sprite> battleBoard_;
    engine::Ref<engine::Array> msgList_;
    engine::Ref<engine::Array> streakList_;
    engine::Ref<engine::Array> streakLabels_;
    engine::Ref<engine::ControlButton> resultBtn_;
    bool entranceStarted_ = false;
    bool replayEnded_ = false;
    bool packsLoaded_ = false;
};
