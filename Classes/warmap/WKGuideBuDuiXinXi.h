// The enemy-troop popup: the enemy's army groups as a list and, for the chosen group, its small
// units as buttons on a three-by-three grid, all read from the data file "BuDuiXinXi.xml".
#pragma once

#include "framework/WKInfoPanel.h"

#include "engine/base/Ref.h"

#include <string>

namespace engine {
class Array;
class Dictionary;
class PointArray;
}  // namespace engine

class WKButton;

// The number of the big unit last picked from a list outlives the popup and is shared by every
// popup of the process (-1 until a first pick).
class WKGuideBuDuiXinXi : public WKInfoPanel {
public:
    static constexpr const char* kDataFile = "BuDuiXinXi.xml";
    static constexpr const char* kLayout = "ui/dijunbuduixinxi";

    // Builds and shows the popup on the panel layer; false when the data file or the layout
    // cannot be read.
    static bool showPanel();
    // The popup of the layout with the dictionary as data and empty lists; null on failure.
    static WKGuideBuDuiXinXi* create(const std::string& layout, engine::Dictionary* data);
    // The big unit last picked from a list in this process; -1 before the first pick.
    static int getPickedDaBuDui();

    WKGuideBuDuiXinXi();
    ~WKGuideBuDuiXinXi() override;
    const char* getClassName() const override;
    bool init(const std::string& layout, engine::Dictionary* data);
    using WKInfoPanel::init;

    // The list "list" shows the picked big unit and marks its row alone; once a big unit was
    // picked, a game button becomes the selected big-unit button.
    void controlAction(engine::Object* control) override;

    virtual engine::Dictionary* getAllInfoDic() const;
    virtual void setAllInfoDic(engine::Dictionary* info);
    virtual engine::Array* getDaBuDuiInfoArray() const;
    virtual void setDaBuDuiInfoArray(engine::Array* units);
    virtual engine::Array* getXiaoBuDuiInfoArray() const;
    virtual void setXiaoBuDuiInfoArray(engine::Array* units);
    virtual engine::Array* getButtonArray() const;
    virtual void setButtonArray(engine::Array* buttons);
    virtual WKButton* getPreSelectedBtn() const;
    virtual void setPreSelectedBtn(WKButton* button);
    virtual WKButton* getPreSelectedDaBuDuiBtn() const;
    virtual void setPreSelectedDaBuDuiBtn(WKButton* button);
    virtual engine::Array* getDabuduiBtnArray() const;
    virtual void setDabuduiBtnArray(engine::Array* buttons);
    virtual engine::PointArray* getPosArray() const;
    virtual void setPosArray(engine::PointArray* places);
    virtual int getFlag() const { return flag_; }
    virtual void setFlag(int flag) { flag_ = flag; }

    // Big unit n (from 1): its advice and its small units on the grid, the first one shown.
    void SelectDaBuDui(int n);
    // Small unit n (from 1) of the shown big unit: its troop type, attack and speciality.
    void SelectXiaoBuDui(int n);
    // The tap of a small-unit button.
    void teamTouched(engine::Object* button, unsigned controlEvents = 0);
    void setBuDuiPos(int pos);

private:
    // The value label `name` of the page rebound with `data`.
    void reloadLabel(const char* name, engine::Dictionary* data);
    void markRows(int picked);
    WKButton* makeUnitButton(int tag);

    engine::Ref<engine::Dictionary> allInfoDic_;
    engine::Ref<engine::Array> daBuDuiInfoArray_;
    engine::Ref<engine::Array> xiaoBuDuiInfoArray_;
    engine::Ref<engine::Array> buttonArray_;
    engine::Ref<WKButton> preSelectedBtn_;
    engine::Ref<WKButton> preSelectedDaBuDuiBtn_;
    engine::Ref<engine::Array> dabuduiBtnArray_;
    engine::Ref<engine::PointArray> posArray_;
    int flag_ = -1;
};
