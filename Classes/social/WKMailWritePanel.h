// The panel for writing a mail ("ui/youjian_xiexin"), bound to a dictionary whose "fromname"
// is the addressee.
#pragma once

#include "prompts/WKInfoPanel.h"

class WKMailWritePanel : public WKInfoPanel {
public:
    // The controls bound to the data; "retitle" filled with "来自<player>的邮件" and hidden.
    // Null when the layout cannot be read.
    static WKMailWritePanel* create(const char* layout, engine::Dictionary* data);
    const char* getClassName() const override;
};
