// The secretary's building set-up: the player's buildings (less those the secretary does not
// upgrade), the one picked and a typed count hand the chore over; with the building cell.
#pragma once

#include "tasks/WKSecretaryCell.h"
#include "tasks/WKSecretarySetUpPanel.h"

class WKSecretaryAddJianzhuPanel : public WKSecretarySetUpPanel {
public:
    static constexpr int kTaskId = 6;

    // Null when the layout does not read; the count box takes digits.
    static WKSecretaryAddJianzhuPanel* create(const std::string& layout, engine::Dictionary* data);
    const char* getClassName() const override;

    // Takes the buildings the secretary leaves out off "buildingdto".
    void customDict() override;

    // Whether the secretary leaves a building of that name out.
    static bool leftOut(const std::string& buildName);

protected:
    // "queren_btn" sends the picked building with the typed count.
    void controlNamed(const std::string& name) override;
};

class WKSecretaryAddJianzhuCell : public WKSecretaryCell {
public:
    // Label font size 26; null when the picture does not load.
    static WKSecretaryAddJianzhuCell* create();
    const char* getClassName() const override;
    // "<buildname> LV <buildlevel>".
    void updateInfo();
};
