// The road a player takes through the game, played on the running library frame by frame with
// real touches: each step has a name, a limit in game time (the director's clock) and a test
// of whether it was reached. A step whose screen the game does not have yet fails as such.
#pragma once

#include "host/ServedFault.h"

#include "engine/base/Ref.h"
#include "engine/render/renderScene.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Node;
}

class WKBattleReportPanel;
class WKBuildingPanel;
class WKGeneralEquipPage;
class WKTabPanel;
class WKVWarMapScene;

namespace host {

class HostPlatform;
class HostTransport;

// The player the server hands out, to hold the HUD and the record against.
struct ExpectedPlayer {
    std::string name;
    int id = 0;
    int level = 0;
    int copper = 0;

    // Read from a player reply file as the game reads replies; empty when it does not read.
    static ExpectedPlayer fromReply(const std::string& path);
};

struct StepOutcome {
    std::string name;
    bool reached = false;
    double gameTime = 0;  // seconds on the director's clock when it was reached or given up
    size_t requests = 0;  // transfers sent so far
    std::string note;     // why it failed
    std::vector<std::string> sent;  // the URLs sent during the step, secrets masked
    std::string picture;            // the file name of its picture; empty when none was taken
    // Not a step: a fault's panel as it stood before its button was tapped, listed before the
    // step during which it showed and numbered with that step.
    bool fault = false;
};

// The page that shows the whole road at a glance: every step in order with its picture, name,
// game time and the requests it sent, all text escaped for HTML.
std::string roadIndexPage(const std::vector<StepOutcome>& outcomes);

class Road {
public:
    Road(HostTransport& transport, HostPlatform& platform, std::string snapshotDir);

    // Plays every step in order and stops at the first one not reached (or after the one
    // `stopAfter` names). Each outcome is printed as one line when it is known; with a picture
    // folder, each reached step's picture is taken and the folder's index.html shows the road
    // so far. A step during which a fault's alert was answered counts as reached only after it
    // was tried again: once nothing is pending its act runs again, as a player taps again, and
    // its time starts again.
    std::vector<StepOutcome> play();
    // `play` ends after the step of this name (empty: after the last).
    void stopAfter(std::string step) { stopAfter_ = std::move(step); }
    // The names of the steps `play` would take, in order (as the road is set up so far).
    std::vector<std::string> stepNames();
    // A step counts as reached once its test holds and then its screen stands still, within this
    // many game seconds more: every request answered (but one the host holds back), no floating
    // message shown or due, no panel zooming open, no HUD figure flashing, and no fade, move or
    // scale that comes to an end running on a shown node of the HUD, the panel and alert layers
    // or the top layer (a battle's own playback and endless actions aside). The tutorial blinks
    // the control it marks for 12 s.
    static constexpr double kSettleLimit = 15;
    // Called with each step reached, while its screen still shows (after its picture).
    void setStepWatcher(std::function<void(const StepOutcome&)> watcher) { stepWatcher_ = std::move(watcher); }
    // The picture folder is `<root>/<folder>`, one road's folder among others: each time the
    // road's own index.html is written, `<root>/index.html` lists every road's steps again.
    void setRoadsIndex(std::string root, std::string folder)
    {
        roadsRoot_ = std::move(root);
        roadFolder_ = std::move(folder);
    }
    // How the pictures draw what they cannot show; plain (missing pictures left out) by default.
    void setPictureStyle(engine::PictureStyle style) { pictureStyle_ = style; }

    // A faults run of `count` faults, `served` telling which were served so far: the road ends
    // with a step that holds once that many were served and the panel the game shows for each
    // (a network trouble panel for a refused connection or a late answer, an alert with the
    // game's text for a 500 or a cut body) was answered. A fault's panel is pictured when it
    // stands still, before its tap, as "fault N panel" (N in the order answered); any other
    // panel is the road's own question or notice, answered without a picture.
    void expectFaults(int count, std::function<std::vector<ServedFault>()> served)
    {
        expectedFaults_ = count;
        servedFaults_ = std::move(served);
    }
    // The main screen must name this player, and the record must still hold it at the road's
    // end (a last step). Without it any name on the HUD will do.
    void expectPlayer(ExpectedPlayer player) { expectedPlayer_ = std::move(player); }
    // The road of a new player instead of the main one: after the city, the level-up's tutorial
    // script, the pack guide it offers and the building that guide leads to.
    void takeNewPlayerRoad() { newPlayer_ = true; }
    // After the city the road goes onto the world maps: the HUD's military menu, the new world
    // map, the old world map, an area chosen there, the new world again, an area selected, its
    // region map.
    void playWorldRoad() { worldRoad_ = true; }
    // After the city the road goes to the jade quarries: the HUD's quarry button, the next area,
    // a player's quarry and its plunder, refused while the orders cool, paid for, the fight and
    // back to the reloaded map.
    void playSitesRoad() { sitesRoad_ = true; }
    // The war-map army whose report list the road opens.
    static constexpr int kReportArmyId = 77;
    // After the city the road plays the campaign instead of the battle report: the war map's
    // entry to the team room of campaign 1, its real-time battle to the result, then from the
    // war map's new-campaign entry and the stage chooser the stage campaign to its reward.
    void playCampaign() { campaign_ = true; }
    static constexpr int kCampaignId = 1;
    // After the city the road enters the silver-mine battle, mines, moves, raids a far enemy
    // cell (its replay and back), detects and stays until the battle ends and the city shows;
    // the city's outer-city button then opens the mine map.
    void playSilverRoad() { silverRoad_ = true; }
    // After the city the road opens the chat by its pull tab, types a message and sends it,
    // until the reply lists it.
    void playSocialRoad() { socialRoad_ = true; }
    // After the city the road goes shopping: the recharge page by the HUD's gold button, the VIP
    // browser, a purchase paid by the platform stand-in, an exchange code and 100 food.
    void playShopRoad() { shopRoad_ = true; }
    // After the city the road goes to the tasks: the main-line page through the internal-affairs
    // menu, a finished task handed in, the daily tasks and one chosen, then the secretary page
    // through the HUD's activity button and the tax chore set up.
    void playTasksRoad() { tasksRoad_ = true; }
    // After the city, whose re-entry joins the player's resource war, the road waits in the
    // legion battle's waiting room, inspires, starts the battle as its leader, watches the replay
    // and leaves through the end view and the result table. The re-entry's answer is held back
    // until the city has been pictured: the war view opens as soon as it comes, and a stand-in
    // on loopback answers within a frame of the city's own reply.
    void playLegionWarRoad();
    // After the city the road opens the activity centre list by the HUD's activity button, the
    // first-recharge offer from it, the newbie tasks (a finished card claimed) and the gold gift
    // cards (dealt, one drawn four times over).
    void playEventsRoad() { eventsRoad_ = true; }

    // One frame on the director's clock. A network trouble panel or an alert on the alert layer
    // is answered as a player would: once it has zoomed in, its (accept) button is tapped and a
    // line says so.
    void stepFrame();
    int troublePanelsAnswered() const { return troublePanelsAnswered_; }
    int alertsAnswered() const { return alertsAnswered_; }
    // The served faults whose panel was answered.
    int faultPanelsAnswered() const { return static_cast<int>(answeredFaults_.size()); }

    // True once `play` reached every step.
    bool completed() const { return completed_; }
    // Game seconds stepped so far.
    double gameTime() const { return gameTime_; }

private:
    struct Step {
        std::string name;
        double limit;
        // Null when the screen is there; else what is missing.
        std::function<const char*()> missing;
        std::function<void()> act;
        std::function<bool()> reached;
    };

    std::vector<Step> steps();
    std::vector<Step> mainRoadRest();
    std::vector<Step> newPlayerSteps();
    std::vector<Step> worldSteps();
    // The world road's steps past the region map.
    std::vector<Step> regionSteps();
    std::vector<Step> sitesSteps();
    // One line per tutorial script line when it starts to run.
    void printGuideLine();
    std::vector<Step> campaignSteps();
    std::vector<Step> silverSteps();
    std::vector<Step> socialSteps();
    std::vector<Step> shopSteps();
    std::vector<Step> tasksSteps();
    std::vector<Step> legionWarSteps();
    std::vector<Step> eventsSteps();
    // A tap on block (x, y) of the campaign view's map (the 3 x 3 grid of the road's replies).
    void tapCampaignBlock(int x, int y);
    void answerTroublePanel();
    // The served fault the panel (whose text is `text`) shows, its panel not answered yet, into
    // `fault`; false when it shows none.
    bool faultShownBy(engine::Node* panel, const std::string& text, ServedFault& fault) const;
    // True once every fault expected was served and its panel answered.
    bool faultsAnswered() const;
    // The answered faults whose panel was an alert (a 500, a cut body).
    int alertFaultsAnswered() const;
    // The login site's announcement opens over the start screen's server list: once it has
    // zoomed in, its close button is tapped and a line says so. True while one is there.
    bool closeAnnouncement();
    void playLoginScreensAgain();
    bool hudShowsExpectedPlayer();
    bool recordHoldsExpectedPlayer();
    void openReportList();
    bool reportListReady();
    // The war map of army 77 shown; until then the HUD's military menu is opened and its "征战"
    // button tapped.
    bool warMapShown();
    // The same for a war map that `ready` accepts, its requests answered.
    bool warMapShownWhen(const std::function<bool(WKVWarMapScene*)>& ready);
    // The city shown with its buildings; until then, from a map, the HUD's military menu is
    // opened and its second button tapped (every tenth call, `frames` counting).
    bool cityShownByMenu(int& frames);
    bool replayAtSpeedFour();
    // True once the city's house stands where a finger on it touches the map.
    bool houseInReach();
    // The house tapped; true once its panel stands still.
    bool housePanelOpen();
    // True once the house's upgrade, refused while its queue cooled, went through after the
    // clearing was paid: the panel shows the new level.
    bool houseUpgraded();
    void openFormationTab();
    bool formationPageReady();
    bool formationSaved();
    // The generals tab of the HUD's military menu, on the equipment page; null before.
    WKGeneralEquipPage* equipmentPage();
    bool equipmentPageReady();
    bool changePanelReady();
    // True once the item chosen in the change panel went on: the panel closed and the page shows
    // the item in the weapon slot.
    bool weaponEquipped();
    // The picture's file name; empty when none was written.
    std::string snapshot(int index, const std::string& name);
    void writeIndex(const std::vector<StepOutcome>& outcomes) const;

    HostTransport& transport_;
    HostPlatform& platform_;
    std::string snapshotDir_;
    std::string roadsRoot_;
    std::string roadFolder_;
    engine::PictureStyle pictureStyle_;
    std::function<void(const StepOutcome&)> stepWatcher_;
    double gameTime_ = 0;
    bool completed_ = false;
    std::string stopAfter_;
    int troublePanelsAnswered_ = 0;
    int alertsAnswered_ = 0;
    int expectedFaults_ = 0;
    std::function<std::vector<ServedFault>()> servedFaults_;
    std::vector<ServedFault> answeredFaults_;  // in the order answered
    std::vector<StepOutcome> faultPanels_;     // pictured since the last step's outcome
    int stepIndex_ = 0;                        // the step being played, from 1
    engine::WeakRef<engine::Node> troublePanel_;
    int troublePanelFrames_ = 0;
    bool toldOutside_ = false;
    bool toldHudName_ = false;
    bool toldRecord_ = false;
    ExpectedPlayer expectedPlayer_;
    // The login screens the road has tapped through; newer ones are played again.
    bool loginPlayed_ = false;
    engine::WeakRef<engine::Node> tappedSplash_;
    engine::WeakRef<engine::Node> tappedStart_;
    engine::WeakRef<engine::Node> closedAnnouncement_;
    engine::WeakRef<WKBattleReportPanel> reportPanel_;
    bool houseTapped_ = false;
    engine::WeakRef<WKBuildingPanel> housePanel_;
    engine::WeakRef<WKTabPanel> formationTabs_;
    int framesSinceSpeedTap_ = 0;
    int framesSinceMenuTap_ = 0;
    bool newPlayer_ = false;
    bool worldRoad_ = false;
    bool sitesRoad_ = false;
    bool socialRoad_ = false;
    // The old-world area node the road chose.
    engine::WeakRef<engine::Node> chosenArea_;
    size_t reloadsBefore_ = 0;  // the region map's reloads sent before the fight's back
    // The tutorial line printed last: its script (the command list) and its index.
    const void* printedScript_ = nullptr;
    int printedLine_ = -1;
    int bubbleTaps_ = 0;
    int framesSinceBubbleTap_ = 0;
    bool besideTapSwallowed_ = false;
    bool campaign_ = false;
    engine::WeakRef<engine::Node> room_;
    bool silverRoad_ = false;
    bool legionWarRoad_ = false;
    bool toldSilverHelp_ = false;
    bool shopRoad_ = false;
    bool tasksRoad_ = false;
    bool eventsRoad_ = false;
};

// One touch down and up at a point in GL coordinates (origin at the lower left), through the
// window as the device delivers it, so the game's touch dispatcher handles it.
void tapAt(float x, float y);
// A tap on the middle of the node; nothing for null.
void tapMiddleOf(engine::Node* node);

}  // namespace host
