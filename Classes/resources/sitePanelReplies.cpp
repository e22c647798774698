// Replies of the site information panels.
#include "resources/sitePanelReplies.h"

#include "battle/WKSingleBattleView.h"
#include "framework/WKInfoPanelPage.h"
#include "prompts/WKAlertPanel.h"
#include "framework/WKInfoPanel.h"
#include "resources/siteHistory.h"
#include "resources/siteRequests.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"

#include <string>

namespace sites {

bool initPanel(WKInfoPanel* panel, const char* layoutFile, engine::Dictionary* record)
{
    // The qualified call runs the base class's init directly, so a panel may call this from its
    // own init override without recursing.
    if (!panel->WKInfoPanel::init(layoutFile ? layoutFile : "", record, nullptr) || !panel->getContentView())
        return false;
    panel->getContentView()->reloadControls(record);
    return true;
}

void addRemainingText(engine::Dictionary* record, const char* endKey, const char* textKey)
{
    // A missing key must stop here, because intAt would read it as 0 and the record would then
    // claim that no time is left.
    if (!record || !record->objectForKey(endKey)) return;
    record->setObject(engine::String::create(remainingText(intAt(record, endKey))), textKey);
}

void confirm(WKInfoPanel* panel, const char* text, engine::ControlSelector accept)
{
    if (WKAlertPanel* alert = WKAlertPanel::create(text, true, panel, accept, false)) alert->show();
}

// The cooldown flow passes through here several times. A refused command sends "cdRecover", its
// reply brings the price and opens the question, accepting that runs `clearTokenCD`, and a
// "cdRecoverConfirm" reply repeats the attack. The three tags in `kind` must not be null, since
// they are compared with a std::string.
void handlePanelReply(WKInfoPanel* panel, const SitePanelKind& kind, const char* tag, engine::Dictionary* reply,
                      const char* error)
{
    if (!panel) return;
    engine::Ref<WKInfoPanel> keep(panel);  // closing below must not free it under this handler
    if (error && *error) {
        if (isCooldownRefusal(error)) send(panel, "battle", "cdRecover", nullptr);
        else if (WKSingleBattleView::isTriggerActionGuide(error)) WKSingleBattleView::triggerActionGuide(error);
        else showAlert(error);
        return;
    }
    // Only a non-null but empty error gets this far; it still counts as a failure, just one with
    // no text to show.
    if (error) return;
    // A null tag becomes "", since a std::string cannot be built from null.
    const std::string name = tag ? tag : "";
    if (name == kind.rushTag || name == kind.abandonTag) {
        if (kind.reloadMap) kind.reloadMap();
        panel->close();
    } else if (name == kind.attackTag) {
        panel->close();
        playSiteBattle(reply, kind.battleType);
    } else if (name == "cdRecover") {
        // Gold is spent only on a price the player has seen and accepted.
        if (intAt(reply, "cost") < 1) return;
        WKAlertPanel* alert = WKAlertPanel::create(WKAlertPanelStyleOther, clearingQuestion(textAt(reply, "cost")),
                                                   true, panel, kind.clearTokenCD);
        if (alert) alert->show();
    } else if (name == "cdRecoverConfirm") {
        kind.attackAgain(panel);
    }
}

}  // namespace sites
