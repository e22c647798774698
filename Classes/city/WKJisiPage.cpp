/*
 * Sorts server replies by tag. Page data first gets its derived keys, written into the same
 * dictionary, and then goes to the controls, so the layout can bind to them like any server value.
 * Other tagged replies pass through the base page, and a sacrifice reply then finds the god
 * controls by tag and makes them blink.
 */
#include "city/WKJisiPage.h"

#include "city/WKJisiGodControl.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/keyPaths.h"
#include "prompts/WKAlertPanel.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

#include <cstring>
#include <string>

namespace {

constexpr int kAllGodsId = 6;
constexpr int kBlinkTimes = 3;

bool hasText(const char* text) { return text && *text; }

}  // namespace

WKJisiPage* WKJisiPage::create() { return engine::createAutoreleased<WKJisiPage>(); }

const char* WKJisiPage::getClassName() const { return "WKJisiPage"; }

void WKJisiPage::addDerivedKeys(engine::Dictionary* data)
{
    // Presence of the level list decides; its rows are not looked at.
    const bool hasLevels = valueForKeyPathA(data, "fetelist.expinfo.lvinfo") != nullptr;
    data->setObject(engine::String::create(hasLevels ? "1" : "0"), "have_qiancheng");

    WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
    // A missing player record counts as too low a level: no record and level 49 give the same two
    // values.
    if (!player || player->getPlayerlevel() < kAllGodsLevel) {
        data->setObject(engine::String::create("0"), "have_alljisi");
        data->setObject(engine::String::create("50级功能开启"), "allgold");
        return;
    }
    data->setObject(engine::String::create("1"), "have_alljisi");
    // This text stays when the list or the row with id 6 is missing; a row with gold 20 turns it
    // into "花费20金币".
    std::string price = "花费0金币";
    if (engine::Array* kinds = arrayForKey(data, "fetelist.fete")) {
        for (engine::Object* entry : *kinds) {
            auto* kind = dynamic_cast<engine::Dictionary*>(entry);
            if (!kind || integerForKey(kind, "id") != kAllGodsId) continue;
            price = "花费" + std::to_string(integerForKey(kind, "gold")) + "金币";
            break;
        }
    }
    data->setObject(engine::String::create(price), "allgold");
}

void WKJisiPage::__requestDidFinish(const char* tag, engine::Dictionary* data, const char* error)
{
    if (!tag) {
        // A reply without a tag matters just for its error text.
        if (hasText(error)) WKPanelPage::__requestDidFinish(tag, data, error);
        return;
    }
    if (std::strcmp(tag, kPageDataTag) == 0) {
        if (hasText(error)) {
            if (WKAlertPanel* alert = WKAlertPanel::create(error, false)) alert->show();
            return;
        }
        if (!data) return;
        addDerivedKeys(data);
        WKView::reloadControls(data);
        return;
    }
    WKPanelPage::__requestDidFinish(tag, data, error);
    setCurrentControlEnabled(true);
    if (std::strcmp(tag, kSacrificeTag) != 0) return;
    for (int godTag = kFirstGodTag; godTag <= kLastGodTag; ++godTag) {
        // The cast also skips a tag whose child is missing or of another type.
        if (auto* god = dynamic_cast<WKJisiGodControl*>(getChildByTag(godTag))) god->blink(kBlinkTimes);
    }
}
