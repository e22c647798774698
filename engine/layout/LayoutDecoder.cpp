#include "engine/layout/LayoutDecoder.h"

#include "engine/base/Log.h"
#include "engine/layout/LayoutDocument.h"
#include "engine/layout/LayoutInput.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {

// One file's decoding state: the cursor and the string cache read so far.
class Decoding {
public:
    Decoding(const unsigned char* data, size_t size) : in(data, size) {}

    bool readString(std::string* value)
    {
        const size_t at = in.offset();
        uint32_t index = 0;
        if (!in.readUInt(&index)) return false;
        if (index >= strings.size()) {
            in.fail("string index " + std::to_string(index) + " out of range (" + std::to_string(strings.size()) +
                        " strings)",
                    at);
            return false;
        }
        *value = strings[index];
        return true;
    }

    // A property value or a keyframe value; keyframes of Position and ScaleLock carry no type code.
    bool readValue(PropertyType type, bool keyframe, LayoutValue* v)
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
            return readString(&v->texts[0]) && readString(&v->texts[1]);
        case ValueKind::Text:
            return readString(&v->texts[0]);
        case ValueKind::TextAndCode:
            return readString(&v->texts[0]) && in.readUInt(&v->code);
        case ValueKind::TextAndTwoCodes:
            return readString(&v->texts[0]) && in.readUInt(&v->code) && in.readUInt(&v->code2);
        case ValueKind::None:
            break;
        }
        return false;
    }

    bool readHeader(LayoutDocument* document)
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
        if (!in.readUInt(&document->version)) return false;
        if (document->version != 5) {
            in.fail("unsupported version " + std::to_string(document->version), at);
            return false;
        }
        return in.readBool(&document->jsControlled);
    }

    bool readStringCache()
    {
        uint32_t count = 0;
        if (!in.readUInt(&count)) return false;
        // No reserve from the count: a corrupt count must not allocate, the end stops the loop.
        for (uint32_t i = 0; i < count; ++i) {
            std::string text;
            if (!in.readUtf8(&text)) return false;
            strings.push_back(std::move(text));
        }
        return true;
    }

    bool readSequences(LayoutDocument* document)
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
            document->sequences.push_back(std::move(sequence));
        }
        return in.readSInt(&document->autoPlaySequenceId);
    }

    bool readAnimations(LayoutNode* node)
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
                    if (!in.readFloat(&keyframe.time) || !in.readUInt(&keyframe.easing)) return false;
                    if (easingHasOption(keyframe.easing) && !in.readFloat(&keyframe.easingOption)) return false;
                    if (!readValue(animated.type, true, &keyframe.value)) return false;
                    animated.keyframes.push_back(std::move(keyframe));
                }
                entry.properties.push_back(std::move(animated));
            }
            node->animations.push_back(std::move(entry));
        }
        return true;
    }

    bool readProperty(LayoutProperty* property)
    {
        property->offset = in.offset();
        uint32_t typeId = 0;
        if (!in.readUInt(&typeId)) return false;
        if (typeId >= kPropertyTypeCount) {
            // The value's length is unknown, so nothing after it can be read.
            in.fail("unknown property type " + std::to_string(typeId), property->offset);
            return false;
        }
        property->type = static_cast<PropertyType>(typeId);
        return readString(&property->name) && in.readByte(&property->platform) &&
               readValue(property->type, false, &property->value);
    }

    bool readNode(bool jsControlled, unsigned depth, LayoutNode* node)
    {
        node->offset = in.offset();
        if (depth > LayoutDecoder::kMaxDepth) {
            in.fail("nodes nested deeper than " + std::to_string(LayoutDecoder::kMaxDepth) + " levels", node->offset);
            return false;
        }
        if (!readString(&node->className)) return false;
        if (jsControlled && !readString(&node->jsController)) return false;
        if (!in.readUInt(&node->memberTarget)) return false;
        if (node->memberTarget != 0 && !readString(&node->memberName)) return false;
        if (!readAnimations(node)) return false;
        uint32_t regular = 0, extra = 0;
        if (!in.readUInt(&regular) || !in.readUInt(&extra)) return false;
        // Every property takes at least four bytes, so the rest of the file bounds the reserve.
        node->properties.reserve(std::min<size_t>(regular, remaining() / 4));
        node->extraProperties.reserve(std::min<size_t>(extra, remaining() / 4));
        // Read in place: a failure drops the whole document, half-read property included.
        for (uint32_t i = 0; i < regular; ++i) {
            if (!readProperty(&node->properties.emplace_back())) return false;
        }
        for (uint32_t i = 0; i < extra; ++i) {
            if (!readProperty(&node->extraProperties.emplace_back())) return false;
        }
        uint32_t children = 0;
        if (!in.readUInt(&children)) return false;
        node->children.reserve(std::min<size_t>(children, remaining() / 6));  // six bytes or more each
        for (uint32_t i = 0; i < children; ++i) {
            node->children.emplace_back();
            if (!readNode(jsControlled, depth + 1, &node->children.back())) return false;
        }
        return true;
    }

    size_t remaining() const { return in.size() - in.offset(); }

    LayoutInput in;
    std::vector<std::string> strings;
};

}  // namespace

bool LayoutDecoder::decode(const unsigned char* data, size_t size, const std::string& name, LayoutDocument* document)
{
    bytesDecoded_ = 0;
    error_.clear();
    errorOffset_ = 0;
    *document = LayoutDocument();
    if (!data) size = 0;
    Decoding decoding(data, size);
    bool ok = decoding.readHeader(document) && decoding.readStringCache() && decoding.readSequences(document) &&
              decoding.readNode(document->jsControlled, 0, &document->root);
    if (!ok) {
        error_ = decoding.in.error();
        errorOffset_ = decoding.in.errorOffset();
        log("layout: %s at offset %zu (%s)", error_.c_str(), errorOffset_, name.c_str());
        *document = LayoutDocument();
        return false;
    }
    document->strings = std::move(decoding.strings);
    bytesDecoded_ = decoding.in.offset();
    if (bytesDecoded_ < size) {
        log("layout: %zu bytes left over after the root node at offset %zu (%s)", size - bytesDecoded_, bytesDecoded_,
            name.c_str());
    }
    return true;
}

}  // namespace engine
