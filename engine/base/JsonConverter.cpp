/*
 * Parses text into a cJSON tree, turns that tree into engine objects depth first, and frees it
 * before returning. Failures are logged and give an empty dictionary, so callers get no null to
 * check for. One shared converter is made on first use and registered for purging.
 */
#include "engine/base/JsonConverter.h"

#include "engine/base/Array.h"
#include "engine/base/Bool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Double.h"
#include "engine/base/Log.h"
#include "engine/base/Null.h"
#include "engine/base/Singletons.h"
#include "engine/base/String.h"

#include <cJSON.h>

namespace engine {

namespace {
JsonConverter* instance = nullptr;

// Recurses once per nesting level. A repeated member name keeps its first place but takes the last
// value, as `setObject` replaces.
Object* convert(const cJSON* item)
{
    if (cJSON_IsObject(item)) {
        Dictionary* dict = Dictionary::create();
        for (const cJSON* member = item->child; member; member = member->next) {
            if (Object* value = convert(member)) dict->setObject(value, member->string ? member->string : "");
        }
        return dict;
    }
    if (cJSON_IsArray(item)) {
        Array* array = Array::create();
        for (const cJSON* element = item->child; element; element = element->next) {
            if (Object* value = convert(element)) array->addObject(value);
        }
        return array;
    }
    if (cJSON_IsString(item)) return String::create(item->valuestring ? item->valuestring : "");
    // Whole numbers become doubles too, so those beyond 2^53 may lose their last digits.
    if (cJSON_IsNumber(item)) return Double::create(item->valuedouble);
    if (cJSON_IsBool(item)) return Bool::create(cJSON_IsTrue(item));
    if (cJSON_IsNull(item)) return Null::create();
    return nullptr;
}
}  // namespace

JsonConverter* JsonConverter::sharedConverter()
{
    if (!instance) {
        instance = new JsonConverter();
        registerSingleton(&JsonConverter::purgeConverter);
    }
    return instance;
}

void JsonConverter::purgeConverter()
{
    delete instance;
    // Cleared so that a later `sharedConverter` makes and registers a new one.
    instance = nullptr;
}

Dictionary* JsonConverter::dictionaryFrom(const char* text)
{
    // `cJSON_Parse` does not mind text after the first value: `{"a":1} x` still gives a
    // dictionary.
    cJSON* root = text ? cJSON_Parse(text) : nullptr;
    if (!root) {
        log("json: text does not parse");
        return Dictionary::create();
    }
    Dictionary* result = nullptr;
    if (cJSON_IsObject(root)) {
        result = static_cast<Dictionary*>(convert(root));
    } else {
        log("json: top level is not an object");
        result = Dictionary::create();
    }
    cJSON_Delete(root);
    return result;
}

}  // namespace engine
