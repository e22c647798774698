/*
 * Keeps one table of view makers, built on first use, and calls the named entry with window size,
 * then design size.
 */
#include "resources/resourcesScreenCalls.h"

ResourcesViewMakers& resourcesViewMakers()
{
    static ResourcesViewMakers table("resources", "view maker");
    return table;
}

engine::Node* makeResourcesView(const char* maker, const engine::Size& windowSize, const engine::Size& designSize)
{
    return resourcesViewMakers().call(maker, nullptr, windowSize, designSize);
}
