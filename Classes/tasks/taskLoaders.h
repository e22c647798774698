// The layout loaders of the task pages, each registered under its class's name.
#pragma once

#include "framework/WKButtonLoader.h"
#include "framework/WKControlLoader.h"
#include "framework/WKPanelPageLoader.h"
#include "framework/WKSubViewLoader.h"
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

class WKMeiriPageLoader : public WKPanelPageLoader {
public:
    static WKMeiriPageLoader* loader();
    // A new `WKMeiriPage`.
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
};

class WKMeiriNeiRong1ViewLoader : public WKSubViewLoader {
public:
    static WKMeiriNeiRong1ViewLoader* loader();
    // A new `WKMeiriNeiRong1View`.
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
};

class WKMeiriNeiRong2ViewLoader : public WKSubViewLoader {
public:
    static WKMeiriNeiRong2ViewLoader* loader();
    // A new `WKMeiriNeiRong2View`.
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
};

class WKRenwuListLoader : public WKControlLoader {
public:
    static WKRenwuListLoader* loader();
    // A new `WKRenwuList`.
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
};

class WKScoreListPicLoader : public WKControlLoader {
public:
    static WKScoreListPicLoader* loader();
    // A new `WKScoreListPic`.
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
    // "index" sets the milestone's position; every property then goes the control loader's way.
    void onHandlePropTypeString(engine::Node* node, engine::Node* parent, const char* propertyName, const char* text,
                                engine::LayoutReader* reader) override;
};

class WKComboPicLoader : public WKScoreListPicLoader {
public:
    static WKComboPicLoader* loader();
    // A new `WKComboPic`.
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
};

class WKScoreProgressBarLoader : public WKControlLoader {
public:
    static WKScoreProgressBarLoader* loader();
    // A new `WKScoreProgressBar`.
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
};

class WKTaskOperateButtonLoader : public WKButtonLoader {
public:
    static WKTaskOperateButtonLoader* loader();
    // A new `WKTaskOperateButton`.
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
    // "scheme" sets the task scheme and, through the button loader, the button's own; "type"
    // the advice button's type.
    void onHandlePropTypeInteger(engine::Node* node, engine::Node* parent, const char* propertyName, int number,
                                 engine::LayoutReader* reader) override;
};

class WKGuojiaTaskPageLoader : public WKPanelPageLoader {
public:
    static WKGuojiaTaskPageLoader* loader();
    // A new `WKGuojiaTaskPage`.
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
};

class WKGuojiaTaskListLoader : public WKListContainerLoader {
public:
    static WKGuojiaTaskListLoader* loader();
    // A new `WKGuojiaTaskList` that reads its cells with the loaders of the layout being read.
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
};

class WKSecretaryAddPageLoader : public WKPanelPageLoader {
public:
    static WKSecretaryAddPageLoader* loader();
    // A new `WKSecretaryAddPage`, its first refresh sent.
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
};

class WKSecretaryListPageLoader : public WKPanelPageLoader {
public:
    static WKSecretaryListPageLoader* loader();
    // A new `WKSecretaryListPage`.
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
};
