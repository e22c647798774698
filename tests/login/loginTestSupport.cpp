#include "loginTestSupport.h"

#include "support/mainSceneTestSupport.h"

#include "core/TarvoMainScene.h"
#include "framework/WKPanelLayer.h"
#include "core/XmlParser.h"
#include "framework/WKButtonLoader.h"
#include "framework/WKInfoPanelPageLoader.h"
#include "login/WKWaitFilmView.h"
#include "prompts/WKAlertPanel.h"
#include "support/Harness.h"
#include "support/ReplyBuilder.h"
#include "support/ScriptedHttp.h"

#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/platform/JniRecorder.h"
#include "engine/runtime/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Control.h"

#include "engine/runtime/FileUtils.h"

#include <filesystem>
#include <fstream>

namespace logintest {

ScriptedRandom::ScriptedRandom(std::vector<uint32_t> numbers) : numbers_(std::move(numbers))
{
    engine::Random::setSource(this);
}

ScriptedRandom::~ScriptedRandom()
{
    engine::Random::setSource(nullptr);
}

uint32_t ScriptedRandom::nextU32()
{
    return next_ < numbers_.size() ? numbers_[next_++] : 0;
}

DataFolder::DataFolder(const support::Harness& harness) : root_(harness.writablePath() + "res/")
{
    std::filesystem::create_directories(root_);
    engine::FileUtils::sharedFileUtils()->setResourceRoot(root_);
}

void DataFolder::write(const std::string& name, const std::string& text) const
{
    std::filesystem::path path = root_ + name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

namespace {
constexpr const char* kBridgeClass = "com/brightmoor/TarvoMS/kx/TarvoKX";
constexpr const char* kActivityClass = "com/brightmoor/TarvoMS/TarvoMS";

std::string loginFixture(const std::string& name)
{
    return support::readFile(support::Harness::fixtureRoot() + "login/" + name);
}
}  // namespace

engine::Dictionary* replyDictionary(const std::string& fixture)
{
    XmlParser parser;
    if (!parser.parse(loginFixture(fixture))) return nullptr;
    return parser.getDictionary();
}

MainSceneTest::MainSceneTest() : jni_(engine::JniRecorder::install())
{
    jni_->answerStatic(kBridgeClass, "pushNotification",
                       "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V");
    main_ = coretest::startMainSceneAnswered(harness_, &scene_);
    startRequests_ = harness_.sentRequests();
    harness_.clearLog();
}

MainSceneTest::~MainSceneTest()
{
    WKAlertPanel::setAlertLayer(nullptr);
}

void MainSceneTest::setSdkLogin(bool loggedIn)
{
    jni_->answerStatic(kBridgeClass, "runActivity", "()Ljava/lang/Object;");
    engine::JniAnswer answer;
    answer.boolean = loggedIn;
    jni_->answerMethod(kActivityClass, "isSdkLogin", "()Z", answer);
}

void MainSceneTest::queueGameReply(const std::string& urlPart, const std::string& fixture)
{
    harness_.http().queueReply(urlPart, support::ScriptedReply::ok(support::gzipReply(loginFixture(fixture))));
}

void MainSceneTest::queueSiteReply(const std::string& urlPart, const std::string& fixture)
{
    harness_.http().queueReply(urlPart, support::ScriptedReply::ok(loginFixture(fixture)));
}

namespace {
size_t commandCount(const std::vector<support::RecordedRequest>& requests)
{
    size_t count = 0;
    for (const support::RecordedRequest& request : requests) {
        if (request.url.find("/root/") != std::string::npos) ++count;
    }
    return count;
}
}  // namespace

void MainSceneTest::deliver(size_t commands)
{
    harness_.sentRequests();
    ASSERT_GE(commandCount(harness_.http().requests()), commands);
    ASSERT_TRUE(harness_.http().waitForAnswers(harness_.sentRequests()));
    harness_.stepFrame();
}

bool MainSceneTest::requestCame(size_t count)
{
    return harness_.sentRequests() >= startRequests_ + count;
}

std::vector<std::string> MainSceneTest::sentURLs()
{
    harness_.sentRequests();
    std::vector<std::string> urls;
    for (const support::RecordedRequest& request : harness_.http().requests()) urls.push_back(request.url);
    urls.erase(urls.begin(), urls.begin() + static_cast<long>(std::min(urls.size(), startRequests_)));
    return urls;
}

std::vector<std::string> MainSceneTest::commandURLs()
{
    std::vector<std::string> commands;
    for (const std::string& url : sentURLs()) {
        if (url.find("/root/") != std::string::npos) commands.push_back(url);
    }
    return commands;
}

std::vector<std::string> MainSceneTest::alertTexts() const
{
    return coretest::alertTexts(main_);
}

bool MainSceneTest::installLayout(const std::string& name, const std::string& fixture)
{
    // The login popups' layouts name these classes; the test's library gets their loaders.
    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::sharedNodeLoaderLibrary();
    library->registerNodeLoader("WKInfoPanelPage", WKInfoPanelPageLoader::loader());
    library->registerNodeLoader("WKButton", WKButtonLoader::loader());
    std::string json = loginFixture("layouts/" + fixture + ".json");
    return !json.empty() && layouts_.write(name, json);
}

bool MainSceneTest::acceptLastAlert()
{
    WKAlertPanel* last = nullptr;
    for (engine::Node* child : main_->getAlertLayer()->getChildren()) {
        if (auto* alert = dynamic_cast<WKAlertPanel*>(child)) last = alert;
    }
    auto* accept = last ? dynamic_cast<engine::Control*>(last->getChildByName("1", 0)) : nullptr;
    if (!accept) return false;
    accept->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
    harness_.stepFrame();
    return true;
}

int MainSceneTest::topScreens(const std::string& className) const
{
    int count = 0;
    for (engine::Node* child : main_->getTopLayer()->getChildren()) {
        if (className == child->getClassName()) ++count;
    }
    return count;
}

bool MainSceneTest::loadingScreenShown() const
{
    return dynamic_cast<WKWaitFilmView*>(main_->getTopLayer()->getChildByTag(TarvoMainScene::kWaitFilmViewTag));
}

}  // namespace logintest
