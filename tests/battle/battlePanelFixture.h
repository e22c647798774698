// The battle popups on the running main scene: its panel, top and alert layers, the loaders of
// the popup layouts registered, the layouts of tests/fixtures/battle compiled where the reader
// finds them, and replies that travel the scripted transport and the reply pipeline.
#pragma once

#include "battleViewFixture.h"

#include "core/TarvoMainScene.h"
#include "support/mainSceneTestSupport.h"
#include "framework/WKPanelLayer.h"
#include "framework/WKInfoPanelPageLoader.h"
#include "prompts/WKAlertPanel.h"
#include "support/LayoutFixture.h"
#include "support/ReplyBuilder.h"
#include "support/ScriptedHttp.h"
#include "widgets/WKListContainerLoader.h"
#include "widgets/WKSpriteLoader.h"
#include "widgets/WKValueLabelLoader.h"

#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/runtime/Director.h"
#include "engine/scene/LabelTTF.h"

#include <string>
#include <vector>

namespace battletest {

class BattlePanelFixture : public BattleViewFixture {
protected:
    BattlePanelFixture() : layouts_(harness_)
    {
        main_ = coretest::showMainScene(harness_);
        startRequests_ = harness_.sentRequests();
        engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::sharedNodeLoaderLibrary();
        library->registerNodeLoader("WKInfoPanelPage", WKInfoPanelPageLoader::loader());
        library->registerNodeLoader("WKListContainer", WKListContainerLoader::loader());
        library->registerNodeLoader("WKValueLabel", WKValueLabelLoader::loader());
        library->registerNodeLoader("WKSprite", WKSpriteLoader::loader());
    }

    ~BattlePanelFixture() override
    {
        WKAlertPanel::setAlertLayer(nullptr);
        main_->getTopLayer()->removeAllChildren();
        TarvoMainScene::killInstance();
    }

    // tests/fixtures/battle/<name>.json as the layout "ui/<name>".
    bool installLayout(const std::string& name)
    {
        std::string json = support::readFile(support::Harness::fixtureRoot() + "battle/" + name + ".json");
        return !json.empty() && layouts_.write("ui/" + name, json);
    }

    // The next request whose URL holds `urlPart` is answered with the XML.
    void answerWith(const std::string& urlPart, const std::string& xml)
    {
        harness_.http().queueReply(urlPart, support::ScriptedReply::ok(support::gzipReply(xml)));
    }
    void answer(const std::string& urlPart, const std::string& fixture)
    {
        answerWith(urlPart, support::readFile(support::Harness::fixtureRoot() + "battle/" + fixture));
    }

    // Waits until the panels' `count`-th reply has reached the client and hands it over.
    void deliver(size_t count)
    {
        ASSERT_TRUE(harness_.http().waitForAnswers(startRequests_ + count));
        harness_.stepFrame();
    }

    // The URL of the panels' `index`-th request, "" when there is none.
    std::string requestUrl(size_t index)
    {
        if (!harness_.http().waitForRequests(startRequests_ + index + 1)) return std::string();
        return harness_.http().requests()[startRequests_ + index].url;
    }

    // A tap through the window at the centre of the node.
    void tap(engine::Node* node)
    {
        engine::Size size = node->getContentSize();
        engine::Point centre = node->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
        harness_.touchBegan(1, centre.x, centre.y);
        harness_.touchEnded(1, centre.x, centre.y);
    }

    std::vector<std::string> alertTexts() const { return coretest::alertTexts(main_); }

    WKSingleBattleView* battleOnTop() const
    {
        for (engine::Node* child : main_->getTopLayer()->getChildren())
            if (auto* view = dynamic_cast<WKSingleBattleView*>(child)) return view;
        return nullptr;
    }

    support::LayoutFixture layouts_;
    TarvoMainScene* main_ = nullptr;
    size_t startRequests_ = 0;
};

}  // namespace battletest
