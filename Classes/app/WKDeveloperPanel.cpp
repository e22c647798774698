/*
 * Makes and shows a popup with no behaviour of its own: controlAction and customDict are empty,
 * and show forwards to WKPanel.
 */
#include "app/WKDeveloperPanel.h"

WKDeveloperPanel* WKDeveloperPanel::create(const std::string& layoutFile, engine::Dictionary* data)
{
    return engine::createAutoreleased<WKDeveloperPanel>(layoutFile, data, nullptr);
}

const char* WKDeveloperPanel::getClassName() const
{
    return "WKDeveloperPanel";
}

void WKDeveloperPanel::controlAction(engine::Object*) {}

void WKDeveloperPanel::customDict() {}

void WKDeveloperPanel::show()
{
    WKPanel::show(nullptr);
}
