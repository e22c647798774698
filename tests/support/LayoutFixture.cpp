/*
 * Turns readable JSON fixtures into binary layout files inside the test's writable folder and
 * loads them back through the engine's reader. Text is parsed to a document, written out as bytes
 * and saved under a search path, and the reader then finds it by name. Failure travels along the
 * chain as an empty string or empty byte vector, which the later steps turn into false or null.
 */
#include "support/LayoutFixture.h"

#include "engine/layout/LayoutDocument.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/LayoutWriter.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/layout/layoutJson.h"
#include "engine/runtime/FileUtils.h"
#include "support/Harness.h"

#include <filesystem>
#include <fstream>
#include <utility>

namespace support {

std::vector<uint8_t> compileLayout(const std::string& json)
{
    engine::LayoutDocument document;
    if (!engine::layoutDocumentFromJson(json, &document)) return std::vector<uint8_t>();
    return engine::LayoutWriter::write(document);
}

std::string layoutFixtureText(const std::string& fixture)
{
    return readFile(Harness::fixtureRoot() + "layouts/" + fixture + ".json");
}

LayoutFixture::LayoutFixture(const Harness& harness) : folder_(harness.writablePath() + "layouts/")
{
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    engine::FileUtils::sharedFileUtils()->addSearchPath(folder_);
}

bool LayoutFixture::write(const std::string& name, const std::string& json)
{
    // Empty bytes mean the JSON did not parse, so no file is created for a malformed fixture.
    std::vector<uint8_t> bytes = compileLayout(json);
    return !bytes.empty() && writeBytes(name, bytes);
}

bool LayoutFixture::writeFixture(const std::string& name, const std::string& fixture)
{
    std::string json = layoutFixtureText(fixture);
    return !json.empty() && write(name, json);
}

bool LayoutFixture::writeBytes(const std::string& name, const std::vector<uint8_t>& bytes)
{
    std::filesystem::path path = folder_ + name + ".ccbi";
    std::error_code error;
    // A name may hold folders: "ui/panel" needs "ui" below the layouts folder before the stream
    // can open the file.
    std::filesystem::create_directories(path.parent_path(), error);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A failed open also ends here as false, because writing to a stream in a failed state does
    // nothing.
    return static_cast<bool>(out);
}

FolderLayouts::FolderLayouts(const Harness& harness, std::string folder,
                             const std::function<void(engine::NodeLoaderLibrary*)>& addLoaders)
    : folder_(std::move(folder)), files_(harness), library_(engine::NodeLoaderLibrary::library())
{
    // Drops the last character, so the folder must end in "/": "framework/" becomes "framework".
    engine::FileUtils::sharedFileUtils()->addSearchPath(folder_.substr(0, folder_.size() - 1));
    library_->registerDefaultNodeLoaders();
    // Runs after the default loaders are registered; an empty function leaves just those.
    if (addLoaders) addLoaders(library_);
    reader_ = new engine::LayoutReader(library_);
    reader_->release();  // the Ref holds the only count
}

FolderLayouts::~FolderLayouts() = default;

bool FolderLayouts::install(const std::string& fixture)
{
    std::string json = readFile(Harness::fixtureRoot() + folder_ + fixture + ".json");
    return !json.empty() && files_.write("ui/" + fixture, json);
}

engine::Node* FolderLayouts::read(const std::string& fixture, engine::Object* owner)
{
    // Compiles and writes the layout again on every read, so the reader gets the fixture's present
    // text.
    if (!install(fixture)) return nullptr;
    return reader_->readNodeGraphFromFile("ui/" + fixture, owner);
}

}  // namespace support
