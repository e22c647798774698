// What the framework suites share: a data-bound probe control, replies and data written as
// readable text, and layouts of tests/fixtures/framework read by the real layout reader.
#pragma once

#include "framework/boundControls.h"
#include "support/Harness.h"
#include "support/LayoutFixture.h"

#include "engine/base/Ref.h"

#include <string>
#include <vector>

namespace engine {
class Dictionary;
class NodeLoaderLibrary;
}  // namespace engine

namespace frameworktest {

// A data-bound control that keeps every dictionary it was rebound with.
class ProbeControl : public BoundControl {
public:
    static ProbeControl* create();
    // Named and registered nowhere; the caller adds it.
    static ProbeControl* create(const std::string& name);
    const char* getClassName() const override { return "ProbeControl"; }

    using WKControlConfig::getName;
    using WKControlConfig::setName;
    using WKControlConfig::reloadData;
    void reloadData(engine::Dictionary* data) override;

    const std::vector<engine::Ref<engine::Dictionary>>& rebinds() const { return rebinds_; }

private:
    std::vector<engine::Ref<engine::Dictionary>> rebinds_;
};

// A dictionary from JSON text (strings, arrays and dictionaries), autoreleased.
engine::Dictionary* dictFromJson(const std::string& json);
// tests/fixtures/framework/<name> converted as the reply pipeline converts a reply's XML.
engine::Dictionary* replyFixture(const std::string& name);

// The framework's loaders, registered next to whatever the library holds. Code that reads its
// layouts with the shared library (pages, tab panels) is tested with them registered there.
void registerFrameworkLoaders(engine::NodeLoaderLibrary* library);

// Layout files of tests/fixtures/framework, compiled and read with the framework's loaders
// registered next to the engine's; pictures the framework draws (bubbles, shadows, placeholders)
// live beside the layouts.
class FrameworkLayouts : public support::FolderLayouts {
public:
    explicit FrameworkLayouts(const support::Harness& harness)
        : FolderLayouts(harness, "framework/", registerFrameworkLoaders)
    {
    }
};

}  // namespace frameworktest
