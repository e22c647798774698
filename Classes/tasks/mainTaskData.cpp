// Reading the main-line tasks' data file.
#include "tasks/mainTaskData.h"

#include "core/XmlParser.h"
#include "core/keyPaths.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

namespace {

constexpr const char* kDataFile = "zhuxianrenwu.xml";

int idOf(engine::Dictionary* dictionary)
{
    return dictionary->valueForKey("id")->intValue();
}

}  // namespace

engine::Dictionary* detailForTask(engine::Dictionary* row, engine::Array* entries)
{
    if (!row || !entries) return nullptr;
    const int id = idOf(row);
    for (engine::Object* object : *entries) {
        auto* entry = dynamic_cast<engine::Dictionary*>(object);
        if (entry && idOf(entry) == id) return entry;
    }
    return nullptr;
}

engine::Array* mainTaskEntries()
{
    engine::Dictionary* file = dictFromXml(kDataFile);
    if (!file) return nullptr;
    if (engine::Array* entries = arrayForKey(file, "zhuxian")) return entries;
    // A root holding a single element keeps it a level down, under the root's own name.
    return arrayForKey(file, "results.zhuxian");
}
