// The secretary's tax-collection set-up: one of two collection choices hands the chore over.
#pragma once

#include "tasks/WKSecretarySetUpPanel.h"

class WKSecretaryAddZhenshouPanel : public WKSecretarySetUpPanel {
public:
    static constexpr int kTaskId = 1;

    // Null when the layout does not read.
    static WKSecretaryAddZhenshouPanel* create(const std::string& layout, engine::Dictionary* data);
    const char* getClassName() const override;

protected:
    // "select_btn1" and "select_btn2" send the chore with choice 1 or 2.
    void controlNamed(const std::string& name) override;
};
