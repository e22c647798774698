// A check box of one display switch: it knows which switch it stands for.
#pragma once

#include "core/sysInfo.h"
#include "widgets/WKCheckBox.h"

class WKSysInfoCheckBox : public WKCheckBox {
public:
    // Made like a check box; null when it does not initialise.
    static WKSysInfoCheckBox* create(const char* text, bool showsBg);
    const char* getClassName() const override;

    virtual sysInfoID getSysID() const { return sysID_; }
    virtual void setSysID(sysInfoID id) { sysID_ = id; }

private:
    sysInfoID sysID_ = static_cast<sysInfoID>(0);
};
