// The formation board on a page read from its layout, on the running main scene, with its
// pictures found and replies that travel the scripted transport and the pipeline.
#pragma once

#include "support/mainSceneTestSupport.h"
#include "support/Harness.h"
#include "support/LayoutFixture.h"
#include "support/ReplyBuilder.h"
#include "support/ScriptedHttp.h"

#include "core/app/TarvoMainScene.h"
#include "core/app/WKPanelLayer.h"
#include "framework/WKPanelPage.h"
#include "generals/WKFormationControl.h"
#include "generals/WKFormationControlCell.h"
#include "generals/WKGroupItem.h"
#include "generals/WKGroupItemList.h"
#include "prompts/WKActivityIndicator.h"
#include "prompts/WKAlertPanel.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"
#include "engine/runtime/FileUtils.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture2D.h"
#include "engine/scene/TextureCache.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace formgridtest {

constexpr const char* kFixtures = "generals/formgrid/";

inline std::string fixtureText(const std::string& name)
{
    return support::readFile(support::Harness::fixtureRoot() + kFixtures + name);
}

class FormationGridFixture : public testing::Test {
protected:
    FormationGridFixture() : layouts_(harness_)
    {
        engine::FileUtils::sharedFileUtils()->addSearchPath("generals/formgrid");
        main_ = coretest::enterMainScene(harness_);
        startRequests_ = harness_.sentRequests();
        if (layouts_.write("ui/buzhen", fixtureText("buzhen.json"))) page_ = WKPanelPage::create("ui/buzhen");
        if (page_) main_->addChild(page_);  // running, so the frames animate
    }

    ~FormationGridFixture() override
    {
        if (page_) page_->removeFromParent();
    }

    WKFormationControl* board() const
    {
        return page_ ? dynamic_cast<WKFormationControl*>(page_->controlByName("detail", -1)) : nullptr;
    }

    WKFormationControlCell* cell(int position) const { return board()->cellAt(position); }

    // The general strip beside the board.
    WKGroupItemList* strip() const
    {
        return dynamic_cast<WKGroupItemList*>(page_->getChildByTag(WKFormationControl::kGeneralListTag));
    }

    // A reply fixture's content, as the pipeline hands it to the page.
    static engine::Dictionary* pageData(const std::string& name) { return support::convertedFixture(kFixtures + name); }

    // A formation fixture as the page hands it over, with the portrait table beside it.
    static engine::Dictionary* formationData(const std::string& name,
                                             const std::vector<std::pair<const char*, const char*>>& pictures)
    {
        engine::Dictionary* data = pageData(name);
        if (!data) return nullptr;
        engine::Dictionary* table = engine::Dictionary::create();
        for (const auto& [general, picture] : pictures) table->setObject(engine::String::create(picture), general);
        data->setObject(table, "genpics");
        return data;
    }

    // Generals 1024 on 7, 2048 on 3 and 4096 on 5, formation 3.
    void loadFormation()
    {
        board()->reloadData(formationData("formation.xml", {{"1024", "zhaoyun"}, {"2048", "guanyu"}, {"4096", "zhangfei"}}));
    }

    static engine::Dictionary* selection(const char* general, const char* allow)
    {
        engine::Dictionary* data = engine::Dictionary::create();
        data->setObject(engine::String::create(general), "generalid");
        if (allow) data->setObject(engine::String::create(allow), "allowformation");
        return data;
    }

    static void tap(WKFormationControlCell* target) { target->sendActionsForControlEvents(engine::kControlEventTouchDown); }

    // The next request whose URL holds `urlPart` is answered with the fixture `reply`.
    void answer(const std::string& urlPart, const std::string& reply)
    {
        harness_.http().queueReply(urlPart, support::ScriptedReply::ok(support::gzipReply(fixtureText(reply))));
    }

    void deliver(size_t count)
    {
        ASSERT_TRUE(harness_.http().waitForAnswers(startRequests_ + count));
        harness_.stepFrame();
    }

    // The screens' requests so far, each as "<module>!<command>?<parameters>#<tag>" without the
    // time stamp at the end.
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

    static bool shows(const engine::Sprite* sprite, const std::string& path)
    {
        engine::Texture2D* picture = engine::TextureCache::sharedTextureCache()->addImage(path);
        return sprite && picture && sprite->getTexture() == picture;
    }

    std::vector<std::string> alertTexts() const { return coretest::alertTexts(main_); }

    static int clicks()
    {
        int count = 0;
        for (const auto& play : engine::AudioEngine::sharedEngine()->getPlayedEffects())
            if (play.file == "music/anniu.mp3") ++count;
        return count;
    }

    // Positions whose cells show the placement mark, and those showing the picked mark.
    std::vector<int> highlighted() const
    {
        std::vector<int> found;
        for (int position = 1; position <= 9; ++position)
            if (cell(position)->isCellHighlighted() && cell(position)->getHighlightFrame()->isVisible())
                found.push_back(position);
        return found;
    }

    std::vector<int> selected() const
    {
        std::vector<int> found;
        for (int position = 1; position <= 9; ++position)
            if (cell(position)->isCellSelected() && cell(position)->getSelectedFrame()->isVisible())
                found.push_back(position);
        return found;
    }

    support::Harness harness_;
    support::LayoutFixture layouts_;
    TarvoMainScene* main_ = nullptr;
    size_t startRequests_ = 0;
    engine::Ref<WKPanelPage> page_;
};

}  // namespace formgridtest
