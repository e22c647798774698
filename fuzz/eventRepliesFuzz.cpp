// Feeds bytes to the event panels: parsed by the data core's parser and converted as a reply, as
// the newbie task lists ("n1" to "n12", "timediff"); and as text, through the JSON converter, as
// the level-rush claim and the login award's check and claim. (The sale, the gold gift cards and
// the festival gift take the same bytes in eventGiftRepliesFuzz.cpp.)
#include "screens/parsedInput.h"
#include "screens/screenRun.h"

#include "events/WKJWLoginAwardPanel.h"
#include "events/WKRushLevelRewardPanel.h"
#include "events/WKXinshouActionCell.h"
#include "events/WKXinshouActivityPanel.h"

#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

void newbieTasks(fuzzing::ScreenRun& run, engine::Dictionary* reply)
{
    run.installLayout("events/xinshou", "xinshouhuodong");
    engine::Ref<WKXinshouActivityPanel> panel(WKXinshouActivityPanel::create("ui/xinshouhuodong", reply));
    if (!panel) return;
    panel->show();
    // A claimed card's list reply lays the cards out again.
    if (auto* card = dynamic_cast<WKXinshouActionCell*>(panel->getCellArray()->objectAtIndex(0))) {
        card->requestDidFinish(WKXinshouActionCell::kListTag, reply, nullptr);
    }
    run.settle(2);
}

void siteAnswers(fuzzing::ScreenRun& run, const std::string& text)
{
    run.installLayout("events/chongji", "chongji");
    if (engine::Ref<WKRushLevelRewardPanel> rush = WKRushLevelRewardPanel::create("ui/chongji", nullptr)) {
        rush->show();
        rush->requestDidFinishWithString("get_level_500", text, nullptr);
    }
    run.installLayout("events/loginaward", "denglujiangli");
    for (const char* tag : {WKJWLoginAwardPanel::kCheckTag, WKJWLoginAwardPanel::kClaimTag}) {
        engine::Ref<WKJWLoginAwardPanel> award(WKJWLoginAwardPanel::create("ui/denglujiangli", nullptr));
        if (award) award->requestDidFinishWithString(tag, text, nullptr);
    }
    run.settle(1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    {
        fuzzing::ScreenRun run;
        fuzzing::ParsedInput input(data, size);
        newbieTasks(run, input.reply());
        siteAnswers(run, std::string(reinterpret_cast<const char*>(data), size));
    }
    engine::AutoreleasePool::current()->clear();
    return 0;
}
