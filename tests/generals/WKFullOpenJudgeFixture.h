// The training page of tests/fixtures/generals/trainpage on the running main scene, opened
// through its tab key with its page data answered: the page's labels, the general strip
// ("itemList", tag 99), the training ground ("keng") and the training pane.
#pragma once

#include "city/affairsFixture.h"
#include "core/keyPaths.h"
#include "generals/WKFullOpenJudge.h"
#include "generals/WKTrainYou2View.h"

#include "engine/runtime/FileUtils.h"
#include "engine/scene/LabelTTF.h"

#include <string>

namespace generalstest {

class TrainPageFixture : public citytest::AffairsFixture {
protected:
    static constexpr const char* kPageData = "general!getTrainGeneralInfo";

    TrainPageFixture()
    {
        // The training ground's and the general strip's own pictures.
        engine::FileUtils::sharedFileUtils()->addSearchPath("generals/trainground");
        engine::FileUtils::sharedFileUtils()->addSearchPath("generals/strip");
        const std::string json =
            support::readFile(support::Harness::fixtureRoot() + "generals/trainpage/wujiangxunlian.json");
        EXPECT_TRUE(!json.empty() && layouts_.write("ui/wujiangxunlian", json));
        player()->setPlayerlevel(45);
    }

    static std::string fixture(const char* name)
    {
        return support::readFile(support::Harness::fixtureRoot() + "generals/trainpage/" + name);
    }

    // The page opened by its tab key, its data answered with `reply` and bound.
    void openPage(const std::string& reply)
    {
        answerWith(kPageData, reply);
        WKTabPanel* panel = openTab("general.wujiangxunlian");
        deliver(1);
        harness_.stepFrames(8);  // past the zoom-in
        page_ = panel ? dynamic_cast<WKFullOpenJudge*>(panel->getContentView()) : nullptr;
    }

    WKTrainYou2View* pane() const
    {
        return page_ ? dynamic_cast<WKTrainYou2View*>(page_->controlByName("pane", -1)) : nullptr;
    }

    // The text of the label named `name` in `view`, "(none)" when there is none.
    static std::string text(WKView* view, const char* name)
    {
        auto* label = view ? dynamic_cast<engine::LabelTTF*>(view->getControls()->objectForKey(name)) : nullptr;
        return label ? label->getString() : "(none)";
    }

    // The general row at `index` of the page's bound data.
    engine::Dictionary* row(unsigned index) const
    {
        engine::Array* rows = page_ ? arrayForKey(page_->getRootDict(), "general") : nullptr;
        return rows && index < rows->count() ? dynamic_cast<engine::Dictionary*>(rows->objectAtIndex(index)) : nullptr;
    }

    WKFullOpenJudge* page_ = nullptr;
};

}  // namespace generalstest
