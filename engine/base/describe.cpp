/*
 * Dumps a tree of engine objects as indented text by walking it depth first. One recursive
 * function picks the form from the object's runtime class and appends to a single output string
 * that the nested calls share, while a helper quotes and escapes strings and keys. An object of a
 * class it does not know becomes a placeholder rather than an error.
 */
#include "engine/base/describe.h"

#include "engine/base/Array.h"
#include "engine/base/Bool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Double.h"
#include "engine/base/Integer.h"
#include "engine/base/Null.h"
#include "engine/base/String.h"

#include <cstdio>
#include <typeinfo>

namespace engine {

namespace {

void quote(const std::string& text, std::string* out)
{
    out->push_back('"');
    for (unsigned char c : text) {
        switch (c) {
        case '"': *out += "\\\""; break;
        case '\\': *out += "\\\\"; break;
        case '\n': *out += "\\n"; break;
        case '\r': *out += "\\r"; break;
        case '\t': *out += "\\t"; break;
        default:
            if (c < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
                *out += escaped;
            } else {
                out->push_back(static_cast<char>(c));
            }
        }
    }
    out->push_back('"');
}

void write(const Object* object, int depth, std::string* out)
{
    // Entries sit one level deeper than their container's closing bracket: at depth 1, four spaces
    // against two. The opening bracket gets no padding here, because the caller has already
    // written the padding or the key before it.
    std::string pad(static_cast<size_t>(depth + 1) * 2, ' ');
    std::string closePad(static_cast<size_t>(depth) * 2, ' ');
    if (!object) {
        *out += "null";
    } else if (auto* s = dynamic_cast<const String*>(object)) {
        quote(s->getString(), out);
    } else if (auto* i = dynamic_cast<const Integer*>(object)) {
        *out += std::to_string(i->getValue());
    } else if (auto* d = dynamic_cast<const Double*>(object)) {
        char number[32];
        // Seventeen significant digits tell any two different finite doubles apart, so 0.1 shows
        // as 0.10000000000000001.
        std::snprintf(number, sizeof number, "%.17g", d->getValue());
        *out += number;
    } else if (auto* b = dynamic_cast<const Bool*>(object)) {
        *out += b->getValue() ? "true" : "false";
    } else if (auto* a = dynamic_cast<const Array*>(object)) {
        if (a->count() == 0) {
            *out += "[]";
            return;
        }
        *out += "[\n";
        bool first = true;
        for (const Object* element : *a) {
            if (!first) *out += ",\n";
            first = false;
            *out += pad;
            write(element, depth + 1, out);
        }
        *out += "\n" + closePad + "]";
    } else if (auto* dict = dynamic_cast<const Dictionary*>(object)) {
        if (dict->count() == 0) {
            *out += "{}";
            return;
        }
        *out += "{\n";
        bool first = true;
        for (const DictElement& element : *dict) {
            if (!first) *out += ",\n";
            first = false;
            *out += pad;
            // Integer keys are quoted like text keys: 7 is written as "7".
            quote(dict->keyKind() == Dictionary::KeyKind::Integer ? std::to_string(element.getIntKey())
                                                                  : element.getStrKey(),
                  out);
            *out += ": ";
            write(element.getObject(), depth + 1, out);
        }
        *out += "\n" + closePad + "}";
    } else if (dynamic_cast<const Null*>(object)) {
        *out += "null";
    } else {
        *out += "<object>";
    }
}

}  // namespace

std::string describe(const Object* object)
{
    std::string out;
    write(object, 0, &out);
    return out;
}

}  // namespace engine
