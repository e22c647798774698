// The formation list on a page of the running main scene: its layout, pictures and replies from
// tests/fixtures/generals/formlist, its requests on the scripted transport.
#pragma once

#include "support/mainSceneTestSupport.h"
#include "support/Harness.h"
#include "support/LayoutFixture.h"
#include "support/ReplyBuilder.h"
#include "support/ScriptedHttp.h"

#include "core/app/TarvoMainScene.h"
#include "core/app/WKPanelLayer.h"
#include "core/app/loaderRegistration.h"
#include "framework/WKPanelPage.h"
#include "generals/WKFormationListCell.h"
#include "generals/WKFormationListControl.h"
#include "prompts/WKAlertPanel.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/runtime/FileUtils.h"
#include "engine/ui/Control.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace generalstest {

// Counts the value-changed events a control raises.
class EventCounter : public engine::Object {
public:
    void changed(engine::Object*, unsigned) { ++count; }
    int count = 0;
};

inline std::string formlistText(const std::string& name)
{
    return support::readFile(support::Harness::fixtureRoot() + "generals/formlist/" + name);
}

class FormationListFixture : public testing::Test {
protected:
    FormationListFixture() : layouts_(harness_)
    {
        engine::FileUtils::sharedFileUtils()->addSearchPath("generals/formlist");
        // The strip and board pictures are kept once, beside the suites of those controls.
        engine::FileUtils::sharedFileUtils()->addSearchPath("generals/formgrid");
        engine::FileUtils::sharedFileUtils()->addSearchPath("generals/strip");
        registerLayoutLoaders();
        main_ = coretest::enterMainScene(harness_);
        startRequests_ = harness_.http().requests().size();
    }

    ~FormationListFixture() override
    {
        if (page_) page_->removeFromParent();
    }

    // The page of tests/fixtures/generals/formlist/<layout>.json on the panel layer.
    WKPanelPage* openPage(const std::string& layout)
    {
        const std::string json = formlistText(layout + ".json");
        if (json.empty() || !layouts_.write("ui/" + layout, json)) return nullptr;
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

    static engine::Dictionary* reply(const std::string& name)
    {
        return support::convertedFixture("generals/formlist/" + name);
    }

    static WKFormationListCell* cell(WKFormationListControl* list, int index)
    {
        return dynamic_cast<WKFormationListCell*>(list->getChildByTag(WKFormationListControl::kFirstCellTag + index));
    }

    // The next request whose URL holds `urlPart` is answered with the reply fixture.
    void answer(const std::string& urlPart, const std::string& name)
    {
        harness_.http().queueReply(urlPart, support::ScriptedReply::ok(support::gzipReply(formlistText(name))));
    }

    // Waits until the screens' `count`-th reply has reached the client and hands it over.
    void deliver(size_t count)
    {
        ASSERT_TRUE(harness_.http().waitForAnswers(startRequests_ + count));
        harness_.stepFrame();
    }

    // The screens' requests so far as "<module>!<command>?<parameters>#<tag>" without the time
    // stamp.
    std::vector<std::string> sent()
    {
        std::vector<std::string> commands;
        const std::vector<support::RecordedRequest> requests = harness_.http().requests();
        for (size_t i = startRequests_; i < requests.size(); ++i) {
            std::string url = requests[i].url;
            const size_t root = url.find("root/");
            url = root == std::string::npos ? url : url.substr(root + 5);
            const size_t action = url.find(".action?");
            if (action != std::string::npos) url.replace(action, 8, "?");
            const size_t last = url.find_last_of("&?");
            if (last != std::string::npos && url.find('=', last) == std::string::npos) url.erase(last + 1);
            commands.push_back(url + "#" + requests[i].tag);
        }
        return commands;
    }

    static int clicks()
    {
        int count = 0;
        for (const auto& play : engine::AudioEngine::sharedEngine()->getPlayedEffects())
            if (play.file == "music/anniu.mp3") ++count;
        return count;
    }

    std::vector<std::string> alertTexts() const { return coretest::alertTexts(main_); }

    support::Harness harness_;
    support::LayoutFixture layouts_;
    TarvoMainScene* main_ = nullptr;
    size_t startRequests_ = 0;
    engine::Ref<WKPanelPage> page_;
    EventCounter events_;
};

}  // namespace generalstest
