// What the general strip suites share: the layouts and pictures of tests/fixtures/generals/strip
// read through the real loaders, and the running main scene whose requests travel the scripted
// transport and the reply pipeline.
#pragma once

#include "app/loaderRegistration.h"
#include "framework/WKPanelPage.h"
#include "support/mainSceneTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace generalstest {

class StripSceneFixture : public coretest::MainScenePageTest {
protected:
    StripSceneFixture() : MainScenePageTest("generals/strip/")
    {
        registerLayoutLoaders();
        for (const char* name : {"wujiangstrip", "xunlianstrip", "wujiangzhaomu", "zhaomu_card", "zhaomu_picker"}) {
            EXPECT_TRUE(installLayout(name)) << name;
        }
        showMainScene();
    }

    // The page of `layout` on the panel layer, where pages are shown.
    WKPanelPage* pageOf(const std::string& layout)
    {
        WKPanelPage* page = WKPanelPage::create("ui/" + layout);
        if (page) main_->getPanelLayer()->addChild(page);
        return page;
    }
};

}  // namespace generalstest
