#include "host/Road.h"

#include "host/roadHelpers.h"

#include "app/WKConfigPanel.h"

#include "engine/audio/AudioEngine.h"

namespace host {

using namespace roadHelpers;

std::vector<Road::Step> Road::newPlayerSteps()
{
    auto none = [] { return static_cast<const char*>(nullptr); };
    auto nothing = [] {};
    return {
        // The city's reply raises the player to level 21, which runs the script "level_21": its
        // adviser bubble types its words.
        {"level-up script", 30, none, nothing, [] { return markedBubble() != nullptr; }},
        // A tap completes the words, the next ends the step; the script then shows the pack-guide
        // button and marks it.
        {"pack guide marked", 30, none, nothing,
         [this] {
             engine::Node* pack = packGuideButton();
             if (pack && pack->isVisible() && guide()->isHitGuideNode(pack)) return true;
             WKGuideView* bubble = markedBubble();
             if (!bubble || ++framesSinceBubbleTap_ < 10) return false;
             framesSinceBubbleTap_ = 0;
             const bool complete = bubbleComplete(bubble);
             ++bubbleTaps_;
             std::printf("bubble tap %d: %s\n", bubbleTaps_, complete ? "ends the step" : "completes the words");
             tapMiddleOf(bubble);
             return false;
         }},
        // A tap on a live control beside the mark, the HUD's settings button, is held back: its
        // action does not run (no click sounds, no settings panel comes). The tap on the marked button runs
        // "packGuide1", which marks a building of the city.
        {"building marked", 30, none,
         [this] {
             engine::Node* pack = packGuideButton();
             TarvoMainScene* main = TarvoMainScene::currentMainScene();
             WKMainUIView* hud = main ? main->getMainUIView() : nullptr;
             engine::Node* beside = hud ? hud->getShezhiButton() : nullptr;
             const bool live = beside && beside->isVisible() && !guide()->isHitGuideNode(beside);
             const size_t sounds = engine::AudioEngine::sharedEngine()->getPlayedEffects().size();
             tapMiddleOf(beside);
             const bool ran = engine::AudioEngine::sharedEngine()->getPlayedEffects().size() != sounds ||
                              onScreen<WKConfigPanel>() != nullptr;
             besideTapSwallowed_ = live && !ran && pack && guide()->isHitGuideNode(pack) && guide()->isGuideRun() &&
                                   !onScreen<WKBuildingPanel>();
             std::printf("a tap on the settings button beside the marked one %s\n",
                         !live                ? "found no live control"
                         : besideTapSwallowed_ ? "was held back: no settings panel"
                                               : "got through");
             tapMiddleOf(pack);
         },
         [this] {
             TarvoMainScene* main = TarvoMainScene::currentMainScene();
             return besideTapSwallowed_ && main && markedBuilding(main->getCurrentScene());
         }},
        // The player taps the building: its panel opens, and once it stands the script marks the
        // panel's upgrade control.
        {"upgrade marked", 30, none,
         [] {
             TarvoMainScene* main = TarvoMainScene::currentMainScene();
             tapMiddleOf(main ? markedBuilding(main->getCurrentScene()) : nullptr);
         },
         [] {
             engine::Node* upgrade = markedUpgradeControl();
             return upgrade && onScreen<WKBuildingPanel>() &&
                    onScreen<WKBuildingPanel>()->getNumberOfRunningActions() == 0;
         }},
        // The road taps the upgrade control; the last line has run, nothing stays marked, and the
        // upgrade's commands were answered. An upgrade that failed is tapped again in the panel,
        // no longer marked.
        {"script done", 10, none,
         [] {
             engine::Node* upgrade = markedUpgradeControl();
             WKBuildingPanel* panel = onScreen<WKBuildingPanel>();
             tapMiddleOf(upgrade ? upgrade : panel ? panel->getChildByName("shengji", -1) : nullptr);
         },
         [this] {
             engine::String* current = guide()->getCurFunc();
             return !guide()->isGuideRun() && guide()->getCurGuideNodes()->count() == 0 &&
                    (!current || current->getString().empty()) && !requestsOutstanding(transport_) &&
                    !alertLayerBusy();
         }},
    };
}

}  // namespace host
