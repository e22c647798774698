// Feeds bytes, converted as a reply by the data core's parser, to the polls of a legion-battle
// view whose waiting room the test fixture's status built, so the markers and the waiting room are
// redrawn from whatever the input leaves; then to the room's inspire and quit replies.
#include "screens/convertedReply.h"
#include "screens/legionBattleRun.h"

#include "legionbattle/WKLegioBattleWaitView.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

// The fixture's status, read and converted once for the run: each input is handed a fresh copy,
// so nothing a view did to an earlier one reaches it.
const fuzzing::ConvertedReply& fixtureStatus()
{
    static const std::string status =
        support::readFile(support::Harness::fixtureRoot() + "legionbattle/replies/teamStatus.xml");
    static const fuzzing::ConvertedReply converted(reinterpret_cast<const uint8_t*>(status.data()), status.size());
    return converted;
}

void pollsOnAWaitingRoom(const fuzzing::ConvertedReply& input)
{
    fuzzing::ScreenRun run;
    engine::Ref<WKLegioBattleView> view = fuzzing::openLegionBattleView(run, LegioBattleTypeResWar);
    if (!view) return;
    view->requestDidFinish("getTeamsInfo_init", fixtureStatus().fresh(), nullptr);
    for (int poll = 0; poll < 2; ++poll) {
        view->requestDidFinish("getTeamsInfo", input.fresh(), nullptr);
        run.settle(1);
    }
    if (WKLegioBattleWaitView* room = view->getWaitView()) {
        engine::Ref<WKLegioBattleWaitView> keep(room);
        room->requestDidFinish("normalInspire", input.fresh(), nullptr);
        room->requestDidFinish("goldInspire", input.fresh(), nullptr);
        room->refreshAbility();
        room->refreshInspire();
        room->updateInfo();
        run.settle(1);
        room->requestDidFinish("quitResWar", input.fresh(), nullptr);
    }
    run.settle(1);
    view->close();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    pollsOnAWaitingRoom(fuzzing::ConvertedReply(data, size));
    return 0;
}
