/*
 * Makes the autoreleased check box of a display switch and gives its class name.
 */
#include "app/WKSysInfoCheckBox.h"

WKSysInfoCheckBox* WKSysInfoCheckBox::create(const char* text, bool showsBg)
{
    return engine::createAutoreleased<WKSysInfoCheckBox>(text, showsBg);
}

const char* WKSysInfoCheckBox::getClassName() const
{
    return "WKSysInfoCheckBox";
}
