// The task pages' layout loaders.
#include "tasks/taskLoaders.h"

#include "tasks/WKMainTaskList.h"
#include "tasks/WKMainTaskPage.h"
#include "tasks/WKMeiriNeiRong1View.h"
#include "tasks/WKMeiriNeiRong2View.h"
#include "tasks/WKMeiriPage.h"
#include "tasks/WKRenwuList.h"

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

WKMeiriPageLoader* WKMeiriPageLoader::loader()
{
    return makeLoader<WKMeiriPageLoader>();
}

engine::Node* WKMeiriPageLoader::createCCNode(engine::Node*, engine::LayoutReader*)
{
    return WKMeiriPage::create();
}

WKMeiriNeiRong1ViewLoader* WKMeiriNeiRong1ViewLoader::loader()
{
    return makeLoader<WKMeiriNeiRong1ViewLoader>();
}

engine::Node* WKMeiriNeiRong1ViewLoader::createCCNode(engine::Node*, engine::LayoutReader*)
{
    return WKMeiriNeiRong1View::create();
}

WKMeiriNeiRong2ViewLoader* WKMeiriNeiRong2ViewLoader::loader()
{
    return makeLoader<WKMeiriNeiRong2ViewLoader>();
}

engine::Node* WKMeiriNeiRong2ViewLoader::createCCNode(engine::Node*, engine::LayoutReader*)
{
    return WKMeiriNeiRong2View::create();
}

WKRenwuListLoader* WKRenwuListLoader::loader()
{
    return makeLoader<WKRenwuListLoader>();
}

engine::Node* WKRenwuListLoader::createCCNode(engine::Node*, engine::LayoutReader*)
{
    return WKRenwuList::create();
}
