// The weaver information panel: rows from the weavers' skills and the refresh's messages.
#include "shop/WKMakerInfoPanel.h"

#include "core/WKWebServiceClient.h"
#include "core/keyPaths.h"
#include "core/textHelpers.h"
#include "framework/WKInfoPanelPage.h"
#include "framework/WKPanelPage.h"
#include "prompts/WKAlertPanel.h"
#include "prompts/WKFloatingMessageManager.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

#include <cstring>
#include <vector>

namespace {

// Loads the weavers when the panel is shown, turns them into list rows and reports what a skill
// refresh changed. Replies come to __requestDidFinish, which goes by the tag: page data rebuilds
// the rows and redraws the page, "refreshWeaverAttribute" asks for the page data again and floats
// messages, and any other tag is passed on to the panel's target. Rows are dictionaries of
// strings, where "end" set to "1" marks a free slot and a skill row carries "skill", "pos" and
// "id".
const engine::Color3B kWhite(255, 255, 255);

// A null tag matches nothing and never reaches strcmp.
bool tagged(const char* tag, const char* expected)
{
    return tag && std::strcmp(tag, expected) == 0;
}

void put(engine::Dictionary* row, const char* key, const std::string& value)
{
    row->setObject(engine::String::create(value), key);
}

engine::Dictionary* endRow(const std::string& nextLevel)
{
    engine::Dictionary* row = engine::Dictionary::create();
    put(row, "end", "1");
    put(row, "nextlv", nextLevel);
    return row;
}

engine::Dictionary* skillRow(const std::string& skill, const char* slot, const std::string& weaverId)
{
    engine::Dictionary* row = engine::Dictionary::create();
    put(row, "skill", skill);
    put(row, "pos", slot);
    put(row, "id", weaverId);
    return row;
}

// "成功+2" for a gain, "成功-1" for a loss, nothing for no change.
void addChange(engine::Array* texts, const char* name, int value)
{
    if (value == 0) return;
    std::string text = name;
    // std::to_string writes the minus of a loss itself, so only a gain needs its sign added.
    if (value > 0) text += "+";
    texts->addObject(engine::String::create(text + std::to_string(value)));
}

}  // namespace

WKMakerInfoPanel* WKMakerInfoPanel::create(const std::string& layoutFile, engine::Dictionary* data)
{
    return engine::createAutoreleased<WKMakerInfoPanel>(layoutFile, data);
}

const char* WKMakerInfoPanel::getClassName() const
{
    return "WKMakerInfoPanel";
}

void WKMakerInfoPanel::show()
{
    // The qualified call goes straight to WKPanel, past any override in WKDetailPanel.
    WKPanel::show(nullptr);
    requestPanelData();
}

void WKMakerInfoPanel::requestPanelData()
{
    // The page data tag is what leads the reply into the branch that rebuilds the rows.
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, "", "make", nullptr, WKPanelPage::kPageDataTag, true);
}

void WKMakerInfoPanel::enableContent()
{
    if (WKInfoPanelPage* page = getContentView()) page->setCurrentControlEnabled(true);
}

// A weaver with skills gives two rows, one without gives one: "3,5" becomes two skill rows, "3" a
// skill row and an end row, "null" or "" a single end row. The data must not be null.
engine::Array* WKMakerInfoPanel::buildRows(engine::Dictionary* data)
{
    engine::Array* rows = engine::Array::create();
    const std::string nextLevel = data->valueForKey("nextlv")->getString();
    engine::Array* weavers = arrayForKey(data, "playermaker");
    for (unsigned i = 0; weavers && i < weavers->count(); ++i) {
        auto* weaver = dynamic_cast<engine::Dictionary*>(weavers->objectAtIndex(i));
        if (!weaver) continue;
        put(weaver, "nextlv", nextLevel);
        const std::string skills = weaver->valueForKey("skill")->getString();
        // This is the literal word "null" in the text, not a missing value.
        if (skills == "null") {
            rows->addObject(endRow(nextLevel));
            continue;
        }
        std::vector<std::string> pieces;
        split(skills, ",", pieces);
        // Pieces after the second are ignored.
        const std::string first = pieces.size() > 0 ? pieces[0] : "";
        const std::string second = pieces.size() > 1 ? pieces[1] : "";
        if (first.empty() && second.empty()) {
            rows->addObject(endRow(nextLevel));
            continue;
        }
        const std::string id = weaver->valueForKey("id")->getString();
        rows->addObject(skillRow(first, "1", id));
        rows->addObject(second.empty() ? endRow(nextLevel) : skillRow(second, "2", id));
    }
    return rows;
}

void WKMakerInfoPanel::__requestDidFinish(const char* tag, engine::Dictionary* data, const char* error)
{
    // Null and "" both mean that there was no error.
    if (error && *error) {
        if (WKAlertPanel* alert = WKAlertPanel::create(error, false)) alert->show();
        return;
    }
    if (!tag) {
        enableContent();
        return;
    }
    // An empty dictionary stands in for missing data, so the branches below can read and write
    // without a null test.
    if (!data) data = engine::Dictionary::create();
    if (tagged(tag, WKPanelPage::kPageDataTag)) {
        engine::Dictionary* info = getInfo();
        // The page's controls are filled from the reply alone, so the opener's level and
        // experience are copied into it, replacing values of the same name.
        for (const char* key : {"maker_lv", "maker_exp"}) {
            if (engine::Object* value = info ? info->objectForKey(key) : nullptr) data->setObject(value, key);
        }
        // While the first refresh is still open, the cost is shown as 0.
        if (integerForKey(data, "firstrefresh") > 0) put(data, "refreshattributecost", "0");
        // The rows get a key of their own, leaving "playermaker" in place, and must be there
        // before the page reloads its controls.
        data->setObject(buildRows(data), "playermaker1");
        if (WKInfoPanelPage* page = getContentView()) page->reloadControls(data);
        enableContent();
        return;
    }
    if (tagged(tag, "refreshWeaverAttribute")) {
        requestPanelData();
        // The changes come from this reply, not from the page data just requested: "sucadd" 2,
        // "criadd" 0 and "leveladd" -1 give "成功+2" and "级别-1".
        engine::Array* texts = engine::Array::create();
        addChange(texts, "成功", integerForKey(data, "sucadd"));
        addChange(texts, "暴击", integerForKey(data, "criadd"));
        addChange(texts, "级别", integerForKey(data, "leveladd"));
        WKFloatingMessageManager* messages = WKFloatingMessageManager::sharedInstance();
        if (texts->count() > 0) {
            messages->showFloatingMessagesWithStringArray(texts, kWhite);
        } else {
            messages->showFloatingMessagesWithString("纺织技能没有变化", kWhite);
        }
        enableContent();
        return;
    }
    // Reached by any other tag. The reply is stored before the target's action runs, so a handler
    // that looks at the panel finds the new data.
    setDict(data);
    engine::Object* target = getTarget();
    if (target && getActivityAction()) (target->*getActivityAction())(data);
    hasChanged = true;
    enableContent();
}
