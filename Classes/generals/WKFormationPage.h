// The formation page ("ui/wujiangbuzhen"): the general strip, the formation list and the
// formation board of its layout, fed with page data that this page completes first (the open
// positions and texts of the formation in use, the picture names of every formation, the
// generals' portraits), and two buttons of its own: enter formation and go to equipment.
#pragma once

#include "framework/WKPanelPage.h"

#include <string>

namespace engine {
class Dictionary;
class Object;
}  // namespace engine

class WKFormationPage : public WKPanelPage {
public:
    static constexpr int kEnterFormationTag = 123;
    static constexpr int kEquipmentTag = 1122;

    // Null when the page does not initialise.
    static WKFormationPage* create();
    // The short name of a formation for picture names ("qixing" for "七星阵"); "" outside the eight.
    static const char* shortNameOf(const std::string& name);

    WKFormationPage();
    ~WKFormationPage() override;
    const char* getClassName() const override;

    // Generals standing on the open positions of the formation in use, as counted at the last
    // reload.
    virtual int getGeneralNum() const { return GeneralNum_; }
    virtual void setGeneralNum(int count) { GeneralNum_ = count; }

    // Completes the page data, reloads the controls, counts the placed generals and moves the
    // tutorial on.
    void reloadControls(engine::Dictionary* data) override;

    // The picked general goes to the board with placement allowed.
    void ruzhenTapped(engine::Object* button);
    // Closes the top panel and opens the general-equipment page.
    void quZhuangbeiTapped(engine::Object* button);

private:
    void ruzhenTappedForEvents(engine::Object* sender, unsigned controlEvents);
    void quZhuangbeiTappedForEvents(engine::Object* sender, unsigned controlEvents);
    void completeData(engine::Dictionary* data);
    int countPlacedGenerals(engine::Dictionary* data) const;

    int GeneralNum_ = 0;
};
