// The nation nobility page ("ui/paiwei"): the king and the four dukes of the player's nation with
// their vacant seats, the confer button of a king or duke, and the officers of the other nations.
#pragma once

#include "framework/WKPanelPage.h"

#include "engine/base/Ref.h"

#include <string>

namespace engine {
class Dictionary;
class Object;
}  // namespace engine

class WKDetailPanel;

// Children by tag: 101 to 103 the tabs of nations 1 to 3, 200 the confer button, 300 the list of
// the own nation's nobility, 400 the list of another nation's officers, 500 the hint label and
// 600 the officer control; each is used only when present and of its kind.
class WKPaiweiPage : public WKPanelPage {
public:
    static constexpr int kNationTabTag = 100;  // tab of nation n: 100 + n
    static constexpr int kConferButtonTag = 200;
    static constexpr int kNobilityListTag = 300;
    static constexpr int kOfficerListTag = 400;
    static constexpr int kHintLabelTag = 500;
    static constexpr int kOfficerControlTag = 600;

    // Null when the page does not initialise.
    static WKPaiweiPage* create();

    WKPaiweiPage();
    ~WKPaiweiPage() override;
    // No nation selected, the king not seen, no appointment panel.
    bool init() override;
    using WKPanelPage::init;
    const char* getClassName() const override;

    // The appointment panel, made by the first tap of the confer button and kept.
    virtual WKDetailPanel* getInfoPanel() const;
    virtual void setInfoPanel(WKDetailPanel* panel);

    bool getKingSeen() const { return kingSeen_; }
    int getSelectedNation() const { return selectedNation_; }

    // Page data, the nation-officer reply and the other nations' officers; any other tag is a
    // command of the layout's controls and goes the standard way.
    void __requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;

    // The nation tabs switch nations; the confer button opens the appointment panel.
    void btnTapped(engine::Object* button);
    // Nation 1 to 3 (others do nothing): the own nation reloads the page data, another nation
    // asks for its officers.
    void changeNation(int nation);

private:
    void btnTappedForEvents(engine::Object* sender, unsigned controlEvents);
    void nobilityDidLoad(engine::Dictionary* data);
    void officersDidLoad(engine::Dictionary* data);
    void showAlert(const char* text);
    void bindButtons();
    void selectTab(int nation);
    void setChildVisible(int tag, bool visible);

    engine::Ref<WKDetailPanel> InfoPanel_;
    bool kingSeen_ = false;
    int selectedNation_ = 0;
};

// The seat text of a nobility or officer row: "0" to "3" for the seats (the king's only while the
// player has a nation of 1 to 3), the row's "officername" for a seat that is empty or out of
// range, "已撤封" for no row or a king's seat without the player's nation.
std::string getZhiwei1(engine::Dictionary* row);

