// Feeds bytes, converted as a reply by the data core's parser, to the legion-battle view's
// team-status replies: as the first reply of a fresh war view, then as its polls and its end
// query; and as the polls of a view whose waiting room the test fixture's status built, so the
// markers and the waiting room are redrawn from whatever the input leaves.
#include "screens/screenRun.h"

#include "legionbattle/WKLegioBattleView.h"
#include "legionbattle/WKLegioBattleWaitView.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/runtime/Director.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

engine::Ref<WKLegioBattleView> openView(fuzzing::ScreenRun& run, LegioBattleType mode)
{
    engine::Ref<WKLegioBattleView> view(
        WKLegioBattleView::create(engine::Director::getInstance()->getWinSize(), engine::Size(1024, 768), mode));
    if (view) run.main()->getTopLayer()->addChild(view);
    return view;
}

void firstThenPolls(const uint8_t* data, size_t size, LegioBattleType mode)
{
    fuzzing::ScreenRun run;
    engine::Ref<WKLegioBattleView> view = openView(run, mode);
    if (!view) return;
    view->requestDidFinish("getTeamsInfo_init", fuzzing::ScreenRun::reply(data, size), nullptr);
    run.settle(2);
    view->requestDidFinish("getTeamsInfo", fuzzing::ScreenRun::reply(data, size), nullptr);
    run.settle(2);
    view->requestDidFinish("getTeamsInfo_end", fuzzing::ScreenRun::reply(data, size), nullptr);
    run.settle(2);
    view->close();
}

void pollsOnAWaitingRoom(const uint8_t* data, size_t size)
{
    fuzzing::ScreenRun run;
    engine::Ref<WKLegioBattleView> view = openView(run, LegioBattleTypeResWar);
    if (!view) return;
    const std::string status =
        support::readFile(support::Harness::fixtureRoot() + "legionbattle/replies/teamStatus.xml");
    view->requestDidFinish("getTeamsInfo_init",
                           fuzzing::ScreenRun::reply(reinterpret_cast<const uint8_t*>(status.data()), status.size()),
                           nullptr);
    for (int poll = 0; poll < 2; ++poll) {
        view->requestDidFinish("getTeamsInfo", fuzzing::ScreenRun::reply(data, size), nullptr);
        run.settle(1);
    }
    if (WKLegioBattleWaitView* room = view->getWaitView()) {
        engine::Ref<WKLegioBattleWaitView> keep(room);
        room->requestDidFinish("normalInspire", fuzzing::ScreenRun::reply(data, size), nullptr);
        room->requestDidFinish("goldInspire", fuzzing::ScreenRun::reply(data, size), nullptr);
        room->refreshAbility();
        room->refreshInspire();
        room->updateInfo();
        run.settle(1);
        room->requestDidFinish("quitResWar", fuzzing::ScreenRun::reply(data, size), nullptr);
    }
    run.settle(1);
    view->close();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    firstThenPolls(data, size, LegioBattleTypeResWar);
    firstThenPolls(data, size, LegioBattleTypeAreaWar);
    pollsOnAWaitingRoom(data, size);
    return 0;
}
