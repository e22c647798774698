/*
 * Builds the list of steps that leads from the military menu to the new world map, over to the old
 * world map and back, and then into an area's region map. A step holds a name, a number, a
 * function returning a C string (null throughout here), an action that taps a node or does
 * nothing, and a condition that tells whether the screen has got there. The lambdas look up the
 * running scene afresh when called, so no scene pointer is kept across a scene change. The order
 * matters, because a step acts on the screen its predecessor left behind.
 */
#include "host/Road.h"

#include "host/roadHelpers.h"

namespace host {

using namespace roadHelpers;

// Several of the lambdas capture this, so the returned steps must not be run after this Road is
// gone.
std::vector<Road::Step> Road::worldSteps()
{
    // The cast fixes the lambda's return type as const char*; a bare nullptr would make it
    // std::nullptr_t.
    auto none = [] { return static_cast<const char*>(nullptr); };
    // Copied by value into the steps that use it, so it outlives this function. It holds when no
    // request is under way and the alert layer is idle.
    auto settled = [this] { return !requestsOutstanding(transport_) && !alertLayerBusy(); };
    return {
        // The HUD's military menu opens; its first button leads into the player's world.
        {"military menu", 5, none,
         [] {
             TarvoMainScene* main = TarvoMainScene::currentMainScene();
             WKMainUIView* hud = main ? main->getMainUIView() : nullptr;
             if (!hud) return;
             // In the city the menu's toggle is its backdrop button.
             engine::Node* toggle = hud->getMilitaryButton();
             if (!toggle || !toggle->isVisible()) toggle = hud->getMilitaryButtonBg();
             tapMiddleOf(toggle);
         },
         [] {
             TarvoMainScene* main = TarvoMainScene::currentMainScene();
             WKMainUIView* hud = main ? main->getMainUIView() : nullptr;
             WKMilitaryView* menu = hud ? hud->getMilitaryView() : nullptr;
             engine::Array* buttons = menu ? menu->getButtonsArray() : nullptr;
             // The count is tested before element 0 is read, so an empty array gives null, as does
             // an element that is not a Control.
             auto* first = buttons && buttons->count() ? dynamic_cast<engine::Control*>(buttons->objectAtIndex(0)) : nullptr;
             // Open once its buttons take taps.
             return hud->getMilitaryViewMark() == 1 && first && first->isEnabled() && first->isVisible();
         }},
        {"new world map", 20, none,
         [] {
             // Taps the same first button whose readiness the step before waited for.
             TarvoMainScene* main = TarvoMainScene::currentMainScene();
             WKMilitaryView* menu = main && main->getMainUIView() ? main->getMainUIView()->getMilitaryView() : nullptr;
             engine::Array* buttons = menu ? menu->getButtonsArray() : nullptr;
             if (buttons && buttons->count()) tapMiddleOf(dynamic_cast<engine::Node*>(buttons->objectAtIndex(0)));
         },
         [settled] { return newWorldDrawn() && settled(); }},
        // The player waits on the map: a cloud drifts in from the left and over it.
        {"clouds over the map", 60, none, [] {},
         [] {
             auto* world = currentScene<WKNewWorldScene>();
             WKFloatCloudsView* clouds = world ? world->getCloudsView() : nullptr;
             if (!clouds) return false;
             const engine::Size window = engine::Director::getInstance()->getWinSize();
             for (engine::Node* cloud : clouds->getChildren()) {
                 const engine::Size size = cloud->getContentSize();
                 const engine::Point low = cloud->convertToWorldSpace(engine::Point(0, 0));
                 const engine::Point high = cloud->convertToWorldSpace(engine::Point(size.width, size.height));
                 // The two opposite corners must both lie inside the window, so a cloud still
                 // crossing the edge does not count: one 200 wide with its left corner at x = -50
                 // fails, at x = 10 it passes in a window 960 wide if its height fits too. One
                 // such cloud is enough.
                 if (low.x >= 0 && low.y >= 0 && high.x <= window.width && high.y <= window.height) return true;
             }
             return false;
         }},
        {"old world map", 20, none,
         [] {
             if (auto* world = currentScene<WKNewWorldScene>()) tapMiddleOf(world->getQujiushijieButton());
         },
         [settled] {
             auto* world = currentScene<WKWorldScene>();
             return world && world->getCityInfoDown() && world->getCityInfoDown()->isVisible() && settled();
         }},
        // The player taps an area on the map: both of its panels show it.
        {"area chosen", 5, none,
         [this] {
             auto* world = currentScene<WKWorldScene>();
             WKWorldCity* city = world ? tappableNode<WKWorldCity>(world->getCityDict()) : nullptr;
             // Remembered for the condition below, which has to know which area was tapped.
             // Without a tappable city it is null and the condition stays false.
             chosenArea_ = city;
             tapMiddleOf(city);
         },
         [this] {
             auto* world = currentScene<WKWorldScene>();
             auto* city = dynamic_cast<WKWorldCity*>(chosenArea_.get());
             // Compares what the panels hold with the city's own info, so a panel still showing
             // another area does not pass.
             return world && city && world->getCityInfoDown()->getInfo() == city->getInfoDict() &&
                    world->getCityInfoUp()->getInfo() == city->getInfoDict() && world->getCityInfoUp()->isVisible();
         }},
        {"new world again", 20, none,
         [] {
             if (auto* world = currentScene<WKWorldScene>()) tapMiddleOf(world->getQuxinshijieButton());
         },
         [settled] { return newWorldDrawn() && settled(); }},
        // The military menu the road came in by is still open over the map: the player closes it.
        {"military menu closed", 5, none,
         [] {
             TarvoMainScene* main = TarvoMainScene::currentMainScene();
             WKMainUIView* hud = main ? main->getMainUIView() : nullptr;
             // The button is a toggle: tapping it with the menu already closed would open it
             // again, hence the return unless the mark is 1.
             if (!hud || hud->getMilitaryViewMark() != 1) return;
             engine::Node* toggle = hud->getMilitaryButton();
             if (!toggle || !toggle->isVisible()) toggle = hud->getMilitaryButtonBg();
             tapMiddleOf(toggle);
         },
         [] {
             TarvoMainScene* main = TarvoMainScene::currentMainScene();
             WKMainUIView* hud = main ? main->getMainUIView() : nullptr;
             WKMilitaryView* menu = hud ? hud->getMilitaryView() : nullptr;
             // A mark of 0 is not enough by itself, as the menu may still be running actions; a
             // menu that does not exist counts as closed.
             return hud && hud->getMilitaryViewMark() == 0 && (!menu || menu->getNumberOfRunningActions() == 0);
         }},
        // A tapped area blinks, the city panel shows it with its name picture and the strip
        // beside the map its figures.
        {"area selected", 5, none,
         [] {
             auto* world = currentScene<WKNewWorldScene>();
             tapMiddleOf(world ? tappableNode<WKNewWorldCity>(world->getCityDict()) : nullptr);
         },
         [] {
             auto* world = currentScene<WKNewWorldScene>();
             WKNewWorldArea* area = world ? world->getCurrentSelectedArea() : nullptr;
             // The blink is recognised as a running action on the area. A non-null area implies a
             // non-null world, so testing area first covers the later uses of world.
             return area && area->getNumberOfRunningActions() > 0 && world->getWorldCityPanel()->isVisible() &&
                    world->getWorldCityPanel()->getChildByTag(WKNewWorldScene::kBignameTag) &&
                    world->getWorldCityView()->isVisible();
         }},
        {"region map", 20, none,
         [] {
             auto* world = currentScene<WKNewWorldScene>();
             if (world) tapMiddleOf(world->getWorldCityPanel()->getChildByName("jinru_btn", -1));
         },
         [this, settled] {
             auto* world = currentScene<WKNewWorldScene>();
             // The region map is a child of the new world scene, not a scene of its own. The sent
             // command is asked for as well, since settled() also holds when nothing was sent.
             return world && dynamic_cast<WKRegionScene*>(world->getChildByTag(98)) &&
                    sentTo(transport_, "world!lookAreaCity") && settled();
         }},
    };
}

}  // namespace host
