/*
 * Hands initialisation straight to WKButton and differs from it here only in the class name it
 * reports.
 */
#include "widgets/WKEffectButton.h"

WKEffectButton* WKEffectButton::create()
{
    return engine::createAutoreleased<WKEffectButton>();
}

WKEffectButton::WKEffectButton() = default;

WKEffectButton::~WKEffectButton() = default;

bool WKEffectButton::init()
{
    return WKButton::init();
}

const char* WKEffectButton::getClassName() const
{
    return "WKEffectButton";
}
