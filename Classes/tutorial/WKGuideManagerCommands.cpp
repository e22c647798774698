/*
 * Turns a script command, a name with text arguments, into a call on the tutorial engine. A
 * constant table pairs each known name with the number of arguments it needs and a small function
 * that converts them and calls the engine. runCommand finds the row by exact name, checks the
 * argument count and runs the function, then copies the outcome into the caller's LineRun. Rows
 * keep no state of their own: what they change lives in the engine, and they report back only
 * through a stop flag and a jump target. A jump is only recorded here, never carried out.
 */
#include "tutorial/guideManagerParts.h"

using namespace guideManagerParts;

// --- The command set ----------------------------------------------------------------------------

namespace {

using CommandRun = void (*)(WKGuideManager& guide, WKGuideCommand& command, bool& stop, std::string& jump);

// One table entry. The runner compares `required` with the argument count before it calls `run`,
// so `run` may read positions 0 to required - 1 without a check; anything beyond that is optional
// and needs a reader with a fallback.
struct CommandRow {
    const char* name;
    unsigned required;  // arguments that must be there
    CommandRun run;
};

// Argument readers: by position; `or` gives the default past the end.
std::string a(WKGuideCommand& c, unsigned i) { return c.arg(i); }
int n(WKGuideCommand& c, unsigned i) { return toInt(c.arg(i)); }
// The fallback covers only a missing argument. One that is present but converts to 0 is passed on
// as 0, which matters where the default is -1: markMainUI without a fourth argument passes
// direction -1, while a written 0 stays direction 0.
int nOr(WKGuideCommand& c, unsigned i, int fallback) { return i < c.argCount() ? toInt(c.arg(i)) : fallback; }
float f(WKGuideCommand& c, unsigned i) { return toFloat(c.arg(i)); }
// Same rule as `nOr`: drawPic with three arguments gets a delay of 0, and a fourth one replaces
// it.
float fOr(WKGuideCommand& c, unsigned i, float fallback) { return i < c.argCount() ? toFloat(c.arg(i)) : fallback; }
// The two flag forms: only 1 counts, or anything but 0 counts.
bool isOne(WKGuideCommand& c, unsigned i) { return toInt(c.arg(i)) == 1; }
// The fallback differs by command, so check the row before leaving the flag out: markControl waits
// by default, setMainUIEnable does not. A flag that is present with the value 2 counts as false
// here, even when the fallback is true.
bool isOneOr(WKGuideCommand& c, unsigned i, bool fallback) { return i < c.argCount() ? isOne(c, i) : fallback; }
// The looser form: a value of 2 is true here but false for `isOne`. Swapping the two readers in a
// row changes what existing scripts mean.
bool notZero(WKGuideCommand& c, unsigned i) { return toInt(c.arg(i)) != 0; }
// Used for markBuilding's wait flag, which is off when left out. markCity uses none of these
// readers for its flag: it compares the text, so only exactly "0" turns waiting off.
bool notZeroOr(WKGuideCommand& c, unsigned i, bool fallback) { return i < c.argCount() ? notZero(c, i) : fallback; }

// The head of a lambda without captures, which is what lets each row convert to the plain function
// pointer `CommandRun`. The parameter names are fixed here, and rows cast the ones they don't use
// to void to keep the compiler from warning about them.
#define GUIDE_RUN [](WKGuideManager& g, WKGuideCommand& c, bool& stop, std::string& jump)

// Names are matched with case and the first match wins, so a second row with the same name would
// never run. When adding a row, set the count to cover the highest position read without a
// fallback: playTip reads positions 0 to 4 directly and position 5 through `nOr`, hence 5. Rows
// with an empty body still have their arguments counted and their name logged, but leave the
// engine and the line as they were.
const CommandRow kCommands[] = {
    // Flow, state and markers.
    {"goTo", 1, GUIDE_RUN { (void)g; jump = a(c, 0); stop = true; }},
    {"setCurrentRunScript", 1, GUIDE_RUN { (void)stop; (void)jump; g.setCurrentRunScript(a(c, 0).c_str()); }},
    {"setTempInfo", 2, GUIDE_RUN { (void)stop; (void)jump; g.setTempInfo(a(c, 0).c_str(), a(c, 1).c_str()); }},
    {"newGuideOver", 0, GUIDE_RUN { (void)c; (void)stop; (void)jump; g.newGuideOver(); }},
    {"waitAllTechUpdateOver", 0, GUIDE_RUN { (void)c; (void)stop; (void)jump; g.waitAllTechUpdateOver(); }},
    {"waitChooseNation", 0, GUIDE_RUN { (void)c; (void)stop; (void)jump; g.setIsGuideRun(true); }},
    {"markSingleBattleBack", 0, GUIDE_RUN { (void)c; (void)stop; (void)jump; g.setIsGuideRun(true); }},
    {"introSingleBattleHeroView", 0, GUIDE_RUN { (void)g; (void)c; (void)stop; (void)jump; }},
    {"playSingleBattle", 0, GUIDE_RUN { (void)c; (void)stop; (void)jump; g.playSingleBattle(); }},
    {"markArmyIndex", 2, GUIDE_RUN { (void)g; (void)c; (void)stop; (void)jump; }},
    {"markMapIndex", 2, GUIDE_RUN { (void)g; (void)c; (void)stop; (void)jump; }},
    {"markMapSceneUI", 2, GUIDE_RUN { (void)g; (void)c; (void)stop; (void)jump; }},
    {"offsetArmyIndex", 1, GUIDE_RUN { (void)g; (void)c; (void)stop; (void)jump; }},
    // Tips, messages, sounds and animations.
    {"playTip", 5, GUIDE_RUN {
         (void)stop; (void)jump;
         g.playTip(a(c, 0).c_str(), a(c, 1).c_str(), f(c, 2), f(c, 3), isOne(c, 4), nOr(c, 5, 0));
     }},
    {"playTipGold", 4, GUIDE_RUN { (void)stop; (void)jump; g.playTipGold(a(c, 0).c_str(), f(c, 1), f(c, 2), notZero(c, 3)); }},
    {"floatingMessage", 2, GUIDE_RUN { (void)stop; (void)jump; g.floatingMessage(a(c, 0).c_str(), a(c, 1).c_str()); }},
    {"playMusic", 1, GUIDE_RUN { (void)stop; (void)jump; g.playMusic(a(c, 0).c_str()); }},
    {"playAnimation", 7, GUIDE_RUN {
         (void)stop; (void)jump;
         g.playAnimation(a(c, 0).c_str(), n(c, 1), n(c, 2), f(c, 3), f(c, 4), f(c, 5), n(c, 6));
     }},
    {"showAniGoalGuide", 0, GUIDE_RUN { (void)c; (void)stop; (void)jump; g.showAniGoalGuide(); }},
    // Drawn overlays.
    {"drawRect", 4, GUIDE_RUN { (void)stop; (void)jump; g.drawRect(n(c, 0), n(c, 1), n(c, 2), n(c, 3)); }},
    {"drawPic", 3, GUIDE_RUN { (void)stop; (void)jump; g.drawPic(n(c, 0), n(c, 1), a(c, 2).c_str(), fOr(c, 3, 0.0f)); }},
    {"dropItem", 4, GUIDE_RUN { (void)stop; (void)jump; g.dropItem(n(c, 0), n(c, 1), a(c, 2).c_str(), f(c, 3)); }},
    {"drawMainUIRect", 1, GUIDE_RUN { (void)stop; (void)jump; g.drawMainUIRect(a(c, 0), nOr(c, 1, -1)); }},
    // HUD.
    {"markMainUI", 3, GUIDE_RUN { (void)stop; (void)jump; g.markMainUI(a(c, 0), a(c, 1), notZero(c, 2), nOr(c, 3, -1)); }},
    {"pressMainUI", 1, GUIDE_RUN { (void)stop; (void)jump; g.pressMainUI(a(c, 0)); }},
    {"showMainUI", 1, GUIDE_RUN { (void)stop; (void)jump; g.showMainUI(a(c, 0)); }},
    {"setMainUIEnable", 2, GUIDE_RUN { (void)stop; (void)jump; g.setMainUIEnable(a(c, 0), isOne(c, 1), isOneOr(c, 2, false)); }},
    {"setMainUIVisible", 2, GUIDE_RUN { (void)stop; (void)jump; g.setMainUIVisible(a(c, 0), isOne(c, 1), isOneOr(c, 2, false)); }},
    {"markSceneUI", 3, GUIDE_RUN { (void)stop; (void)jump; g.markSceneUI(n(c, 0), a(c, 1), n(c, 2)); }},
    {"backBottomMainUI", 0, GUIDE_RUN { (void)c; (void)stop; (void)jump; g.backBottomMainUI(); }},
    {"huicheng", 0, GUIDE_RUN { (void)c; (void)stop; (void)jump; g.huicheng(); }},
    {"goToWorld", 0, GUIDE_RUN { (void)c; (void)stop; (void)jump; g.goToWorld(); }},
    {"showGuideUI", 1, GUIDE_RUN {
         (void)stop; (void)jump;
         g.showGuideUI(WKGuideManager::stringToGuideUI_t(a(c, 0).c_str()), c.getArgs());
     }},
    {"showTriggerUI", 1, GUIDE_RUN {
         (void)stop; (void)jump;
         g.showTriggerUI(WKGuideManager::stringToTriggerUI_t(a(c, 0).c_str()), c.getArgs());
     }},
    // Panels and alerts.
    {"markControl", 2, GUIDE_RUN { (void)stop; (void)jump; g.markControl(a(c, 0), a(c, 1), isOneOr(c, 2, true)); }},
    {"markTouziControl", 2, GUIDE_RUN { (void)stop; (void)jump; g.markTouziControl(a(c, 0), a(c, 1), isOneOr(c, 2, true)); }},
    {"pressControl", 1, GUIDE_RUN { (void)stop; (void)jump; g.pressControl(a(c, 0)); }},
    {"fingerControl", 2, GUIDE_RUN { (void)stop; (void)jump; g.fingerControl(a(c, 0), n(c, 1)); }},
    {"markPanelPage", 4, GUIDE_RUN {
         (void)jump;
         if (!g.markPanelPage(a(c, 0), n(c, 1), a(c, 2), n(c, 3), isOneOr(c, 4, true))) {
             // The control is not there yet, so no mark could be set. The step is put into the
             // waiting state by hand.
             g.setIsGuideRun(true);
             // Stopping keeps the line's later commands from running as if the mark stood. When
             // the mark succeeds, `stop` stays false and the line goes on.
             stop = true;
         }
     }},
    {"markTabButton", 3, GUIDE_RUN { (void)stop; (void)jump; g.markTabButton(n(c, 0), a(c, 1), n(c, 2)); }},
    {"pressTabButton", 1, GUIDE_RUN { (void)stop; (void)jump; g.pressTabButton(n(c, 0)); }},
    {"markAlertPanel", 3, GUIDE_RUN { (void)stop; (void)jump; g.markAlertPanel(n(c, 0), a(c, 1), n(c, 2)); }},
    {"markConsumptionAlertPanel", 3, GUIDE_RUN { (void)stop; (void)jump; g.markConsumptionAlertPanel(n(c, 0), a(c, 1), n(c, 2)); }},
    {"pressAlertPanel", 1, GUIDE_RUN { (void)stop; (void)jump; g.pressAlertPanel(n(c, 0)); }},
    {"markBuildingButton", 3, GUIDE_RUN { (void)stop; (void)jump; g.markBuildingButton(n(c, 0), a(c, 1), n(c, 2)); }},
    {"markActivityView", 2, GUIDE_RUN { (void)g; (void)c; (void)stop; (void)jump; }},
    {"techListCantScroll", 0, GUIDE_RUN { (void)c; (void)stop; (void)jump; g.techListCantScroll(); }},
    // City.
    {"markBuilding", 3, GUIDE_RUN { (void)stop; (void)jump; g.markBuilding(n(c, 0), a(c, 1), n(c, 2), notZeroOr(c, 3, false)); }},
    {"openBuilding", 1, GUIDE_RUN { (void)stop; (void)jump; g.openBuilding(n(c, 0)); }},
    {"markCitySceneUI", 3, GUIDE_RUN { (void)stop; (void)jump; g.markCitySceneUI(n(c, 0), a(c, 1), n(c, 2)); }},
    {"getBuildingInfo", 0, GUIDE_RUN { (void)c; (void)stop; (void)jump; g.getBuildingInfo(); }},
    {"updateChiXiaJian", 0, GUIDE_RUN { (void)c; (void)stop; (void)jump; g.updateChiXiaJian(); }},
    {"BindChiXiaJian", 0, GUIDE_RUN { (void)c; (void)stop; (void)jump; g.BindChiXiaJian(); }},
    {"upgradeTech", 0, GUIDE_RUN { (void)stop; (void)jump; g.upgradeTech(c.getArgs()); }},
    // War maps and battles.
    {"markMapUI", 1, GUIDE_RUN { (void)stop; (void)jump; g.markMapUI(a(c, 0), a(c, 1)); }},
    {"pressMapUI", 1, GUIDE_RUN { (void)stop; (void)jump; g.pressMapUI(a(c, 0)); }},
    {"fingerMapUI", 2, GUIDE_RUN { (void)stop; (void)jump; g.fingerMapUI(a(c, 0), n(c, 1)); }},
    {"markArmy", 1, GUIDE_RUN { (void)stop; (void)jump; g.markArmy(n(c, 0)); }},
    {"fingerArmy", 2, GUIDE_RUN { (void)stop; (void)jump; g.fingerArmy(n(c, 0), n(c, 1)); }},
    {"goWarMap", 1, GUIDE_RUN { (void)stop; (void)jump; g.goWarMap(n(c, 0)); }},
    {"createWarMap", 1, GUIDE_RUN { (void)stop; (void)jump; g.createWarMap(n(c, 0)); }},
    {"markChooseMap", 3, GUIDE_RUN { (void)stop; (void)jump; g.markChooseMap(n(c, 0), a(c, 1), n(c, 2)); }},
    {"fightArmy", 1, GUIDE_RUN {
         (void)jump;
         g.fightArmy(n(c, 0));
         g.setIsGuideRun(true);
         stop = true;
     }},
    {"qMarkArmy", 4, GUIDE_RUN { (void)stop; (void)jump; g.qMarkArmy(n(c, 0), a(c, 1), notZero(c, 2), n(c, 3)); }},
    {"qMarkUI", 4, GUIDE_RUN { (void)stop; (void)jump; g.qMarkUI(a(c, 0), a(c, 1), notZero(c, 2), n(c, 3)); }},
    // World map, regions and resource sites.
    {"markCity", 3, GUIDE_RUN {
         (void)stop; (void)jump;
         g.markCity(n(c, 0), a(c, 1), n(c, 2), c.argCount() < 4 || a(c, 3) != "0");
     }},
    {"markAttackableCity", 0, GUIDE_RUN { (void)c; (void)stop; (void)jump; g.markAttackableCity(); }},
    {"markInvestableCity", 0, GUIDE_RUN { (void)c; (void)stop; (void)jump; g.markInvestableCity(); }},
    {"markRegionUI", 3, GUIDE_RUN { (void)stop; (void)jump; g.markRegionUI(n(c, 0), a(c, 1), n(c, 2)); }},
    {"markWorldCityInfoUI", 3, GUIDE_RUN { (void)stop; (void)jump; g.markWorldCityInfoUI(n(c, 0), a(c, 1), n(c, 2)); }},
    {"showChooseNationPanel", 0, GUIDE_RUN { (void)c; (void)stop; (void)jump; g.showChooseNationPanel(); }},
    {"resetChooseNationPanel", 0, GUIDE_RUN { (void)c; (void)stop; (void)jump; g.resetChooseNationPanel(); }},
    {"transferArea", 0, GUIDE_RUN { (void)c; (void)stop; (void)jump; g.transferArea(); }},
    {"markGotoMine", 2, GUIDE_RUN { (void)stop; (void)jump; g.markGotoMine(a(c, 0), n(c, 1)); }},
    {"markMineArea", 4, GUIDE_RUN { (void)stop; (void)jump; g.markMineArea(a(c, 0), a(c, 1), n(c, 2), isOne(c, 3)); }},
    {"markFarmArea", 4, GUIDE_RUN {
         (void)jump;
         if (!g.markFarmArea(a(c, 0), a(c, 1), n(c, 2), isOne(c, 3))) {
             // Same pattern as markPanelPage, here for a farm map that has no free plot to mark
             // yet. fightArmy also sets both flags, but in every case, since its step hangs on a
             // request.
             g.setIsGuideRun(true);
             stop = true;
         }
     }},
    {"markSilverBattle", 1, GUIDE_RUN { (void)stop; (void)jump; g.markSilverBattle(a(c, 0)); }},
};

#undef GUIDE_RUN

}  // namespace

// Counts table rows, including those whose body does nothing.
unsigned WKGuideManager::commandCount()
{
    // Worked out at compile time from the array's size, so a new row is counted without further
    // change. It holds only while kCommands is a true array and not a pointer.
    return sizeof kCommands / sizeof kCommands[0];
}

// `command` must not be null, as it is used at once. `run` is shared by the commands of one line,
// so this method only adds to it and never resets it. A name without a row falls through the loop
// with no effect and no log entry.
void WKGuideManager::runCommand(WKGuideCommand* command, LineRun& run)
{
    // The two branches give a temporary string, and binding it to a const reference keeps it alive
    // until the method returns.
    const std::string& name = command->getFunc() ? command->getFunc()->getString() : std::string();
    if (name.empty()) return;
    for (const CommandRow& row : kCommands) {
        if (name != row.name) continue;
        // Only too few arguments are refused; extra ones are ignored, or read by rows such as
        // upgradeTech that pass on the whole list.
        if (command->argCount() < row.required) {
            // Four arguments for playTip log "4 of 5". The return leaves `run` untouched, so a
            // skipped command neither stops the line nor jumps.
            engine::log("guide: %s skipped, %u of %u arguments", row.name, command->argCount(), row.required);
            return;
        }
        engine::log("guide: %s", row.name);
        // Fresh locals for each command, so a row that sets nothing reports no stop and no jump.
        bool stop = false;
        std::string jump;
        // Nothing after this call reads the command or its name again, only the constant row and
        // the locals. Keep it so, because a row can reach engine methods that change the script's
        // state.
        row.run(*this, *command, stop, jump);
        // Only goTo's target is taken over. A new row that fills `jump` would have no effect
        // unless it is added to this test.
        if (std::strcmp(row.name, "goTo") == 0) {
            // A separate flag, so a jump counts as asked for even when its target text is empty.
            run.jump = true;
            run.target = jump;
        }
        // Or-ed, not assigned: once a command has asked for a stop, a later one that leaves `stop`
        // false cannot take it back.
        run.stop = run.stop || stop;
        return;
    }
}
