#include "host/Road.h"

#include "host/roadHelpers.h"
#include "host/snapshotFolders.h"
#include "host/stepTree.h"

#include "engine/actions/ActionManager.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/scene/Scene.h"
#include "app/TarvoMainSceneShell.h"
#include "login/WKGonggaoPanel.h"

#include <algorithm>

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

// A repeat this many times over is as good as endless.
constexpr unsigned kEndlessTimes = 1000;

// Whether the action still has a fade, a move or a scale to run that comes to an end: alone, in
// the rest of a sequence, in a spawn or in a finite repeat. Endless repeats go on by design.
bool movesForAWhile(const engine::Action* action)
{
    if (!action || dynamic_cast<const engine::RepeatForever*>(action)) return false;
    if (const auto* sequence = dynamic_cast<const engine::Sequence*>(action)) {
        // Only the inner actions that have not ended yet count.
        double end = 0;
        for (const auto& inner : sequence->getActions()) {
            end += inner->getDuration();
            if (end >= sequence->getElapsed() && movesForAWhile(inner.get())) return true;
        }
        return false;
    }
    if (const auto* repeat = dynamic_cast<const engine::Repeat*>(action)) {
        return repeat->getTimes() < kEndlessTimes && movesForAWhile(repeat->getInnerAction());
    }
    return dynamic_cast<const engine::Spawn*>(action) || dynamic_cast<const engine::FadeIn*>(action) ||
           dynamic_cast<const engine::FadeOut*>(action) || dynamic_cast<const engine::FadeTo*>(action) ||
           dynamic_cast<const engine::MoveBy*>(action) || dynamic_cast<const engine::ScaleTo*>(action);
}

// The first shown node below `node` that still fades, moves or scales for a while; null for none.
// A battle plays its own fight on its nodes: its playback is not waited for.
const engine::Node* nodeStillMoving(engine::Node* node)
{
    if (!node || !node->isVisible() || dynamic_cast<WKSingleBattleView*>(node)) return nullptr;
    for (engine::Action* action : node->getActionManager()->actionsOfTarget(node)) {
        if (movesForAWhile(action)) return node;
    }
    for (engine::Node* child : node->getChildren()) {
        if (const engine::Node* moving = nodeStillMoving(child)) return moving;
    }
    return nullptr;
}

// A floating message strip on the main scene, or a batch of them waiting to be drawn.
bool floatingMessageShownOrDue(TarvoMainScene* main)
{
    if (!main) return false;
    if (main->isScheduled(engine::selector<engine::ScheduleSelector>(&TarvoMainSceneShell::startAct))) return true;
    for (const engine::Node* child : main->getChildren()) {
        if (isFloatingStrip(child)) return true;
    }
    return false;
}

// What keeps the screen from standing still: a request not answered yet (unless the host holds
// one back on purpose), a floating message shown or due, a panel zooming open, a HUD figure
// flashing, or a fade, move or scale that ends on a shown node of the HUD, the panel and alert
// layers or the top layer. Empty once it stands still.
std::string screenUnsettled(const HostTransport& transport)
{
    if (requestsOutstanding(transport) && !transport.isHolding()) return "a request is not answered";
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    if (floatingMessageShownOrDue(main)) return "a floating message shows";
    if (panelOpening(engine::Director::getInstance()->getRunningScene())) return "a panel zooms open";
    if (hudFigureFlashing()) return "a HUD figure flashes";
    if (!main) return std::string();
    for (engine::Node* layer : {static_cast<engine::Node*>(main->getUILayer()),
                                static_cast<engine::Node*>(main->getPanelLayer()),
                                static_cast<engine::Node*>(main->getAlertLayer()),
                                static_cast<engine::Node*>(main->getTopLayer())}) {
        if (const engine::Node* moving = nodeStillMoving(layer)) {
            const engine::Node* parent = moving->getParent();
            return std::string(moving->getClassName()) + (parent ? std::string(" on ") + parent->getClassName() : "") +
                   " still moves";
        }
    }
    return std::string();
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
    if (expectedFaults_ > 0) {
        road.push_back({"network trouble answered", 30, none,
                        [this] {
                            const std::vector<ServedFault> served = servedFaults_ ? servedFaults_() : std::vector<ServedFault>();
                            std::printf("faults served: %zu of %d, their panels answered: %zu\n", served.size(),
                                        expectedFaults_, answeredFaults_.size());
                            for (const ServedFault& fault : served) {
                                std::printf("  %s: %s\n", fault.kind.c_str(), fault.route.c_str());
                            }
                         },
                        [this] { return faultsAnswered(); }});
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

namespace {

// What the game says of a reply with HTTP status 500, and of a reply that does not inflate.
constexpr const char* kStatus500Text = "网络请求发生错误(代码: 500)";
constexpr const char* kCutBodyText = "数据包解压缩错误";

const char* faultWords(const std::string& kind)
{
    if (kind == "refused") return "the refused connection";
    if (kind == "late") return "the late answer";
    if (kind == "error") return "the 500";
    return "the cut body";
}

}  // namespace

bool Road::faultShownBy(engine::Node* panel, const std::string& text, ServedFault& fault) const
{
    if (!servedFaults_) return false;
    const std::vector<ServedFault> served = servedFaults_();
    auto* trouble = dynamic_cast<WKTimeoutPanel*>(panel);
    for (const ServedFault& candidate : served) {
        const std::string& kind = candidate.kind;
        // Each kind of fault is served once, but the transport's and the stand-in's come in
        // their own order: an answered fault is known by its kind and route.
        if (std::any_of(answeredFaults_.begin(), answeredFaults_.end(), [&](const ServedFault& answered) {
                return answered.kind == kind && answered.route == candidate.route;
            }))
            continue;
        // A connection that fails, refused or timed out, loses the link to the account; a 500
        // and a cut body reach the command's own screen, which tells them in an alert.
        const bool shown = kind == "refused" || kind == "late"
                               ? trouble && trouble->getType() == kTimeoutConnectionLost
                               : !trouble && text.find(kind == "error" ? kStatus500Text : kCutBodyText) !=
                                                 std::string::npos;
        if (shown) {
            fault = candidate;
            return true;
        }
    }
    return false;
}

int Road::alertFaultsAnswered() const
{
    return static_cast<int>(std::count_if(answeredFaults_.begin(), answeredFaults_.end(), [](const ServedFault& fault) {
        return fault.kind == "error" || fault.kind == "truncated";
    }));
}

bool Road::faultsAnswered() const
{
    const size_t served = servedFaults_ ? servedFaults_().size() : 0;
    return served >= static_cast<size_t>(expectedFaults_) && answeredFaults_.size() == served;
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
    // -1 once answered: a panel takes a few frames more to go.
    if (troublePanelFrames_ < 0) return;
    if (++troublePanelFrames_ < kZoomFrames || panelOpening(panel)) return;
    troublePanelFrames_ = -1;
    auto* trouble = dynamic_cast<WKTimeoutPanel*>(panel);
    auto* alert = trouble ? nullptr : static_cast<WKAlertPanel*>(panel);
    engine::Node* button = trouble ? trouble->getAcceptButton() : alert->getChildByName("1", 0);
    if (!button) return;
    const std::string text = trouble ? trouble->getTitle() : alertText(alert);
    ServedFault served;
    if (faultShownBy(panel, text, served)) {
        answeredFaults_.push_back(served);
        StepOutcome shown;
        shown.name = "fault " + std::to_string(answeredFaults_.size()) + " panel";
        shown.reached = true;
        shown.fault = true;
        shown.gameTime = gameTime_;
        shown.requests = transport_.sentCount();
        shown.note = std::string(faultWords(served.kind)) + " of " + served.route + ": \"" + text + "\"";
        shown.picture = snapshot(stepIndex_, shown.name);
        std::printf("%s: %s%s%s\n", shown.name.c_str(), shown.note.c_str(), shown.picture.empty() ? "" : ", pictured in ",
                    shown.picture.c_str());
        faultPanels_.push_back(shown);
    }
    if (trouble) {
        ++troublePanelsAnswered_;
        std::printf("network trouble panel %d: \"%s\" (style %d), its button tapped at game time %.2f s\n",
                    troublePanelsAnswered_, text.c_str(), trouble->getType(), gameTime_);
    } else {
        ++alertsAnswered_;
        std::printf("alert %d: \"%s\", its button tapped at game time %.2f s\n", alertsAnswered_, text.c_str(),
                    gameTime_);
    }
    std::fflush(stdout);
    tapMiddleOf(button);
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
    file = prefix + file;
    if (!engine::renderRunningSceneToPng(engine::Director::getInstance(), snapshotDir_ + "/" + file + ".png",
                                         pictureStyle_)) {
        return std::string();
    }
    // Beside the picture, the scene tree it was drawn from, for the road tree check.
    const std::string treePath = snapshotDir_ + "/" + file + ".tree.txt";
    const std::string tree = stepTreeText(engine::Director::getInstance()->getRunningScene());
    std::FILE* out = std::fopen(treePath.c_str(), "wb");
    if (!out || std::fwrite(tree.data(), 1, tree.size(), out) != tree.size()) {
        std::printf("cannot write %s\n", treePath.c_str());
    }
    if (out) std::fclose(out);
    return file + ".png";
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
    int faults = 0;
    for (const StepOutcome& outcome : outcomes) {
        // A fault's panel carries the number of the step during which it showed, the next one.
        if (!outcome.fault) ++index;
        if (outcome.fault) ++faults;
        const std::string id = outcome.fault ? "fault-" + std::to_string(faults) : "step-" + std::to_string(index);
        char heading[160];
        std::snprintf(heading, sizeof heading, "%02d ", outcome.fault ? index + 1 : index);
        page += "<section id=\"" + id + "\">\n<h2" +
                (outcome.reached ? std::string() : std::string(" class=\"failed\"")) + ">" + heading +
                escapeHtml(outcome.name) + "</h2>\n";
        std::snprintf(heading, sizeof heading, "%s at game time %.2f s, %zu %s sent so far",
                      outcome.fault ? "shown, then answered by its button," : outcome.reached ? "reached" : "not reached",
                      outcome.gameTime, outcome.requests, outcome.requests == 1 ? "request" : "requests");
        page += "<p>" + std::string(heading) + (outcome.note.empty() ? "" : ": " + escapeHtml(outcome.note)) + "</p>\n";
        if (!outcome.picture.empty()) {
            page += "<a href=\"" + escapeHtml(outcome.picture) + "\"><img src=\"" + escapeHtml(outcome.picture) +
                    "\" alt=\"" + escapeHtml(outcome.name) + "\"></a>\n";
        }
        if (outcome.fault) {
            // Its requests are the step's.
        } else if (outcome.sent.empty()) {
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
        stepIndex_ = index;
        StepOutcome outcome;
        outcome.name = step.name;
        if (const char* missing = step.missing()) {
            outcome.note = std::string("not built yet: ") + missing;
        } else {
            step.act();
            double giveUp = gameTime_ + step.limit;
            int triedAfter = alertFaultsAnswered();
            // At least one frame, so what the step brought on screen has entered and run.
            do {
                stepFrame();
                // A command of the step met a fault and its alert was answered: the step is not
                // reached before the player tried again once nothing is pending, and its time
                // starts again then.
                const bool retry = alertFaultsAnswered() > triedAfter;
                outcome.reached = !retry && step.reached();
                if (retry && !alertLayerBusy() && !requestsOutstanding(transport_)) {
                    triedAfter = alertFaultsAnswered();
                    std::printf("step %02d %s: tried again after the fault's alert at game time %.2f s\n", index,
                                step.name.c_str(), gameTime_);
                    step.act();
                    giveUp = gameTime_ + step.limit;
                }
            } while (!outcome.reached && gameTime_ < giveUp);
            if (!outcome.reached) outcome.note = "not reached within its time";
            // Reached once its screen stands still, so its picture shows what a player sees:
            // answers come, floating messages (2 s each) go, a panel's opening zoom, a HUD
            // figure's flash (4 s) and every fade or slide of the layers run to their end first.
            const double settleBy = gameTime_ + kSettleLimit;
            std::string unsettled = outcome.reached ? screenUnsettled(transport_) : std::string();
            while (!unsettled.empty() && gameTime_ < settleBy) {
                stepFrame();
                unsettled = screenUnsettled(transport_);
            }
            if (!unsettled.empty()) {
                outcome.reached = false;
                outcome.note = "its screen never stood still: " + unsettled;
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
        // The fault panels that showed during the step come before it.
        for (StepOutcome& shown : faultPanels_) outcomes.push_back(std::move(shown));
        faultPanels_.clear();
        outcomes.push_back(outcome);
        writeIndex(outcomes);
        if (!outcome.reached || outcome.name == stopAfter_) break;
    }
    // A road that stopped short lets an answer it held back go.
    transport_.releaseHeld();
    const size_t stepsPlayed = static_cast<size_t>(
        std::count_if(outcomes.begin(), outcomes.end(), [](const StepOutcome& outcome) { return !outcome.fault; }));
    completed_ = stepsPlayed == steps().size() && outcomes.back().reached;
    return outcomes;
}

}  // namespace host
