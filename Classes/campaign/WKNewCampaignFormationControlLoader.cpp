/*
 * Gives the layout reader a fresh autoreleased control for the node, ignoring the parent and
 * reader passed in, and returns null when the control does not initialise.
 */
#include "campaign/WKNewCampaignFormationControlLoader.h"

#include "campaign/WKNewCampaignFormationControl.h"

WKNewCampaignFormationControlLoader* WKNewCampaignFormationControlLoader::loader()
{
    auto* made = new WKNewCampaignFormationControlLoader();
    made->autorelease();
    return made;
}

engine::Node* WKNewCampaignFormationControlLoader::createCCNode(engine::Node*, engine::LayoutReader*)
{
    return WKNewCampaignFormationControl::create();
}
