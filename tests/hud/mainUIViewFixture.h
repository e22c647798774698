// The fixture the WKMainUIView tests share: the HUD on a running main scene, with helpers to
// read its record, labels, side menus and the effects played.
#pragma once

#include "hud/WKMainUIView.h"

#include "core/TarvoMainScene.h"
#include "framework/WKPanelLayer.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/WKResourceManager.h"
#include "core/WKWebServiceClient.h"
#include "core/XmlParser.h"
#include "core/keyPaths.h"
#include "framework/WKButton.h"
#include "hud/WKBubbleView.h"
#include "hud/WKCDLabelsView.h"
#include "hud/WKChatRollView.h"
#include "hud/WKInternalView.h"
#include "hud/WKMainButtonsView.h"
#include "hud/WKMilitaryView.h"
#include "hud/WKRemindView.h"
#include "prompts/WKActivityIndicator.h"
#include "prompts/WKAlertPanel.h"
#include "prompts/WKGoldConfirmManager.h"
#include "social/WKChatPanel.h"
#include "hud/hudTestSupport.h"
#include "support/Harness.h"
#include "support/LayoutFixture.h"
#include "support/mainSceneTestSupport.h"
#include "support/ReplyBuilder.h"
#include "support/ScriptedHttp.h"
#include "tutorial/WKGuideFilmView.h"
#include "tutorial/WKGuideManager.h"
#include "widgets/WKEffectButton.h"
#include "framework/WKLabel.h"
#include "widgets/WKValueLabel.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"
#include "engine/platform/JniRecorder.h"
#include "engine/runtime/FileUtils.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace mainuitest {

using support::ScriptedReply;

// A reply XML of tests/fixtures/hud as a dictionary.
inline engine::Dictionary* hudFixture(const char* name)
{
    XmlParser parser;
    if (!parser.parse(support::readFile(support::Harness::fixtureRoot() + "hud/" + name))) return nullptr;
    return parser.getDictionary();
}

inline WKPlayerInfo* record()
{
    return WKPlayerDataManager::sharedInstance()->getPlayerInfo();
}

inline std::string textOf(engine::Node* node)
{
    auto* label = dynamic_cast<engine::LabelTTF*>(node);
    return label ? label->getString() : std::string("(none)");
}

// Effects played before the test began (the start-up's) are left out.
inline size_t effectsBefore = 0;

inline std::vector<std::string> effectsPlayed()
{
    std::vector<std::string> files;
    const auto& plays = engine::AudioEngine::sharedEngine()->getPlayedEffects();
    for (size_t i = effectsBefore; i < plays.size(); ++i) files.push_back(plays[i].file);
    return files;
}

// Button `index` of a side menu, or null.
inline engine::Node* militaryButton(WKMainUIView* hud, unsigned index)
{
    return hud->getMilitaryView()->getButtonsArray()->count() > index
               ? static_cast<engine::Node*>(hud->getMilitaryView()->getButtonsArray()->objectAtIndex(index))
               : nullptr;
}

inline engine::Node* internalButton(WKMainUIView* hud, unsigned index)
{
    return hud->getInternalView()->getButtonsArray()->count() > index
               ? static_cast<engine::Node*>(hud->getInternalView()->getButtonsArray()->objectAtIndex(index))
               : nullptr;
}

// The HUD on the UI layer of a running main scene, built from tests/fixtures/hud/player.xml;
// game replies come through the scripted transport one frame after they are asked for.
class WKMainUIViewTest : public testing::Test {
protected:
    WKMainUIViewTest()
    {
        jni_->answerStatic("com/brightmoor/TarvoMS/kx/TarvoKX", "pushNotification",
                           "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V");
        harness_.http().queueReply("version.php", ScriptedReply::ok(""));
        mainScene_ = TarvoMainScene::scene();
        main_ = TarvoMainScene::currentMainScene();
        harness_.scene()->addChild(mainScene_.get());  // running, so actions and timers run
        WKAlertPanel::setAlertLayer(main_->getAlertLayer());
        // The start-up's requests (the version query, then the start screen's) are answered, and
        // the login screens leave the top layer, as when the player has entered the game.
        harness_.stepFrame();
        harness_.settleRequests();
        const std::vector<engine::Node*> screens = main_->getTopLayer()->getChildren();
        for (engine::Node* screen : screens) {
            if (screen != WKActivityIndicator::sharedIndicator()) screen->removeFromParent();
        }
        record()->setDict(hudFixture("player.xml"));
        main_->showMainUIView();
        hud_ = main_->getMainUIView();
        harness_.stepFrames(40);  // the bars' first animations end
        // The HUD's own check at its build is answered too: the tests count only their requests.
        startRequests_ = harness_.settleRequests();
        harness_.clearLog();
        effectsBefore = engine::AudioEngine::sharedEngine()->getPlayedEffects().size();
    }
    ~WKMainUIViewTest() override { WKAlertPanel::setAlertLayer(nullptr); }

    // Applies a fixture's player updates through the reply pipeline.
    void applyUpdate(const std::string& fixture)
    {
        harness_.http().queueReply("look.action", ScriptedReply::ok(support::gzipReplyFixture("../hud/" + fixture)));
        WKWebServiceClient::sharedInstance()->sendGameCommandRequest(hud_, "city", "look", nullptr, "look", false);
        harness_.settleRequests();
    }

    void advance(float seconds) { harness_.stepFrames(static_cast<int>(seconds * 30 + 0.5f)); }

    size_t startRequests_ = 0;  // the start-up's and the HUD build's, all answered

    support::Harness harness_;
    engine::JniRecorder* jni_ = engine::JniRecorder::install();
    engine::Ref<engine::Scene> mainScene_;
    TarvoMainScene* main_ = nullptr;
    WKMainUIView* hud_ = nullptr;
};
}  // namespace mainuitest
