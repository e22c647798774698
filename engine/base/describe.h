// A readable dump of any engine container, for logs and tests.
#pragma once

#include <string>

namespace engine {

class Object;

// JSON-like, indented by two spaces per level, keys in their order; strings quoted,
// numbers and booleans bare, "null" for a null pointer or a `Null`.
std::string describe(const Object* object);

}  // namespace engine
