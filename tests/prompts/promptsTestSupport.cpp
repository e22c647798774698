/*
 * Records the callbacks that panels make and sets up the layers they are shown on. Opener adds one
 * word per callback to a single list, so a test can check the order as well as the number of
 * calls. Layers puts its nodes into the harness scene and makes them the shared targets of the
 * panel classes until it is destroyed, so it has to live as long as the test shows panels.
 */
#include "prompts/promptsTestSupport.h"

#include "framework/WKButtonLoader.h"
#include "framework/WKInfoPanelPageLoader.h"
#include "framework/WKPanel.h"
#include "prompts/WKAlertPanel.h"
#include "support/Harness.h"
#include "support/ReplyBuilder.h"

#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/runtime/FileUtils.h"
#include "engine/scene/Scene.h"

namespace prompts_test {

void Opener::accepted(engine::Object* sender, unsigned events)
{
    calls.push_back("accept");
    lastSender = sender;
    lastEvents = events;
}

void Opener::cancelled(engine::Object* sender, unsigned events)
{
    calls.push_back("cancel");
    lastSender = sender;
    lastEvents = events;
}

// Leaves lastSender and lastEvents as an earlier accept or cancel set them.
void Opener::finished()
{
    calls.push_back("finish");
}

void Opener::acted(engine::Dictionary* reply)
{
    calls.push_back("activity");
    // Held by a Ref, so the reply can still be read after the callback has returned; lastSender is
    // a plain pointer and holds nothing alive.
    lastReply = reply;
}

engine::Dictionary* replyFixture(const std::string& name) { return support::convertedFixture("prompts/" + name); }

Layers::Layers(support::Harness& harness)
    : files_(harness),
      panelLayer_(WKPanelLayer::create(engine::Rect(0, 0, 960, 640))),
      topLayer_(engine::Node::create()),
      alertLayer_(WKPanelLayer::create(engine::Rect(0, 0, 960, 640)))
{
    engine::FileUtils::sharedFileUtils()->addSearchPath("prompts");
    engine::FileUtils::sharedFileUtils()->addSearchPath("framework");
    topLayer_->setContentSize(engine::Size(960, 640));
    harness.scene()->addChild(panelLayer_, 1);
    harness.scene()->addChild(topLayer_, 1);
    harness.scene()->addChild(alertLayer_, 1);
    WKPanel::setDefaultParent(panelLayer_);
    WKAlertPanel::setAlertLayer(alertLayer_);
    WKAlertPanel::setTopLayer(topLayer_);
    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::sharedNodeLoaderLibrary();
    library->registerNodeLoader("WKInfoPanelPage", WKInfoPanelPageLoader::loader());
    library->registerNodeLoader("WKButton", WKButtonLoader::loader());
}

bool Layers::install(const std::string& fixture)
{
    std::string json = support::readFile(support::Harness::fixtureRoot() + "prompts/layouts/" + fixture + ".json");
    // A fixture that is missing or empty gives false and writes nothing.
    return !json.empty() && files_.write("ui/" + fixture, json);
}

Layers::~Layers()
{
    // These targets are static and outlast the object; left set, they would lead the next test's
    // panels to this test's layers.
    WKPanel::setDefaultParent(nullptr);
    WKAlertPanel::setAlertLayer(nullptr);
    WKAlertPanel::setTopLayer(nullptr);
}

std::vector<engine::Node*> Layers::panelsOn(engine::Node* layer)
{
    std::vector<engine::Node*> panels;
    for (engine::Node* child : layer->getChildren()) {
        // The cast keeps panels of derived classes too.
        if (dynamic_cast<WKPanel*>(child)) panels.push_back(child);
    }
    return panels;
}

}  // namespace prompts_test
