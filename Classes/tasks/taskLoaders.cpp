// The task pages' layout loaders.
#include "tasks/taskLoaders.h"

#include "tasks/WKMainTaskList.h"
#include "tasks/WKMainTaskPage.h"

#include "engine/layout/LayoutReader.h"

namespace {

template <typename Loader>
Loader* makeLoader()
{
    auto* made = new Loader();
    made->autorelease();
    return made;
}

}  // namespace

WKMainTaskPageLoader* WKMainTaskPageLoader::loader()
{
    return makeLoader<WKMainTaskPageLoader>();
}

engine::Node* WKMainTaskPageLoader::createCCNode(engine::Node*, engine::LayoutReader*)
{
    return WKMainTaskPage::create();
}

WKMainTaskListLoader* WKMainTaskListLoader::loader()
{
    return makeLoader<WKMainTaskListLoader>();
}

engine::Node* WKMainTaskListLoader::createCCNode(engine::Node*, engine::LayoutReader* reader)
{
    WKMainTaskList* list = WKMainTaskList::create();
    if (list && reader) list->setLoaderLibrary(reader->getNodeLoaderLibrary());
    return list;
}
