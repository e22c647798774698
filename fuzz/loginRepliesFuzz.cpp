// Feeds bytes, converted as a game reply, to the login screens under each tag they answer: the
// login view (account login, registration, the player record and its extra data), the role
// choice, the rename and the role creation. (The notice and sign-in reward popups and the
// platform bridge's logout have the target loginPopupReplies.)
#include "screens/keptScene.h"

#include "login/WKLoginChangeRoleView.h"
#include "login/WKLoginChooseRoleView.h"
#include "login/WKLoginView.h"
#include "login/WKRegistCreatRoleView.h"
#include "login/WKThirdPartyUtilityManager.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"

#include <cstddef>
#include <cstdint>

namespace {

template <typename Screen>
void onTop(fuzzing::KeptScene& kept, Screen* screen, std::initializer_list<const char*> tags, engine::Dictionary* reply)
{
    engine::Ref<Screen> held(screen);
    if (!screen) return;
    kept.main()->getTopLayer()->addChild(screen);
    fuzzing::tellEach(screen, tags, reply);
    kept.settle(1);
    screen->removeFromParent();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzing::KeptScene& kept = fuzzing::KeptScene::get();
    kept.reset();
    engine::Ref<engine::Dictionary> reply(fuzzing::KeptScene::reply(data, size));
    WKThirdPartyUtilityManager::sharedInstance()->setPlayerLoginID(engine::String::create("u42"));
    // Each of the login view's replies stores the account or enters the game, so an input
    // goes to one of them, chosen by its bytes.
    const char* const loginTags[] = {"login", "register", "getPlayerInfoByUserId", "getExtraInfo"};
    onTop(kept, WKLoginView::sharedInstance(), {loginTags[fuzzing::pick(data, size, 4)]}, reply.get());
    WKLoginView::killInstance();
    onTop(kept, WKLoginChooseRoleView::create(), {"chooseRole"}, reply.get());
    onTop(kept, WKLoginChangeRoleView::create(), {"modifyName"}, reply.get());
    onTop(kept, WKRegistCreatRoleView::create(), {"chooseGeneral", "createRole", "setPlayerName"}, reply.get());
    WKThirdPartyUtilityManager::killInstance();
    kept.reset();
    return 0;
}
