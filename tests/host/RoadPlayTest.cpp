// The road as the host plays it, in-process: stand-in servers, the scripted platform, the host's
// assets, native init at 960 x 640. The same road also runs as the host program (road.plain and
// road.faults).
#include "host/HostPlatform.h"
#include "host/HostTransport.h"
#include "host/Road.h"
#include "host/StandInServer.h"
#include "host/stepTree.h"

#include "city/WKBuilding.h"
#include "city/WKCityScene.h"
#include "core/TarvoMainScene.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/urlParameters.h"
#include "framework/WKPanel.h"
#include "hud/WKMainUIView.h"
#include "legionbattle/WKLegioBattleView.h"
#include "login/WKGonggaoPanel.h"
#include "login/WKStartFilmView.h"
#include "widgets/WKValueLabel.h"

#include "engine/base/Ref.h"
#include "engine/layout/missingPictures.h"
#include "engine/net/CurlTransport.h"
#include "engine/render/CairoRenderer.h"
#include "engine/render/renderScene.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/sceneDump.h"
#include "engine/scene/Texture2D.h"
#include "engine/net/HttpClient.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/FileUtils.h"
#include "jni/entries.h"
#include "support/Harness.h"
#include "support/LayoutFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

class RoadPlayTest : public testing::Test {
protected:
    RoadPlayTest()
    {
        engine::Director::killInstance();
        platform_.install();
    }

    void SetUp() override
    {
        ASSERT_TRUE(server_.start(support::Harness::fixtureRoot(), 0, host::FaultPlan(), overlay_));
        transport_ = std::make_shared<host::HostTransport>(std::make_shared<engine::CurlTransport>(),
                                                          server_.getBaseURL());
        engine::HttpClient::getInstance()->setTransport(transport_);
        // The screens' pictures are the host's, not the fixtures': a frame picture that does not
        // load is an empty sprite, and the hit test finds nothing of what lies beyond its (empty)
        // bounds, such as the start screen's recommended server cell.
        ASSERT_TRUE(std::filesystem::exists(kHostAssets + "/login/login_recommandserver.png"))
            << "the host's assets are not built in " << kHostAssets;
        engine::FileUtils::sharedFileUtils()->setResourceRoot(kHostAssets);
        Java_org_tarvo_engine_EngineRenderer_nativeInit(nullptr, nullptr, 960, 640);
    }

    const std::string kHostAssets = TARVO_HOST_ASSETS_DIR;

    std::string overlay_;  // a road's own routes over the main road's, set before `SetUp`
    support::Harness harness_;
    host::HostPlatform platform_;
    host::StandInServer server_;
    std::shared_ptr<host::HostTransport> transport_;
};

// Each step of the road and the picture taken once it was reached.
struct RoadStep {
    const char* name;
    const char* picture;
};

constexpr RoadStep kRoad[] = {
    {"splash", "01-splash.png"},
    {"platform login", "02-platform-login.png"},
    {"start screen", "03-start-screen.png"},
    {"recommended server", "04-recommended-server.png"},
    {"handshake", "05-handshake.png"},
    {"main screen", "06-main-screen.png"},
    {"main screen values", "07-main-screen-values.png"},
    {"city", "08-city.png"},
    {"city dragged to the houses", "09-city-dragged-to-the-houses.png"},
    {"house panel", "10-house-panel.png"},
    {"house upgraded for gold", "11-house-upgraded-for-gold.png"},
    {"formation page", "12-formation-page.png"},
    {"formation general picked", "13-formation-general-picked.png"},
    {"formation entered", "14-formation-entered.png"},
    {"formation saved", "15-formation-saved.png"},
    {"war map", "16-war-map.png"},
    {"army panel", "17-army-panel.png"},
    {"battle report list", "18-battle-report-list.png"},
    {"battle replay at speed 4", "19-battle-replay-at-speed-4.png"},
    {"result screen", "20-result-screen.png"},
    {"back", "21-back.png"},
    {"city again", "22-city-again.png"},
    {"military menu", "23-military-menu.png"},
    {"equipment page", "24-equipment-page.png"},
    {"change-equipment panel", "25-change-equipment-panel.png"},
    {"equipped", "26-equipped.png"},
    {"player record intact", "27-player-record-intact.png"},
};

// The sprites below `node` whose picture file starts with `prefix`, visible up to the root.
void spritesShowing(engine::Node* node, const std::string& prefix, std::vector<engine::Sprite*>& found)
{
    if (!node || !node->isVisible()) return;
    if (auto* sprite = dynamic_cast<engine::Sprite*>(node)) {
        const engine::Texture2D* texture = sprite->getTexture();
        if (texture && texture->getPath().compare(0, prefix.size(), prefix) == 0) found.push_back(sprite);
    }
    for (engine::Node* child : node->getChildren()) spritesShowing(child, prefix, found);
}

engine::Point middleInWorld(const engine::Node* node)
{
    const engine::Size size = node->getContentSize();
    return node->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
}

engine::Color4B worldPixel(const engine::CairoRenderer& renderer, const engine::Point& at)
{
    return renderer.pixelAt(static_cast<int>(at.x), renderer.getHeight() - 1 - static_cast<int>(at.y));
}

bool near(const engine::Color4B& a, const engine::Color4B& b, int slack)
{
    return std::abs(a.r - b.r) <= slack && std::abs(a.g - b.g) <= slack && std::abs(a.b - b.b) <= slack;
}

// What the replay's picture shows of one side's soldiers: how many stand where the battle put
// them, drawn in their side's colour (the stand-in troops' tunics), and where they stand on average.
struct SideSeen {
    int soldiers = 0;
    int inColour = 0;
    float meanX = 0;
};

SideSeen sideSeen(engine::Node* scene, const engine::CairoRenderer& renderer, const char* troops, const engine::Color4B& tunic)
{
    std::vector<engine::Sprite*> sprites;
    spritesShowing(scene, std::string("battle/singlebattle/ani/") + troops, sprites);
    SideSeen seen;
    for (engine::Sprite* sprite : sprites) {
        if (sprite->getColor() != engine::Color3B(255, 255, 255)) continue;  // a soldier tinted as it is hit
        const engine::Point middle = middleInWorld(sprite);
        ++seen.soldiers;
        seen.meanX += middle.x;
        seen.inColour += near(worldPixel(renderer, middle), tunic, 40);
    }
    if (seen.soldiers) seen.meanX /= static_cast<float>(seen.soldiers);
    return seen;
}

TEST_F(RoadPlayTest, PlaysTheWholeRoadWithAPictureOfEachScreen)
{
    host::Road road(*transport_, platform_, harness_.writablePath());
    road.expectPlayer(host::ExpectedPlayer::fromReply(support::Harness::fixtureRoot() + "road/player.xml"));
    const std::vector<host::StepOutcome> outcomes = road.play();

    EXPECT_TRUE(road.completed());
    ASSERT_EQ(outcomes.size(), std::size(kRoad));
    for (size_t i = 0; i < outcomes.size(); ++i) {
        SCOPED_TRACE(kRoad[i].name);
        EXPECT_EQ(outcomes[i].name, kRoad[i].name);
        EXPECT_TRUE(outcomes[i].reached) << outcomes[i].note;
        EXPECT_TRUE(std::filesystem::exists(harness_.writablePath() + kRoad[i].picture));
        EXPECT_EQ(outcomes[i].picture, kRoad[i].picture);
    }
    EXPECT_TRUE(std::filesystem::exists(harness_.writablePath() + "index.html"));

    // Every request the road sent is listed once, under the step it was sent in, in order.
    std::vector<std::string> listed;
    for (const host::StepOutcome& outcome : outcomes) listed.insert(listed.end(), outcome.sent.begin(), outcome.sent.end());
    std::vector<std::string> sent;
    for (const std::string& url : transport_->urls()) sent.push_back(maskSecretParameters(url));
    EXPECT_EQ(listed, sent);
    ASSERT_FALSE(outcomes.empty());
    EXPECT_EQ(outcomes.back().requests, sent.size());
    EXPECT_EQ(outcomes.front().sent.front().find("http://127.0.0.1:8080/tarvo/site/version.php?"), 0u)
        << "the launch's version check is the first step's";
}

// The replay's picture, taken once it plays at speed 4: both armies stand where the battle
// placed them, the attackers (troops 13xx, green) on the left and the defenders (21xx, blue) on
// the right, over the battle's ground, a JPEG whose sky shows above them.
TEST_F(RoadPlayTest, TheReplaysPictureShowsBothArmiesWhereTheBattlePlacesThemOverItsGround)
{
    host::Road road(*transport_, platform_, "");
    engine::PictureStyle style;
    style.outlineMissing = true;
    road.setPictureStyle(style);
    bool looked = false;
    road.setStepWatcher([&](const host::StepOutcome& outcome) {
        if (outcome.name != "battle replay at speed 4") return;
        looked = true;
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        engine::Ref<engine::CairoRenderer> renderer = engine::CairoRenderer::create(960, 640);
        ASSERT_NE(renderer, nullptr);
        renderer->setOutlineMissing(true);
        engine::paintScene(scene, renderer);

        const SideSeen attackers = sideSeen(scene, *renderer, "13", engine::Color4B(63, 138, 58, 255));
        const SideSeen defenders = sideSeen(scene, *renderer, "21", engine::Color4B(42, 93, 138, 255));
        EXPECT_GT(attackers.soldiers, 9);
        EXPECT_GT(defenders.soldiers, 9);
        EXPECT_GT(attackers.inColour * 2, attackers.soldiers) << attackers.inColour << " of " << attackers.soldiers;
        EXPECT_GT(defenders.inColour * 2, defenders.soldiers) << defenders.inColour << " of " << defenders.soldiers;
        EXPECT_LT(attackers.meanX, 480);
        EXPECT_GT(defenders.meanX, 480);

        // The ground's sky: its top band, where the stand-in picture is blue, shows blue somewhere
        // between the plates above it.
        std::vector<engine::Sprite*> grounds;
        spritesShowing(scene, "bg/battle_bg/", grounds);
        ASSERT_EQ(grounds.size(), 1u);
        const engine::Sprite* ground = grounds[0];
        const engine::Size size = ground->getContentSize();
        int sky = 0;
        for (int i = 0; i < 40; ++i) {
            const engine::Point at = ground->convertToWorldSpace(engine::Point(size.width * (0.1f + 0.02f * i), size.height * 0.9f));
            const engine::Color4B pixel = worldPixel(*renderer, at);
            sky += pixel.b > pixel.r + 30 && pixel.b > pixel.g;
        }
        EXPECT_GT(sky, 5);
    });
    road.play();
    EXPECT_TRUE(looked);
}

// The nodes below `node` that still run a panel's opening zoom.
int panelsZooming(const engine::Node* node)
{
    if (!node) return 0;
    int zooming = node->getActionByTag(WKPanel::kZoomActionTag) ? 1 : 0;
    for (const engine::Node* child : node->getChildren()) zooming += panelsZooming(child);
    return zooming;
}

// The shop's road, whose pages zoom open and whose purchase credits gold the HUD flashes.
class RoadPlayShopTest : public RoadPlayTest {
protected:
    RoadPlayShopTest()
    {
        overlay_ = "road/shop/routes.json";
        platform_.setPaymentServer([this](const std::string& note) {
            std::string why;
            return server_.creditPurchase(note, why);
        });
    }
};

// Each step's picture shows its screen standing still: no panel is still zooming open, and the
// HUD's gold is past its flash, showing the record's gold.
TEST_F(RoadPlayShopTest, EachStepIsPicturedOnceItsScreenStandsStill)
{
    server_.setAccount(host::HostPlatform::kAccountUid);
    host::Road road(*transport_, platform_, "");
    road.playShopRoad();
    int looked = 0;
    std::string paidGold;
    road.setStepWatcher([&](const host::StepOutcome& outcome) {
        SCOPED_TRACE(outcome.name);
        ++looked;
        EXPECT_EQ(panelsZooming(engine::Director::getInstance()->getRunningScene()), 0);
        TarvoMainScene* main = TarvoMainScene::currentMainScene();
        // The floating messages of an earlier tap ("恭喜获得新手礼包") have gone.
        for (engine::Node* child : main ? main->getChildren() : std::vector<engine::Node*>()) {
            EXPECT_FALSE(host::isFloatingStrip(child)) << engine::describeNode(child);
        }
        WKMainUIView* hud = main ? main->getMainUIView() : nullptr;
        WKValueLabel* gold = hud ? hud->getJinbiLabel() : nullptr;
        WKPlayerInfo* record = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
        if (!gold || !record || !hud->isVisible() || hud->getJinbiCount() == 0) return;
        EXPECT_EQ(gold->getNumberOfRunningActions(), 0u);
        EXPECT_EQ(gold->getString(), std::to_string(hud->getJinbiCount()));
        if (outcome.name == "recharge paid") paidGold = gold->getString();
    });
    const std::vector<host::StepOutcome> outcomes = road.play();
    EXPECT_TRUE(road.completed());
    EXPECT_EQ(looked, static_cast<int>(outcomes.size()));
    EXPECT_EQ(paidGold, "2157") << "2057 and the 100 credited";
}

// The legion war's road, whose city re-enters the resource war the player's record names.
class RoadPlayLegionWarTest : public RoadPlayTest {
protected:
    RoadPlayLegionWarTest() { overlay_ = "road/legionWar/routes.json"; }
};

template <typename T>
T* firstBelow(engine::Node* node)
{
    if (!node) return nullptr;
    if (auto* found = dynamic_cast<T*>(node)) return found;
    for (engine::Node* child : node->getChildren()) {
        if (T* found = firstBelow<T>(child)) return found;
    }
    return nullptr;
}

// The city's picture shows the city a player sees before the war view covers it: its buildings
// stand on the current scene, no war view lies over them, and the re-entry's answer is still on
// its way; the war view comes with the next step.
TEST_F(RoadPlayLegionWarTest, TheCityIsPicturedBeforeItsReEntryOpensTheWarView)
{
    host::Road road(*transport_, platform_, "");
    road.playLegionWarRoad();
    std::vector<std::string> looked;
    road.setStepWatcher([&](const host::StepOutcome& outcome) {
        TarvoMainScene* main = TarvoMainScene::currentMainScene();
        ASSERT_NE(main, nullptr);
        WKLegioBattleView* war = firstBelow<WKLegioBattleView>(main);
        if (outcome.name == "city") {
            looked.push_back(outcome.name);
            auto* city = dynamic_cast<WKCityScene*>(main->getCurrentScene());
            ASSERT_NE(city, nullptr);
            WKBuilding* building = firstBelow<WKBuilding>(city);
            ASSERT_NE(building, nullptr);
            EXPECT_TRUE(city->isVisible());
            EXPECT_EQ(war, nullptr) << "the war view covers the city";
            EXPECT_TRUE(transport_->isHolding());
            const std::vector<std::string> urls = transport_->urls();
            EXPECT_NE(std::find_if(urls.begin(), urls.end(),
                                   [](const std::string& url) { return url.find("root/resWar.action") != std::string::npos; }),
                      urls.end())
                << "the city has re-entered the war by its picture";
        } else if (outcome.name == "war joined") {
            looked.push_back(outcome.name);
            EXPECT_NE(war, nullptr);
            EXPECT_FALSE(transport_->isHolding());
        }
    });
    road.play();
    EXPECT_TRUE(road.completed());
    EXPECT_EQ(looked, (std::vector<std::string>{"city", "war joined"}));
}

// The first node below `node` whose layout picture did not load is `picture`.
engine::Node* nodeMissing(engine::Node* node, const std::string& picture)
{
    if (!node) return nullptr;
    if (engine::missingPictureOf(node) == picture) return node;
    for (engine::Node* child : node->getChildren()) {
        if (engine::Node* found = nodeMissing(child, picture)) return found;
    }
    return nullptr;
}

// A user's asset folder comes before the stand-in assets: its report list layout, whose
// backdrop names a picture found in neither, is the one the road opens, and the picture shows
// the backdrop as a thin outline of its box with the picture's name along the top.
TEST_F(RoadPlayTest, AUserLayoutsMissingPictureShowsAsItsOutlineAndNameAtItsNodesBox)
{
    const std::string own = harness_.writablePath() + "own/";
    constexpr const char* kGone = "ui/ccbResources/zhanbao/zhanbao_pic_gone.png";
    std::string layout = support::readFile(support::Harness::fixtureRoot() + "battle/zhanbao.json");
    const size_t backdrop = layout.find("ui/ccbResources/zhanbao/zhanbao_pic_di.png");
    ASSERT_NE(backdrop, std::string::npos);
    layout.replace(backdrop, std::strlen("ui/ccbResources/zhanbao/zhanbao_pic_di.png"), kGone);
    const std::vector<uint8_t> bytes = support::compileLayout(layout);
    ASSERT_FALSE(bytes.empty());
    std::filesystem::create_directories(own + "ui");
    std::ofstream(own + "ui/zhanbao.ccbi", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    engine::FileUtils* files = engine::FileUtils::sharedFileUtils();
    files->setResourceRoot(own);
    files->addFallbackRoot(kHostAssets);

    host::Road road(*transport_, platform_, "");
    bool looked = false;
    road.setStepWatcher([&](const host::StepOutcome& outcome) {
        if (outcome.name != "battle report list") return;
        looked = true;
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        engine::Node* node = nodeMissing(scene, kGone);
        ASSERT_NE(node, nullptr) << "the road opened the stand-in report list, not the user's";
        engine::Ref<engine::CairoRenderer> renderer = engine::CairoRenderer::create(960, 640);
        ASSERT_NE(renderer, nullptr);
        renderer->setOutlineMissing(true);
        engine::paintScene(scene, renderer);

        const engine::Size size = node->getContentSize();
        ASSERT_EQ(size, engine::Size(600, 400));
        const engine::Point low = node->convertToWorldSpace(engine::Point(0, 0));
        const engine::Point high = node->convertToWorldSpace(engine::Point(size.width, size.height));
        const engine::Color4B outline(255, 214, 96, 255);
        // The lower part of the box, where the lists have no rows over the outline.
        const float lowY = low.y + 40;
        EXPECT_PRED3(near, worldPixel(*renderer, engine::Point(low.x, lowY)), outline, 8);
        EXPECT_PRED3(near, worldPixel(*renderer, engine::Point(high.x - 1, lowY)), outline, 8);
        EXPECT_PRED3(near, worldPixel(*renderer, engine::Point((low.x + high.x) / 2, low.y)), outline, 8);
        EXPECT_FALSE(near(worldPixel(*renderer, engine::Point(low.x - 2, lowY)), outline, 8));
        EXPECT_FALSE(near(worldPixel(*renderer, engine::Point(low.x + 2, lowY)), outline, 8)) << "a line, not a box";
        // The name, in the outline's colour, along the top edge of the box and not below it.
        auto namePixels = [&](float fromY, float toY) {
            int count = 0;
            for (float y = fromY; y < toY; ++y) {
                for (float x = low.x + 100; x < high.x - 100; ++x) {
                    count += near(worldPixel(*renderer, engine::Point(x, y)), outline, 40);
                }
            }
            return count;
        };
        EXPECT_GT(namePixels(high.y - 13, high.y - 1), 20);
        EXPECT_EQ(namePixels(high.y - 40, high.y - 14), 0);
    });
    road.play();
    EXPECT_TRUE(looked);
    EXPECT_TRUE(road.completed());
}

// With `stopAfter` the road ends at that step, its screen still showing; there the login site's
// announcement opens over the start screen with the activity the stand-in site lists.
TEST_F(RoadPlayTest, StopsAfterTheStepAskedForWhereTheAnnouncementOpensWithTheSitesActivity)
{
    host::Road road(*transport_, platform_, "");
    road.stopAfter("start screen");
    const std::vector<host::StepOutcome> outcomes = road.play();
    ASSERT_EQ(outcomes.size(), 3u);
    EXPECT_EQ(outcomes.back().name, "start screen");
    EXPECT_TRUE(outcomes.back().reached);
    EXPECT_FALSE(road.completed());

    ASSERT_NE(firstBelow<WKStartFilmView>(TarvoMainScene::currentMainScene()), nullptr);
    WKGonggaoPanel* announcement = nullptr;
    for (int frame = 0; frame < 600 && !announcement; ++frame) {
        road.stepFrame();
        announcement = firstBelow<WKGonggaoPanel>(TarvoMainScene::currentMainScene());
    }
    ASSERT_NE(announcement, nullptr);
    auto* title = dynamic_cast<WKValueLabel*>(announcement->getChildByName("title", -1));
    auto* time = dynamic_cast<WKValueLabel*>(announcement->getChildByName("time", -1));
    ASSERT_NE(title, nullptr);
    ASSERT_NE(time, nullptr);
    EXPECT_EQ(title->getString(), "登录送元宝");
    EXPECT_EQ(time->getString(), "3月1日至3月7日");
}

TEST_F(RoadPlayTest, TheLaunchTalksToTheScriptedPlatformAndTheStandInSite)
{
    host::Road road(*transport_, platform_, "");
    road.play();

    const std::vector<std::string> calls = platform_.calls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "com/brightmoor/TarvoMS/kx/TarvoKX.initSDK"), calls.end());
    EXPECT_NE(std::find(calls.begin(), calls.end(), "com/brightmoor/TarvoMS/kx/TarvoKX.getVersion"), calls.end());
    const std::vector<std::string> urls = transport_->urls();
    ASSERT_FALSE(urls.empty());
    EXPECT_EQ(urls[0], "http://127.0.0.1:8080/tarvo/site/version.php?ver=1.0&country=cn&device=android&&mixflag=jw");

    // The tap on the recommended server (the stand-in list's new one, id 2) registers with the
    // login site, then the handshake starts.
    auto firstTo = [&urls](const char* route) {
        return std::find_if(urls.begin(), urls.end(),
                            [route](const std::string& url) { return url.find(route) != std::string::npos; });
    };
    const auto registered = firstTo("/tarvo/site/register_jw.php?");
    const auto started = firstTo("/tarvo/root/start.action?");
    ASSERT_NE(registered, urls.end());
    ASSERT_NE(started, urls.end());
    EXPECT_LT(registered, started);
    EXPECT_NE(registered->find("gsnumber=2&"), std::string::npos) << *registered;
}

}  // namespace
