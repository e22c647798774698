// The nation chooser popup, as far as the tutorial opens and resets it.
#pragma once

#include "prompts/WKInfoPanel.h"

#include <string>

class WKWorldChooseNationPanel : public WKInfoPanel {
public:
    // From the layout and the data (null allowed); null when the info panel does not initialise.
    static WKWorldChooseNationPanel* create(const std::string& layoutFile, engine::Dictionary* data);
    const char* getClassName() const override;

    // The nation picked so far; 0 for none.
    virtual int getChosenNation() const { return chosenNation_; }
    virtual void setChosenNation(int nation) { chosenNation_ = nation; }
    // Clears the choice.
    void resetChoose();

private:
    int chosenNation_ = 0;
};
