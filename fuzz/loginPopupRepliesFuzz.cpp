// Feeds bytes, converted as a game reply, to the popups of the login: the notice, the sign-in
// reward and the login award panels, then the platform bridge's logout. (The login view and the
// role screens have the target loginReplies.)
#include "screens/keptScene.h"

#include "login/WKDengluJiangliPanel.h"
#include "login/WKGonggaoPanel.h"
#include "login/WKLoginAwardPanel.h"
#include "login/WKThirdPartyUtilityManager.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

// A popup of the login's layouts, opened with no data, given the reply as its page data.
template <typename Panel>
void popup(fuzzing::KeptScene& kept, const char* layout, engine::Dictionary* reply)
{
    fuzzing::showPanel<Panel>(kept, "login/layouts", layout, engine::Dictionary::create(), {"page data", "fuzz"},
                              reply);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzing::KeptScene& kept = fuzzing::KeptScene::get();
    kept.reset();
    engine::Ref<engine::Dictionary> reply(fuzzing::KeptScene::reply(data, size));
    WKThirdPartyUtilityManager::sharedInstance()->setPlayerLoginID(engine::String::create("u42"));
    popup<WKGonggaoPanel>(kept, "gonggao", reply.get());
    popup<WKDengluJiangliPanel>(kept, "denglujiangli", reply.get());
    popup<WKLoginAwardPanel>(kept, "loginAward", reply.get());
    fuzzing::tellEach(WKThirdPartyUtilityManager::sharedInstance(), {"loginOut"}, reply.get());
    WKThirdPartyUtilityManager::killInstance();
    kept.reset();
    return 0;
}
