// Settings page layouts.
#include "prompts/WKGoldPromptPageLoader.h"

#include "prompts/WKGoldPromptPage.h"

WKGoldPromptPageLoader* WKGoldPromptPageLoader::loader()
{
    auto* made = new WKGoldPromptPageLoader();
    // Leaves the loader to the autorelease pool; a caller that wants to keep it has to retain it.
    made->autorelease();
    return made;
}

engine::Node* WKGoldPromptPageLoader::createCCNode(engine::Node*, engine::LayoutReader*)
{
    return WKGoldPromptPage::create();
}
