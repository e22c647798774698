// Feeds bytes, converted as a reply, to both forms of the daily tasks: as page data, as the
// completion and claim replies, and to the score controls, whose comma and colon lists are read
// by position.
#include "screens/screenRun.h"

#include "tasks/WKMeiriPage.h"
#include "tasks/WKRenwuList.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"

#include <cstddef>
#include <cstdint>

namespace {

// Drives the page form in the order a player would meet it: page data, control lookups, the award
// view, then the claim and completion replies. The page is held by a Ref because settle() runs
// frames in between.
void pageForm(const uint8_t* data, size_t size)
{
    fuzzing::ScreenRun run;
    for (const char* cell : {"meirirenwu_neirong1", "meirirenwu_neirong2", "meirirenwu_jiangli"}) {
        run.installLayout("tasks", cell);
    }
    engine::Ref<WKMeiriPage> page(dynamic_cast<WKMeiriPage*>(run.openPage("tasks", "meirirenwu")));
    if (!page) return;
    // Held by a Ref since frames run after it is delivered; the later replies are made anew for
    // each call.
    engine::Ref<engine::Dictionary> reply(fuzzing::ScreenRun::reply(data, size));
    page->requestDidFinish(WKPanelPage::kPageDataTag, reply, nullptr);
    run.settle();
    // A plain index, an index with a part name, a high index, no index, and a dot with nothing
    // after it.
    for (const char* name : {"cell0", "cell3.choose", "cell9", "cell", "cell0."}) page->controlByName(name, 0);
    page->showAllAward(nullptr);
    page->requestDidFinish("getPerdayTaskReward", fuzzing::ScreenRun::reply(data, size), nullptr);
    page->requestDidFinish("donePerdayTask", fuzzing::ScreenRun::reply(data, size), nullptr);
    // Page data a second time, over the state the claim and completion replies left.
    page->requestDidFinish(WKPanelPage::kPageDataTag, fuzzing::ScreenRun::reply(data, size), nullptr);
    run.settle(12);
}

void listForm(const uint8_t* data, size_t size)
{
    fuzzing::ScreenRun run;
    for (const char* cell : {"meirirenwu_neirong1", "meirirenwu_neirong2", "meirirenwu_anniukongjian"}) {
        run.installLayout("tasks/list", cell);
    }
    engine::Ref<WKPanelPage> page(run.openPage("tasks/list", "meirirenwu"));
    if (!page) return;
    engine::Ref<engine::Dictionary> reply(fuzzing::ScreenRun::reply(data, size));
    page->requestDidFinish(WKPanelPage::kPageDataTag, reply, nullptr);
    run.settle();
    // The list is looked up only after page data has arrived; if it is absent, its replies are
    // skipped but the page still gets its second data.
    if (auto* list = dynamic_cast<WKRenwuList*>(page->controlByName("renwu", -1))) {
        // Starts below zero, so six indexes are asked for, -1 to 4.
        for (int index = -1; index <= 4; ++index) list->getChildByIndex(index);
        list->requestDidFinish("donePerdayTask", fuzzing::ScreenRun::reply(data, size), nullptr);
        list->requestDidFinish("goldDonePerdayTask", fuzzing::ScreenRun::reply(data, size), nullptr);
    }
    page->requestDidFinish(WKPanelPage::kPageDataTag, fuzzing::ScreenRun::reply(data, size), nullptr);
    run.settle(40);  // the combo's frames and the milestones' blinks
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Each form has its own ScreenRun, which ends before the next begins; the pool is cleared once
    // both have dropped their Refs.
    pageForm(data, size);
    listForm(data, size);
    engine::AutoreleasePool::current()->clear();
    return 0;
}
