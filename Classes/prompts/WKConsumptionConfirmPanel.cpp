// The gold-spending confirmation: its switch and its show for the tutorial.
#include "prompts/WKConsumptionConfirmPanel.h"

#include "core/WKWebServiceClient.h"
#include "prompts/WKGoldConfirmInfo.h"
#include "prompts/WKGoldConfirmManager.h"
#include "prompts/WKGoldConfirmSwitch.h"
#include "framework/frameworkHooks.h"

#include "engine/base/String.h"

namespace {
constexpr const char* kSwitchText = "一直提醒。";
constexpr const char* kTutorialCommand = "markConsumptionAlertPanel";
}  // namespace

WKConsumptionConfirmPanel* WKConsumptionConfirmPanel::create(const std::string& textTemplate, engine::Object* target,
                                                             engine::ControlSelector acceptAction,
                                                             engine::ControlSelector cancelAction,
                                                             engine::Dictionary* dictionary, int gcID)
{
    auto* panel = new WKConsumptionConfirmPanel();
    // The fixed arguments are the default style and true for two buttons. On failure the panel is
    // released here, because it has not yet been handed to the autorelease pool.
    if (!panel->init(WKAlertPanelStyleDefault, textTemplate, true, target, acceptAction, cancelAction, dictionary,
                     gcID)) {
        panel->release();
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

WKConsumptionConfirmPanel::WKConsumptionConfirmPanel() = default;

WKConsumptionConfirmPanel::~WKConsumptionConfirmPanel()
{
    checkBox_.reset();
    // Requests that name this panel as their target are cancelled, so that no answer is delivered
    // to it after it is destroyed.
    WKWebServiceClient::sharedInstance()->cancelRequestsForTarget(this);
}

const char* WKConsumptionConfirmPanel::getClassName() const
{
    return "WKConsumptionConfirmPanel";
}

bool WKConsumptionConfirmPanel::init(WKAlertPanelStyle style, const std::string& textTemplate, bool twoButtons,
                                     engine::Object* target, engine::ControlSelector acceptAction,
                                     engine::ControlSelector cancelAction, engine::Dictionary* dictionary, int gcID)
{
    if (!WKAlertPanel::init(style, textTemplate, twoButtons, target, acceptAction, cancelAction, dictionary)) {
        return false;
    }
    // The id is stored before the lookup, so getGcID() returns it even when the table has no entry
    // for it.
    setGcID(gcID);
    WKGoldConfirmInfo* entry = WKGoldConfirmManager::sharedInstance()->getGoldConfirmInfoByID(gcID);
    // A missing entry is no failure: the panel stays a plain alert, and getCheckBox() returns
    // null.
    if (!entry) return true;
    // The label text is set on the entry before the switch is made from that entry.
    entry->setName(engine::String::create(kSwitchText));
    if (WKGoldConfirmSwitch* box = WKGoldConfirmSwitch::create(entry)) {
        box->setAnchorPoint(engine::Point(0, 0));
        // With the anchor at the lower left, the switch's left edge lies 85 points left of the
        // middle of kWidth.
        box->setPosition(engine::Point(kWidth / 2 - 85, 260));
        addChild(box, 2);
        // The panel keeps its own reference besides the one it has as the parent node, so the
        // switch stays reachable through getCheckBox().
        setCheckBox(box);
    }
    return true;
}

WKGoldConfirmSwitch* WKConsumptionConfirmPanel::getCheckBox() const { return checkBox_; }
void WKConsumptionConfirmPanel::setCheckBox(WKGoldConfirmSwitch* checkBox) { checkBox_ = checkBox; }

void WKConsumptionConfirmPanel::show()
{
    // The alert is shown first, so that its buttons are on screen when the tutorial step looks for
    // them.
    WKAlertPanel::show();
    continueGuideAt(kTutorialCommand);
}

void WKConsumptionConfirmPanel::requestDidFinish(const char*, engine::Dictionary*, const char* error)
{
    // A null or empty error means there is nothing to report, and the answer's data is not used.
    // Otherwise the text becomes the template of a separate alert, where false asks for a single
    // button.
    if (!error || !*error) return;
    if (WKAlertPanel* alert = WKAlertPanel::create(error, false)) alert->show();
}
