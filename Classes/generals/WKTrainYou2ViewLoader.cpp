// Training pane layouts.
#include "generals/WKTrainYou2ViewLoader.h"

#include "generals/WKTrainYou2View.h"

WKTrainYou2ViewLoader* WKTrainYou2ViewLoader::loader()
{
    auto* made = new WKTrainYou2ViewLoader();
    made->autorelease();
    return made;
}

// Neither the parent nor the reader is used, and a view that does not initialise comes back as
// null.
engine::Node* WKTrainYou2ViewLoader::createCCNode(engine::Node*, engine::LayoutReader*)
{
    return WKTrainYou2View::create();
}
