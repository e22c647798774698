/*
 * Gives the framework suites their probe control, their test data and the loaders for their
 * layouts. A probe passes each rebind on to WKControlConfig and then records the dictionary, so a
 * suite can trigger a reload and inspect rebinds() afterwards. registerFrameworkLoaders fills a
 * library the caller supplies, and FrameworkLayouts hands it to its base class as a callback.
 */
#include "framework/frameworkTestSupport.h"

#include "framework/WKArrayControl.h"
#include "framework/WKAsideControl.h"
#include "framework/WKButtonLoader.h"
#include "framework/WKInfoPanelPageLoader.h"
#include "framework/WKObjectPickButton.h"
#include "framework/WKPanelPageLoader.h"
#include "widgets/WKRadioOptionControl.h"
#include "framework/WKSubViewLoader.h"
#include "framework/WKViewLoader.h"
#include "support/ReplyBuilder.h"

#include "engine/base/Dictionary.h"
#include "engine/base/JsonConverter.h"
#include "engine/layout/NodeLoaderLibrary.h"

namespace frameworktest {

ProbeControl* ProbeControl::create()
{
    // The control is autoreleased, so a caller that keeps it must add it to a parent or hold a
    // Ref.
    return engine::createAutoreleased<ProbeControl>();
}

ProbeControl* ProbeControl::create(const std::string& name)
{
    ProbeControl* control = create();
    if (control) control->setName(name);
    return control;
}

void ProbeControl::reloadData(engine::Dictionary* data)
{
    WKControlConfig::reloadData(data);
    // Each call adds an entry, even for a dictionary seen before, so the size of rebinds_ counts
    // the reloads. The Ref keeps an autoreleased dictionary alive for later checks.
    rebinds_.emplace_back(data);
}

engine::Dictionary* dictFromJson(const std::string& json)
{
    return engine::JsonConverter::sharedConverter()->dictionaryFrom(json);
}

engine::Dictionary* replyFixture(const std::string& name) { return support::convertedFixture("framework/" + name); }

void registerFrameworkLoaders(engine::NodeLoaderLibrary* library)
{
    // The string is the name a loader is looked up by, so it has to match the class name written
    // in the layouts.
    library->registerNodeLoader("WKView", WKViewLoader::loader());
    library->registerNodeLoader("WKSubView", WKSubViewLoader::loader());
    library->registerNodeLoader("WKArrayControl", WKArrayControlLoader::loader());
    library->registerNodeLoader("WKButton", WKButtonLoader::loader());
    library->registerNodeLoader("WKPanelPage", WKPanelPageLoader::loader());
    library->registerNodeLoader("WKInfoPanelPage", WKInfoPanelPageLoader::loader());
    library->registerNodeLoader("WKAsideControl", WKAsideControlLoader::loader());
    library->registerNodeLoader("WKObjectPickButton", WKObjectPickButtonLoader::loader());
    library->registerNodeLoader("WKRadioOptionControl", WKRadioOptionControlLoader::loader());
}

}  // namespace frameworktest
