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

bool WKLoginView::init()
{
    if (!WKView::init()) return false;
    quyuImg_ = engine::Node::create();
    if (!quyuImg_) return false;
    addChild(quyuImg_);
    return true;
}

void WKLoginView::enableBtns(bool flag)
{
    btnsEnabled_ = flag;
}

engine::Node* WKLoginView::getQuyuImg() const
{
    return quyuImg_;
}

void WKLoginView::getPlayerInfo()
{
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, "server", kPlayerInfoCommand, nullptr,
                                                                 kPlayerInfoCommand, true);
}
