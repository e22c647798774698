// The legion technology page.
#include "social/WKLegionTechPage.h"

#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "framework/frameworkHooks.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/scene/LabelTTF.h"

#include <cstring>
#include <string>

// Loads the technology page and resets its sliders after a contribution. A successful "contribute"
// reply raises the slider flag and reloads the page data; the next page data reply stamps
// "sliderzero" into the records and lowers the flag again.
WKLegionTechPage* WKLegionTechPage::create()
{
    WKLegionTechPage* page = engine::createAutoreleased<WKLegionTechPage>();
    if (page) page->setSliderZero(false);
    return page;
}

const char* WKLegionTechPage::getClassName() const
{
    return "WKLegionTechPage";
}

void WKLegionTechPage::__requestDidFinish(const char* tag, engine::Dictionary* data, const char* error)
{
    // Keeps the page alive until the end, as the members are still used after the alert and reload
    // calls.
    engine::Ref<WKLegionTechPage> keep(this);
    const bool failed = error && *error;
    if (tag && std::strcmp(tag, kPageDataTag) == 0) {
        if (failed) {
            showViewAlert(error);
            setCurrentControlEnabled(true);
            // Leaves the slider flag as it was, so a reset still pending is applied by the next
            // page data that succeeds.
            return;
        }
        if (sliderZero_ && data) {
            // A lone technology is reset as well as a list of them.
            engine::Object* techs = data->objectForKey("legion_techdto");
            if (auto* list = dynamic_cast<engine::Array*>(techs)) {
                for (engine::Object* object : *list) {
                    if (auto* record = dynamic_cast<engine::Dictionary*>(object)) {
                        record->setObject(engine::String::create("1"), "sliderzero");
                    }
                }
            } else if (auto* one = dynamic_cast<engine::Dictionary*>(techs)) {
                one->setObject(engine::String::create("1"), "sliderzero");
            }
        }
        // Must follow the stamping, because the controls are rebound from these records.
        reloadControls(data);
        setSliderZero(false);
        if (auto* silver = dynamic_cast<engine::LabelTTF*>(getChildByTag(kSilverLabelTag))) {
            WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
            silver->setString("当前银币: " + std::to_string(player ? player->getCopper() : 0));
        }
        setCurrentControlEnabled(true);
        return;
    }
    WKPanelPage::__requestDidFinish(tag, data, error);
    setCurrentControlEnabled(true);
    if (!failed && tag && std::strcmp(tag, "contribute") == 0) {
        // Raised before the request goes out, so the reply to this reload already finds it set.
        setSliderZero(true);
        loadPageData();
    }
}
