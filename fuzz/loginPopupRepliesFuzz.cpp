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

template <typename Panel>
void popup(fuzzing::KeptScene& kept, const char* layout, engine::Dictionary* reply)
{
    if (!kept.installLayout("login/layouts", layout)) return;
    engine::Ref<Panel> panel(Panel::create(std::string("ui/") + layout, engine::Dictionary::create()));
    if (!panel) return;
    kept.main()->getPanelLayer()->addChild(panel.get());
    fuzzing::tellEach(panel.get(), {"page data", "fuzz"}, reply);
    kept.settle(1);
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
