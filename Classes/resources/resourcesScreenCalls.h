// What the resource sites ask of the screens above them (the legion battle's view of a site's
// war): those folders add their entries when the shell starts. A name no folder added logs one
// line and answers null.
#pragma once

#include "core/namedCalls.h"

namespace engine {
class Node;
struct Size;
}  // namespace engine

// A view made for the window and design sizes; null when it does not initialise or when the
// maker opens none (its war's view is open already).
using ResourcesViewMakers = NamedCalls<engine::Node*(const engine::Size& windowSize, const engine::Size& designSize)>;

ResourcesViewMakers& resourcesViewMakers();

engine::Node* makeResourcesView(const char* maker, const engine::Size& windowSize, const engine::Size& designSize);

namespace resourcesScreens {

// The legion battle's view of a resource war and of a jade-mine war (legionbattle/).
constexpr const char kResourceWarView[] = "legionBattle.resourceWarView";
constexpr const char kJadeMineWarView[] = "legionBattle.jadeMineWarView";

}  // namespace resourcesScreens
