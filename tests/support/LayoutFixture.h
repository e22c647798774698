// Layout files for tests: written in the readable fixture form (engine/layout/layoutJson.h),
// compiled by the layout writer to ".ccbi" bytes, and put where the reader finds them, so every
// test goes through the real reader.
#pragma once

#include "engine/base/Ref.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class LayoutReader;
class Node;
class NodeLoaderLibrary;
class Object;
}  // namespace engine

namespace support {

class Harness;

// The file bytes of a fixture; empty when the fixture is malformed (the compiler logs why).
std::vector<uint8_t> compileLayout(const std::string& json);
// tests/fixtures/layouts/<fixture>.json as text; "" when missing.
std::string layoutFixtureText(const std::string& fixture);

// A folder of the test's writable path, added to the file search paths for the test.
class LayoutFixture {
public:
    explicit LayoutFixture(const Harness& harness);

    // Writes <folder>/<name>.ccbi; `name` is what the reader is given ("ui/panel" or "panel").
    // False when the fixture is malformed.
    bool write(const std::string& name, const std::string& json);
    // The same from tests/fixtures/layouts/<fixture>.json.
    bool writeFixture(const std::string& name, const std::string& fixture);
    // Any bytes, for broken files.
    bool writeBytes(const std::string& name, const std::vector<uint8_t>& bytes);

    // Absolute, ending in "/".
    const std::string& folder() const { return folder_; }

private:
    std::string folder_;
};

// The layouts of one folder of tests/fixtures, read with a loader library of the test's own:
// the engine's loaders and those `addLoaders` registers. The folder is a search path, so its
// pictures and data files load.
class FolderLayouts {
public:
    // `folder` below tests/fixtures, ending in "/" ("framework/").
    FolderLayouts(const Harness& harness, std::string folder,
                  const std::function<void(engine::NodeLoaderLibrary*)>& addLoaders);
    ~FolderLayouts();

    engine::NodeLoaderLibrary* library() const { return library_; }
    // Writes <folder><fixture>.json as the layout "ui/<fixture>".
    bool install(const std::string& fixture);
    // Installs and reads it; null when it does not read.
    engine::Node* read(const std::string& fixture, engine::Object* owner = nullptr);

private:
    std::string folder_;
    LayoutFixture files_;
    engine::Ref<engine::NodeLoaderLibrary> library_;
    engine::Ref<engine::LayoutReader> reader_;
};

}  // namespace support
