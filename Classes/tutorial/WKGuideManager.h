// The tutorial engine: the loaded script, its cursor, the help-topic answers kept per player,
// and the hooks screens call. The command set that runs a line grows with the tutorial.
#pragma once

#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

#include <string>

namespace engine {
class Array;
class Dictionary;
class String;
}  // namespace engine

// The mask text with bit (topic - 1) set, as decimal text; the mask unchanged for a topic
// outside 1 to 63. A mask without leading digits counts as 0.
std::string setActionGuideValue(const std::string& mask, int topic);

class WKGuideManager : public engine::Object {
public:
    static constexpr int kFlashActionTag = 10;

    // The one engine, made on first use; never null.
    static WKGuideManager* sharedInstance();
    static void killInstance();

    WKGuideManager();
    ~WKGuideManager() override;
    bool init();

    // The loaded script: one array per line of "scripts/<name>.txt", each holding the line's
    // command texts (cut at "|"), in order.
    virtual engine::Array* getCommandList() const;
    virtual void setCommandList(engine::Array* list);
    // The tip bubble of the latest tip (retained); it stays set after the bubble leaves the screen.
    virtual engine::Node* getGuideView() const;
    virtual void setGuideView(engine::Node* view);
    // The drawn marks of the current step (blinking rectangles, arrows), retained; each is taken
    // off its parent when the step ends.
    virtual engine::Array* getCurDrawSprite() const;
    virtual void setCurDrawSprite(engine::Array* sprites);
    // The marked nodes the current step waits on (retained).
    virtual engine::Array* getCurGuideNodes() const;
    virtual void setCurGuideNodes(engine::Array* nodes);
    // The bubble just taken off the screen; not retained, null once it is destroyed.
    virtual engine::Node* getRemoveGuideView() const { return removeGuideView_.get(); }
    virtual void setRemoveGuideView(engine::Node* view) { removeGuideView_ = view; }
    virtual bool getIsInPanelScale() const { return isInPanelScale_; }
    virtual void setIsInPanelScale(bool scaling) { isInPanelScale_ = scaling; }
    virtual bool getIsNeedScaleOverCall() const { return isNeedScaleOverCall_; }
    virtual void setIsNeedScaleOverCall(bool needed) { isNeedScaleOverCall_ = needed; }

    // Reads "scripts/<name>.txt" into the command list with the cursor on its first line. False
    // for a missing or empty file; the current script then stays as it was.
    bool loadGuideFile(const char* name);
    // Runs the current line; nothing past the last line. While a panel zooms in it only notes
    // that it was asked.
    void runCurGuide();
    // `loadGuideFile`, then the first line when it loaded; the load's result.
    bool runScriptFile(const char* name);
    bool goTo(const char* name);
    // Takes the tip bubble off the screen, then moves on to the next line and runs it.
    void continueGuide();
    // Abandons the running script: empties it and the marks, cursor back to 0.
    void clearGuide();

    // True while the current step waits for a tap on one of its marked nodes.
    bool isGuideRun() const { return isGuideRun_; }
    void setIsGuideRun(bool waiting) { isGuideRun_ = waiting; }
    // Marks a node the current step waits for a tap on.
    void addGuideNode(engine::Node* node);
    // Marks the node and makes the step wait for it.
    void attachGuideNode(engine::Node* node);
    // Takes every drawn mark off its parent and empties the list.
    void clearCurDrawSprite();
    // Blinks the node `count` times (to opacity 0, then 164, half a second each), or without
    // end for -1; the blink is the node's action with tag `kFlashActionTag`.
    void flashNode(engine::Node* node, int count);
    // A pointer arrow on the node that bobs by 5 each half second: 0 below pointing up, 1 above
    // pointing down, 2 left pointing right... (picture per direction); any other direction adds
    // none. The arrow joins the drawn marks.
    void fingerNode(engine::Node* node, int direction, float scale);
    bool isHitGuideNode(engine::Node* node) const;
    // The tip bubble when it is among the marked nodes, else null.
    engine::Node* hasPlayTipNode() const;
    // The tap hook of controls: ends a waiting step whose marked node was tapped.
    void processNode(engine::Node* node);
    // The answer to a step that asked a control for a child by index while its data was
    // awaited: found runs the current line, not found abandons the tutorial.
    void asyFindNodeCallBack(bool found);

    // A failed request's exception ("E0010", "E0013") offered to the tutorial: true when the
    // tutorial dealt with it. The login resume chain that takes the "in_" tags comes with the
    // tutorial's login steps; until then every tag is left to the caller.
    bool processInGameGuideException(const char* tag, const char* exception);

    // The step after login: the city (with the platform's anti-addiction rule) for a player with
    // a nation, otherwise the war map entered last (0 when none was). Nothing without a main scene.
    void enterGame();
    // The user-default key of the war map entered last: "lastEnterMap_<player id>_<server id>".
    std::string getLastEnterMapKey() const;

    // The name of the current line's first command; null past the end or on an empty line.
    engine::String* getCurFunc() const;
    // True while the step waits and the current line's first command has that name.
    bool isCurRunFunc(const char* name) const;
    // The tutorial's own battle: the chosen war-map army ("armyInfo" of the player data's
    // temporary values) is army 1230, or the current command is "playSingleBattle".
    bool isPlaySingleBattle() const;

    // Help topics (numbered from 1) answered by the current player: bit (topic - 1) of the
    // decimal number stored under "guide_<player id>".
    bool isActionGuideSet(int topic) const;
    // Offers a topic that was not answered yet; it becomes the current topic.
    void processActionGuide(int topic);
    // Records the current topic as answered.
    void noActionGuide();

    // The player's saved tutorial step (the player record's): reached n or more; false without a
    // player. Saving replaces the step saved before.
    bool isSaveGuideStep(int step) const;
    void saveGuideStep(int step);

    // True when the layout's feature was explained before ("ccb_help_<layout>" holds a text).
    bool isCcbHelpSet(const std::string& layout) const;
    // Offers to explain the layout's feature when "datafiles/ccbHelp.plist" names one: yes runs
    // the script "help_<layout>" and records the layout as explained; no asks again next time.
    void processCcbHelpSet(const std::string& layout);
    // Closes the topmost panel of the panel layer, when there is one.
    void closeDetailPanel();
    // Hooks the city calls for each building it shows; they do nothing.
    void hideGuideUI(int group, const char* name, engine::Node* node);
    void hideTriggerUI(int group, const char* name, engine::Node* node);

private:
    // Ends the blink of every marked node and takes the drawn marks away.
    void endMarks();
    void ccbHelpAccepted(engine::Object* sender, unsigned controlEvents);

    engine::Ref<engine::Array> commandList_;
    engine::Ref<engine::Node> guideView_;
    engine::Ref<engine::Array> curDrawSprite_;
    engine::Ref<engine::Array> curGuideNodes_;
    engine::WeakRef<engine::Node> removeGuideView_;
    bool isInPanelScale_ = false;
    bool isNeedScaleOverCall_ = false;
    int curLineIndex_ = 0;
    bool isGuideRun_ = false;
    int curActionGuideId_ = 0;
    engine::Ref<engine::Dictionary> ccbHelpNames_;
    std::string ccbHelpLayout_;
};
