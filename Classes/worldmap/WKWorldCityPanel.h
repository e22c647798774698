// The panel docked at the foot of the old world map that acts on the chosen area: its
// player-city page, investment, migration and the area war.
#pragma once

#include "framework/WKInfoPanel.h"

#include "engine/base/Ref.h"

class WKRegionPanel;

class WKWorldCityPanel : public WKInfoPanel {
public:
    // Null when the layout cannot be read.
    static WKWorldCityPanel* create(const char* layout, engine::Dictionary* data);

    WKWorldCityPanel();
    ~WKWorldCityPanel() override;
    const char* getClassName() const override;

    // "jinru" the player-city page, "touzi" the investment offers, "qianyi" and "quzhan" after
    // their confirmations; every control is reported to the tutorial.
    void controlAction(engine::Object* control) override;
    void requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;
    void customDict() override;
    // As an ordinary popup (the old world map docks the panel instead).
    virtual void show();
    using WKInfoPanel::show;
    virtual int getAreatempId() const { return areatempId_; }
    virtual void setAreatempId(int id) { areatempId_ = id; }
    virtual WKRegionPanel* getRegionPanel() const;
    virtual void setRegionPanel(WKRegionPanel* panel);

    // The chosen area's player-city page on the current scene at z 99.
    void enter();
    // The confirmed requests.
    void sendQianyiCommand(engine::Object* sender = nullptr, unsigned controlEvents = 0);
    void sendQuzhanCommand(engine::Object* sender = nullptr, unsigned controlEvents = 0);

private:
    int areaId() const;
    void sendForArea(const char* module, const char* command);
    // The area id the player had before a migration was sent, back in the record.
    void restoreAreaId();

    int areatempId_ = 0;
    // A migration (or its nation choice) waits for its reply.
    bool migrating_ = false;
    engine::Ref<WKRegionPanel> regionPanel_;
};
