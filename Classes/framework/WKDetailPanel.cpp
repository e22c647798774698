// Detail popups: their actions, the opener's callbacks and closing.
#include "framework/WKDetailPanel.h"

#include "framework/WKInfoPanelPage.h"
#include "framework/frameworkHooks.h"

#include "engine/base/Dictionary.h"

#include <cstring>

WKDetailPanel* WKDetailPanel::create(const std::string& layoutFile, engine::Dictionary* data)
{
    return engine::createAutoreleased<WKDetailPanel>(layoutFile, data);
}

WKDetailPanel::WKDetailPanel() = default;
WKDetailPanel::~WKDetailPanel() = default;

const char* WKDetailPanel::getClassName() const
{
    return "WKDetailPanel";
}

bool WKDetailPanel::init(const std::string& layoutFile, engine::Dictionary* data)
{
    if (!WKInfoPanel::init(layoutFile, data, nullptr)) return false;
    if (WKInfoPanelPage* page = getContentView()) {
        page->setProceedControlActionBySelf(false);
        page->setProceedReloadingBySelf(false);
    }
    return true;
}

engine::Object* WKDetailPanel::getTarget() const { return target_.get(); }
void WKDetailPanel::setTarget(engine::Object* target) { target_ = target; }
engine::Dictionary* WKDetailPanel::getDict() const { return dict_; }
void WKDetailPanel::setDict(engine::Dictionary* dict) { dict_ = dict; }

void WKDetailPanel::controlAction(engine::Object* sender)
{
    WKInfoPanelPage* page = getContentView();
    if (!page) {
        WKInfoPanel::controlAction(sender);
        return;
    }
    // The base form: the page's own override would hand the action back here.
    page->WKView::controlAction(sender);
}

void WKDetailPanel::__requestDidFinish(const char* tag, engine::Dictionary* data, const char* error)
{
    // The opener may close the panel from its callback; the panel must outlive this handler.
    engine::Ref<WKDetailPanel> keep(this);
    engine::Ref<WKInfoPanelPage> page(getContentView());
    if (error && *error) {
        showViewAlert(error);
        return;
    }
    if (tag && std::strcmp(tag, "page data") == 0) {
        if (page) page->reloadControls(data);
    } else if (tag) {
        setDict(data);
        engine::Object* target = target_.get();
        if (target && activityAction_) (target->*activityAction_)(data);
        hasChanged = true;
        if (closeAfterAction) close();
    }
    if (page) page->setCurrentControlEnabled(true);
}

void WKDetailPanel::close()
{
    if (closed_) return;
    closed_ = true;
    engine::Ref<WKDetailPanel> keep(this);
    engine::Object* target = target_.get();
    if (hasChanged && target && finishAction_) (target->*finishAction_)();
    WKPanel::close();
}
