// The farm information panel.
#include "resources/WKFarmInfoPanel.h"

#include "framework/WKControlConfig.h"
#include "resources/sitePanelReplies.h"
#include "resources/siteRequests.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"

namespace {

// Sends the commands of one farm and leaves their replies to the shared panel code. controlAction
// turns a control's name into an attack or a rush sent at once, or into a question whose answer
// leads to the abandon request. The kFarm table tells the shared code this panel's command names
// and gives it two ways back into the class, attackAgain and clearTokenCD. The cast in attackAgain
// relies on kFarm being passed along with a WKFarmInfoPanel, as requestDidFinish does.
void attackAgain(WKInfoPanel* panel)
{
    static_cast<WKFarmInfoPanel*>(panel)->attackAction();
}

// The farm map is not reloaded after a rush or abandon.
const sites::SitePanelKind kFarm = {
    "rushResource", "abandonResource", "attackResource", "singleBattle_f", nullptr, &attackAgain,
    engine::selector<engine::ControlSelector>(&WKFarmInfoPanel::clearTokenCD)};

}  // namespace

WKFarmInfoPanel* WKFarmInfoPanel::create(const char* layoutFile, engine::Dictionary* record)
{
    auto* panel = new WKFarmInfoPanel();
    if (!sites::initPanel(panel, layoutFile, record)) {
        panel->release();
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

WKFarmInfoPanel::WKFarmInfoPanel() = default;
WKFarmInfoPanel::~WKFarmInfoPanel() = default;

const char* WKFarmInfoPanel::getClassName() const
{
    return "WKFarmInfoPanel";
}

void WKFarmInfoPanel::show()
{
    WKPanel::show(nullptr);
}

engine::Node* WKFarmInfoPanel::parentToShow()
{
    return WKInfoPanel::parentToShow();
}

void WKFarmInfoPanel::customDict()
{
    // "endcd" is the end time the farm marker stored in the record; the text made from it goes
    // under "newcd", so the end itself is kept.
    sites::addRemainingText(getInfo(), "endcd", "newcd");
}

void WKFarmInfoPanel::controlAction(engine::Object* control)
{
    auto* config = dynamic_cast<WKControlConfig*>(control);
    // A control without a config yields an empty name, which matches none of the branches.
    const std::string name = config ? config->getName() : std::string();
    if (name == "zhanling") {
        attackAction();
    } else if (name == "qiangshou") {
        engine::Dictionary* parameters = engine::Dictionary::create();
        parameters->setObject(sites::decimalAt(getInfo(), "resourceid"), "resourceId");
        sites::send(this, "area", "rushResource", parameters);
    } else if (name == "fangqi") {
        // Nothing is sent yet: the request goes out from fangqiCallBack, once the question calls
        // it.
        sites::confirm(this, "您确定要放弃该农田吗？",
                       engine::selector<engine::ControlSelector>(&WKFarmInfoPanel::fangqiCallBack));
    }
}

void WKFarmInfoPanel::attackAction(engine::Object*, unsigned)
{
    engine::Dictionary* record = getInfo();
    const std::string holder = sites::holderId(record);
    const std::string farm = sites::textAt(record, "resourceid");
    // A farm without a holder ends here silently, while a farm id that is no plain integer is
    // logged. Both are tested before the request is built.
    if (holder.empty()) return;
    if (!sites::isPlainInteger(farm)) {
        engine::log("farm panel: the farm id is not a plain integer (%s); nothing sent", farm.c_str());
        return;
    }
    engine::Dictionary* parameters = engine::Dictionary::create();
    parameters->setObject(engine::String::create(holder), "id");
    parameters->setObject(engine::String::create(farm), "resourceId");
    sites::send(this, "area", "attackResource", parameters);
}

void WKFarmInfoPanel::fangqiCallBack(engine::Object*, unsigned)
{
    engine::Dictionary* parameters = engine::Dictionary::create();
    parameters->setObject(sites::decimalAt(getInfo(), "resourceid"), "resourceId");
    // Unlike rush and attack, the abandon request carries a resource type besides the id, and it
    // is fixed for farms.
    parameters->setObject(engine::String::create("1"), "resourceType");
    sites::send(this, "area", "abandonResource", parameters);
}

void WKFarmInfoPanel::clearTokenCD(engine::Object*, unsigned)
{
    // This command has no parameters; its reply also arrives in requestDidFinish.
    sites::send(this, "battle", "cdRecoverConfirm", nullptr);
}

void WKFarmInfoPanel::requestDidFinish(const char* tag, engine::Dictionary* data, const char* error)
{
    sites::handlePanelReply(this, kFarm, tag, data, error);
}
