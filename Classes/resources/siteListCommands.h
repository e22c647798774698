// The commands of the resource list pages: the question before one, the request itself and its
// reply.
#pragma once

#include "engine/base/Selectors.h"

#include <string>

class ClientProtocol;
class WKPanelPage;

namespace engine {
class Dictionary;
class Object;
}  // namespace engine

// The question before a rush harvest, on either page.
inline constexpr const char* kSiteRushQuestion =
    "抢收将使产量翻倍，但是会隐藏旗号，可能会受到更多玩家的攻击，您确定要抢收吗？";

// True when the reply's `tag` is `name` (never for a null tag).
bool isSiteTag(const char* tag, const char* name);
// Puts the text `value` under `key` of a request's parameters.
void setSiteParameter(engine::Dictionary* parameters, const char* key, const std::string& value);
// The two-button question before a command; accepting it calls `accept` on `target`.
void askSiteQuestion(const std::string& question, engine::Object* target, engine::ControlSelector accept);
// Sends the "area" command `command` with `parameters` for `requester`, tagged with its name.
void sendSiteCommand(ClientProtocol* requester, const char* command, engine::Dictionary* parameters);
// A non-empty `error` shows in an alert: true then, and the reply goes no further.
bool alertSiteError(const char* error);

// A page's occupy, rush-harvest and abandon commands (their names are their reply tags) and the
// battle type an occupation plays.
struct SiteCommands {
    const char* attack;
    const char* rush;
    const char* abandon;
    const char* battleType;
};
// The reply without error to one of `commands`: an occupation's battle plays, then `page`
// closes. False, nothing done, for another tag.
bool finishSiteCommand(WKPanelPage* page, const char* tag, engine::Dictionary* data, const SiteCommands& commands);
