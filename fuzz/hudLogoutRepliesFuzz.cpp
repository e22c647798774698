// Feeds bytes, converted as a game reply, to the main HUD as the answer to its logout, which
// takes the HUD down and brings up the login screens. (The HUD's other replies have the target
// hudReplies, what the HUD opens hudPanelReplies.)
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
    // The HUD's packs: the logout lets go of them within the input.
    fuzzing::holdHudPacks();
    engine::Ref<engine::Dictionary> reply(fuzzing::KeptScene::reply(data, size));
    kept.main()->showMainUIView();
    fuzzing::tellEach(kept.main()->getMainUIView(), {"loginOut"}, reply.get());
    kept.settle(1);
    // The HUD lives on the main scene's lasting UI layer, which the reset leaves as it is: the
    // next input builds its own.
    kept.main()->removeMainUIView();
    kept.reset();
    fuzzing::dropPendingBanners(kept.main());
    return 0;
}
