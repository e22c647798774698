// The rapid-training set-up panel and its cell.
#include "tasks/WKSecretaryAddTufeiPanel.h"

#include "core/WKPlayerInfo.h"
#include "framework/WKControlConfig.h"
#include "framework/plainIds.h"
#include "framework/WKEditBox.h"
#include "widgets/WKListControl.h"

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

#include <string>

// Sets up the rapid-training chore: the general picked in the layout's list and the number typed
// in "numLable" become one task that is handed to sendTask. create adds the number box to the new
// panel, and controlNamed does the rest when "queren_btn" is pressed. A missing list, pick or box,
// or a refused number, ends the press with nothing sent. The cell class shows one general of the
// list.
WKSecretaryAddTufeiPanel* WKSecretaryAddTufeiPanel::create(const std::string& layout, engine::Dictionary* data)
{
    auto* panel = engine::createAutoreleased<WKSecretaryAddTufeiPanel>(layout, data, static_cast<const char*>(nullptr));
    if (panel) panel->setUpEditBox("numLable", 2, 4);
    return panel;
}

const char* WKSecretaryAddTufeiPanel::getClassName() const
{
    return "WKSecretaryAddTufeiPanel";
}

void WKSecretaryAddTufeiPanel::controlNamed(const std::string& name)
{
    if (name != "queren_btn") return;
    auto* list = dynamic_cast<WKListControl*>(getChildByName("list", -1));
    if (!list) return;
    WKEditBox* count = editBoxNamed("numLable");
    engine::Dictionary* general = list->getDictValue();
    if (!general || !count) return;
    engine::String* idText = general->valueForKey("generalid");
    int id = 0;
    // The id is parsed here and written back from the integer below, so the reply's own text never
    // goes into the request.
    if (!idText || !plainIdOf(idText->getString(), &id)) return;  // only a plain general id is sent
    engine::String* generalName = general->valueForKey("generalname");
    engine::String* shownName = WKPlayerInfo::chgInitializeGeneralName(generalName ? generalName->getCString() : "");
    int typed = 0;
    if (!typedCount(count, &typed)) return;
    // General 17 with 5 typed gives "17", "1", "5" and three zeros.
    const std::string params[6] = {std::to_string(id), "1", std::to_string(typed), "0", "0", "0"};
    sendTask(taskPosts(kTaskId, shownName ? shownName->getString() : std::string(), "", "", params));
}

WKSecretaryAddTufeiCell* WKSecretaryAddTufeiCell::create()
{
    return make<WKSecretaryAddTufeiCell>(26);
}

const char* WKSecretaryAddTufeiCell::getClassName() const
{
    return "WKSecretaryAddTufeiCell";
}

void WKSecretaryAddTufeiCell::updateInfo()
{
    showNameAndLevel("generalname", "generallevel");
}
