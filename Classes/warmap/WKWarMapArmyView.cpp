#include "warmap/WKWarMapArmyView.h"

#include "warmap/WkWarMapArmyInfo.h"

WKWarMapArmyView* WKWarMapArmyView::create(const std::string& picture, WkWarMapArmyInfo* info)
{
    auto* view = new WKWarMapArmyView();
    if (!view->initWithFile(picture) && !view->init()) {
        view->release();
        return nullptr;
    }
    view->setInfo(info);
    view->autorelease();
    return view;
}

WKWarMapArmyView::WKWarMapArmyView() = default;

WKWarMapArmyView::~WKWarMapArmyView() = default;

const char* WKWarMapArmyView::getClassName() const
{
    return "WKWarMapArmyView";
}

WkWarMapArmyInfo* WKWarMapArmyView::getInfo() const
{
    return info_;
}

void WKWarMapArmyView::setInfo(WkWarMapArmyInfo* info)
{
    info_ = info;
}

int WKWarMapArmyView::getArmyId() const
{
    return info_ ? info_->getArmyId() : 0;
}
