// Asking, sending and answering the commands of the resource list pages.
#include "resources/siteListCommands.h"

#include "core/WKWebServiceClient.h"
#include "framework/WKPanelPage.h"
#include "prompts/WKAlertPanel.h"
#include "resources/siteHistory.h"

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

// Carries a site command through its whole life, from the question before it to the reply after
// it. A command goes out tagged with its own name, so the reply is matched by comparing its tag
// with the names in a SiteCommands. Error texts are handled apart: finishSiteCommand never sees
// one, so alertSiteError has to be asked first and a true result has to end the handling.
bool isSiteTag(const char* tag, const char* name)
{
    return tag && std::string(tag) == name;
}

void setSiteParameter(engine::Dictionary* parameters, const char* key, const std::string& value)
{
    parameters->setObject(engine::String::create(value), key);
}

void askSiteQuestion(const std::string& question, engine::Object* target, engine::ControlSelector accept)
{
    if (WKAlertPanel* panel = WKAlertPanel::create(question, true, target, accept, false)) panel->show();
}

void sendSiteCommand(ClientProtocol* requester, const char* command, engine::Dictionary* parameters)
{
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(requester, "area", command, parameters, command, true);
}

bool alertSiteError(const char* error)
{
    if (!error || !*error) return false;
    if (WKAlertPanel* alert = WKAlertPanel::create(error, false)) alert->show();
    return true;
}

bool finishSiteCommand(WKPanelPage* page, const char* tag, engine::Dictionary* data, const SiteCommands& commands)
{
    // The result of playSiteBattle is not used, so an occupation reply without a battle report
    // closes the page as well.
    if (isSiteTag(tag, commands.attack)) {
        playSiteBattle(data, commands.battleType);
    } else if (!isSiteTag(tag, commands.rush) && !isSiteTag(tag, commands.abandon)) {
        return false;
    }
    page->close();
    return true;
}
