/*
 * Brings the main scene up for tests and gives page tests their scripted replies, request lists
 * and taps. A page test starts the scene first, which records how many requests the start-up sent;
 * the later counts and lists begin from that number. Replies are queued by URL part before the
 * action that sends the request, then deliver waits for the answer and runs a frame to hand it
 * over. The destructor takes the screens off and lets the scene go.
 */
#include "support/mainSceneTestSupport.h"

#include "support/ReplyBuilder.h"
#include "support/shellHooks.h"

#include "engine/runtime/FileUtils.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture2D.h"
#include "engine/scene/TextureCache.h"

#include <cctype>
#include <utility>

namespace coretest {

namespace {

// The URL from the module on ("<module>!<command>.action?<parameters>"), without the time stamp
// that ends every request.
std::string queryOf(std::string url)
{
    // For example "root/nation!sendNationSuggest.action?jinyanId=13&1234" becomes
    // "nation!sendNationSuggest.action?jinyanId=13&": the 5 characters of "root/" go with what
    // precedes them, and the digits are dropped back to the "&".
    const size_t root = url.find("root/");
    if (root != std::string::npos) url.erase(0, root + 5);
    while (!url.empty() && isdigit(static_cast<unsigned char>(url.back()))) url.pop_back();
    return url;
}

}  // namespace

TarvoMainScene* showMainScene(support::Harness& harness)
{
    engine::Director::getInstance()->replaceScene(TarvoMainScene::scene());
    harness.stepFrame();
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    WKAlertPanel::setAlertLayer(main->getAlertLayer());
    // The start-up asks the login site for the newest version: its answer is handled before the
    // screens' requests, which follow, are counted.
    harness.settleRequests();
    main->getTopLayer()->removeAllChildren();
    return main;
}

TarvoMainScene* startMainSceneAnswered(support::Harness& harness, engine::Ref<engine::Scene>* held)
{
    // Queued before the scene starts, so that the start-up's version query finds its answer
    // waiting.
    harness.http().queueReply("version.php", support::ScriptedReply::ok(""));
    engine::Ref<engine::Scene> scene = TarvoMainScene::scene();
    // The caller's reference is taken before the director gets the scene, so the scene can outlive
    // its replacement.
    if (held) *held = scene;
    // The instance is fetched before any frame has run, so this relies on scene() having created
    // it.
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    engine::Director::getInstance()->replaceScene(scene.get());
    WKAlertPanel::setAlertLayer(main->getAlertLayer());
    harness.settleRequests();
    return main;
}

MainScenePageTest::MainScenePageTest(std::string folder, std::string replies)
    : layouts_(harness_), folder_(std::move(folder)), replies_(std::move(replies))
{
    // The screens reach the prompts, the tutorial and one another as they do in the running game,
    // also before the main scene starts.
    support::installShellHooks();
    // The search path is added without the folder's closing slash: "city/tech/" is registered as
    // "city/tech".
    engine::FileUtils::sharedFileUtils()->addSearchPath(folder_.substr(0, folder_.size() - 1));
}

MainScenePageTest::~MainScenePageTest()
{
    // A test that never started a scene has nothing to take down. Otherwise the alert layer is
    // unset and the layers emptied while the main scene still exists, as killInstance comes last.
    if (!main_) return;
    WKAlertPanel::setAlertLayer(nullptr);
    main_->getTopLayer()->removeAllChildren();
    main_->getPanelLayer()->removeAllChildren();
    TarvoMainScene::killInstance();
}

void MainScenePageTest::showMainScene()
{
    main_ = coretest::showMainScene(harness_);
    // Taken after the start-up has settled, this number is also the index of the screens' first
    // request in the recorded list.
    startRequests_ = harness_.sentRequests();
}

void MainScenePageTest::enterMainScene()
{
    main_ = coretest::enterMainScene(harness_);
    // The free enterMainScene leaves the alert layer unset, so it is set here.
    WKAlertPanel::setAlertLayer(main_->getAlertLayer());
    startRequests_ = harness_.sentRequests();
}

std::string MainScenePageTest::fixtureText(const std::string& name) const
{
    return support::readFile(support::Harness::fixtureRoot() + folder_ + name);
}

bool MainScenePageTest::installLayout(const std::string& name)
{
    const std::string json = fixtureText(name + ".json");
    // A missing or empty fixture gives false and writes no layout.
    return !json.empty() && layouts_.write("ui/" + name, json);
}

engine::Dictionary* MainScenePageTest::reply(const std::string& name) const
{
    return support::convertedFixture(folder_ + replies_ + name);
}

void MainScenePageTest::answer(const std::string& urlPart, const std::string& name)
{
    answerWith(urlPart, fixtureText(replies_ + name));
}

void MainScenePageTest::answerWith(const std::string& urlPart, const std::string& xml)
{
    harness_.http().queueReply(urlPart, support::ScriptedReply::ok(support::gzipReply(xml)));
}

void MainScenePageTest::refuseWith(const std::string& urlPart, const std::string& message)
{
    answerWith(urlPart, "<results><state>0</state><message>" + message + "</message></results>");
}

void MainScenePageTest::failWith(const std::string& urlPart, support::FailureForm form, const std::string& message)
{
    support::queueFailure(harness_.http(), urlPart, form, message);
}

// `count` is the total since the scene was entered, not the number of new replies: a test calls
// deliver(1) and later deliver(2). A failed wait ends this method but not the calling test.
void MainScenePageTest::deliver(size_t count)
{
    ASSERT_TRUE(harness_.http().waitForAnswers(startRequests_ + count));
    harness_.stepFrame();
}

std::vector<std::string> MainScenePageTest::requestUrls(size_t count)
{
    // With a count of 0 there is no wait. A wait that fails marks the test as failed, yet the URLs
    // seen so far are still returned.
    if (count > 0) {
        EXPECT_TRUE(harness_.http().waitForRequests(startRequests_ + count));
    }
    // The returned number is not needed; the call makes sure that requests already sent are in the
    // list before it is copied.
    harness_.sentRequests();
    std::vector<std::string> urls;
    const std::vector<support::RecordedRequest> all = harness_.http().requests();
    for (size_t i = startRequests_; i < all.size(); ++i) urls.push_back(all[i].url);
    return urls;
}

std::vector<std::string> MainScenePageTest::sent()
{
    harness_.sentRequests();
    std::vector<std::string> commands;
    const std::vector<support::RecordedRequest> requests = harness_.http().requests();
    for (size_t i = startRequests_; i < requests.size(); ++i) {
        std::string command = queryOf(requests[i].url);
        const size_t action = command.find(".action?");
        // The 8 characters of ".action?" shrink to "?", giving for example
        // "nation!sendNationSuggest?jinyanId=13&#sendNationSuggest".
        if (action != std::string::npos) command.replace(action, 8, "?");
        commands.push_back(command + "#" + requests[i].tag);
    }
    return commands;
}

std::vector<std::string> MainScenePageTest::queries()
{
    harness_.sentRequests();
    std::vector<std::string> all;
    const std::vector<support::RecordedRequest> requests = harness_.http().requests();
    for (size_t i = startRequests_; i < requests.size(); ++i) all.push_back(queryOf(requests[i].url));
    return all;
}

std::vector<std::string> MainScenePageTest::queriesAfter(size_t count)
{
    EXPECT_TRUE(harness_.http().waitForRequests(startRequests_ + count));
    return queries();
}

bool MainScenePageTest::noRequestBeyond(size_t count)
{
    // Fewer requests than `count` also pass; use queriesAfter or deliver to require that they
    // arrived.
    return harness_.sentRequests() <= startRequests_ + count;
}

void MainScenePageTest::tap(engine::Node* node)
{
    engine::Size size = node->getContentSize();
    // Half the content size is the centre in the node's own coordinates, which the window touch
    // needs converted. The node must not be null.
    engine::Point centre = node->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
    harness_.touchBegan(1, centre.x, centre.y);
    harness_.touchEnded(1, centre.x, centre.y);
}

bool MainScenePageTest::shows(const engine::Sprite* sprite, const std::string& path)
{
    engine::Texture2D* picture = engine::TextureCache::sharedTextureCache()->addImage(path);
    // Textures are compared by pointer, which relies on the cache returning the same texture for
    // the same path. A null sprite or a picture that fails to load gives false.
    return sprite && picture && sprite->getTexture() == picture;
}

}  // namespace coretest
