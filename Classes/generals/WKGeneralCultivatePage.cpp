// Choosing the general to cultivate and numbering the refresh modes of the page data.
#include "generals/WKGeneralCultivatePage.h"

#include "core/keyPaths.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

#include <string>

namespace {

// The first two modes are always paid; the flags start at the third.
constexpr unsigned kFirstFlaggedMode = 2;

bool hasGeneralId(engine::Object* row)
{
    auto* general = dynamic_cast<engine::Dictionary*>(row);
    engine::String* id = general ? general->valueForKey("generalid") : nullptr;
    return id && !id->getString().empty();
}

// The last row when its id is empty; otherwise the first row with an id.
engine::Object* chosenGeneral(engine::Array* rows)
{
    if (!rows || rows->count() == 0) return nullptr;
    engine::Object* last = rows->lastObject();
    if (!hasGeneralId(last)) return last;
    for (unsigned i = 0; i < rows->count(); ++i) {
        if (hasGeneralId(rows->objectAtIndex(i))) return rows->objectAtIndex(i);
    }
    return last;
}

}  // namespace

WKGeneralCultivatePage* WKGeneralCultivatePage::create()
{
    return engine::createAutoreleased<WKGeneralCultivatePage>();
}

WKGeneralCultivatePage::WKGeneralCultivatePage() = default;
WKGeneralCultivatePage::~WKGeneralCultivatePage() = default;

const char* WKGeneralCultivatePage::getClassName() const
{
    return "WKGeneralCultivatePage";
}

void WKGeneralCultivatePage::reloadControls(engine::Dictionary* data)
{
    if (data) {
        if (engine::Object* general = chosenGeneral(arrayForKey(data, "general"))) {
            data->setObject(general, "cultivation");
        }
        data->setObject(engine::String::create("2"), "freeCost3");
        data->setObject(engine::String::create("2"), "freeCost4");
        if (engine::Array* modes = arrayForKey(data, "refreshmodel")) {
            for (unsigned j = 0; j < modes->count(); ++j) {
                engine::Object* mode = modes->objectAtIndex(j);
                if (j >= kFirstFlaggedMode) {
                    const bool free = integerForKey(dynamic_cast<engine::Dictionary*>(mode), "cost") == 0;
                    data->setObject(engine::String::create(free ? "1" : "0"), "freeCost" + std::to_string(j + 1));
                }
                data->setObject(mode, "refreshmodel" + std::to_string(j));
            }
        }
    }
    WKView::reloadControls(data);
}
