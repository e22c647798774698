// The task pages' layout loaders.
#include "tasks/taskLoaders.h"

#include "tasks/WKComboPic.h"
#include "tasks/WKGuojiaTaskList.h"
#include "tasks/WKGuojiaTaskPage.h"
#include "tasks/WKMainTaskList.h"
#include "tasks/WKMainTaskPage.h"
#include "tasks/WKMeiriNeiRong1View.h"
#include "tasks/WKMeiriNeiRong2View.h"
#include "tasks/WKMeiriPage.h"
#include "tasks/WKRenwuList.h"
#include "tasks/WKScoreListPic.h"
#include "tasks/WKSecretaryAddPage.h"
#include "tasks/WKScoreProgressBar.h"
#include "tasks/WKTaskOperateButton.h"

#include "framework/makeLoader.h"

#include "engine/base/String.h"
#include "engine/layout/LayoutReader.h"

#include <string>

// The loader() functions here all go through makeLoader() with their own class, so a new task page
// needs the same pair: loader() and a createCCNode() that returns its node.
WKMainTaskPageLoader* WKMainTaskPageLoader::loader()
{
    return makeLoader<WKMainTaskPageLoader>();
}

// Creates the node and nothing more. The parent is ignored, so attaching the page to it is not
// done here.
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
    // The list builds its cells later from a layout of its own, so it is handed the loader library
    // of the layout being read. Without a reader the list is still returned, but no library is set
    // on it here.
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

WKScoreListPicLoader* WKScoreListPicLoader::loader()
{
    return makeLoader<WKScoreListPicLoader>();
}

engine::Node* WKScoreListPicLoader::createCCNode(engine::Node*, engine::LayoutReader*)
{
    return WKScoreListPic::create();
}

WKComboPicLoader* WKComboPicLoader::loader()
{
    return makeLoader<WKComboPicLoader>();
}

engine::Node* WKComboPicLoader::createCCNode(engine::Node*, engine::LayoutReader*)
{
    return WKComboPic::create();
}

WKScoreProgressBarLoader* WKScoreProgressBarLoader::loader()
{
    return makeLoader<WKScoreProgressBarLoader>();
}

engine::Node* WKScoreProgressBarLoader::createCCNode(engine::Node*, engine::LayoutReader*)
{
    return WKScoreProgressBar::create();
}

// WKComboPicLoader inherits this handler. The cast decides whether the node takes the index; a
// node of another type goes straight to the control loader.
void WKScoreListPicLoader::onHandlePropTypeString(engine::Node* node, engine::Node* parent, const char* propertyName,
                                                  const char* text, engine::LayoutReader* reader)
{
    auto* picture = dynamic_cast<WKScoreListPic*>(node);
    if (picture && propertyName && std::string(propertyName) == "index") {
        // A null text is read as an empty one, so textIntValue() is not given a null pointer.
        picture->setIndex(engine::textIntValue(text ? text : ""));
    }
    // There is no early return after "index": the control loader sees that property too, in
    // contrast to "type" in the button loader below.
    WKControlLoader::onHandlePropTypeString(node, parent, propertyName, text, reader);
}

WKTaskOperateButtonLoader* WKTaskOperateButtonLoader::loader()
{
    return makeLoader<WKTaskOperateButtonLoader>();
}

engine::Node* WKTaskOperateButtonLoader::createCCNode(engine::Node*, engine::LayoutReader*)
{
    return WKTaskOperateButton::create();
}

// The two properties take different ways out: "scheme" is set here and then passed on, because the
// button loader has a property of that name as well, while "type" ends here and does not reach the
// button loader.
void WKTaskOperateButtonLoader::onHandlePropTypeInteger(engine::Node* node, engine::Node* parent,
                                                        const char* propertyName, int number,
                                                        engine::LayoutReader* reader)
{
    auto* button = dynamic_cast<WKTaskOperateButton*>(node);
    // A null name becomes an empty string, which matches neither property and so goes on to the
    // button loader.
    const std::string name = propertyName ? propertyName : "";
    if (button && name == "scheme") {
        // Kept as the layout gives it: a scheme the button does not know leaves it inert.
        button->setScheme(static_cast<WKTaskOperateButtonScheme>(number));
    } else if (button && name == "type") {
        // Unlike the scheme, the type is narrowed to the two known values: 1 gives Agree, while 0,
        // 7 or -1 give SetTask.
        button->setType(number == 1 ? WKTaskOperateButtonGuojiaType::Agree : WKTaskOperateButtonGuojiaType::SetTask);
        return;
    }
    // Reached for "scheme", for names not handled here, and for "type" on a node that is not a
    // WKTaskOperateButton.
    WKButtonLoader::onHandlePropTypeInteger(node, parent, propertyName, number, reader);
}

WKGuojiaTaskPageLoader* WKGuojiaTaskPageLoader::loader()
{
    return makeLoader<WKGuojiaTaskPageLoader>();
}

engine::Node* WKGuojiaTaskPageLoader::createCCNode(engine::Node*, engine::LayoutReader*)
{
    return WKGuojiaTaskPage::create();
}

WKGuojiaTaskListLoader* WKGuojiaTaskListLoader::loader()
{
    return makeLoader<WKGuojiaTaskListLoader>();
}

engine::Node* WKGuojiaTaskListLoader::createCCNode(engine::Node*, engine::LayoutReader* reader)
{
    WKGuojiaTaskList* list = WKGuojiaTaskList::create();
    // Same need as in WKMainTaskListLoader: the cells are read with the loaders of the enclosing
    // layout, so the library has to be set before the list reads its first cell.
    if (list && reader) list->setLoaderLibrary(reader->getNodeLoaderLibrary());
    return list;
}

WKSecretaryAddPageLoader* WKSecretaryAddPageLoader::loader()
{
    return makeLoader<WKSecretaryAddPageLoader>();
}

engine::Node* WKSecretaryAddPageLoader::createCCNode(engine::Node*, engine::LayoutReader*)
{
    return WKSecretaryAddPage::create();
}

WKSecretaryListPageLoader* WKSecretaryListPageLoader::loader()
{
    return makeLoader<WKSecretaryListPageLoader>();
}

engine::Node* WKSecretaryListPageLoader::createCCNode(engine::Node*, engine::LayoutReader*)
{
    return WKSecretaryListPage::create();
}
