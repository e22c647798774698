#include "worldmap/WKWorldCityInfoView.h"

#include "engine/ui/ControlButton.h"

WKWorldCityInfoView* WKWorldCityInfoView::create()
{
    return engine::createAutoreleased<WKWorldCityInfoView>();
}

WKWorldCityInfoView::WKWorldCityInfoView() = default;

WKWorldCityInfoView::~WKWorldCityInfoView() = default;

const char* WKWorldCityInfoView::getClassName() const
{
    return "WKWorldCityInfoView";
}

engine::ControlButton* WKWorldCityInfoView::getEnterBtn() const
{
    return enterBtn_;
}

void WKWorldCityInfoView::setEnterBtn(engine::ControlButton* button)
{
    enterBtn_ = button;
}

engine::ControlButton* WKWorldCityInfoView::getButtonByIndex(int index) const
{
    return index == 0 ? enterBtn_.get() : nullptr;
}
