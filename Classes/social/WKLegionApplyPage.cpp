// The legion applications page.
#include "social/WKLegionApplyPage.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"

#include <string>

WKLegionApplyPage* WKLegionApplyPage::create()
{
    return engine::createAutoreleased<WKLegionApplyPage>();
}

const char* WKLegionApplyPage::getClassName() const
{
    return "WKLegionApplyPage";
}

// Null data returns before the base reload, so the page keeps what it was last bound to.
void WKLegionApplyPage::reloadControls(engine::Dictionary* data)
{
    if (!data) return;
    engine::Object* applicants = data->objectForKey("legionbasememberdto");
    int count = 0;
    // The applicants may come as an array, as one bare dictionary for a single applicant, or not
    // at all: three records in an array give 3, a lone dictionary gives 1, anything else leaves 0.
    if (auto* list = dynamic_cast<engine::Array*>(applicants)) {
        count = static_cast<int>(list->count());
    } else if (dynamic_cast<engine::Dictionary*>(applicants)) {
        count = 1;
    }
    // Written into the caller's own dictionary, and before the base reload at the end, so that the
    // controls bound there can already find the count.
    data->setObject(engine::String::createWithFormat("%d", count), "legionbasememberdto_num");
    // The applicants' records stay out of the log: only what the page holds and how many.
    std::string keys;
    if (engine::Array* names = data->allKeys()) {
        for (engine::Object* name : *names) {
            auto* key = dynamic_cast<engine::String*>(name);
            if (!key) continue;
            if (!keys.empty()) keys += ", ";
            keys += key->getString();
        }
    }
    engine::log("legion: applications page data holds %s; %d applicants", keys.c_str(), count);
    WKPanelPage::reloadControls(data);
}
