// Feeds bytes, converted as a reply, to the secretary's set-up panels: as the building, general
// and general-detail replies of the page's slots, and as the training panel's detail and its
// adding of the task.
#include "screens/convertedReply.h"
#include "screens/secretaryPage.h"

#include "tasks/WKSecretaryAddXishuxingPanel.h"

#include "engine/base/AutoreleasePool.h"

#include <cstddef>
#include <cstdint>

namespace {

void setUpPanels(fuzzing::ScreenRun& run, WKSecretaryAddPage* page, const fuzzing::ConvertedReply& input)
{
    const struct {
        int taskId;
        const char* tag;
    } kOpened[] = {{6, "getBuilding"}, {4, "getTrainGeneralInfo_wujiang"}, {14, "getTrainGeneralInfo_xishuxing"}};
    for (const auto& opened : kOpened) {
        if (WKSecretaryAddUnit* slot = page->slotOf(opened.taskId)) {
            // Each panel is built from the reply; a later one takes the earlier one's place.
            slot->requestDidFinish(opened.tag, input.fresh(), nullptr);
            run.settle();
        }
    }
    WKSecretaryAddXishuxingPanel* training = nullptr;
    for (engine::Node* child : run.main()->getPanelLayer()->getChildren()) {
        if (auto* panel = dynamic_cast<WKSecretaryAddXishuxingPanel*>(child)) training = panel;
    }
    if (training) {
        training->requestDidFinish(WKSecretaryAddXishuxingPanel::kDetailTag, input.fresh(),
                                   nullptr);
        training->requestDidFinish(WKSecretarySetUpPanel::kAddTaskTag, input.fresh(), nullptr);
        run.settle();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const fuzzing::ConvertedReply input(data, size);
    {
        fuzzing::ScreenRun run;
        if (WKSecretaryAddPage* page = fuzzing::keptSecretaryPage(run)) setUpPanels(run, page, input);
    }
    engine::AutoreleasePool::current()->clear();
    return 0;
}
