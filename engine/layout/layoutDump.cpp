/*
 * Turns a parsed layout document into indented text, one item to a line. dumpLayoutDocument writes
 * the header, the sequences with their callbacks and sounds, the auto-play id and then the node
 * tree, which Dumping walks recursively while collecting everything in one string. Values pass
 * through formatLayoutValue, floats through formatLayoutFloat and strings from values through
 * quoted. Codes without a known name are printed as numbers, so unusual input stays visible in the
 * dump.
 */
#include "engine/layout/layoutDump.h"

#include "engine/layout/LayoutDocument.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

namespace {

// The code is an index into the list, and one past the end gives null. The returned pointer
// outlives the list because the names are string literals.
const char* codeName(uint32_t code, std::initializer_list<const char*> names)
{
    return code < names.size() ? names.begin()[code] : nullptr;
}

// With the names used by targetText, 1 gives "root" and 7 gives "type 7".
std::string codeText(uint32_t code, std::initializer_list<const char*> names)
{
    const char* name = codeName(code, names);
    return name ? std::string(name) : "type " + std::to_string(code);
}

std::string targetText(uint32_t target)
{
    return codeText(target, {"none", "root", "owner"});
}

// Keeps each string on one line of the dump and its end unambiguous, by escaping quotes,
// backslashes and control characters.
std::string quoted(const std::string& text)
{
    std::string out = "\"";
    // Read as unsigned, so bytes from 0x80 up, as in UTF-8 text, are not negative; they fail the
    // control character test and are copied as they are.
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c == '\n') {
            // Tested before the general control range, which would otherwise print it as \x0a.
            out += "\\n";
        } else if (c < 0x20) {
            // Room for the four characters of a form such as \x09 and the terminator.
            char escaped[8];
            std::snprintf(escaped, sizeof(escaped), "\\x%02x", c);
            out += escaped;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

std::string pair(const LayoutValue& v)
{
    return "(" + formatLayoutFloat(v.numbers[0]) + ", " + formatLayoutFloat(v.numbers[1]) + ")";
}

// Indexed by the easing code of a keyframe, so the order matters. The bound of 14 in Dumping::node
// must follow the number of names.
const char* const kEasingNames[] = {"instant",    "linear",       "cubicIn",  "cubicOut",  "cubicInOut",
                                    "elasticIn",  "elasticOut",   "elasticInOut", "bounceIn", "bounceOut",
                                    "bounceInOut", "backIn",      "backOut",  "backInOut"};

// Collects the text of one dump; the methods append to out in call order, so a fresh instance is
// needed for each document.
class Dumping {
public:
    void line(unsigned indent, const std::string& text)
    {
        out.append(indent * 2, ' ');
        out += text;
        out += '\n';
    }

    void property(unsigned indent, const char* kind, const LayoutProperty& p)
    {
        // The value is formatted as a static one, so it includes its unit or corner code where the
        // type has one.
        std::string text = std::string(kind) + " " + p.name + " " + typeText(p.type) + " = " +
                           formatLayoutValue(p.type, p.value, false);
        // Shown only for properties limited to certain platforms, which keeps the common lines
        // short.
        if (p.platform != kPlatformAll) text += " [platform " + std::to_string(p.platform) + "]";
        line(indent, text);
    }

    static std::string typeText(PropertyType type)
    {
        const char* name = propertyTypeName(type);
        // A type with an empty name is shown by its number.
        return *name ? std::string(name) : "type " + std::to_string(static_cast<uint32_t>(type));
    }

    // Writes the heading, animations, properties, extra properties and then the children, one
    // level deeper for each generation. Recursion depth equals the depth of the tree.
    void node(unsigned indent, const LayoutNode& n)
    {
        std::string head = "node " + n.className;
        if (!n.jsController.empty()) head += " controller " + quoted(n.jsController);
        if (n.memberTarget != 0) head += " member " + targetText(n.memberTarget) + " " + quoted(n.memberName);
        line(indent, head);
        for (const LayoutNodeSequence& entry : n.animations) {
            line(indent + 1, "animated in sequence " + std::to_string(entry.sequenceId) + ": " +
                                 std::to_string(entry.properties.size()) + " properties");
            for (const LayoutAnimatedProperty& animated : entry.properties) {
                line(indent + 2, animated.name + " " + typeText(animated.type) + ", " +
                                     std::to_string(animated.keyframes.size()) + " keyframes");
                for (const LayoutKeyframe& k : animated.keyframes) {
                    std::string text = "at " + formatLayoutFloat(k.time) + " ";
                    // Code 1 prints "linear"; code 14 is past the table and prints "easing 14".
                    text += k.easing < 14 ? kEasingNames[k.easing] : "easing " + std::to_string(k.easing);
                    if (easingHasOption(k.easing)) text += " " + formatLayoutFloat(k.easingOption);
                    // Animated values are formatted as keyframes, which leaves out the unit code
                    // of positions and scales.
                    line(indent + 3, text + ": " + formatLayoutValue(animated.type, k.value, true));
                }
            }
        }
        for (const LayoutProperty& p : n.properties) {
            // Both block types name a callback and its target, so they are labelled apart from
            // ordinary values.
            bool selector = p.type == PropertyType::Block || p.type == PropertyType::BlockCCControl;
            property(indent + 1, selector ? "selector" : "property", p);
        }
        for (const LayoutProperty& p : n.extraProperties) property(indent + 1, "extra", p);
        if (!n.children.empty()) line(indent + 1, "children: " + std::to_string(n.children.size()));
        for (const LayoutNode& child : n.children) node(indent + 1, child);
    }

    std::string out;
};

}  // namespace

std::string formatLayoutFloat(float value)
{
    char text[32];
    for (int precision = 6; precision <= 9; ++precision) {
        std::snprintf(text, sizeof(text), "%.*g", precision, static_cast<double>(value));
        if (std::strtof(text, nullptr) == value) break;
    }
    return text;
}

// The type decides which fields of the value are read, so it must be the type the value was parsed
// with. The keyframe flag matters only for Position and ScaleLock.
std::string formatLayoutValue(PropertyType type, const LayoutValue& v, bool keyframe)
{
    switch (type) {
    case PropertyType::Position:
        // Numbers 50 and 25 with code 4 give "(50, 25) percent", or just "(50, 25)" in a keyframe.
        return keyframe ? pair(v)
                        : pair(v) + " " + codeText(v.code, {"bottomLeft", "topLeft", "topRight", "bottomRight",
                                                            "percent", "resolution"});
    case PropertyType::Size:
        return pair(v) + " " +
               codeText(v.code, {"absolute", "percent", "relative", "horizontalPercent", "verticalPercent", "resolution"});
    case PropertyType::ScaleLock:
        return keyframe ? pair(v) : pair(v) + " " + codeText(v.code, {"absolute", "resolution"});
    case PropertyType::Point:
    case PropertyType::PointLock:
    case PropertyType::FloatXY:
        return pair(v);
    case PropertyType::FloatVar:
        return formatLayoutFloat(v.numbers[0]) + " variance " + formatLayoutFloat(v.numbers[1]);
    case PropertyType::Degrees:
    case PropertyType::Float:
        return formatLayoutFloat(v.numbers[0]);
    case PropertyType::FloatScale:
        return formatLayoutFloat(v.numbers[0]) + " " + codeText(v.code, {"absolute", "resolution"});
    case PropertyType::Integer:
    case PropertyType::IntegerLabeled:
        return std::to_string(v.integer);
    case PropertyType::Check:
        return v.flags[0] ? "true" : "false";
    case PropertyType::Flip:
        return std::string(v.flags[0] ? "true" : "false") + ", " + (v.flags[1] ? "true" : "false");
    case PropertyType::Byte:
        return std::to_string(v.bytes[0]);
    case PropertyType::Color3:
        return "(" + std::to_string(v.bytes[0]) + ", " + std::to_string(v.bytes[1]) + ", " + std::to_string(v.bytes[2]) + ")";
    case PropertyType::Color4FVar: {
        std::string text = "(";
        // The first four numbers are the colour and the last four its variance, giving text like
        // "(1, 0, 0, 1) variance (0, 0, 0, 0)".
        for (int i = 0; i < 8; ++i) {
            if (i == 4) text += ") variance (";
            else if (i) text += ", ";
            text += formatLayoutFloat(v.numbers[i]);
        }
        return text + ")";
    }
    case PropertyType::Blendmode:
        // Both blend factors are printed as raw numbers.
        return std::to_string(v.code) + ", " + std::to_string(v.code2);
    case PropertyType::SpriteFrame:
        return "sheet " + quoted(v.texts[0]) + " frame " + quoted(v.texts[1]);
    case PropertyType::Animation:
        return "file " + quoted(v.texts[0]) + " animation " + quoted(v.texts[1]);
    case PropertyType::Texture:
    case PropertyType::FntFile:
    case PropertyType::Text:
    case PropertyType::FontTTF:
    case PropertyType::CCBFile:
    case PropertyType::String:
        return quoted(v.texts[0]);
    case PropertyType::Block:
        return quoted(v.texts[0]) + " " + targetText(v.code);
    case PropertyType::BlockCCControl:
        return quoted(v.texts[0]) + " " + targetText(v.code) + " events " + std::to_string(v.code2);
    }
    // Reached for a type value with no case above; the property line then ends after the equals
    // sign.
    return "";
}

std::string dumpLayoutDocument(const LayoutDocument& document)
{
    Dumping dumping;
    dumping.line(0, "version " + std::to_string(document.version) + (document.jsControlled ? ", script-controlled" : "") +
                        ", " + std::to_string(document.strings.size()) + " strings");
    for (const LayoutSequence& s : document.sequences) {
        dumping.line(0, "sequence " + std::to_string(s.id) + " " + quoted(s.name) + ": duration " +
                            formatLayoutFloat(s.duration) + ", chained " + std::to_string(s.chainedId));
        // Callbacks and sounds are indented below their sequence, in stored order rather than
        // sorted by time.
        for (const LayoutCallbackKeyframe& c : s.callbacks) {
            dumping.line(1, "callback at " + formatLayoutFloat(c.time) + ": " + quoted(c.selector) + " " +
                                targetText(c.target));
        }
        for (const LayoutSoundKeyframe& sound : s.sounds) {
            dumping.line(1, "sound at " + formatLayoutFloat(sound.time) + ": " + quoted(sound.file) + " pitch " +
                                formatLayoutFloat(sound.pitch) + " pan " + formatLayoutFloat(sound.pan) + " gain " +
                                formatLayoutFloat(sound.gain));
        }
    }
    dumping.line(0, "auto-play " + std::to_string(document.autoPlaySequenceId));
    dumping.node(0, document.root);
    return dumping.out;
}

}  // namespace engine
