// The secretary's rapid-training set-up: the general picked in the list and a typed count hand
// the chore over; with the general cell of that form.
#pragma once

#include "tasks/WKSecretaryCell.h"
#include "tasks/WKSecretarySetUpPanel.h"

class WKSecretaryAddTufeiPanel : public WKSecretarySetUpPanel {
public:
    static constexpr int kTaskId = 4;

    // Null when the layout does not read; the count box takes digits.
    static WKSecretaryAddTufeiPanel* create(const std::string& layout, engine::Dictionary* data);
    const char* getClassName() const override;

protected:
    // "queren_btn" sends the picked general with the typed count.
    void controlNamed(const std::string& name) override;
};

class WKSecretaryAddTufeiCell : public WKSecretaryCell {
public:
    // Label font size 26; null when the picture does not load.
    static WKSecretaryAddTufeiCell* create();
    const char* getClassName() const override;
    // "<generalname> LV <generallevel>".
    void updateInfo();
};
