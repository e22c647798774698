// The generals event panel.
#include "events/WKWuJiangActivity.h"

#include "core/TarvoMainScene.h"
#include "events/eventNavigation.h"
#include "events/eventPanelHelpers.h"

#include "engine/base/Ref.h"

// Shows a notice panel that does not exclude others and acts on its buttons by name. "xunlian" and
// "zhengzhan" lead to another screen and then close the panel, while "xishuxing" only closes it.
WKWuJiangActivity* WKWuJiangActivity::create(const std::string& layoutFile, engine::Dictionary* dictionary)
{
    return engine::createAutoreleased<WKWuJiangActivity>(layoutFile, dictionary);
}

const char* WKWuJiangActivity::getClassName() const
{
    return "WKWuJiangActivity";
}

bool WKWuJiangActivity::init(const std::string& layoutFile, engine::Dictionary* dictionary)
{
    // The pack is named here, and a layout that fails to load ends the setup.
    if (!WKInfoPanel::init(layoutFile, dictionary, kEventTimePack)) return false;
    setIsMutex(false);
    return true;
}

void WKWuJiangActivity::controlAction(engine::Object* control)
{
    const std::string name = eventControlName(control);
    if (name == "xunlian") {
        showEventTab("general.wujiangxunlian");
        close();
    } else if (name == "xishuxing") {
        close();
    } else if (name == "zhengzhan") {
        // Without a main scene no map opens, but the panel still closes.
        if (TarvoMainScene* main = TarvoMainScene::currentMainScene()) main->showMap(0);
        close();
    }
}

void WKWuJiangActivity::show()
{
    WKPanel::show(nullptr);
}
