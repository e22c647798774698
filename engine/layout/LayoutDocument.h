// The decoded form of a layout file: every field as the file holds it, strings resolved,
// nothing converted or applied yet. The decoder fills it, the writer writes it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Property type ids as the file carries them. A value outside 0..27 cannot be decoded.
enum class PropertyType : uint32_t {
    Position = 0,
    Size = 1,
    Point = 2,
    PointLock = 3,
    ScaleLock = 4,
    Degrees = 5,
    Integer = 6,
    Float = 7,
    FloatVar = 8,
    Check = 9,
    SpriteFrame = 10,
    Texture = 11,
    Byte = 12,
    Color3 = 13,
    Color4FVar = 14,
    Flip = 15,
    Blendmode = 16,
    FntFile = 17,
    Text = 18,
    FontTTF = 19,
    IntegerLabeled = 20,
    Block = 21,
    Animation = 22,
    CCBFile = 23,
    String = 24,
    BlockCCControl = 25,
    FloatScale = 26,
    FloatXY = 27,
};
constexpr uint32_t kPropertyTypeCount = 28;

// "Position", "Size", ...; "" for an id outside 0..27.
const char* propertyTypeName(PropertyType type);
// The id of a name given by `propertyTypeName`; false for any other name.
bool propertyTypeFromName(const std::string& name, PropertyType* type);
// The types a keyframe can carry: Position, ScaleLock, Degrees, Check, SpriteFrame, Byte, Color3, FloatXY.
bool isAnimatablePropertyType(PropertyType type);

// Target codes of selectors, callback keyframes and member variables.
enum class LayoutTarget : uint32_t { None = 0, DocumentRoot = 1, Owner = 2 };

enum class PositionType : uint32_t {
    RelativeBottomLeft = 0,
    RelativeTopLeft = 1,
    RelativeTopRight = 2,
    RelativeBottomRight = 3,
    Percent = 4,
    MultiplyResolution = 5,
};

enum class SizeType : uint32_t {
    Absolute = 0,
    Percent = 1,
    RelativeContainer = 2,
    HorizontalPercent = 3,
    VerticalPercent = 4,
    MultiplyResolution = 5,
};

enum class ScaleType : uint32_t { Absolute = 0, MultiplyResolution = 1 };

// Keyframe easings; the option (rate or period) is stored only for 2..7.
enum class EasingType : uint32_t {
    Instant = 0,
    Linear = 1,
    CubicIn = 2,
    CubicOut = 3,
    CubicInOut = 4,
    ElasticIn = 5,
    ElasticOut = 6,
    ElasticInOut = 7,
    BounceIn = 8,
    BounceOut = 9,
    BounceInOut = 10,
    BackIn = 11,
    BackOut = 12,
    BackInOut = 13,
};
bool easingHasOption(uint32_t easing);

// Platform byte of a property: values for 2 (desktop only) are read and not applied.
constexpr uint8_t kPlatformAll = 0;
constexpr uint8_t kPlatformMobile = 1;
constexpr uint8_t kPlatformDesktop = 2;

// Which fields of a `LayoutValue` a type uses, in the order the file stores them. Every reader
// and writer of values walks the fields by this one classification.
enum class ValueKind {
    PairAndCode,      // Position, Size, ScaleLock: numbers[0..1], code (position / size / scale
                      // type; keyframes carry no code)
    Pair,             // Point, PointLock, FloatXY: numbers[0..1]; FloatVar: value, variance
    Number,           // Degrees, Float: numbers[0]
    NumberAndCode,    // FloatScale: numbers[0], code (scale type)
    Integer,          // Integer, IntegerLabeled: integer
    Flag,             // Check: flags[0]
    TwoFlags,         // Flip: flags[0..1]
    Byte,             // Byte: bytes[0]
    ThreeBytes,       // Color3: bytes[0..2]
    EightNumbers,     // Color4FVar: numbers[0..3] rgba, numbers[4..7] variance rgba
    TwoCodes,         // Blendmode: code source, code2 destination
    TwoTexts,         // SpriteFrame: texts[0] sheet, texts[1] frame; Animation: file, name
    Text,             // Texture, FntFile, Text, FontTTF, CCBFile, String: texts[0]
    TextAndCode,      // Block: texts[0] selector, code target
    TextAndTwoCodes,  // BlockCCControl: texts[0] selector, code target, code2 events
    None,             // an id outside 0..27: no value
};
// Inline: the decoder asks once per value.
inline ValueKind valueKindOf(PropertyType type)
{
    switch (type) {
    case PropertyType::Position:
    case PropertyType::Size:
    case PropertyType::ScaleLock:
        return ValueKind::PairAndCode;
    case PropertyType::Point:
    case PropertyType::PointLock:
    case PropertyType::FloatVar:
    case PropertyType::FloatXY:
        return ValueKind::Pair;
    case PropertyType::Degrees:
    case PropertyType::Float:
        return ValueKind::Number;
    case PropertyType::FloatScale:
        return ValueKind::NumberAndCode;
    case PropertyType::Integer:
    case PropertyType::IntegerLabeled:
        return ValueKind::Integer;
    case PropertyType::Check:
        return ValueKind::Flag;
    case PropertyType::Flip:
        return ValueKind::TwoFlags;
    case PropertyType::Byte:
        return ValueKind::Byte;
    case PropertyType::Color3:
        return ValueKind::ThreeBytes;
    case PropertyType::Color4FVar:
        return ValueKind::EightNumbers;
    case PropertyType::Blendmode:
        return ValueKind::TwoCodes;
    case PropertyType::SpriteFrame:
    case PropertyType::Animation:
        return ValueKind::TwoTexts;
    case PropertyType::Texture:
    case PropertyType::FntFile:
    case PropertyType::Text:
    case PropertyType::FontTTF:
    case PropertyType::CCBFile:
    case PropertyType::String:
        return ValueKind::Text;
    case PropertyType::Block:
        return ValueKind::TextAndCode;
    case PropertyType::BlockCCControl:
        return ValueKind::TextAndTwoCodes;
    }
    return ValueKind::None;
}

// One decoded value; `ValueKind` says which fields a type uses.
struct LayoutValue {
    float numbers[8] = {};
    int32_t integer = 0;
    uint32_t code = 0;
    uint32_t code2 = 0;
    bool flags[2] = {};
    uint8_t bytes[3] = {};
    std::string texts[2];

    bool operator==(const LayoutValue& other) const;
    bool operator!=(const LayoutValue& other) const { return !(*this == other); }
};

struct LayoutProperty {
    // Written out, so that a new property (the decoder makes one per record) starts from its
    // members' initial values alone instead of being zeroed whole first.
    LayoutProperty() {}  // NOLINT(modernize-use-equals-default)

    // Largest fields first: a node's usual half-dozen properties then fit one small heap block.
    std::string name;
    LayoutValue value;
    size_t offset = 0;  // where the record starts in the file (decoded documents only)
    PropertyType type = PropertyType::Position;
    uint8_t platform = kPlatformAll;
};

struct LayoutKeyframe {
    float time = 0;
    uint32_t easing = 0;
    float easingOption = 0;  // only stored for easings 2..7
    LayoutValue value;       // Position and ScaleLock keyframes carry no type code
};

struct LayoutAnimatedProperty {
    std::string name;
    PropertyType type = PropertyType::Position;
    std::vector<LayoutKeyframe> keyframes;
};

// The properties of one node animated in one sequence.
struct LayoutNodeSequence {
    uint32_t sequenceId = 0;
    std::vector<LayoutAnimatedProperty> properties;
};

struct LayoutNode {
    LayoutNode() {}  // NOLINT(modernize-use-equals-default): as for LayoutProperty

    std::string className;
    std::string jsController;  // only in script-controlled files
    uint32_t memberTarget = 0;  // a LayoutTarget code; the name is stored only when not 0
    std::string memberName;
    std::vector<LayoutNodeSequence> animations;
    std::vector<LayoutProperty> properties;       // regular, in file order
    std::vector<LayoutProperty> extraProperties;  // custom, after the regular ones
    std::vector<LayoutNode> children;
    size_t offset = 0;  // where the record starts in the file (decoded documents only)
};

struct LayoutCallbackKeyframe {
    float time = 0;
    std::string selector;
    uint32_t target = 0;
};

struct LayoutSoundKeyframe {
    float time = 0;
    std::string file;
    float pitch = 1;
    float pan = 0;
    float gain = 1;
};

struct LayoutSequence {
    float duration = 0;
    std::string name;
    uint32_t id = 0;
    int32_t chainedId = -1;
    std::vector<LayoutCallbackKeyframe> callbacks;
    std::vector<LayoutSoundKeyframe> sounds;
};

struct LayoutDocument {
    uint32_t version = 5;  // the writer writes any value; the decoder accepts only 5
    bool jsControlled = false;
    // The string cache in file order. The writer keeps these entries, in this order, and
    // appends any other string it needs; when empty it lists strings in order of first use.
    std::vector<std::string> strings;
    std::vector<LayoutSequence> sequences;
    int32_t autoPlaySequenceId = -1;
    LayoutNode root;
};

}  // namespace engine
