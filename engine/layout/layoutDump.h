// A readable listing of a decoded layout: sequences, then the node tree with every property,
// its type and value, member assignments, selectors and animated properties.
#pragma once

#include <cstdint>
#include <string>

namespace engine {

struct LayoutDocument;
struct LayoutValue;
enum class PropertyType : uint32_t;

// One line per item, children indented by two spaces more than their parent.
std::string dumpLayoutDocument(const LayoutDocument& document);
// A value as the listing shows it, e.g. `(50, 25) percent`, `"onOk" root events 32`.
std::string formatLayoutValue(PropertyType type, const LayoutValue& value, bool keyframe);
// The shortest decimal form that reads back as the same float ("123.44", "0.1", "-0.5").
std::string formatLayoutFloat(float value);

}  // namespace engine
