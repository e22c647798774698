// The building set-up panel and its cell.
#include "tasks/WKSecretaryAddJianzhuPanel.h"

#include "core/keyPaths.h"
#include "framework/WKControlConfig.h"
#include "framework/plainIds.h"
#include "framework/WKEditBox.h"
#include "widgets/WKListControl.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

#include <string>
#include <vector>

namespace {

// Names are compared whole and byte for byte with the server's "buildname", so an entry must match
// its spelling exactly; a longer name that merely contains one of these is kept.
const char* const kLeftOut[] = {"货仓", "纺织局", "采集场", "宿营", "玉仓", "矿井一", "矿井二", "矿井三", "探矿所",
                                "造办处", "卫戍营", "监工房", "匠作处", "精炼工房", "工匠寓所", "玲珑阁", "断玉阁",
                                "惜玉坊"};

// A missing row or key reads as empty text, so callers need no null checks of their own.
std::string textFor(engine::Dictionary* row, const char* key)
{
    engine::String* value = row ? row->valueForKey(key) : nullptr;
    return value ? value->getString() : std::string();
}

}  // namespace

bool WKSecretaryAddJianzhuPanel::leftOut(const std::string& buildName)
{
    for (const char* name : kLeftOut) {
        if (buildName == name) return true;
    }
    return false;
}

WKSecretaryAddJianzhuPanel* WKSecretaryAddJianzhuPanel::create(const std::string& layout, engine::Dictionary* data)
{
    auto* panel =
        engine::createAutoreleased<WKSecretaryAddJianzhuPanel>(layout, data, static_cast<const char*>(nullptr));
    // The box is set up under the same name that controlNamed looks up; renaming it in one place
    // only would make the confirm button do nothing.
    if (panel) panel->setUpEditBox("numLable", 2, 4);
    return panel;
}

const char* WKSecretaryAddJianzhuPanel::getClassName() const
{
    return "WKSecretaryAddJianzhuPanel";
}

// Rewrites "buildingdto" inside the panel's own info, in either form it may take: one dictionary
// or an array of them. Without info or that entry nothing changes.
void WKSecretaryAddJianzhuPanel::customDict()
{
    engine::Dictionary* info = getInfo();
    if (!info) return;
    engine::Object* listed = info->objectForKey("buildingdto");
    if (!listed) return;
    if (auto* single = dynamic_cast<engine::Dictionary*>(listed)) {
        // A lone building arrives as itself: one the secretary leaves out leaves an empty list.
        if (leftOut(textFor(single, "buildname"))) info->setObject(engine::Array::create(), "buildingdto");
        return;
    }
    auto* buildings = dynamic_cast<engine::Array*>(listed);
    if (!buildings) return;
    // The kept entries go into a new array, so the one being walked is not altered during the
    // loop. Entries that are not dictionaries pass through untouched, and the order stays the
    // same.
    engine::Array* kept = engine::Array::create();
    for (engine::Object* object : *buildings) {
        auto* building = dynamic_cast<engine::Dictionary*>(object);
        if (building && leftOut(textFor(building, "buildname"))) continue;
        kept->addObject(object);
    }
    info->setObject(kept, "buildingdto");
}

// Works only for the confirm button and needs the list, a chosen building and the count box; if
// one is missing, nothing is sent.
void WKSecretaryAddJianzhuPanel::controlNamed(const std::string& name)
{
    if (name != "queren_btn") return;
    auto* list = dynamic_cast<WKListControl*>(getChildByName("list", -1));
    if (!list) return;
    WKEditBox* count = editBoxNamed("numLable");
    engine::Dictionary* building = list->getDictValue();
    if (!building || !count) return;
    int id = 0;
    if (!plainIdOf(textFor(building, "id"), &id)) return;  // only a plain building id is sent
    int typed = 0;
    // A count that typedCount turns down ends the step before any request is built.
    if (!typedCount(count, &typed)) return;
    // The order is fixed: id, count, type, then three zeros. Building 12 of type 3 with a typed
    // count of 2 gives "12", "2", "3", "0", "0", "0". The type is read by its leading integer and,
    // unlike the id, is not a reason to stop.
    const std::string params[6] = {std::to_string(id),
                                   std::to_string(typed),
                                   std::to_string(leadingInteger(textFor(building, "type"))),
                                   "0", "0", "0"};
    sendTask(taskPosts(kTaskId, textFor(building, "buildname"), "", "", params));
}

WKSecretaryAddJianzhuCell* WKSecretaryAddJianzhuCell::create()
{
    return make<WKSecretaryAddJianzhuCell>(26);
}

const char* WKSecretaryAddJianzhuCell::getClassName() const
{
    return "WKSecretaryAddJianzhuCell";
}

void WKSecretaryAddJianzhuCell::updateInfo()
{
    showNameAndLevel("buildname", "buildlevel");
}
