// The formation list on a page of the running main scene: its layout, pictures and replies from
// tests/fixtures/generals/formlist, its requests on the scripted transport.
#pragma once

#include "support/mainSceneTestSupport.h"

#include "app/loaderRegistration.h"
#include "framework/WKPanelPage.h"
#include "generals/WKFormationListCell.h"
#include "generals/WKFormationListControl.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/runtime/FileUtils.h"
#include "engine/ui/Control.h"

#include <gtest/gtest.h>

#include <string>

namespace generalstest {

using coretest::EventCounter;

class FormationListFixture : public coretest::MainScenePageTest {
protected:
    // The replies lie beside the layouts.
    FormationListFixture() : MainScenePageTest("generals/formlist/", "")
    {
        // The strip and board pictures are kept once, beside the suites of those controls.
        engine::FileUtils::sharedFileUtils()->addSearchPath("generals/formgrid");
        engine::FileUtils::sharedFileUtils()->addSearchPath("generals/strip");
        registerLayoutLoaders();
        enterMainScene();
    }

    ~FormationListFixture() override
    {
        if (page_) page_->removeFromParent();
    }

    // The page of tests/fixtures/generals/formlist/<layout>.json on the panel layer.
    WKPanelPage* openPage(const std::string& layout)
    {
        if (!installLayout(layout)) return nullptr;
        page_ = WKPanelPage::create("ui/" + layout);
        if (page_) main_->getPanelLayer()->addChild(page_);
        return page_;
    }

    // The list of the page "formlist", its value-changed events counted.
    WKFormationListControl* openList()
    {
        if (!openPage("formlist")) return nullptr;
        auto* list = dynamic_cast<WKFormationListControl*>(page_->controlByName("formlist", -1));
        if (list) {
            list->addTargetWithActionForControlEvents(
                &events_, engine::selector<engine::ControlSelector>(&EventCounter::changed),
                engine::kControlEventValueChanged);
        }
        return list;
    }

    static WKFormationListCell* cell(WKFormationListControl* list, int index)
    {
        return dynamic_cast<WKFormationListCell*>(list->getChildByTag(WKFormationListControl::kFirstCellTag + index));
    }

    engine::Ref<WKPanelPage> page_;
    EventCounter events_;
};

}  // namespace generalstest
