// The layout loaders of the task pages, each registered under its class's name.
#pragma once

#include "framework/WKPanelPageLoader.h"
#include "widgets/WKListContainerLoader.h"

class WKMainTaskPageLoader : public WKPanelPageLoader {
public:
    static WKMainTaskPageLoader* loader();
    // A new `WKMainTaskPage`.
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
};

class WKMainTaskListLoader : public WKListContainerLoader {
public:
    static WKMainTaskListLoader* loader();
    // A new `WKMainTaskList` that reads its cells with the loaders of the layout being read.
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
};
