// Feeds bytes, converted as a reply, to the national tasks: as the page data and the advice list
// of the national-task page, and as the advice of the advice panel's rows.
#include "screens/screenRun.h"

#include "framework/WKInfoPanelPage.h"
#include "tasks/WKGuojiaTaskJinyanPanel.h"
#include "tasks/WKGuojiaTaskPage.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"

#include <cstddef>
#include <cstdint>

namespace {

// The run is declared before the page's reference, so the reference is released first when the
// function returns.
void page(const uint8_t* data, size_t size)
{
    fuzzing::ScreenRun run;
    for (const char* cell : {"guojiarenwufangkuai", "guojiarenwuliebiao_daibiaoti", "guojiarenwuliebiao"}) {
        run.installLayout("tasks", cell);
    }
    engine::Ref<WKGuojiaTaskPage> national(dynamic_cast<WKGuojiaTaskPage*>(run.openPage("tasks", "guojiarenwu")));
    if (!national) return;
    // The bytes are converted anew for each reply, so nothing the page does to the first
    // dictionary reaches the second. Settling in between lets the page data take effect before the
    // advice list arrives.
    national->requestDidFinish(WKPanelPage::kPageDataTag, fuzzing::ScreenRun::reply(data, size), nullptr);
    run.settle();
    national->requestDidFinish(WKGuojiaTaskPage::kAllAdviceTag, fuzzing::ScreenRun::reply(data, size), nullptr);
    run.settle();
}

void panel(const uint8_t* data, size_t size)
{
    fuzzing::ScreenRun run;
    run.installLayout("tasks", "guojiarenwu_jinyanliebiao");
    engine::Ref<WKGuojiaTaskJinyanPanel> advice(WKGuojiaTaskJinyanPanel::create("guojiarenwu_jinyanliebiao", nullptr));
    if (!advice) return;
    advice->show();
    // Given before the taps, so they work on rows the input has already reached.
    advice->requestDidFinish("getPersonalNationSuggest", fuzzing::ScreenRun::reply(data, size), nullptr);
    // Each pass taps the child with that tag and calls sureJinyan at once, so tag 110 is tapped
    // and confirmed before 210 is tapped. No frames are settled until all three are done.
    for (int row : {110, 210, 310}) {
        advice->btnTapped(advice->getContentView()->getChildByTag(row), 0);
        advice->sureJinyan(nullptr, 0);
    }
    // Handed straight to __requestDidFinish, where the first reply went through requestDidFinish.
    advice->__requestDidFinish("refreshPersonalNationSuggest", fuzzing::ScreenRun::reply(data, size), nullptr);
    run.settle();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    page(data, size);
    panel(data, size);
    engine::AutoreleasePool::current()->clear();
    return 0;
}
