// What the login screen tests share: a random source that answers from a script, and a resource
// folder of the test's own for data files written on the spot.
#pragma once

#include "engine/runtime/Random.h"

#include <cstdint>
#include <string>
#include <vector>

#include "support/Harness.h"
#include "support/LayoutFixture.h"

#include "engine/base/Ref.h"

#include <gtest/gtest.h>

namespace engine {
class Dictionary;
class JniRecorder;
class Scene;
}  // namespace engine

class TarvoMainScene;

namespace logintest {

// Answers the scripted numbers in turn, then 0; installed for its lifetime.
class ScriptedRandom : public engine::RandomSource {
public:
    explicit ScriptedRandom(std::vector<uint32_t> numbers);
    ~ScriptedRandom() override;
    uint32_t nextU32() override;

private:
    std::vector<uint32_t> numbers_;
    size_t next_ = 0;
};

// Makes the test's writable folder the resource root, so a data file is what the test writes
// there (or missing); `write` puts one file below it.
class DataFolder {
public:
    explicit DataFolder(const support::Harness& harness);
    void write(const std::string& name, const std::string& text) const;

private:
    std::string root_;
};

// tests/fixtures/login/<fixture> converted as the game-command client converts a reply (the
// dictionary below "results"); kept alive by the caller's autorelease pool.
engine::Dictionary* replyDictionary(const std::string& fixture);

// A running main scene over the scripted transport, as the login screens find it: its own
// start-up request (the version query) is answered and left out of every count, the platform
// bridge can be told whether the player is logged in, and game replies come from the XML
// fixtures of tests/fixtures/login/.
class MainSceneTest : public testing::Test {
protected:

    MainSceneTest();
    ~MainSceneTest() override;

    // The Java side answers `isSdkLogin` with `loggedIn`.
    void setSdkLogin(bool loggedIn);
    // The next request whose URL holds `urlPart` gets tests/fixtures/login/<fixture> compressed.
    void queueGameReply(const std::string& urlPart, const std::string& fixture);
    // The next one gets the plain text body (login-site JSON from tests/fixtures/login/<fixture>).
    void queueSiteReply(const std::string& urlPart, const std::string& fixture);
    // Waits until the test has sent `commands` game commands and every request so far has its
    // answer, then runs a frame, so the answers are handed over.
    void deliver(size_t commands);
    // Whether the test's request number `count` was sent (the transport has seen every request
    // sent so far when it answers).
    bool requestCame(size_t count);
    // The URLs of the test's requests, in order.
    std::vector<std::string> sentURLs();
    // The same, game commands only (the resource refresh's downloads left out).
    std::vector<std::string> commandURLs();
    // The texts of the alerts on the alert layer, oldest first.
    std::vector<std::string> alertTexts() const;
    // Presses the accept button of the newest alert; false without one.
    bool acceptLastAlert();
    // How many screens of the class lie on the top layer.
    int topScreens(const std::string& className) const;
    // Whether the loading screen is on the top layer.
    bool loadingScreenShown() const;

    // Writes tests/fixtures/login/layouts/<fixture>.json as the layout `name` ("ui/gonggao").
    bool installLayout(const std::string& name, const std::string& fixture);

    support::Harness harness_;
    support::LayoutFixture layouts_{harness_};
    // The requests of the start-up, answered before the test begins.
    size_t startRequests_ = 0;
    engine::JniRecorder* jni_;
    engine::Ref<engine::Scene> scene_;
    TarvoMainScene* main_ = nullptr;
};

}  // namespace logintest
