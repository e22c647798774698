/*
 * Parses JSON text with cJSON and walks the tree from the top down, filling a LayoutDocument on
 * the way. The entry point clears the output, lets a reader object work through the tree, frees
 * the tree and clears the output again if reading failed. Document, sequence, node, property and
 * keyframe readers nest like the data and end in small checkers that accept one JSON item and
 * store one converted value. A reader stops at its first bad item and its callers pass the failure
 * up at once. The path string built along the way serves error messages.
 */
#include "engine/layout/layoutJson.h"

#include "engine/base/Log.h"
#include "engine/layout/LayoutDocument.h"

#include <cjson/cJSON.h>

#include <cfloat>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

// In these tables the position of a name is its numeric code, so "owner" is stored as 2; inserting
// or reordering names changes the stored codes. The closing nullptr ends the search in code().
const char* const kTargets[] = {"none", "root", "owner", nullptr};
const char* const kPositionTypes[] = {"bottomLeft", "topLeft", "topRight", "bottomRight", "percent", "resolution", nullptr};
const char* const kSizeTypes[] = {"absolute", "percent", "relative", "horizontalPercent", "verticalPercent",
                                  "resolution", nullptr};
const char* const kScaleTypes[] = {"absolute", "resolution", nullptr};
// The index also decides the shape of a keyframe through easingHasOption(): "cubicIn" (2) is
// followed by an option, "linear" (1) is not.
const char* const kEasings[] = {"instant",   "linear",     "cubicIn",     "cubicOut",  "cubicInOut",
                                "elasticIn", "elasticOut", "elasticInOut", "bounceIn", "bounceOut",
                                "bounceInOut", "backIn",   "backOut",     "backInOut", nullptr};

// Converts one parsed JSON tree; the first error is logged with the path where it was found.
class JsonReading {
public:
    bool failed() const { return failed_; }

    // Only the first call logs; later calls return silently, so a bad document gives one line
    // however many readers notice the failure.
    void fail(const std::string& where, const std::string& what)
    {
        if (failed_) return;
        failed_ = true;
        log("layout json: %s: %s", where.c_str(), what.c_str());
    }

    bool number(const cJSON* item, const std::string& where, double* value)
    {
        // cJSON type checks answer false for a null item, so a missing array entry or object key
        // ends here as "a number is expected", and callers may pass lookup results on without a
        // null test. The checks in text() and flag() work the same way.
        if (!cJSON_IsNumber(item)) {
            fail(where, "a number is expected");
            return false;
        }
        *value = item->valuedouble;
        return true;
    }

    bool floatValue(const cJSON* item, const std::string& where, float* value)
    {
        double number = 0;
        // The local variable hides the method of the same name, hence this->.
        if (!this->number(item, where, &number)) return false;
        // The range is tested before the cast because converting a double beyond the float range
        // is undefined. 1e39 is a valid double and is refused here.
        if (std::fabs(number) > FLT_MAX) {
            fail(where, "a number in the float range is expected");
            return false;
        }
        *value = static_cast<float>(number);
        return true;
    }

    // Both bounds are inclusive; doubles hold every 32-bit integer exactly, so the comparison
    // loses nothing. The value is written before it is checked, so callers pass a local and copy
    // it to their own output only on success.
    bool integer(const cJSON* item, const std::string& where, double low, double high, double* value)
    {
        if (!number(item, where, value)) return false;
        // The floor test refuses fractions: 3.5 becomes 3 and differs. Passing this check is what
        // makes the callers' casts to narrower integer types well defined.
        if (std::floor(*value) != *value || *value < low || *value > high) {
            // The bounds are cast first because to_string on a double would print 255 as
            // "255.000000".
            fail(where, "an integer from " + std::to_string(static_cast<long long>(low)) + " to " +
                            std::to_string(static_cast<long long>(high)) + " is expected");
            return false;
        }
        return true;
    }

    bool signedValue(const cJSON* item, const std::string& where, int32_t* value)
    {
        double number = 0;
        if (!integer(item, where, INT32_MIN, INT32_MAX, &number)) return false;
        *value = static_cast<int32_t>(number);
        return true;
    }

    bool unsignedValue(const cJSON* item, const std::string& where, uint32_t* value)
    {
        double number = 0;
        if (!integer(item, where, 0, UINT32_MAX, &number)) return false;
        *value = static_cast<uint32_t>(number);
        return true;
    }

    // A number, or one of the names (their index is the code).
    bool code(const cJSON* item, const std::string& where, const char* const* names, uint32_t* value)
    {
        // Names must match in exact case, and a string is not retried as a number: "2" is an
        // unknown name, while 2 is code 2.
        if (cJSON_IsString(item)) {
            for (uint32_t i = 0; names[i]; ++i) {
                if (std::strcmp(item->valuestring, names[i]) == 0) {
                    *value = i;
                    return true;
                }
            }
            fail(where, std::string("unknown name \"") + item->valuestring + "\"");
            return false;
        }
        // A number is checked for the 32-bit range but not against the names, so a target of 9 is
        // stored as 9.
        return unsignedValue(item, where, value);
    }

    // The assignment copies the characters out of the cJSON item, so the result outlives the tree.
    bool text(const cJSON* item, const std::string& where, std::string* value)
    {
        if (!cJSON_IsString(item)) {
            fail(where, "a string is expected");
            return false;
        }
        *value = item->valuestring;
        return true;
    }

    bool flag(const cJSON* item, const std::string& where, bool* value)
    {
        // JSON true and false are the accepted forms; the numbers 0 and 1 are refused.
        if (!cJSON_IsBool(item)) {
            fail(where, "true or false is expected");
            return false;
        }
        *value = cJSON_IsTrue(item);
        return true;
    }

    bool byte(const cJSON* item, const std::string& where, uint8_t* value)
    {
        double number = 0;
        if (!integer(item, where, 0, 255, &number)) return false;
        *value = static_cast<uint8_t>(number);
        return true;
    }

    // Reads the values of `type` from items[first...]; trailing type codes may be missing.
    bool values(PropertyType type, bool keyframe, const cJSON* list, int first, const std::string& where, LayoutValue* v)
    {
        // The count covers the whole array, including the entries before the values: a property's
        // values start at index 2, a keyframe's at 2 or 3.
        const int count = cJSON_GetArraySize(list);
        // Past the end this gives null, which makes the reader of a required value fail with the
        // index it lacked.
        auto at = [&](int i) { return first + i < count ? cJSON_GetArrayItem(list, first + i) : nullptr; };
        // Error paths use the index in the whole array, so the second value of a property is
        // reported as [3].
        auto place = [&](int i) { return where + "[" + std::to_string(first + i) + "]"; };
        // A code counts as missing when the array has ended or its closing options object is
        // already reached. In ["scale", "ScaleLock", 1, 1, {"platform": 1}] the object stands
        // where the scale type would be, so the code becomes 0.
        auto optionalCode = [&](int i, const char* const* names, uint32_t* value) {
            const cJSON* item = at(i);
            if (!item || cJSON_IsObject(item)) {
                *value = 0;
                return true;
            }
            return code(item, place(i), names, value);
        };
        // The && chains run from left to right and stop at the first failure, so values must be
        // listed in file order for the message to name the first bad one.
        switch (type) {
        case PropertyType::Position:
            // A Position keyframe holds just x and y, and its code is left untouched; ScaleLock
            // does the same. Size and FloatScale read their code in keyframes too.
            return floatValue(at(0), place(0), &v->numbers[0]) && floatValue(at(1), place(1), &v->numbers[1]) &&
                   (keyframe || optionalCode(2, kPositionTypes, &v->code));
        case PropertyType::Size:
            return floatValue(at(0), place(0), &v->numbers[0]) && floatValue(at(1), place(1), &v->numbers[1]) &&
                   optionalCode(2, kSizeTypes, &v->code);
        case PropertyType::ScaleLock:
            return floatValue(at(0), place(0), &v->numbers[0]) && floatValue(at(1), place(1), &v->numbers[1]) &&
                   (keyframe || optionalCode(2, kScaleTypes, &v->code));
        case PropertyType::Point:
        case PropertyType::PointLock:
        case PropertyType::FloatVar:
        case PropertyType::FloatXY:
            return floatValue(at(0), place(0), &v->numbers[0]) && floatValue(at(1), place(1), &v->numbers[1]);
        case PropertyType::Degrees:
        case PropertyType::Float:
            return floatValue(at(0), place(0), &v->numbers[0]);
        case PropertyType::FloatScale:
            return floatValue(at(0), place(0), &v->numbers[0]) && optionalCode(1, kScaleTypes, &v->code);
        case PropertyType::Integer:
        case PropertyType::IntegerLabeled:
            return signedValue(at(0), place(0), &v->integer);
        case PropertyType::Check:
            return flag(at(0), place(0), &v->flags[0]);
        case PropertyType::Flip:
            return flag(at(0), place(0), &v->flags[0]) && flag(at(1), place(1), &v->flags[1]);
        case PropertyType::Byte:
            return byte(at(0), place(0), &v->bytes[0]);
        case PropertyType::Color3:
            return byte(at(0), place(0), &v->bytes[0]) && byte(at(1), place(1), &v->bytes[1]) &&
                   byte(at(2), place(2), &v->bytes[2]);
        case PropertyType::Color4FVar:
            // All eight numbers are required; a property with seven fails at index 9, that is 2 +
            // 7.
            for (int i = 0; i < 8; ++i) {
                if (!floatValue(at(i), place(i), &v->numbers[i])) return false;
            }
            return true;
        case PropertyType::Blendmode:
            return unsignedValue(at(0), place(0), &v->code) && unsignedValue(at(1), place(1), &v->code2);
        case PropertyType::SpriteFrame:
        case PropertyType::Animation:
            return text(at(0), place(0), &v->texts[0]) && text(at(1), place(1), &v->texts[1]);
        case PropertyType::Texture:
        case PropertyType::FntFile:
        case PropertyType::Text:
        case PropertyType::FontTTF:
        case PropertyType::CCBFile:
        case PropertyType::String:
            return text(at(0), place(0), &v->texts[0]);
        case PropertyType::Block:
            // Unlike the type codes above, the target may not be left out: ["block", "Block",
            // "onOk"] fails at [3].
            return text(at(0), place(0), &v->texts[0]) && code(at(1), place(1), kTargets, &v->code);
        case PropertyType::BlockCCControl:
            return text(at(0), place(0), &v->texts[0]) && code(at(1), place(1), kTargets, &v->code) &&
                   unsignedValue(at(2), place(2), &v->code2);
        }
        return true;  // a type id outside 0..27 has no value
    }

    bool typeOf(const cJSON* item, const std::string& where, PropertyType* type)
    {
        if (cJSON_IsString(item)) {
            if (propertyTypeFromName(item->valuestring, type)) return true;
            fail(where, std::string("unknown property type \"") + item->valuestring + "\"");
            return false;
        }
        // Any 32-bit id is accepted. The enum has uint32_t underneath, so the cast can hold an id
        // that has no enumerator, and values() then stores nothing for it.
        uint32_t id = 0;
        if (!unsignedValue(item, where, &id)) return false;
        *type = static_cast<PropertyType>(id);
        return true;
    }

    bool property(const cJSON* item, const std::string& where, LayoutProperty* property)
    {
        if (!cJSON_IsArray(item) || cJSON_GetArraySize(item) < 2) {
            fail(where, "a property is [name, type, values...]");
            return false;
        }
        if (!text(cJSON_GetArrayItem(item, 0), where + "[0]", &property->name) ||
            !typeOf(cJSON_GetArrayItem(item, 1), where + "[1]", &property->type))
            return false;
        // The options object is looked for only after name and type were accepted. In an array of
        // two entries the last one is the type, which by now is known to be a string or a number.
        const cJSON* last = cJSON_GetArrayItem(item, cJSON_GetArraySize(item) - 1);
        if (cJSON_IsObject(last)) {
            const cJSON* platform = cJSON_GetObjectItemCaseSensitive(last, "platform");
            if (platform && !byte(platform, where + ".platform", &property->platform)) return false;
        }
        return values(property->type, false, item, 2, where, &property->value);
    }

    bool properties(const cJSON* list, const std::string& where, std::vector<LayoutProperty>* out)
    {
        // A null pointer means the key is absent and counts as an empty list. A JSON null is an
        // item of its own and fails the array check below.
        if (!list) return true;
        if (!cJSON_IsArray(list)) {
            fail(where, "a list of properties is expected");
            return false;
        }
        int i = 0;
        // cJSON keeps arrays as linked lists, so following next costs one step per item, where a
        // lookup by index would walk from the head each time.
        for (const cJSON* item = list->child; item; item = item->next, ++i) {
            LayoutProperty one;
            if (!property(item, where + "[" + std::to_string(i) + "]", &one)) return false;
            out->push_back(std::move(one));
        }
        return true;
    }

    // Three entries are the least a keyframe can have: time, easing and one value. When the easing
    // takes an option, values() reports the value that is then lacking.
    bool keyframe(PropertyType type, const cJSON* item, const std::string& where, LayoutKeyframe* keyframe)
    {
        if (!cJSON_IsArray(item) || cJSON_GetArraySize(item) < 3) {
            fail(where, "a keyframe is [time, easing, option, values...]");
            return false;
        }
        if (!floatValue(cJSON_GetArrayItem(item, 0), where + "[0]", &keyframe->time) ||
            !code(cJSON_GetArrayItem(item, 1), where + "[1]", kEasings, &keyframe->easing))
            return false;
        int first = 2;
        // The option shifts the values by one: [0.5, "cubicIn", 2, 10, 20] has option 2 and its
        // values from index 3, while [0.5, "linear", 10, 20] has them from index 2.
        if (easingHasOption(keyframe->easing)) {
            if (!floatValue(cJSON_GetArrayItem(item, 2), where + "[2]", &keyframe->easingOption)) return false;
            first = 3;
        }
        return values(type, true, item, first, where, &keyframe->value);
    }

    bool animations(const cJSON* list, const std::string& where, std::vector<LayoutNodeSequence>* out)
    {
        if (!list) return true;
        if (!cJSON_IsArray(list)) {
            fail(where, "a list of animated sequences is expected");
            return false;
        }
        int i = 0;
        for (const cJSON* item = list->child; item; item = item->next, ++i) {
            const std::string here = where + "[" + std::to_string(i) + "]";
            LayoutNodeSequence entry;
            if (!unsignedValue(cJSON_GetObjectItemCaseSensitive(item, "sequence"), here + ".sequence", &entry.sequenceId))
                return false;
            const cJSON* properties = cJSON_GetObjectItemCaseSensitive(item, "properties");
            int p = 0;
            // Without "properties" the loop does not run, and the sequence is still added with no
            // animated properties.
            for (const cJSON* animated = properties ? properties->child : nullptr; animated; animated = animated->next, ++p) {
                const std::string at = here + ".properties[" + std::to_string(p) + "]";
                LayoutAnimatedProperty one;
                // Looked up before the entry is known to be an array, but used only after the
                // checks below have passed.
                const cJSON* frames = cJSON_GetArrayItem(animated, 2);
                if (!cJSON_IsArray(animated) || !text(cJSON_GetArrayItem(animated, 0), at + "[0]", &one.name) ||
                    !typeOf(cJSON_GetArrayItem(animated, 1), at + "[1]", &one.type))
                    return false;
                if (!cJSON_IsArray(frames)) {
                    fail(at + "[2]", "a list of keyframes is expected");
                    return false;
                }
                int k = 0;
                for (const cJSON* frame = frames->child; frame; frame = frame->next, ++k) {
                    LayoutKeyframe keyframe;
                    // Keyframes carry no type of their own; the type of the animated property
                    // decides how their values are read, so it must be parsed first.
                    if (!this->keyframe(one.type, frame, at + "[2][" + std::to_string(k) + "]", &keyframe)) return false;
                    one.keyframes.push_back(std::move(keyframe));
                }
                entry.properties.push_back(std::move(one));
            }
            out->push_back(std::move(entry));
        }
        return true;
    }

    bool node(const cJSON* item, const std::string& where, unsigned depth, LayoutNode* node)
    {
        // The root has depth 0, so 256 is the deepest level accepted. Each level is one more
        // recursive call, and the limit bounds the stack used.
        if (depth > 256) {
            fail(where, "nodes nested too deep");
            return false;
        }
        if (!cJSON_IsObject(item)) {
            fail(where, "a node object is expected");
            return false;
        }
        if (!text(cJSON_GetObjectItemCaseSensitive(item, "class"), where + ".class", &node->className)) return false;
        const cJSON* controller = cJSON_GetObjectItemCaseSensitive(item, "controller");
        if (controller && !text(controller, where + ".controller", &node->jsController)) return false;
        const cJSON* member = cJSON_GetObjectItemCaseSensitive(item, "member");
        // The member is optional, but when given it needs both entries, since a target without a
        // name is refused.
        if (member) {
            if (!cJSON_IsArray(member) || cJSON_GetArraySize(member) != 2) {
                fail(where + ".member", "[target, name] is expected");
                return false;
            }
            if (!code(cJSON_GetArrayItem(member, 0), where + ".member[0]", kTargets, &node->memberTarget) ||
                !text(cJSON_GetArrayItem(member, 1), where + ".member[1]", &node->memberName))
                return false;
        }
        // A node's own lists are read before its children, so its errors are reported ahead of
        // theirs.
        if (!animations(cJSON_GetObjectItemCaseSensitive(item, "animations"), where + ".animations", &node->animations) ||
            !properties(cJSON_GetObjectItemCaseSensitive(item, "properties"), where + ".properties", &node->properties) ||
            !properties(cJSON_GetObjectItemCaseSensitive(item, "extra"), where + ".extra", &node->extraProperties))
            return false;
        const cJSON* children = cJSON_GetObjectItemCaseSensitive(item, "children");
        if (children && !cJSON_IsArray(children)) {
            fail(where + ".children", "a list of nodes is expected");
            return false;
        }
        int i = 0;
        for (const cJSON* child = children ? children->child : nullptr; child; child = child->next, ++i) {
            // The child is created in place and filled through back(). The pointer stays valid
            // during the call because the recursion appends to the child's own lists, not to this
            // one.
            node->children.emplace_back();
            if (!this->node(child, where + ".children[" + std::to_string(i) + "]", depth + 1, &node->children.back()))
                return false;
        }
        return true;
    }

    bool sequence(const cJSON* item, const std::string& where, LayoutSequence* sequence)
    {
        if (!cJSON_IsObject(item)) {
            fail(where, "a sequence object is expected");
            return false;
        }
        const cJSON* name = cJSON_GetObjectItemCaseSensitive(item, "name");
        const cJSON* id = cJSON_GetObjectItemCaseSensitive(item, "id");
        const cJSON* duration = cJSON_GetObjectItemCaseSensitive(item, "duration");
        const cJSON* chained = cJSON_GetObjectItemCaseSensitive(item, "chained");
        // Name and id are required; duration and chained are checked only when present and
        // otherwise keep the defaults of LayoutSequence. The chained id is read as signed so that
        // -1 is accepted.
        if (!text(name, where + ".name", &sequence->name) || !unsignedValue(id, where + ".id", &sequence->id) ||
            (duration && !floatValue(duration, where + ".duration", &sequence->duration)) ||
            (chained && !signedValue(chained, where + ".chained", &sequence->chainedId)))
            return false;
        const cJSON* callbacks = cJSON_GetObjectItemCaseSensitive(item, "callbacks");
        int i = 0;
        for (const cJSON* c = callbacks ? callbacks->child : nullptr; c; c = c->next, ++i) {
            const std::string at = where + ".callbacks[" + std::to_string(i) + "]";
            LayoutCallbackKeyframe callback;
            // All three entries are required: [0.5, "onStep"] fails at callbacks[0][2] with "a
            // number is expected", because the missing target reaches the numeric branch of
            // code().
            if (!floatValue(cJSON_GetArrayItem(c, 0), at + "[0]", &callback.time) ||
                !text(cJSON_GetArrayItem(c, 1), at + "[1]", &callback.selector) ||
                !code(cJSON_GetArrayItem(c, 2), at + "[2]", kTargets, &callback.target))
                return false;
            sequence->callbacks.push_back(std::move(callback));
        }
        const cJSON* sounds = cJSON_GetObjectItemCaseSensitive(item, "sounds");
        // The counter is reused, so it restarts for the paths of the sounds to begin at [0].
        i = 0;
        for (const cJSON* s = sounds ? sounds->child : nullptr; s; s = s->next, ++i) {
            const std::string at = where + ".sounds[" + std::to_string(i) + "]";
            LayoutSoundKeyframe sound;
            // All five entries are required; pitch, pan and gain have no defaults here.
            if (!floatValue(cJSON_GetArrayItem(s, 0), at + "[0]", &sound.time) ||
                !text(cJSON_GetArrayItem(s, 1), at + "[1]", &sound.file) ||
                !floatValue(cJSON_GetArrayItem(s, 2), at + "[2]", &sound.pitch) ||
                !floatValue(cJSON_GetArrayItem(s, 3), at + "[3]", &sound.pan) ||
                !floatValue(cJSON_GetArrayItem(s, 4), at + "[4]", &sound.gain))
                return false;
            sequence->sounds.push_back(std::move(sound));
        }
        return true;
    }

    bool document(const cJSON* item, LayoutDocument* document)
    {
        if (!cJSON_IsObject(item)) {
            fail("document", "an object is expected");
            return false;
        }
        const cJSON* root = cJSON_GetObjectItemCaseSensitive(item, "root");
        // The "root" key alone decides which form is read. An object such as {"sequences": []} is
        // therefore taken for a node and fails at root.class with "a string is expected".
        if (!root) return node(item, "root", 0, &document->root);  // a bare node: no sequences

        const cJSON* version = cJSON_GetObjectItemCaseSensitive(item, "version");
        const cJSON* js = cJSON_GetObjectItemCaseSensitive(item, "jsControlled");
        const cJSON* autoPlay = cJSON_GetObjectItemCaseSensitive(item, "autoPlay");
        if ((version && !unsignedValue(version, "version", &document->version)) ||
            (js && !flag(js, "jsControlled", &document->jsControlled)) ||
            (autoPlay && !signedValue(autoPlay, "autoPlay", &document->autoPlaySequenceId)))
            return false;
        const cJSON* strings = cJSON_GetObjectItemCaseSensitive(item, "strings");
        int i = 0;
        for (const cJSON* s = strings ? strings->child : nullptr; s; s = s->next, ++i) {
            std::string one;
            if (!text(s, "strings[" + std::to_string(i) + "]", &one)) return false;
            document->strings.push_back(std::move(one));
        }
        const cJSON* sequences = cJSON_GetObjectItemCaseSensitive(item, "sequences");
        i = 0;
        for (const cJSON* s = sequences ? sequences->child : nullptr; s; s = s->next, ++i) {
            LayoutSequence one;
            if (!sequence(s, "sequences[" + std::to_string(i) + "]", &one)) return false;
            document->sequences.push_back(std::move(one));
        }
        // The node tree comes last, so an error in the strings or sequences is reported before one
        // in the nodes.
        return node(root, "root", 0, &document->root);
    }

private:
    bool failed_ = false;
};

}  // namespace

// The output is reset before parsing because the readers append to its lists; without that, a
// reused document would keep its earlier sequences and nodes.
bool layoutDocumentFromJson(const std::string& json, LayoutDocument* document)
{
    *document = LayoutDocument();
    const char* end = nullptr;
    // The length is passed, so the text needs no terminator. With false, cJSON stops after the
    // first complete value and does not examine what follows it.
    cJSON* tree = cJSON_ParseWithLengthOpts(json.data(), json.size(), &end, false);
    if (!tree) {
        size_t at = end ? static_cast<size_t>(end - json.data()) : 0;
        log("layout json: document: not valid JSON near byte %zu", at);
        return false;
    }
    JsonReading reading;
    bool ok = reading.document(tree, document);
    // Freed on success and failure alike, and only after reading, since the items point into the
    // tree until their strings are copied.
    cJSON_Delete(tree);
    // Drops whatever was filled before the error, so a caller gets either a complete document or a
    // default one.
    if (!ok) *document = LayoutDocument();
    return ok;
}

}  // namespace engine
