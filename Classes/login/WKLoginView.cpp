#include "login/WKLoginView.h"

#include "engine/base/Singletons.h"
#include "core/WKWebServiceClient.h"

namespace {
WKLoginView* gLoginView = nullptr;
const char kPlayerInfoCommand[] = "getPlayerInfoByUserId";
}  // namespace

WKLoginView* WKLoginView::sharedInstance()
{
    if (!gLoginView) {
        gLoginView = new WKLoginView();
        engine::registerSingleton(&WKLoginView::killInstance);
        gLoginView->init();
    }
    return gLoginView;
}

void WKLoginView::killInstance()
{
    WKLoginView* view = gLoginView;
    gLoginView = nullptr;
    if (view) view->release();
}

const char* WKLoginView::getClassName() const
{
    return "WKLoginView";
}

void WKLoginView::getPlayerInfo()
{
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, "server", kPlayerInfoCommand, nullptr,
                                                                 kPlayerInfoCommand, true);
}
