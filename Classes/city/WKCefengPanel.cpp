// The appointment popup: its replies and its closing.
#include "city/WKCefengPanel.h"

#include "framework/WKInfoPanelPage.h"
#include "prompts/WKAlertPanel.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"

#include <cstring>

namespace {

bool named(const char* tag, const char* expected)
{
    return tag && std::strcmp(tag, expected) == 0;
}

}  // namespace

WKCefengPanel* WKCefengPanel::create(const std::string& layoutFile, engine::Dictionary* data)
{
    return engine::createAutoreleased<WKCefengPanel>(layoutFile, data);
}

const char* WKCefengPanel::getClassName() const
{
    return "WKCefengPanel";
}

void WKCefengPanel::show()
{
    WKPanel::show(nullptr);
}

void WKCefengPanel::__requestDidFinish(const char* tag, engine::Dictionary* data, const char* error)
{
    // The opener's callback may let go of the panel.
    engine::Ref<WKCefengPanel> keep(this);
    engine::Ref<WKInfoPanelPage> page(getContentView());
    if (error && *error) {
        if (WKAlertPanel* alert = WKAlertPanel::create(error, false)) alert->show();
        return;
    }
    if (named(tag, "page data")) {
        if (page) page->reloadControls(data);
    } else if (named(tag, "assignedOfficer") || named(tag, "fireOfficer")) {
        if (page) page->loadPageData();
    } else if (tag) {
        setDict(data);
        engine::Object* target = getTarget();
        WKDetailActivitySelector action = getActivityAction();
        if (target && action) (target->*action)(data);
        hasChanged = true;
    }
    if (page) page->setCurrentControlEnabled(true);
}

void WKCefengPanel::close()
{
    // The detail panel closes only once in its life; this one is kept by its page and shown
    // again, so it closes whenever it is on screen.
    if (!getParent()) return;
    engine::Ref<WKCefengPanel> keep(this);
    engine::Object* target = getTarget();
    engine::CallFuncSelector finish = getFinishAction();
    if (hasChanged && target && finish) (target->*finish)();
    WKPanel::close();
}
