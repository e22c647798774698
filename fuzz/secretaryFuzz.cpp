// Feeds bytes, converted as a reply, to the secretary: as the "secretary" reply of its page (the
// slots named by "fun", the task records), as the log (its HTML stripped, joined to the stored
// one) and as the set-up panels' building, general and general-detail replies.
#include "screens/screenRun.h"

#include "framework/WKPanelLayer.h"
#include "tasks/WKSecretaryAddPage.h"
#include "tasks/WKSecretaryAddUnit.h"
#include "tasks/WKSecretaryAddXishuxingPanel.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"

#include <cstddef>
#include <cstdint>

namespace {

// The page is built once for the run: each input puts it back on the panel layer with every slot
// hidden and cleared, as before its first refresh.
WKSecretaryAddPage* keptPage(fuzzing::ScreenRun& run)
{
    static engine::Ref<WKSecretaryAddPage> page;
    static bool built = false;
    if (!built) {
        built = true;
        for (const char* layout : {"xiaomishu_xiangqing", "xiaomishu_zidongjianzhu", "xiaomishu_xishuxing",
                                   "xiaomishu_zidongtufei"}) {
            run.installLayout("tasks", layout);
        }
        page = dynamic_cast<WKSecretaryAddPage*>(run.openPage("tasks", "xiaomishu_zidong"));
        if (page) page->removeFromParent();
    }
    if (!page) return nullptr;
    for (int id : WKSecretaryAddPage::kTaskIds) {
        if (WKSecretaryAddUnit* slot = page->slotOf(id)) {
            slot->initInfo();
            slot->setVisible(false);
        }
    }
    page->setSecretaryLV(0);
    run.main()->getPanelLayer()->addChild(page);
    return page;
}

void secretaryPage(fuzzing::ScreenRun& run, WKSecretaryAddPage* page, const uint8_t* data, size_t size)
{
    page->requestDidFinish("secretary", fuzzing::ScreenRun::reply(data, size), nullptr);
    run.settle();
    // Twice: the second log is joined to the one the first stored.
    page->requestDidFinish("getLog", fuzzing::ScreenRun::reply(data, size), nullptr);
    page->requestDidFinish("getLog", fuzzing::ScreenRun::reply(data, size), nullptr);
    page->requestDidFinish("getUpdateInfo", fuzzing::ScreenRun::reply(data, size), nullptr);
    page->shengjiCall(nullptr, 0);
    run.settle();
}

void setUpPanels(fuzzing::ScreenRun& run, WKSecretaryAddPage* page, const uint8_t* data, size_t size)
{
    const struct {
        int taskId;
        const char* tag;
    } kOpened[] = {{6, "getBuilding"}, {4, "getTrainGeneralInfo_wujiang"}, {14, "getTrainGeneralInfo_xishuxing"}};
    for (const auto& opened : kOpened) {
        if (WKSecretaryAddUnit* slot = page->slotOf(opened.taskId)) {
            // Each panel is built from the reply; a later one takes the earlier one's place.
            slot->requestDidFinish(opened.tag, fuzzing::ScreenRun::reply(data, size), nullptr);
            run.settle();
        }
    }
    WKSecretaryAddXishuxingPanel* training = nullptr;
    for (engine::Node* child : run.main()->getPanelLayer()->getChildren()) {
        if (auto* panel = dynamic_cast<WKSecretaryAddXishuxingPanel*>(child)) training = panel;
    }
    if (training) {
        training->requestDidFinish(WKSecretaryAddXishuxingPanel::kDetailTag, fuzzing::ScreenRun::reply(data, size),
                                   nullptr);
        training->requestDidFinish(WKSecretarySetUpPanel::kAddTaskTag, fuzzing::ScreenRun::reply(data, size), nullptr);
        run.settle();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    {
        fuzzing::ScreenRun run;
        if (WKSecretaryAddPage* page = keptPage(run)) {
            secretaryPage(run, page, data, size);
            setUpPanels(run, page, data, size);
        }
    }
    engine::AutoreleasePool::current()->clear();
    return 0;
}
