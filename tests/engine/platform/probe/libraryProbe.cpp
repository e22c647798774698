// Natives of the JVM test's `org.tarvo.probe.LibraryProbe`: a test-only library, loaded by the
// JVM after the game library and linked against it, so that it reaches the game library's own
// singletons (its HTTP client, platform bridge, main scene and chat panel). The test program has
// a static copy of the game of its own, which never sees what the loaded library did.
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpTransport.h"
#include "engine/platform/utf16.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Node.h"
#include "core/TarvoMainScene.h"
#include "framework/WKPanelLayer.h"
#include "login/WKSplashView.h"
#include "login/WKStartFilmView.h"
#include "login/WKThirdPartyUtilityManager.h"
#include "social/WKChatPanel.h"

#include <jni.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace {

// Records every transfer as the HTTP worker hands it over and answers none: nothing reaches the
// network and no reply handler ever runs, so what the game sent stays all there is to see.
class HoldingTransport : public engine::HttpTransport {
public:
    void perform(const engine::HttpTransfer& transfer, Completion done) override
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            urls_.push_back(transfer.url);
            held_.push_back(std::move(done));
        }
        changed_.notify_all();
    }

    // The URLs seen once the worker has handed over `count` transfers (at most 30 s: the worker
    // only has to take them off its queue).
    std::vector<std::string> urlsOnceSeen(size_t count)
    {
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait_for(lock, std::chrono::seconds(30), [&] { return urls_.size() >= count; });
        return urls_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::string> urls_;
    std::vector<Completion> held_;
};

struct Watch {
    std::shared_ptr<HoldingTransport> transport;
    uint64_t sentBefore = 0;  // requests the client had sent before the transport came
    size_t requestMark = 0;   // requests seen before the current situation's export
    std::vector<std::string> logLines;
};

Watch& watch()
{
    static Watch watched;
    return watched;
}

// Every URL the library has sent, once the worker has handed each one over.
std::vector<std::string> sentUrls()
{
    Watch& watched = watch();
    if (!watched.transport) return {};
    const uint64_t sent = engine::HttpClient::getInstance()->getSentCount() - watched.sentBefore;
    return watched.transport->urlsOnceSeen(static_cast<size_t>(sent));
}

// "http://host/path/login!loginOut.action?x=1" -> "login!loginOut.action": what was asked for,
// without the server or the parameters (time stamps, tickets).
std::string askedFor(const std::string& url)
{
    const std::string path = url.substr(0, url.find('?'));
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string joinLines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
    return text;
}

engine::Node* topLayer()
{
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    return main ? main->getTopLayer() : nullptr;
}

std::string nameOf(engine::Node* node)
{
    // The start screen has no class name of its own.
    if (dynamic_cast<WKStartFilmView*>(node)) return "WKStartFilmView";
    return node->getClassName();
}

std::vector<WKStartFilmView*> startScreens()
{
    std::vector<WKStartFilmView*> starts;
    if (engine::Node* top = topLayer()) {
        for (engine::Node* child : top->getChildren()) {
            if (auto* start = dynamic_cast<WKStartFilmView*>(child)) starts.push_back(start);
        }
    }
    return starts;
}

std::string textOf(engine::String* text)
{
    return text ? text->getString() : std::string();
}

// Through UTF-16 both ways: a login name may have characters outside the BMP.
std::string utf8Of(JNIEnv* env, jstring text)
{
    if (!text) return std::string();
    const jsize length = env->GetStringLength(text);
    const jchar* units = env->GetStringChars(text, nullptr);
    if (!units) return std::string();
    std::string utf8 = engine::utf16ToUtf8(reinterpret_cast<const char16_t*>(units), static_cast<size_t>(length));
    env->ReleaseStringChars(text, units);
    return utf8;
}

jstring javaString(JNIEnv* env, const std::string& text)
{
    const std::u16string units = engine::utf8ToUtf16(text);
    return env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

// The login screens as the start-up shows them, whatever came before: login view, start screen
// and splash on an otherwise empty top layer, the chat panel on the panel layer, not polling.
bool showLoginScreens()
{
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    if (!main || !main->getTopLayer()) return false;
    main->getTopLayer()->removeAllChildren();
    main->addChatPanel();
    main->showLoginView(true);
    return true;
}

bool prepare(const std::string& situation)
{
    if (!showLoginScreens()) return false;
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    WKThirdPartyUtilityManager* bridge = WKThirdPartyUtilityManager::sharedInstance();
    WKChatPanel* chat = WKChatPanel::currentChatPanel();
    if (situation == "loginScreens") {
    } else if (situation == "inGame") {
        // What the login screens put up is gone: no login screen, no chat panel.
        main->getTopLayer()->removeAllChildren();
        chat->removeFromParent();
    } else if (situation == "chatPolling") {
        chat->startGettingChatLog();
    } else if (situation == "noSplash") {
        engine::Node* top = main->getTopLayer();
        std::vector<engine::Node*> splashes;
        for (engine::Node* child : top->getChildren()) {
            if (dynamic_cast<WKSplashView*>(child)) splashes.push_back(child);
        }
        for (engine::Node* splash : splashes) splash->removeFromParent();
    } else if (situation == "startButtonOff") {
        for (WKStartFilmView* start : startScreens()) start->enableStartBtn(false);
    } else if (situation == "loggedOut") {
        bridge->setIsDoneLoginOut(true);
    } else if (situation == "notLoggedOut") {
        bridge->setIsDoneLoginOut(false);
    } else if (situation == "purchaseStarted") {
        bridge->purchaseAction(4u);
    } else {
        return false;
    }
    // From here on only what the export does is reported.
    watch().requestMark = sentUrls().size();
    watch().logLines.clear();
    return true;
}

std::string report(const std::string& what)
{
    WKThirdPartyUtilityManager* bridge = WKThirdPartyUtilityManager::sharedInstance();
    if (what == "loginName") return textOf(bridge->getPlayerLoginName());
    if (what == "loginId") return textOf(bridge->getPlayerLoginID());
    if (what == "doneLoginOut") return bridge->getIsDoneLoginOut() ? "true" : "false";
    if (what == "log") return joinLines(watch().logLines);
    if (what == "requests") {
        const std::vector<std::string> urls = sentUrls();
        std::vector<std::string> asked;
        for (size_t i = watch().requestMark; i < urls.size(); ++i) asked.push_back(askedFor(urls[i]));
        return joinLines(asked);
    }
    if (what == "topLayer") {
        engine::Node* top = topLayer();
        if (!top) return "no top layer";
        std::vector<std::string> names;
        for (engine::Node* child : top->getChildren()) names.push_back(nameOf(child));
        return joinLines(names);
    }
    if (what == "startButtons") {
        std::vector<std::string> states;
        for (WKStartFilmView* start : startScreens()) states.push_back(start->isStartBtnEnabled() ? "on" : "off");
        return joinLines(states);
    }
    if (what == "chatPanel") {
        WKChatPanel* chat = WKChatPanel::currentChatPanel();
        TarvoMainScene* main = TarvoMainScene::currentMainScene();
        if (!chat->getParent()) return "nowhere";
        if (main && chat->getParent() == main->getPanelLayer()) return "on the panel layer";
        return chat->getParent()->getClassName();
    }
    if (what == "chatPoll") return WKChatPanel::currentChatPanel()->getIsScheduleChat() ? "polling" : "idle";
    return "unknown report " + what;
}

}  // namespace

extern "C" {

// The JVM looks for a load hook in the probe too, and would find the game library's through the
// probe's dependencies: this one keeps it from running twice.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* reserved)
{
    (void)vm;
    (void)reserved;
    return JNI_VERSION_1_4;
}

JNIEXPORT void JNICALL Java_org_tarvo_probe_LibraryProbe_watch(JNIEnv* env, jclass probe)
{
    (void)env;
    (void)probe;
    Watch& watched = watch();
    if (watched.transport) return;
    watched.transport = std::make_shared<HoldingTransport>();
    engine::HttpClient* http = engine::HttpClient::getInstance();
    watched.sentBefore = http->getSentCount();
    http->setTransport(watched.transport);
    engine::setLogSink([](const std::string& line) { watch().logLines.push_back(line); });
}

JNIEXPORT jboolean JNICALL Java_org_tarvo_probe_LibraryProbe_prepare(JNIEnv* env, jclass probe, jstring situation)
{
    (void)probe;
    return prepare(utf8Of(env, situation)) ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_org_tarvo_probe_LibraryProbe_stepFrames(JNIEnv* env, jclass probe, jint count,
                                                                    jfloat seconds)
{
    (void)env;
    (void)probe;
    for (jint i = 0; i < count; ++i) engine::Director::getInstance()->stepFrame(seconds);
}

JNIEXPORT jstring JNICALL Java_org_tarvo_probe_LibraryProbe_report(JNIEnv* env, jclass probe, jstring what)
{
    (void)probe;
    return javaString(env, report(utf8Of(env, what)));
}

}  // extern "C"
