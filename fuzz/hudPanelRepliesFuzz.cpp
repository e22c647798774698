// Feeds bytes, converted as a game reply, to what the main HUD opens, under each tag they answer:
// its military menu's army list, the building queues' column and panel, the token panel and the
// delay test panel. (The HUD itself has the target hudReplies.)
#include "screens/keptScene.h"
#include "screens/pendingBanners.h"

#include "hud/WKCDLabelsPanel.h"
#include "hud/WKCDLabelsView.h"
#include "hud/WKMilitaryView.h"
#include "hud/WKTestDelayPanel.h"
#include "hud/WKTokenPanel.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>

namespace {

// What the queues and token panels are opened with.
engine::Dictionary* someTokens()
{
    engine::Dictionary* data = engine::Dictionary::create();
    data->setObject(engine::String::create("3"), "token");
    data->setObject(engine::String::create("1"), "atttoken");
    return data;
}

template <typename View>
void view(fuzzing::KeptScene& kept, View* made, std::initializer_list<const char*> tags, engine::Dictionary* reply)
{
    engine::Ref<View> held(made);
    if (!made) return;
    kept.main()->getPanelLayer()->addChild(made);
    fuzzing::tellEach(made, tags, reply);
    kept.settle(1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzing::KeptScene& kept = fuzzing::KeptScene::get();
    kept.reset();
    engine::Ref<engine::Dictionary> reply(fuzzing::KeptScene::reply(data, size));
    view(kept, WKMilitaryView::create(), {"army", "fuzz"}, reply.get());
    view(kept, WKCDLabelsView::create(), {"preAddC", "addC", "fuzz"}, reply.get());
    fuzzing::showPanel<WKCDLabelsPanel>(kept, "hud/layouts", "jianzhuduilie", nullptr, {"preAddC", "addC", "fuzz"},
                                        reply.get());
    fuzzing::showPanel<WKTokenPanel>(kept, "hud/layouts", "junling", someTokens(),
                                     {"getBuyTokenInfo", "buyToken", "getBuyAttTokenInfo", "buyAttToken"}, reply.get());
    fuzzing::showPanel<WKTestDelayPanel>(kept, "hud/layouts", "yanchiceshi", nullptr, {"fuzz"}, reply.get());
    kept.reset();
    fuzzing::dropPendingBanners(kept.main());
    return 0;
}
