// The readable form tests write layouts in, turned into a LayoutDocument for the writer.
//
// A document is {"sequences": [...], "autoPlay": id, "root": NODE} (also "version",
// "jsControlled" and "strings", the cache entries to put first), or just a NODE.
// NODE: {"class": name, "member": [target, name], "controller": name,
//        "animations": [{"sequence": id, "properties": [[name, type, [KEYFRAME...]]...]}],
//        "properties": [PROPERTY...], "extra": [PROPERTY...], "children": [NODE...]}
// PROPERTY: [name, type, values...] with an optional last {"platform": n}; the type is a name
//   ("Position", "Check", ...) or a number (one outside 0..27 is written with no value).
//   Values in file order: "Position" x, y, positionType; "Size" w, h, sizeType;
//   "ScaleLock" x, y, scaleType; "FloatScale" value, scaleType; "SpriteFrame" sheet, frame;
//   "Block" selector, target; "BlockCCControl" selector, target, events; "Color4FVar" eight
//   numbers; the others one value per field. Trailing type codes may be left out (0).
// KEYFRAME: [time, easing, option (only for easings 2..7), values...].
// SEQUENCE: {"name", "id", "duration", "chained" (-1), "callbacks": [[time, selector, target]],
//            "sounds": [[time, file, pitch, pan, gain]]}.
// Codes may be numbers or names: targets "none", "root", "owner"; position types "bottomLeft",
// "topLeft", "topRight", "bottomRight", "percent", "resolution"; size types "absolute",
// "percent", "relative", "horizontalPercent", "verticalPercent", "resolution"; scale types
// "absolute", "resolution"; easings "instant", "linear", "cubicIn", "cubicOut", "cubicInOut",
// "elasticIn", "elasticOut", "elasticInOut", "bounceIn", "bounceOut", "bounceInOut",
// "backIn", "backOut", "backInOut".
#pragma once

#include <string>

namespace engine {

struct LayoutDocument;

// False with one log line "layout json: <where>: <what>" when the text is not this form.
bool layoutDocumentFromJson(const std::string& json, LayoutDocument* document);

}  // namespace engine
