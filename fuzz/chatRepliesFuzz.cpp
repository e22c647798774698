// Feeds bytes, converted as a game reply, through the reply pipeline's player-update step into
// the chat panel twice, then draws rows of its list and hands the
// reply to the panel's own callback; the log never holds more rows than its bound.
#include "screens/keptScene.h"

#include "core/WKWebServiceClient.h"
#include "social/WKChatPanel.h"
#include "support/shellHooks.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"
#include "engine/ui/TableView.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzing::KeptScene& kept = fuzzing::KeptScene::get();
    kept.reset();
    // The pipeline reaches the panel through the shell's hooks.
    support::installShellHooks();
    WKChatPanel* panel = WKChatPanel::currentChatPanel();
    if (!panel->getParent()) kept.main()->getPanelLayer()->addChild(panel, 1);
    panel->stopGettingChatLog();

    engine::Ref<engine::Dictionary> reply(fuzzing::KeptScene::reply(data, size));
    WKWebServiceClient* client = WKWebServiceClient::sharedInstance();
    client->updatePlayerInfo(reply.get());
    const unsigned once = panel->getChatLogs() ? panel->getChatLogs()->count() : 0;
    client->updatePlayerInfo(reply.get());
    const unsigned twice = panel->getChatLogs() ? panel->getChatLogs()->count() : 0;
    // Only rows the first pass dropped again (the development zone's, one a batch, and those past
    // the bound) can come back.
    if (once > WKChatPanel::kMaxChatLogs || twice > WKChatPanel::kMaxChatLogs) __builtin_trap();

    engine::TableView* table = panel->getTableView();
    for (unsigned i = 0; i < twice && i < 12; ++i) panel->tableCellAtIndex(table, i);
    engine::String* message = reply->valueForKey("message");
    panel->requestDidFinish("chat", reply.get(), message ? message->getString().c_str() : nullptr);
    kept.settle(1);
    panel->stopGettingChatLog();
    kept.reset();
    return 0;
}
