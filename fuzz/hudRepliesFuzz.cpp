// Feeds bytes, converted as a game reply, to the main HUD under each tag it answers: the player
// record, tokens, officers, prestige and the city. (Its logout has the target hudLogoutReplies,
// what the HUD opens hudPanelReplies.)
#include "screens/keptScene.h"
#include "screens/pendingBanners.h"

#include "hud/WKMainUIView.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzing::KeptScene& kept = fuzzing::KeptScene::get();
    kept.reset();
    // The HUD's packs, held for the run as the logout's target holds them.
    fuzzing::holdHudPacks();
    engine::Ref<engine::Dictionary> reply(fuzzing::KeptScene::reply(data, size));
    kept.main()->showMainUIView();
    fuzzing::tellEach(kept.main()->getMainUIView(),
                      {"getPlayerInfoByUserId", "buyToken", "getBuyTokenInfo", "getNationPrestigeInfo", "officer",
                       "mainCity", "preDraught", "fuzz"},
                      reply.get());
    kept.settle(1);
    // The HUD lives on the main scene's lasting UI layer, which the reset leaves as it is: the
    // next input builds its own.
    kept.main()->removeMainUIView();
    kept.reset();
    fuzzing::dropPendingBanners(kept.main());
    return 0;
}
