/*
 * Turns a LayoutDocument into file bytes in two stages. A Writing takes in the document's own
 * strings, then encodes the sequences and the node tree into a separate body, where each text is
 * replaced by its index in a string table that can grow until the last node. After that, write()
 * puts out the header, the finished table and the body. Both stages must follow the same field
 * order as the reader, since nothing in the output labels a field.
 */
#include "engine/layout/LayoutWriter.h"

#include "engine/base/Log.h"
#include "engine/layout/LayoutDocument.h"
#include "engine/layout/LayoutOutput.h"

#include <string>
#include <unordered_map>

namespace engine {

namespace {

// Writes the body while numbering strings; the cache is known only once the body is done.
class Writing {
public:
    explicit Writing(const LayoutDocument& document)
    {
        // Kept as given, duplicates included, so a decoded file writes back byte for byte.
        for (const std::string& text : document.strings) {
            // emplace keeps the first index of a repeated text, while push_back still stores the
            // repeat. Strings "a", "b", "a" give a table of three entries, with "a" looked up as
            // 0, "b" as 1, and the next new text numbered 3.
            index_.emplace(text, static_cast<uint32_t>(strings_.size()));
            strings_.push_back(text);
        }
    }

    // Returns the table index of a text, adding it at the end when it is new. Indices already
    // written into the body stay valid because entries are never moved or removed.
    uint32_t intern(const std::string& text)
    {
        auto found = index_.find(text);
        if (found != index_.end()) return found->second;
        // Taken before the push, so it is the position the text is about to get. The size of
        // index_ would not do, as it is smaller than the table once the document holds duplicates.
        uint32_t index = static_cast<uint32_t>(strings_.size());
        index_.emplace(text, index);
        strings_.push_back(text);
        return index;
    }

    void writeString(const std::string& text) { body.writeUInt(intern(text)); }

    // Encodes only the fields that the type's kind uses; other fields of the value are left out
    // silently. The same routine serves plain properties and keyframes, which differ in one case
    // below.
    void writeValue(PropertyType type, bool keyframe, const LayoutValue& v)
    {
        switch (valueKindOf(type)) {
        case ValueKind::PairAndCode:
            body.writeFloat(v.numbers[0]);
            body.writeFloat(v.numbers[1]);
            // Only a plain property stores the code of this kind; a keyframe is just the two
            // floats. NumberAndCode below differs: it writes its code in keyframes too.
            if (!keyframe) body.writeUInt(v.code);
            return;
        case ValueKind::Pair:
            body.writeFloat(v.numbers[0]);
            body.writeFloat(v.numbers[1]);
            return;
        case ValueKind::Number:
            body.writeFloat(v.numbers[0]);
            return;
        case ValueKind::NumberAndCode:
            body.writeFloat(v.numbers[0]);
            body.writeUInt(v.code);
            return;
        case ValueKind::Integer:
            body.writeSInt(v.integer);
            return;
        case ValueKind::Flag:
            body.writeBool(v.flags[0]);
            return;
        case ValueKind::TwoFlags:
            body.writeBool(v.flags[0]);
            body.writeBool(v.flags[1]);
            return;
        case ValueKind::Byte:
            body.writeByte(v.bytes[0]);
            return;
        case ValueKind::ThreeBytes:
            for (uint8_t byte : v.bytes) body.writeByte(byte);
            return;
        case ValueKind::EightNumbers:
            for (float number : v.numbers) body.writeFloat(number);
            return;
        case ValueKind::TwoCodes:
            body.writeUInt(v.code);
            body.writeUInt(v.code2);
            return;
        case ValueKind::TwoTexts:
            writeString(v.texts[0]);
            writeString(v.texts[1]);
            return;
        case ValueKind::Text:
            writeString(v.texts[0]);
            return;
        case ValueKind::TextAndCode:
            writeString(v.texts[0]);
            body.writeUInt(v.code);
            return;
        case ValueKind::TextAndTwoCodes:
            writeString(v.texts[0]);
            body.writeUInt(v.code);
            body.writeUInt(v.code2);
            return;
        case ValueKind::None:
            return;  // a type id outside 0..27: nothing to write for its value
        }
    }

    // Each list is preceded by its count, so an empty one is a single zero count. The auto-play id
    // follows the last sequence and is written even when there are none.
    void writeSequences(const LayoutDocument& document)
    {
        body.writeUInt(static_cast<uint32_t>(document.sequences.size()));
        for (const LayoutSequence& sequence : document.sequences) {
            body.writeFloat(sequence.duration);
            writeString(sequence.name);
            body.writeUInt(sequence.id);
            // Signed, unlike the sequence's own id, so a negative value survives.
            body.writeSInt(sequence.chainedId);
            body.writeUInt(static_cast<uint32_t>(sequence.callbacks.size()));
            for (const LayoutCallbackKeyframe& callback : sequence.callbacks) {
                body.writeFloat(callback.time);
                writeString(callback.selector);
                body.writeUInt(callback.target);
            }
            body.writeUInt(static_cast<uint32_t>(sequence.sounds.size()));
            for (const LayoutSoundKeyframe& sound : sequence.sounds) {
                body.writeFloat(sound.time);
                writeString(sound.file);
                body.writeFloat(sound.pitch);
                body.writeFloat(sound.pan);
                body.writeFloat(sound.gain);
            }
        }
        body.writeSInt(document.autoPlaySequenceId);
    }

    void writeProperty(const LayoutProperty& property)
    {
        body.writeUInt(static_cast<uint32_t>(property.type));
        writeString(property.name);
        body.writeByte(property.platform);
        writeValue(property.type, false, property.value);
    }

    // Writes one node record and then its children by recursion, so the call depth equals the
    // depth of the tree. jsControlled is passed down unchanged: either every node carries a
    // controller string or none does.
    void writeNode(bool jsControlled, const LayoutNode& node)
    {
        writeString(node.className);
        if (jsControlled) writeString(node.jsController);
        body.writeUInt(node.memberTarget);
        // With target 0 the name is neither written nor added to the table, even if the node has
        // one.
        if (node.memberTarget != 0) writeString(node.memberName);
        body.writeUInt(static_cast<uint32_t>(node.animations.size()));
        for (const LayoutNodeSequence& entry : node.animations) {
            body.writeUInt(entry.sequenceId);
            body.writeUInt(static_cast<uint32_t>(entry.properties.size()));
            for (const LayoutAnimatedProperty& animated : entry.properties) {
                writeString(animated.name);
                // Stored once per animated property and shared by all its keyframes, which
                // therefore carry no type of their own.
                body.writeUInt(static_cast<uint32_t>(animated.type));
                body.writeUInt(static_cast<uint32_t>(animated.keyframes.size()));
                for (const LayoutKeyframe& keyframe : animated.keyframes) {
                    body.writeFloat(keyframe.time);
                    body.writeUInt(keyframe.easing);
                    // The option takes up space only for easings that have one, so the easing must
                    // come first to tell whether a float follows.
                    if (easingHasOption(keyframe.easing)) body.writeFloat(keyframe.easingOption);
                    writeValue(animated.type, true, keyframe.value);
                }
            }
        }
        // Both counts come before either list. Two regular and one extra property give 2, 1 and
        // then three records, and only the counts show where the extra ones begin.
        body.writeUInt(static_cast<uint32_t>(node.properties.size()));
        body.writeUInt(static_cast<uint32_t>(node.extraProperties.size()));
        for (const LayoutProperty& property : node.properties) writeProperty(property);
        for (const LayoutProperty& property : node.extraProperties) writeProperty(property);
        body.writeUInt(static_cast<uint32_t>(node.children.size()));
        for (const LayoutNode& child : node.children) writeNode(jsControlled, child);
    }

    const std::vector<std::string>& strings() const { return strings_; }

    LayoutOutput body;

private:
    // Maps a text to its first position in strings_.
    std::unordered_map<std::string, uint32_t> index_;
    std::vector<std::string> strings_;
};

}  // namespace

std::vector<uint8_t> LayoutWriter::write(const LayoutDocument& document)
{
    Writing writing(document);
    // Sequences precede nodes in the body, and this order also decides the numbers given to new
    // strings.
    writing.writeSequences(document);
    writing.writeNode(document.jsControlled, document.root);

    LayoutOutput out;
    // The marker reads "ccbi" backwards.
    for (uint8_t byte : {'i', 'b', 'c', 'c'}) out.writeByte(byte);
    out.writeUInt(document.version);
    out.writeBool(document.jsControlled);
    // Asked for only now, because encoding the body may have added strings.
    out.writeUInt(static_cast<uint32_t>(writing.strings().size()));
    for (const std::string& text : writing.strings()) {
        if (!out.writeUtf8(text)) {
            log("layout writer: string of %zu bytes is longer than 65535 (\"%.20s...\")", text.size(), text.c_str());
            // One string that cannot be written discards the whole output, so the caller never
            // gets a partial file.
            return std::vector<uint8_t>();
        }
    }
    out.writeBytes(writing.body.bytes());
    return std::move(out.bytes());
}

}  // namespace engine
