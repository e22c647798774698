/*
 * Keeps a short list of on/off switches as one text in the user defaults. Reading cuts that text
 * into dictionaries whose values are all strings, and saving joins them again, so the cuts made in
 * getSysInfoFromLocal and the separators written by saveSysInfoToLocal must stay in step. The
 * lookup by id parses the whole text on each call.
 */
#include "core/sysInfo.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/runtime/UserDefault.h"
#include "core/textHelpers.h"

#include <string>
#include <vector>

namespace {

const char kStoreKey[] = "sysInfo_LocalSave";
const char* const kTitles[] = {"主城建筑名", "外城建筑名", "新世界城市名", "新世界路线图"};

engine::Dictionary* entry(const std::string& name, const std::string& id, const std::string& state)
{
    engine::Dictionary* switchEntry = engine::Dictionary::create();
    switchEntry->setObject(engine::String::create(name), "name");
    switchEntry->setObject(engine::String::create(id), "id");
    switchEntry->setObject(engine::String::create(state), "state");
    return switchEntry;
}

// A missing key, or a value that is not a string, reads as empty text, so callers need no null
// check; the dictionary itself must not be null.
std::string textOf(engine::Dictionary* switchEntry, const char* key)
{
    engine::String* value = dynamic_cast<engine::String*>(switchEntry->objectForKey(key));
    return value ? value->getCString() : "";
}

}  // namespace

engine::Array* initSysInfoForLocal(int state)
{
    engine::Array* list = engine::Array::create();
    int id = 1;
    // Ids follow the order of kTitles, starting at 1, and must match the sysInfoID values;
    // reordering the titles would attach names to the wrong switches.
    for (const char* title : kTitles) list->addObject(entry(title, std::to_string(id++), std::to_string(state)));
    return list;
}

engine::Array* getSysInfoFromLocal()
{
    const std::string stored = engine::UserDefault::sharedUserDefault()->getStringForKey(kStoreKey);
    // An empty list also saves as empty text, so it reads back as the four defaults.
    if (stored.empty()) return initSysInfoForLocal(1);
    engine::Array* list = engine::Array::create();
    std::vector<std::string> pieces;
    split(stored, ";", pieces);
    for (const std::string& piece : pieces) {
        // The stored text ends with ";", so the last piece of the cut is empty.
        if (piece.empty()) continue;
        std::vector<std::string> fields;
        split(piece, ",", fields);
        // A saved entry such as "x,1,0," cuts into four fields, the last one empty; the first
        // three are used and anything shorter is dropped. Names must hold neither "," nor ";".
        if (fields.size() < 3) continue;
        list->addObject(entry(fields[0], fields[1], fields[2]));
    }
    return list;
}

bool getSysInfoFromLocalWithId(sysInfoID id)
{
    engine::Array* list = getSysInfoFromLocal();
    for (unsigned i = 0; i < list->count(); ++i) {
        auto* switchEntry = dynamic_cast<engine::Dictionary*>(list->objectAtIndex(i));
        if (!switchEntry) continue;
        // The first entry with the id decides, even if a later one repeats it.
        if (engine::String::create(textOf(switchEntry, "id"))->intValue() != id) continue;
        return engine::String::create(textOf(switchEntry, "state"))->boolValue();
    }
    return false;
}

void saveSysInfoToLocal(engine::Array* list)
{
    if (!list) return;
    std::string text;
    for (unsigned i = 0; i < list->count(); ++i) {
        if (auto* switchEntry = dynamic_cast<engine::Dictionary*>(list->objectAtIndex(i))) {
            for (const char* key : {"name", "id", "state"}) text += textOf(switchEntry, key) + ",";
        }
        // Written for an object that is not a dictionary too; reading skips the empty piece this
        // leaves.
        text += ";";
    }
    engine::UserDefault::sharedUserDefault()->setStringForKey(kStoreKey, text);
}
