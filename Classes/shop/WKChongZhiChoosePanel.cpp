/*
 * Turns a tap on a priced control into a platform purchase of that price, read from the control's
 * own configuration, so the amounts on offer are set by the layout and not here.
 */
#include "shop/WKChongZhiChoosePanel.h"

#include "framework/WKControlConfig.h"
#include "login/WKThirdPartyUtilityManager.h"

WKChongZhiChoosePanel* WKChongZhiChoosePanel::create(const std::string& layoutFile, engine::Dictionary* data)
{
    return engine::createAutoreleased<WKChongZhiChoosePanel>(layoutFile, data, nullptr);
}

const char* WKChongZhiChoosePanel::getClassName() const { return "WKChongZhiChoosePanel"; }

void WKChongZhiChoosePanel::controlAction(engine::Object* control)
{
    WKControlConfig* config = configOf(control);
    const int price = config ? config->getChongZHiPrice() : 0;
    // Checking for a positive price first keeps a negative one from becoming a huge unsigned
    // amount.
    if (price > 0) WKThirdPartyUtilityManager::sharedInstance()->purchaseAction(static_cast<unsigned>(price));
}

void WKChongZhiChoosePanel::show()
{
    WKInfoPanel::show(nullptr);
}
