#include "engine/layout/LayoutDecoder.h"

#include "engine/base/Log.h"
#include "engine/layout/LayoutDocument.h"
#include "engine/layout/LayoutInput.h"
#include "engine/layout/LayoutView.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace engine {

namespace {

// One file's decoding state: the cursor, and the compact form filled so far.
class Decoding {
public:
    Decoding(const unsigned char* data, size_t size, LayoutDocumentView* view) : in(data, size), view(view) {}

    bool readString(std::string_view* value)
    {
        const size_t at = in.offset();
        uint32_t index = 0;
        if (!in.readUInt(&index)) return false;
        if (index >= view->strings.size()) {
            in.fail("string index " + std::to_string(index) + " out of range (" + std::to_string(view->strings.size()) +
                        " strings)",
                    at);
            return false;
        }
        *value = view->strings[index];
        return true;
    }

    bool readString(std::string* value)
    {
        std::string_view text;
        if (!readString(&text)) return false;
        value->assign(text.data(), text.size());
        return true;
    }

    // A property value or a keyframe value; keyframes of Position and ScaleLock carry no type code.
    template <class Value>
    bool readValue(PropertyType type, bool keyframe, Value* v)
    {
        switch (valueKindOf(type)) {
        case ValueKind::PairAndCode:
            if (!in.readFloat(&v->numbers[0]) || !in.readFloat(&v->numbers[1])) return false;
            return keyframe ? true : in.readUInt(&v->code);
        case ValueKind::Pair:
            return in.readFloat(&v->numbers[0]) && in.readFloat(&v->numbers[1]);
        case ValueKind::Number:
            return in.readFloat(&v->numbers[0]);
        case ValueKind::NumberAndCode:
            return in.readFloat(&v->numbers[0]) && in.readUInt(&v->code);
        case ValueKind::Integer:
            return in.readSInt(&v->integer);
        case ValueKind::Flag:
            return in.readBool(&v->flags[0]);
        case ValueKind::TwoFlags:
            return in.readBool(&v->flags[0]) && in.readBool(&v->flags[1]);
        case ValueKind::Byte:
            return in.readByte(&v->bytes[0]);
        case ValueKind::ThreeBytes:
            return in.readByte(&v->bytes[0]) && in.readByte(&v->bytes[1]) && in.readByte(&v->bytes[2]);
        case ValueKind::EightNumbers:
            for (float& number : v->numbers) {
                if (!in.readFloat(&number)) return false;
            }
            return true;
        case ValueKind::TwoCodes:
            return in.readUInt(&v->code) && in.readUInt(&v->code2);
        case ValueKind::TwoTexts:
            v->texts[0] = v->texts[1] = std::string_view();  // the texts take the numbers' place
            return readString(&v->texts[0]) && readString(&v->texts[1]);
        case ValueKind::Text:
            v->texts[0] = v->texts[1] = std::string_view();
            return readString(&v->texts[0]);
        case ValueKind::TextAndCode:
            v->texts[0] = v->texts[1] = std::string_view();
            return readString(&v->texts[0]) && in.readUInt(&v->code);
        case ValueKind::TextAndTwoCodes:
            v->texts[0] = v->texts[1] = std::string_view();
            return readString(&v->texts[0]) && in.readUInt(&v->code) && in.readUInt(&v->code2);
        case ValueKind::None:
            break;
        }
        return false;
    }

    bool readHeader()
    {
        static const unsigned char kMagic[4] = {'i', 'b', 'c', 'c'};
        for (unsigned char expected : kMagic) {
            uint8_t byte = 0;
            if (!in.readByte(&byte)) return false;
            if (byte != expected) {
                in.fail("wrong magic (not a .ccbi file)", 0);
                return false;
            }
        }
        const size_t at = in.offset();
        if (!in.readUInt(&view->version)) return false;
        if (view->version != 5) {
            in.fail("unsupported version " + std::to_string(view->version), at);
            return false;
        }
        return in.readBool(&view->jsControlled);
    }

    // The cache's strings are copied once into one block, each with a NUL after it.
    bool readStringCache()
    {
        uint32_t count = 0;
        if (!in.readUInt(&count)) return false;
        // No reserve from the count: a corrupt count must not allocate, the end stops the loop.
        size_t total = 0;
        for (uint32_t i = 0; i < count; ++i) {
            std::string_view text;
            if (!in.readUtf8(&text)) return false;
            view->strings.push_back(text);
            total += text.size() + 1;
        }
        view->text.resize(total);
        char* out = view->text.data();
        for (std::string_view& text : view->strings) {
            if (!text.empty()) std::memcpy(out, text.data(), text.size());
            out[text.size()] = '\0';
            text = std::string_view(out, text.size());
            out += text.size() + 1;
        }
        return true;
    }

    bool readSequences()
    {
        uint32_t count = 0;
        if (!in.readUInt(&count)) return false;
        for (uint32_t i = 0; i < count; ++i) {
            LayoutSequence sequence;
            uint32_t callbacks = 0, sounds = 0;
            if (!in.readFloat(&sequence.duration) || !readString(&sequence.name) || !in.readUInt(&sequence.id) ||
                !in.readSInt(&sequence.chainedId) || !in.readUInt(&callbacks))
                return false;
            for (uint32_t k = 0; k < callbacks; ++k) {
                LayoutCallbackKeyframe callback;
                if (!in.readFloat(&callback.time) || !readString(&callback.selector) || !in.readUInt(&callback.target))
                    return false;
                sequence.callbacks.push_back(std::move(callback));
            }
            if (!in.readUInt(&sounds)) return false;
            for (uint32_t k = 0; k < sounds; ++k) {
                LayoutSoundKeyframe sound;
                if (!in.readFloat(&sound.time) || !readString(&sound.file) || !in.readFloat(&sound.pitch) ||
                    !in.readFloat(&sound.pan) || !in.readFloat(&sound.gain))
                    return false;
                sequence.sounds.push_back(std::move(sound));
            }
            view->sequences.push_back(std::move(sequence));
        }
        return in.readSInt(&view->autoPlaySequenceId);
    }

    // A node's animations, kept in the full form: the animation manager keeps them.
    bool readAnimations(uint32_t* count)
    {
        uint32_t sequences = 0;
        if (!in.readUInt(&sequences)) return false;
        for (uint32_t s = 0; s < sequences; ++s) {
            LayoutNodeSequence entry;
            uint32_t properties = 0;
            if (!in.readUInt(&entry.sequenceId) || !in.readUInt(&properties)) return false;
            for (uint32_t p = 0; p < properties; ++p) {
                LayoutAnimatedProperty animated;
                uint32_t typeId = 0, keyframes = 0;
                if (!readString(&animated.name)) return false;
                const size_t typeAt = in.offset();
                if (!in.readUInt(&typeId)) return false;
                animated.type = static_cast<PropertyType>(typeId);
                if (!isAnimatablePropertyType(animated.type)) {
                    in.fail("property type " + std::to_string(typeId) + " cannot be animated", typeAt);
                    return false;
                }
                if (!in.readUInt(&keyframes)) return false;
                for (uint32_t k = 0; k < keyframes; ++k) {
                    LayoutKeyframe keyframe;
                    LayoutValueView value;
                    if (!in.readFloat(&keyframe.time) || !in.readUInt(&keyframe.easing)) return false;
                    if (easingHasOption(keyframe.easing) && !in.readFloat(&keyframe.easingOption)) return false;
                    if (!readValue(animated.type, true, &value)) return false;
                    keyframe.value = value.toValue(animated.type);
                    animated.keyframes.push_back(std::move(keyframe));
                }
                entry.properties.push_back(std::move(animated));
            }
            view->animations.push_back(std::move(entry));
            ++*count;
        }
        return true;
    }

    bool readProperty()
    {
        LayoutPropertyView& property = view->properties.emplace_back();
        property.offset = in.offset();
        uint32_t typeId = 0;
        if (!in.readUInt(&typeId)) return false;
        if (typeId >= kPropertyTypeCount) {
            // The value's length is unknown, so nothing after it can be read.
            in.fail("unknown property type " + std::to_string(typeId), property.offset);
            return false;
        }
        property.type = static_cast<PropertyType>(typeId);
        return readString(&property.name) && in.readByte(&property.platform) &&
               readValue(property.type, false, &property.value);
    }

    bool readNode(unsigned depth)
    {
        // By index: the array grows while the children are read.
        const size_t index = view->nodes.size();
        view->nodes.emplace_back();
        LayoutNodeView* node = &view->nodes.back();
        node->offset = in.offset();
        if (depth > LayoutDecoder::kMaxDepth) {
            in.fail("nodes nested deeper than " + std::to_string(LayoutDecoder::kMaxDepth) + " levels", node->offset);
            return false;
        }
        if (!readString(&node->className)) return false;
        if (view->jsControlled && !readString(&node->jsController)) return false;
        if (!in.readUInt(&node->memberTarget)) return false;
        if (node->memberTarget != 0 && !readString(&node->memberName)) return false;
        node->firstAnimation = static_cast<uint32_t>(view->animations.size());
        if (!readAnimations(&node->animationCount)) return false;
        uint32_t regular = 0, extra = 0;
        if (!in.readUInt(&regular) || !in.readUInt(&extra)) return false;
        node->firstProperty = static_cast<uint32_t>(view->properties.size());
        node->propertyCount = regular;
        node->extraPropertyCount = extra;
        // Every property takes at least four bytes, so the rest of the file bounds the reserve.
        const size_t properties = std::min<size_t>(size_t(regular) + extra, remaining() / 4);
        if (view->properties.capacity() - view->properties.size() < properties)
            view->properties.reserve(std::max(view->properties.size() + properties, 2 * view->properties.capacity()));
        // Read in place: a failure drops the whole document, half-read property included.
        for (uint64_t i = 0; i < uint64_t(regular) + extra; ++i) {
            if (!readProperty()) return false;
        }
        uint32_t children = 0;
        if (!in.readUInt(&children)) return false;
        view->nodes[index].childCount = children;
        for (uint32_t i = 0; i < children; ++i) {
            if (!readNode(depth + 1)) return false;
        }
        view->nodes[index].end = static_cast<uint32_t>(view->nodes.size());
        return true;
    }

    size_t remaining() const { return in.size() - in.offset(); }

    LayoutInput in;
    LayoutDocumentView* view;
};

void copyNode(const LayoutDocumentView& view, const LayoutNodeView& from, LayoutNode* to)
{
    to->className = from.className;
    if (!from.jsController.empty()) to->jsController = from.jsController;
    to->memberTarget = from.memberTarget;
    if (!from.memberName.empty()) to->memberName = from.memberName;
    to->offset = from.offset;
    to->animations.assign(view.animations.begin() + from.firstAnimation,
                          view.animations.begin() + from.firstAnimation + from.animationCount);
    auto copyProperties = [](const LayoutPropertyView* first, uint32_t count, std::vector<LayoutProperty>* out) {
        out->reserve(count);
        for (uint32_t i = 0; i < count; ++i) {
            LayoutProperty& property = out->emplace_back();
            property.name = first[i].name;
            first[i].value.copyTo(first[i].type, &property.value);
            property.offset = first[i].offset;
            property.type = first[i].type;
            property.platform = first[i].platform;
        }
    };
    copyProperties(view.propertiesOf(from), from.propertyCount, &to->properties);
    copyProperties(view.extraPropertiesOf(from), from.extraPropertyCount, &to->extraProperties);
    to->children.resize(from.childCount);
    size_t child = static_cast<size_t>(&from - view.nodes.data()) + 1;
    for (LayoutNode& out : to->children) {
        copyNode(view, view.nodes[child], &out);
        child = view.nodes[child].end;
    }
}

}  // namespace

bool LayoutDecoder::decode(const unsigned char* data, size_t size, const std::string& name, LayoutDocumentView* view)
{
    bytesDecoded_ = 0;
    error_.clear();
    errorOffset_ = 0;
    view->clear();
    if (!data) size = 0;
    // A node takes thirty bytes of a file or more and a property six to ten: room for most files
    // at once, bounded by the file's size.
    view->nodes.reserve(size / 32);
    view->properties.reserve(size / 8);
    Decoding decoding(data, size, view);
    bool ok = decoding.readHeader() && decoding.readStringCache() && decoding.readSequences() && decoding.readNode(0);
    if (!ok) {
        error_ = decoding.in.error();
        errorOffset_ = decoding.in.errorOffset();
        log("layout: %s at offset %zu (%s)", error_.c_str(), errorOffset_, name.c_str());
        *view = LayoutDocumentView();
        return false;
    }
    bytesDecoded_ = decoding.in.offset();
    if (bytesDecoded_ < size) {
        log("layout: %zu bytes left over after the root node at offset %zu (%s)", size - bytesDecoded_, bytesDecoded_,
            name.c_str());
    }
    return true;
}

bool LayoutDecoder::decode(const unsigned char* data, size_t size, const std::string& name, LayoutDocument* document)
{
    *document = LayoutDocument();
    LayoutDocumentView view;
    if (!decode(data, size, name, &view)) return false;
    view.toDocument(document);
    return true;
}

void LayoutDocumentView::clear()
{
    version = 5;
    jsControlled = false;
    text.clear();
    strings.clear();
    sequences.clear();
    autoPlaySequenceId = -1;
    nodes.clear();
    properties.clear();
    animations.clear();
}

void LayoutDocumentView::toDocument(LayoutDocument* document) const
{
    *document = LayoutDocument();
    document->version = version;
    document->jsControlled = jsControlled;
    document->strings.assign(strings.begin(), strings.end());
    document->sequences = sequences;
    document->autoPlaySequenceId = autoPlaySequenceId;
    if (!nodes.empty()) copyNode(*this, root(), &document->root);
}

LayoutValue LayoutValueView::toValue(PropertyType type) const
{
    LayoutValue value;
    copyTo(type, &value);
    return value;
}

void LayoutValueView::copyTo(PropertyType type, LayoutValue* value) const
{
    value->integer = integer;
    value->code = code;
    value->code2 = code2;
    value->flags[0] = flags[0];
    value->flags[1] = flags[1];
    std::memcpy(value->bytes, bytes, sizeof(bytes));
    switch (valueKindOf(type)) {
    case ValueKind::TwoTexts:
    case ValueKind::Text:
    case ValueKind::TextAndCode:
    case ValueKind::TextAndTwoCodes:
        std::memset(value->numbers, 0, sizeof(value->numbers));
        // Most texts are short: assigning in place is cheaper than making new strings.
        for (int i = 0; i < 2; ++i) {
            if (texts[i].empty()) {
                value->texts[i].clear();
            } else {
                value->texts[i].assign(texts[i].data(), texts[i].size());
            }
        }
        break;
    default:
        std::memcpy(value->numbers, numbers, sizeof(numbers));
        value->texts[0].clear();
        value->texts[1].clear();
        break;
    }
}

}  // namespace engine
