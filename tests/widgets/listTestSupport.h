// What the list and grid suites share: their layouts and replies of tests/fixtures/widgets/lists
// read by the real layout reader and reply parser, and a recorder of control events.
#pragma once

#include "framework/WKPanelPage.h"
#include "support/Harness.h"
#include "support/LayoutFixture.h"
#include "widgets/widgetTestSupport.h"

#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "engine/base/Selectors.h"
#include "engine/scene/Node.h"

#include <string>
#include <vector>

namespace engine {
class Dictionary;
}  // namespace engine

namespace liststest {

// tests/fixtures/widgets/lists/<name> converted as the reply pipeline converts a reply's XML.
engine::Dictionary* replyFixture(const std::string& name);
using widgetstest::dictFromJson;

// The layouts of tests/fixtures/widgets/lists, with the framework's and the lists' loaders in
// the test's own library; that folder is a search path, so its pictures and data files load.
class ListLayouts : public support::FolderLayouts {
public:
    explicit ListLayouts(const support::Harness& harness);
};

// The displayed opacity of every label below `root`, in the order the tree is drawn in.
std::vector<int> labelOpacities(const engine::Node* root);

// Records the control events sent to it, with their senders.
class EventRecorder : public engine::Object {
public:
    static EventRecorder* create();
    bool init() { return true; }
    void onEvent(engine::Object* sender, unsigned event);
    static engine::ControlSelector action();

    std::vector<engine::Object*> senders;
    std::vector<unsigned> events;
};

}  // namespace liststest

namespace liststest {

// A page that counts the times it is asked to load its data; layouts name it "ProbePage".
class ProbePage : public WKPanelPage {
public:
    static ProbePage* create();
    const char* getClassName() const override { return "ProbePage"; }
    void loadPageData() override { ++loads; }
    int loads = 0;
};

}  // namespace liststest

namespace liststest {

// The children of `parent` that are a `T`.
template <class T>
unsigned int countOf(engine::Node* parent)
{
    unsigned int count = 0;
    for (engine::Node* child : parent->getChildren()) {
        if (dynamic_cast<T*>(child)) ++count;
    }
    return count;
}

}  // namespace liststest
