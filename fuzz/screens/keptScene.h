// The main scene of a screen fuzz target built once for the whole run and reset per input, so
// that a target spends its time on the input, not on starting the game: a quiet harness with a
// scripted transport (nothing leaves the process), the main scene entered, the layout loaders
// registered and a player record of level 60. `reset` empties the layers the screens fill, puts
// a fresh player record in place, withdraws every pending request and drains the pool.
#pragma once

#include "support/Harness.h"
#include "support/LayoutFixture.h"
#include "support/ReplyBuilder.h"
#include "support/mainSceneTestSupport.h"

#include "app/loaderRegistration.h"
#include "core/TarvoMainScene.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/WKWebServiceClient.h"
#include "core/XmlParser.h"
#include "framework/WKPanelLayer.h"
#include "prompts/WKActivityIndicator.h"
#include "prompts/WKAlertPanel.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"
#include "engine/runtime/FileUtils.h"
#include "engine/scene/Node.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <set>
#include <string>

namespace fuzzing {

class KeptScene {
public:
    // The one kept scene, made on first use and never destroyed (it stays reachable, so a leak
    // check at exit does not count it).
    static KeptScene& get()
    {
        static KeptScene* kept = new KeptScene();
        return *kept;
    }

    support::Harness& harness() { return harness_; }
    TarvoMainScene* main() const { return main_; }
    WKPlayerInfo* player() const { return player_.get(); }

    void reset()
    {
        main_->getPanelLayer()->removeAllChildren();
        main_->getAlertLayer()->removeAllChildren();
        for (engine::Node* screen : main_->getTopLayer()->getChildren()) {
            if (screen != WKActivityIndicator::sharedIndicator()) screen->removeFromParent();
        }
        WKWebServiceClient::killInstance();
        player_ = WKPlayerInfo::create();
        player_->setPlayerlevel(60);
        player_->setNation(1);
        player_->setVip(5);
        player_->setPlayername(engine::String::create("曹操"));
        WKPlayerDataManager::sharedInstance()->setPlayerInfo(player_.get());
        // Twice: what the first clear's destructors autorelease goes with the second.
        engine::AutoreleasePool::current()->clear();
        engine::AutoreleasePool::current()->clear();
        harness_.clearLog();
    }

    // tests/fixtures/<folder>/<name>.json as the layout "ui/<name>", written once; the folder
    // joins the search paths for the pictures the layout names.
    bool installLayout(const std::string& folder, const std::string& name)
    {
        const std::string key = folder + "/" + name;
        if (installed_.count(key)) return true;
        engine::FileUtils::sharedFileUtils()->addSearchPath(folder);
        const std::string json = support::readFile(support::Harness::fixtureRoot() + key + ".json");
        if (json.empty() || !layouts_.write("ui/" + name, json)) return false;
        installed_.insert(key);
        return true;
    }

    // A few frames, so that scheduled steps and actions of the screens run too.
    void settle(int frames = 2)
    {
        harness_.stepFrames(frames);
        harness_.clearLog();
    }

    // The bytes converted by the reply rules; an empty dictionary when they do not parse.
    static engine::Dictionary* reply(const uint8_t* data, size_t size)
    {
        XmlParser parser;
        if (!data || !parser.parse(reinterpret_cast<const char*>(data), size)) return engine::Dictionary::create();
        engine::Dictionary* converted = parser.getDictionary();
        return converted ? converted : engine::Dictionary::create();
    }

private:
    KeptScene() : harness_(options()), layouts_(harness_)
    {
        main_ = coretest::enterMainScene(harness_);
        WKAlertPanel::setAlertLayer(main_->getAlertLayer());
        WKAlertPanel::setTopLayer(main_->getTopLayer());
        registerLayoutLoaders();
        reset();
    }

    static support::HarnessOptions options()
    {
        support::HarnessOptions chosen;
        chosen.checkLeaks = false;  // a fuzz run reports crashes and sanitizer findings only
        return chosen;
    }

    support::Harness harness_;
    support::LayoutFixture layouts_;
    TarvoMainScene* main_ = nullptr;
    engine::Ref<WKPlayerInfo> player_;
    std::set<std::string> installed_;
};

// The reply under each tag, then each tag's failure, as the pipeline delivers them.
template <typename Requester>
void tellEach(Requester* requester, std::initializer_list<const char*> tags, engine::Dictionary* reply)
{
    if (!requester) return;
    for (const char* tag : tags) requester->requestDidFinish(tag, reply, nullptr);
    for (const char* tag : tags) requester->requestDidFinish(tag, nullptr, "fuzz: refused");
}

}  // namespace fuzzing
