// The gold gift-box panel: the reply prepared for its box controls.
#include "events/WKJinBiLiBaoActivityPanel.h"

#include "core/keyPaths.h"
#include "prompts/WKAlertPanel.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

WKJinBiLiBaoActivityPanel* WKJinBiLiBaoActivityPanel::create(const std::string& layoutFile,
                                                             engine::Dictionary* dictionary)
{
    auto* panel = new WKJinBiLiBaoActivityPanel();
    if (!panel->WKInfoPanel::init(layoutFile, dictionary, nullptr)) {
        panel->release();
        return nullptr;
    }
    panel->setIsMutex(false);
    panel->autorelease();
    return panel;
}

void WKJinBiLiBaoActivityPanel::show()
{
    WKPanel::show(nullptr);
}

void WKJinBiLiBaoActivityPanel::controlAction(engine::Object*)
{
}

void WKJinBiLiBaoActivityPanel::requestDidFinish(const char*, engine::Dictionary*, const char* error)
{
    if (!error) return;
    if (WKAlertPanel* alert = WKAlertPanel::create(error, false)) alert->show();
}

void WKJinBiLiBaoActivityPanel::customDict()
{
    engine::Dictionary* info = getInfo();
    if (!info) return;
    const int nextbox = integerForKey(info, "nextbox");
    // Wide enough that the sum of any number of server values cannot overflow.
    long long largest = 0;
    long long reached = 0;
    if (engine::Array* boxes = arrayForKey(info, "gifteventgold")) {
        for (engine::Object* entry : *boxes) {
            auto* box = dynamic_cast<engine::Dictionary*>(entry);
            if (!box) continue;
            box->setObject(engine::String::create(info->valueForKey("gold")->getString()), "currgold");
            for (const char* key : {"needgold", "nextbox", "box"})
                box->setObject(engine::String::create(info->valueForKey(key)->getString()), key);
            if (integerForKey(box, "gold") > largest) largest = integerForKey(box, "gold");
            if (integerForKey(box, "giftnum") < nextbox) reached += integerForKey(box, "giftnum");
        }
    }
    info->setObject(engine::String::createWithFormat("%lld", largest), "totalgold");
    info->setObject(engine::String::createWithFormat("%lld", reached), "getbox");
}
