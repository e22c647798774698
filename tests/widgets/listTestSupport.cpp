#include "widgets/listTestSupport.h"

#include "framework/WKButtonLoader.h"
#include "framework/WKSubViewLoader.h"
#include "framework/WKViewLoader.h"
#include "generals/WKGeneralInfoCell.h"
#include "support/ReplyBuilder.h"
#include "widgets/WKHorizontalListContainerLoader.h"
#include "widgets/WKItemCellViewLoader.h"
#include "widgets/WKItemPicControlLoader.h"
#include "widgets/WKListContainerLoader.h"
#include "widgets/WKListControlLoader.h"

#include "engine/base/Dictionary.h"
#include "engine/base/JsonConverter.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/runtime/FileUtils.h"

namespace liststest {

namespace {

const char* const kFolder = "widgets/lists/";

class ProbePageLoader : public WKViewLoader {
public:
    static ProbePageLoader* loader()
    {
        auto* made = new ProbePageLoader();
        made->autorelease();
        return made;
    }
    engine::Node* createCCNode(engine::Node*, engine::LayoutReader*) override { return ProbePage::create(); }
};

}  // namespace

ProbePage* ProbePage::create()
{
    return engine::createAutoreleased<ProbePage>();
}

engine::Dictionary* replyFixture(const std::string& name) { return support::convertedFixture(kFolder + name); }

ListLayouts::ListLayouts(const support::Harness& harness)
    : files_(harness), library_(engine::NodeLoaderLibrary::library())
{
    engine::FileUtils::sharedFileUtils()->addSearchPath("widgets/lists");
    library_->registerDefaultNodeLoaders();
    library_->registerNodeLoader("WKView", WKViewLoader::loader());
    library_->registerNodeLoader("WKSubView", WKSubViewLoader::loader());
    library_->registerNodeLoader("WKButton", WKButtonLoader::loader());
    library_->registerNodeLoader("WKListContainer", WKListContainerLoader::loader());
    library_->registerNodeLoader("WKHorizontalListContainer", WKHorizontalListContainerLoader::loader());
    library_->registerNodeLoader("WKItemPicControl", WKItemPicControlLoader::loader());
    library_->registerNodeLoader("WKItemCellView", WKItemCellViewLoader::loader());
    library_->registerNodeLoader("WKListControl", WKListControlLoader::loader());
    library_->registerNodeLoader("WKGeneralInfoCell", WKGeneralInfoCellLoader::loader());
    library_->registerNodeLoader("ProbePage", ProbePageLoader::loader());
    reader_ = new engine::LayoutReader(library_);
    reader_->release();  // the Ref holds the only count
}

ListLayouts::~ListLayouts() = default;

bool ListLayouts::install(const std::string& fixture)
{
    std::string json = support::readFile(support::Harness::fixtureRoot() + kFolder + fixture + ".json");
    return !json.empty() && files_.write("ui/" + fixture, json);
}

engine::Node* ListLayouts::read(const std::string& fixture)
{
    if (!install(fixture)) return nullptr;
    return reader_->readNodeGraphFromFile("ui/" + fixture);
}

EventRecorder* EventRecorder::create()
{
    return engine::createAutoreleased<EventRecorder>();
}

void EventRecorder::onEvent(engine::Object* sender, unsigned event)
{
    senders.push_back(sender);
    events.push_back(event);
}

engine::ControlSelector EventRecorder::action()
{
    return engine::selector<engine::ControlSelector>(&EventRecorder::onEvent);
}

}  // namespace liststest
