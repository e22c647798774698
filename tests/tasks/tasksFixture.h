// The task pages on the running main scene: their layouts of tests/fixtures/tasks read by the
// real reader (the loaders registered at start-up), replies of tests/fixtures/tasks/replies
// scripted by URL part and handed over through the reply pipeline.
#pragma once

#include "support/mainSceneTestSupport.h"

#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "framework/WKTabPanel.h"
#include "prompts/WKFloatingMessageInfo.h"

#include "engine/base/Array.h"
#include "engine/base/String.h"

#include <functional>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

namespace taskstest {

// The three forms a failed command reaches its requester in: the server's refusal, a failure
// text in a processed reply, and an HTTP error; each with the text the player is shown.
struct FailureForm {
    const char* name;
    std::function<support::ScriptedReply()> reply;
    const char* shown;
};

inline void PrintTo(const FailureForm& form, std::ostream* out) { *out << form.name; }

inline const std::vector<FailureForm>& failureForms()
{
    static const std::vector<FailureForm> forms = {
        {"Refusal",
         [] { return support::ScriptedReply::ok(support::gzipReply(
                  "<results><state>0</state><message>任务不存在</message></results>")); },
         "任务不存在"},
        {"FailureText",
         [] { return support::ScriptedReply::ok(support::gzipReply(
                  "<results><state>1</state><flag>2</flag><msg>任务未完成</msg></results>")); },
         "任务未完成"},
        {"HttpError", [] { return support::ScriptedReply::httpError(500); },
         "网络请求发生错误(代码: 500)，请检查网络后重试。"},
    };
    return forms;
}

class TasksFixture : public coretest::MainScenePageTest {
protected:
    explicit TasksFixture(std::initializer_list<const char*> layouts) : MainScenePageTest("tasks/")
    {
        showMainScene();
        WKPlayerDataManager::sharedInstance()->setPlayerInfo(WKPlayerInfo::create());
        for (const char* layout : layouts) EXPECT_TRUE(installLayout(layout)) << layout;
    }

    WKPlayerInfo* player() const { return WKPlayerDataManager::sharedInstance()->getPlayerInfo(); }

    void failWith(const std::string& urlPart, const FailureForm& form)
    {
        harness_.http().queueReply(urlPart, form.reply());
    }

    // The tab panel of `key` shown; its page has sent its data request.
    WKTabPanel* openTab(const std::string& key)
    {
        WKTabPanel* panel = WKTabPanel::create(key);
        if (panel) panel->show();
        return panel;
    }

    // The texts of the floating messages handed to the main scene last.
    std::vector<std::string> floatingTexts() const
    {
        std::vector<std::string> texts;
        engine::Array* batch = main_->getMessageArr();
        if (!batch) return texts;
        for (engine::Object* object : *batch) {
            auto* message = dynamic_cast<WKFloatingMessageInfo*>(object);
            if (message && message->getMessage()) texts.push_back(message->getMessage()->getString());
        }
        return texts;
    }
};

}  // namespace taskstest
