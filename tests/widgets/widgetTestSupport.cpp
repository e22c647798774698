/*
 * Holds the helpers the widget suites share for JSON data, touches and a page with bars and a
 * slider. The page is built in a fixed order: search path and loaders go into the shared engine
 * objects first, the fixture is written under a short name, and only then is it read and put on
 * the scene.
 */
#include "widgets/widgetTestSupport.h"

#include "support/Harness.h"
#include "support/LayoutFixture.h"
#include "widgets/WKCommonProgressBarLoader.h"
#include "widgets/WKControlSliderLoader.h"

#include "engine/base/JsonConverter.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/runtime/FileUtils.h"
#include "engine/scene/Scene.h"

namespace widgetstest {

engine::Dictionary* dictFromJson(const std::string& json)
{
    return engine::JsonConverter::sharedConverter()->dictionaryFrom(json);
}

void tap(support::Harness& harness, float x, float y)
{
    // Both events use finger 0 and the same point, with no movement and no frame between them.
    harness.touchBegan(0, x, y);
    harness.touchEnded(0, x, y);
}

engine::Node* readBarsPage(support::Harness& harness, support::LayoutFixture& files)
{
    engine::FileUtils::sharedFileUtils()->addSearchPath("widgets");
    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::sharedNodeLoaderLibrary();
    library->registerNodeLoader("WKCommonProgressBar", WKCommonProgressBarLoader::loader());
    library->registerNodeLoader("WKControlSlider", WKControlSliderLoader::loader());
    // The name "bars" must be the one the reader is given below.
    if (!files.write("bars", support::readFile(support::Harness::fixtureRoot() + "widgets/progress-and-slider.json"))) {
        return nullptr;
    }
    engine::LayoutReader reader(library);
    engine::Node* page = reader.readNodeGraphFromFile("bars");
    // Only a page that was read joins the scene; otherwise the null goes back to the caller.
    if (page) harness.scene()->addChild(page);
    return page;
}

}  // namespace widgetstest
