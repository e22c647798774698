// The strip at the foot of the new world map for the selected area: enter its region map,
// migrate there, or scout it for 5 gold.
#pragma once

#include "framework/WKInfoPanel.h"

#include "engine/base/Ref.h"

class WKPanelPage;

// Holds "bg/xinshijie/icon/iconPak.plist" for its life.
class WKNewWorldCityPanel : public WKInfoPanel {
public:
    // Null when the layout cannot be read; the close button hidden.
    static WKNewWorldCityPanel* create(const char* layout, engine::Dictionary* data);

    WKNewWorldCityPanel();
    ~WKNewWorldCityPanel() override;
    const char* getClassName() const override;

    // "jinru_btn", "qianyi_btn" and "zhencha_btn"; every other control does nothing.
    void controlAction(engine::Object* control) override;
    void requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;
    void customDict() override;
    virtual engine::Dictionary* getCityDict() const;
    virtual void setCityDict(engine::Dictionary* city);
    virtual void show();
    using WKInfoPanel::show;
    virtual int getAreatempId() const { return areatempId_; }
    virtual void setAreatempId(int id) { areatempId_ = id; }
    virtual WKPanelPage* getRegionPanel() const;
    virtual void setRegionPanel(WKPanelPage* panel);

    void sendQianyiCommand(engine::Object* sender = nullptr, unsigned controlEvents = 0);
    void sendZhenchaCommand(engine::Object* sender = nullptr, unsigned controlEvents = 0);

private:
    int areaId() const;
    void sendForArea(const char* command);

    engine::Ref<engine::Dictionary> cityDict_;
    int areatempId_ = 0;
    engine::Ref<WKPanelPage> regionPanel_;
};
