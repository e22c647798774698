// Layout files for tests: written in the readable fixture form (engine/layout/layoutJson.h),
// compiled by the layout writer to ".ccbi" bytes, and put where the reader finds them, so every
// test goes through the real reader.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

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

}  // namespace support
