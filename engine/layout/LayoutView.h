// The compact decoded form of a layout file, the one the reader walks: every string of the file
// once, in one block (each followed by a NUL, so a name or text is a C string too); every node in
// one array, depth first; every property of every node in one array. Values are as the file holds
// them, as in LayoutDocument, which `LayoutDocumentView::toDocument` makes from this form.
#pragma once

#include "engine/layout/LayoutDocument.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

// A LayoutValue whose texts are views into the view's string block. No type has both numbers and
// texts (`ValueKind`), so they share their place: only the fields of the value's type are read.
struct LayoutValueView {
    // Written out, as for LayoutProperty: a new property starts from its members' initial values
    // alone, set field by field, instead of being zeroed whole first.
    LayoutValueView() {}  // NOLINT(modernize-use-equals-default)

    union {
        float numbers[8] = {};
        std::string_view texts[2];
    };
    int32_t integer = 0;
    uint32_t code = 0;
    uint32_t code2 = 0;
    bool flags[2] = {};
    uint8_t bytes[3] = {};

    // The full value of a property or keyframe of this type: the fields the type does not use
    // are as a new LayoutValue has them.
    LayoutValue toValue(PropertyType type) const;
    void copyTo(PropertyType type, LayoutValue* value) const;
};
static_assert(std::is_trivially_copyable_v<std::string_view>, "texts share their place with the numbers");

struct LayoutPropertyView {
    LayoutPropertyView() {}  // NOLINT(modernize-use-equals-default): as for LayoutValueView

    std::string_view name;
    LayoutValueView value;
    size_t offset = 0;  // where the record starts in the file
    PropertyType type = PropertyType::Position;
    uint8_t platform = kPlatformAll;
};

struct LayoutNodeView {
    LayoutNodeView() {}  // NOLINT(modernize-use-equals-default): as for LayoutValueView

    std::string_view className;
    std::string_view jsController;  // only in script-controlled files
    std::string_view memberName;
    uint32_t memberTarget = 0;
    uint32_t firstAnimation = 0;  // in LayoutDocumentView::animations
    uint32_t animationCount = 0;
    uint32_t firstProperty = 0;  // in LayoutDocumentView::properties: the regular ones, then the extra ones
    uint32_t propertyCount = 0;
    uint32_t extraPropertyCount = 0;
    uint32_t childCount = 0;  // the first child follows the node; each next child its sibling's `end`
    uint32_t end = 0;         // the index after the node's last descendant
    size_t offset = 0;        // where the record starts in the file
};

struct LayoutDocumentView {
    // Moved, never copied: a copy's views would point into the original's block.
    LayoutDocumentView() = default;
    LayoutDocumentView(const LayoutDocumentView&) = delete;
    LayoutDocumentView& operator=(const LayoutDocumentView&) = delete;
    LayoutDocumentView(LayoutDocumentView&&) = default;
    LayoutDocumentView& operator=(LayoutDocumentView&&) = default;

    uint32_t version = 5;
    bool jsControlled = false;
    std::vector<char> text;                 // every cache string, each followed by a NUL
    std::vector<std::string_view> strings;  // the string cache in file order, views into `text`
    std::vector<LayoutSequence> sequences;
    int32_t autoPlaySequenceId = -1;
    std::vector<LayoutNodeView> nodes;  // depth first, the root first
    std::vector<LayoutPropertyView> properties;
    std::vector<LayoutNodeSequence> animations;

    const LayoutNodeView& root() const { return nodes.front(); }
    const LayoutPropertyView* propertiesOf(const LayoutNodeView& node) const
    {
        return properties.data() + node.firstProperty;
    }
    const LayoutPropertyView* extraPropertiesOf(const LayoutNodeView& node) const
    {
        return properties.data() + node.firstProperty + node.propertyCount;
    }
    // The same document with every string its own.
    void toDocument(LayoutDocument* document) const;
    // Back to a new view's state, each array keeping its room for the next document.
    void clear();
};

}  // namespace engine
