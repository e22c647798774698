// What the secretary targets share: the secretary's page with the layouts of its set-up panels,
// built once for the run.
#pragma once

#include "screens/screenRun.h"

#include "framework/WKPanelLayer.h"
#include "tasks/WKSecretaryAddPage.h"
#include "tasks/WKSecretaryAddUnit.h"

#include "engine/base/Ref.h"

namespace fuzzing {

// Each input puts the page back on the panel layer with every slot hidden and cleared and its
// level at zero, as before its first refresh, so nothing an earlier input fed it survives.
inline WKSecretaryAddPage* keptSecretaryPage(ScreenRun& run)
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

}  // namespace fuzzing
