#include "host/Road.h"

#include "host/roadHelpers.h"
#include "host/snapshotFolders.h"

#include "login/WKGonggaoPanel.h"

#include "engine/scene/Scene.h"

namespace host {

using namespace roadHelpers;

void tapAt(float x, float y)
{
    engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    if (!view) return;
    int id = 0;
    // The window counts from the top-left corner.
    float windowY = view->getFrameSize().height - y;
    view->handleTouchesBegin(1, &id, &x, &windowY);
    view->handleTouchesEnd(1, &id, &x, &windowY);
}

void tapMiddleOf(engine::Node* node)
{
    if (!node) return;
    const engine::Size size = node->getContentSize();
    const engine::Point middle = node->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
    tapAt(middle.x, middle.y);
}

// One finger down at (x0, y0), moved to (x1, y1) in ten steps and lifted there.
void dragAcross(float x0, float y0, float x1, float y1)
{
    engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    if (!view) return;
    int id = 1;
    const float height = view->getFrameSize().height;
    float x = x0;
    float y = height - y0;
    view->handleTouchesBegin(1, &id, &x, &y);
    for (int step = 1; step <= 10; ++step) {
        x = x0 + (x1 - x0) * step / 10;
        y = height - (y0 + (y1 - y0) * step / 10);
        view->handleTouchesMove(1, &id, &x, &y);
    }
    view->handleTouchesEnd(1, &id, &x, &y);
}

// The node the game's touch dispatch would hand a finger at (x, y) of the window.
engine::Node* nodeHitAt(float x, float y)
{
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    if (!main) return nullptr;
    engine::Touch probe;
    probe.setTouchInfo(0, engine::Point(x, y), engine::Point(x, y));
    probe.setPhase(engine::Touch::kPhaseBegan);
    return main->hitTest(&probe, nullptr);
}

namespace {

// True while a panel below `node` is still zooming open.
bool panelOpening(const engine::Node* node)
{
    if (!node) return false;
    if (node->getActionByTag(WKPanel::kZoomActionTag)) return true;
    for (const engine::Node* child : node->getChildren()) {
        if (panelOpening(child)) return true;
    }
    return false;
}

// True while a figure of the HUD still flashes its change: it shows its new value only after.
bool hudFigureFlashing()
{
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    WKMainUIView* hud = main ? main->getMainUIView() : nullptr;
    if (!hud) return false;
    const engine::Node* figures[] = {
        hud->getLevelLabel(),     hud->getWeiwangLabel(), hud->getJungongLabel(),    hud->getYinbiLabel(),
        hud->getLiangcaoLabel(),  hud->getShibingLabel(), hud->getJinbiLabel(),      hud->getYushiLabel(),
        hud->getJunlingLabel(),   hud->getGongjilingLabel(), hud->getCityHpLabel(),
    };
    for (const engine::Node* figure : figures) {
        if (!figure) continue;
        if (figure->getNumberOfRunningActions() > 0) return true;
        // A picture-digit figure flashes the label inside it.
        for (const engine::Node* part : figure->getChildren()) {
            if (part->getNumberOfRunningActions() > 0) return true;
        }
    }
    return false;
}

// A screen stands still once no panel zooms open and no HUD figure flashes.
bool screenSettled()
{
    return !panelOpening(engine::Director::getInstance()->getRunningScene()) && !hudFigureFlashing();
}

}  // namespace

Road::Road(HostTransport& transport, HostPlatform& platform, std::string snapshotDir)
    : transport_(transport), platform_(platform), snapshotDir_(std::move(snapshotDir))
{
}

std::vector<Road::Step> Road::steps()
{
    auto none = [] { return static_cast<const char*>(nullptr); };
    auto nothing = [] {};
    std::vector<Step> road = {
        {"splash", 5, none, nothing,
         [] {
             WKSplashView* splash = onScreen<WKSplashView>();
             return splash && childButton(splash) && !screenCovered();
         }},
        // The player taps the splash's start button; the platform shows its login and the
        // account logs in.
        {"platform login", 5, none,
         [this] {
             if (WKSplashView* splash = onScreen<WKSplashView>()) {
                 tappedSplash_ = splash;
                 tapMiddleOf(childButton(splash));
             }
         },
         [] {
             engine::String* uid = WKThirdPartyUtilityManager::sharedInstance()->getPlayerLoginID();
             return uid && !uid->getString().empty() && !onScreen<WKSplashView>();
         }},
        {"start screen", 5, none, nothing,
         [] {
             WKStartFilmView* start = onScreen<WKStartFilmView>();
             return start && start->isStartBtnEnabled();
         }},
        // The start screen offers the recommended server as a cell of its own; the player taps it.
        {"recommended server", 10,
         [] {
             WKStartFilmView* start = onScreen<WKStartFilmView>();
             return start && start->getChildren().empty() ? "the start screen has no server list yet" : nullptr;
         },
         nothing,
         [this] {
             // The tap counts once the game took the server: it registers the account there.
             if (loginPlayed_) return sentTo(transport_, "register_jw.php");
             if (closeAnnouncement()) return false;
             WKStartFilmView* start = onScreen<WKStartFilmView>();
             bool outside = false;
             WKSeverListCell* cell = recommendedServerCell(start, outside);
             if (outside && !toldOutside_) {
                 std::printf("the recommended server lies outside the window\n");
                 toldOutside_ = true;
             }
             if (!cell) return false;
             tappedStart_ = start;
             loginPlayed_ = true;
             tapMiddleOf(cell);
             return false;
         }},
        {"handshake", 60, none, nothing,
         [this] { return sentTo(transport_, "root/start.action") && sentTo(transport_, "getPlayerInfoByUserId"); }},
        {"main screen", 60, none, nothing, [] { return hudShown(); }},
        {"main screen values", 5, none, nothing, [this] { return hudShowsExpectedPlayer(); }},
        // A player with a nation enters the game in the city; its buildings show once the
        // server's city reply has come.
        {"city", 10, none, nothing,
         [] {
             TarvoMainScene* main = TarvoMainScene::currentMainScene();
             auto* city = main ? dynamic_cast<WKCityScene*>(main->getCurrentScene()) : nullptr;
             return city && findBelow<WKBuilding>(city) && visibleBuildingIn(city);
         }},
    };
    if (newPlayer_) {
        for (Step& step : newPlayerSteps()) road.push_back(std::move(step));
    } else if (campaign_) {
        for (Step& step : campaignSteps()) road.push_back(std::move(step));
    } else if (worldRoad_) {
        for (Step& step : worldSteps()) road.push_back(std::move(step));
        for (Step& step : regionSteps()) road.push_back(std::move(step));
    } else if (sitesRoad_) {
        for (Step& step : sitesSteps()) road.push_back(std::move(step));
    } else if (silverRoad_) {
        for (Step& step : silverSteps()) road.push_back(std::move(step));
    } else if (socialRoad_) {
        for (Step& step : socialSteps()) road.push_back(std::move(step));
    } else if (shopRoad_) {
        for (Step& step : shopSteps()) road.push_back(std::move(step));
    } else if (tasksRoad_) {
        for (Step& step : tasksSteps()) road.push_back(std::move(step));
    } else if (legionWarRoad_) {
        for (Step& step : legionWarSteps()) road.push_back(std::move(step));
    } else if (eventsRoad_) {
        for (Step& step : eventsSteps()) road.push_back(std::move(step));
    } else {
        for (Step& step : mainRoadRest()) road.push_back(std::move(step));
    }
    // The campaign's replies change the record (forces, prestige), so only the other roads hold it.
    if (!expectedPlayer_.name.empty() && !campaign_ && !legionWarRoad_) {
        road.push_back({"player record intact", 1, none, nothing, [this] { return recordHoldsExpectedPlayer(); }});
    }
    if (expectedTroublePanels_ > 0) {
        road.push_back({"network trouble answered", 30, none, nothing,
                        [this] { return troublePanelsAnswered_ + alertsAnswered_ >= expectedTroublePanels_; }});
    }
    return road;
}

void Road::printGuideLine()
{
    engine::Array* lines = guide()->getCommandList();
    const int index = guide()->getCurLineIndex();
    if (!lines || (lines == printedScript_ && index == printedLine_)) return;
    printedScript_ = lines;
    printedLine_ = index;
    if (index < 0 || static_cast<unsigned>(index) >= lines->count()) return;
    const std::string text = lineText(dynamic_cast<engine::Array*>(lines->objectAtIndex(static_cast<unsigned>(index))));
    std::printf("script line %d: %s\n", index + 1, text.c_str());
    std::fflush(stdout);
}

ExpectedPlayer ExpectedPlayer::fromReply(const std::string& path)
{
    ExpectedPlayer expected;
    engine::Dictionary* reply = dictFromXml(path.c_str());
    if (!reply) return expected;
    expected.name = textOf(valueForKeyPath(reply, "player.playername"));
    expected.id = std::atoi(textOf(valueForKeyPath(reply, "player.playerid")).c_str());
    expected.level = std::atoi(textOf(valueForKeyPath(reply, "player.playerlevel")).c_str());
    expected.copper = std::atoi(textOf(valueForKeyPath(reply, "player.copper")).c_str());
    return expected;
}

bool Road::hudShowsExpectedPlayer()
{
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    WKMainUIView* hud = main ? main->getMainUIView() : nullptr;
    WKLabel* name = hud ? hud->getNameLabel() : nullptr;
    if (!name || name->getString().empty()) return false;
    if (expectedPlayer_.name.empty()) return true;
    if (name->getString() == expectedPlayer_.name) return true;
    if (!toldHudName_) {
        std::printf("the HUD names \"%s\", the server's player is \"%s\"\n", name->getString().c_str(),
                    expectedPlayer_.name.c_str());
        toldHudName_ = true;
    }
    return false;
}

bool Road::recordHoldsExpectedPlayer()
{
    WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
    if (!player) return false;
    const std::string name = textOf(player->getPlayername());
    const bool same = name == expectedPlayer_.name && player->getPlayerid() == expectedPlayer_.id &&
                      player->getPlayerlevel() == expectedPlayer_.level &&
                      player->getCopper() == expectedPlayer_.copper;
    if (!same && !toldRecord_) {
        std::printf("the player record holds \"%s\" id %d level %d copper %d; the server's player is \"%s\" "
                    "id %d level %d copper %d\n",
                    name.c_str(), player->getPlayerid(), player->getPlayerlevel(), player->getCopper(),
                    expectedPlayer_.name.c_str(), expectedPlayer_.id, expectedPlayer_.level, expectedPlayer_.copper);
        toldRecord_ = true;
    }
    return same;
}

bool Road::closeAnnouncement()
{
    WKGonggaoPanel* announcement = onScreen<WKGonggaoPanel>();
    if (!announcement) return false;
    if (panelOpening(announcement) || announcement == closedAnnouncement_.get()) return true;
    closedAnnouncement_ = announcement;
    std::printf("the announcement closed by its close button at game time %.2f s\n", gameTime_);
    tapMiddleOf(announcement->getChildByName("close", 0));
    return true;
}

void Road::playLoginScreensAgain()
{
    if (!loginPlayed_ || alertLayerBusy()) return;
    // The network trouble panel's button sends the player back to the login screens; the player
    // goes through them again as the first time.
    WKSplashView* splash = onScreen<WKSplashView>();
    if (splash && splash != tappedSplash_.get() && childButton(splash) && !screenCovered()) {
        tappedSplash_ = splash;
        std::printf("login screens again: the splash's start button tapped at game time %.2f s\n", gameTime_);
        tapMiddleOf(childButton(splash));
        return;
    }
    WKStartFilmView* start = onScreen<WKStartFilmView>();
    if (!start || start == tappedStart_.get() || !start->isStartBtnEnabled() || splash) return;
    if (closeAnnouncement()) return;
    bool outside = false;
    if (WKSeverListCell* cell = recommendedServerCell(start, outside)) {
        tappedStart_ = start;
        std::printf("login screens again: the recommended server tapped at game time %.2f s\n", gameTime_);
        tapMiddleOf(cell);
    }
}

void Road::stepFrame()
{
    engine::Director* director = engine::Director::getInstance();
    const double dt = director->getAnimationInterval();
    // While a transfer is under way the game clock keeps to the wall clock, so a time-out the
    // client waits for in real time is also a time-out in game time.
    if (requestsOutstanding(transport_)) std::this_thread::sleep_for(std::chrono::duration<double>(dt));
    director->stepFrame(static_cast<float>(dt));
    gameTime_ += dt;
    platform_.answerPendingCalls();
    if (newPlayer_) printGuideLine();
    answerTroublePanel();
    playLoginScreensAgain();
}

void Road::answerTroublePanel()
{
    // A panel zooms in over a few frames; a player taps once it stands still.
    constexpr int kZoomFrames = 8;
    engine::Node* panel = panelToAnswer();
    if (!panel) {
        troublePanel_ = nullptr;
        return;
    }
    if (troublePanel_.get() != panel) {
        troublePanel_ = panel;
        troublePanelFrames_ = 0;
    }
    if (++troublePanelFrames_ != kZoomFrames) return;
    if (auto* trouble = dynamic_cast<WKTimeoutPanel*>(panel)) {
        if (!trouble->getAcceptButton()) return;
        ++troublePanelsAnswered_;
        std::printf("network trouble panel %d: \"%s\" (style %d), its button tapped at game time %.2f s\n",
                    troublePanelsAnswered_, trouble->getTitle().c_str(), trouble->getType(), gameTime_);
        std::fflush(stdout);
        tapMiddleOf(trouble->getAcceptButton());
        return;
    }
    auto* alert = static_cast<WKAlertPanel*>(panel);
    engine::Node* accept = alert->getChildByName("1", 0);
    if (!accept) return;
    ++alertsAnswered_;
    std::printf("alert %d: \"%s\", its button tapped at game time %.2f s\n", alertsAnswered_, alertText(alert).c_str(),
                gameTime_);
    std::fflush(stdout);
    tapMiddleOf(accept);
}

std::string Road::snapshot(int index, const std::string& name)
{
    if (snapshotDir_.empty()) return std::string();
    std::string file = name;
    for (char& c : file) {
        if (c == ' ') c = '-';
    }
    char prefix[8];
    std::snprintf(prefix, sizeof prefix, "%02d-", index);
    file = prefix + file + ".png";
    if (!engine::renderRunningSceneToPng(engine::Director::getInstance(), snapshotDir_ + "/" + file, pictureStyle_)) {
        return std::string();
    }
    return file;
}


std::string roadIndexPage(const std::vector<StepOutcome>& outcomes)
{
    std::string page =
        "<!DOCTYPE html>\n<html lang=\"zh\">\n<head>\n<meta charset=\"utf-8\">\n<title>The road</title>\n<style>\n"
        "body { font-family: sans-serif; background: #222; color: #eee; margin: 1em; }\n"
        "section { margin: 0 0 2em; }\n"
        "h2 { font-size: 1.1em; margin: 0 0 .3em; }\n"
        ".failed { color: #f66; }\n"
        "img { width: 480px; border: 1px solid #555; display: block; }\n"
        "ul { font-family: monospace; font-size: .85em; margin: .3em 0; padding-left: 1.2em; word-break: break-all; }\n"
        "</style>\n</head>\n<body>\n<h1>The road</h1>\n";
    int index = 0;
    for (const StepOutcome& outcome : outcomes) {
        ++index;
        char heading[160];
        std::snprintf(heading, sizeof heading, "%02d ", index);
        page += "<section id=\"step-" + std::to_string(index) + "\">\n<h2" +
                (outcome.reached ? std::string() : std::string(" class=\"failed\"")) + ">" + heading +
                escapeHtml(outcome.name) + "</h2>\n";
        std::snprintf(heading, sizeof heading, "%s at game time %.2f s, %zu %s sent so far",
                      outcome.reached ? "reached" : "not reached", outcome.gameTime, outcome.requests,
                      outcome.requests == 1 ? "request" : "requests");
        page += "<p>" + std::string(heading) + (outcome.note.empty() ? "" : ": " + escapeHtml(outcome.note)) + "</p>\n";
        if (!outcome.picture.empty()) {
            page += "<a href=\"" + escapeHtml(outcome.picture) + "\"><img src=\"" + escapeHtml(outcome.picture) +
                    "\" alt=\"" + escapeHtml(outcome.name) + "\"></a>\n";
        }
        if (outcome.sent.empty()) {
            page += "<p>no requests sent during the step</p>\n";
        } else {
            page += "<ul>\n";
            for (const std::string& url : outcome.sent) page += "<li>" + escapeHtml(url) + "</li>\n";
            page += "</ul>\n";
        }
        page += "</section>\n";
    }
    page += "</body>\n</html>\n";
    return page;
}

void Road::writeIndex(const std::vector<StepOutcome>& outcomes) const
{
    if (snapshotDir_.empty()) return;
    const std::string path = snapshotDir_ + "/index.html";
    std::FILE* file = std::fopen(path.c_str(), "wb");
    const std::string page = roadIndexPage(outcomes);
    if (!file || std::fwrite(page.data(), 1, page.size(), file) != page.size()) {
        std::printf("cannot write %s\n", path.c_str());
    }
    if (file) std::fclose(file);
    if (!roadsRoot_.empty()) writeRoadsIndex(roadsRoot_, roadFolder_, outcomes);
}

std::vector<std::string> Road::stepNames()
{
    std::vector<std::string> names;
    for (const Step& step : steps()) names.push_back(step.name);
    return names;
}

std::vector<StepOutcome> Road::play()
{
    std::vector<StepOutcome> outcomes;
    int index = 0;
    // The requests listed so far: each URL goes to the step during which it was sent, those of
    // the launch before the first step to the first. The HTTP client sends from its own thread,
    // so a step's list and count come from one reading of the transport.
    size_t listed = 0;
    for (Step& step : steps()) {
        ++index;
        StepOutcome outcome;
        outcome.name = step.name;
        if (const char* missing = step.missing()) {
            outcome.note = std::string("not built yet: ") + missing;
        } else {
            step.act();
            const double giveUp = gameTime_ + step.limit;
            // At least one frame, so what the step brought on screen has entered and run.
            do {
                stepFrame();
            } while (!(outcome.reached = step.reached()) && gameTime_ < giveUp);
            if (!outcome.reached) outcome.note = "not reached within its time";
            // Reached once its screen stands still, so its picture shows what a player sees:
            // a panel's opening zoom and a HUD figure's flash (4 s) run to their end first.
            const double settleBy = gameTime_ + kSettleLimit;
            while (outcome.reached && !screenSettled() && gameTime_ < settleBy) stepFrame();
            if (outcome.reached && !screenSettled()) {
                outcome.reached = false;
                outcome.note = "its screen never stood still";
            }
        }
        outcome.gameTime = gameTime_;
        const std::vector<std::string> urls = transport_.urls();
        outcome.requests = urls.size();
        for (size_t i = listed; i < urls.size(); ++i) outcome.sent.push_back(maskSecretParameters(urls[i]));
        listed = urls.size();
        std::printf("step %02d %-26s %s  game time %.2f s  requests %zu%s%s\n", index, step.name.c_str(),
                    outcome.reached ? "reached" : "FAILED ", outcome.gameTime, outcome.requests,
                    outcome.note.empty() ? "" : "  ", outcome.note.c_str());
        std::fflush(stdout);
        if (outcome.reached) outcome.picture = snapshot(index, step.name);
        if (outcome.reached && stepWatcher_) stepWatcher_(outcome);
        outcomes.push_back(outcome);
        writeIndex(outcomes);
        if (!outcome.reached || outcome.name == stopAfter_) break;
    }
    // A road that stopped short lets an answer it held back go.
    transport_.releaseHeld();
    completed_ = outcomes.size() == steps().size() && outcomes.back().reached;
    return outcomes;
}

}  // namespace host
