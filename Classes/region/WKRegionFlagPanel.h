// The popups that change the own city's flag text ("ui/diqu_xiugaiqihao") and message
// ("ui/diqu_xiugailiuyan"): an edit box, a confirm that sends the typed text and a cancel.
#pragma once

#include "framework/WKInfoPanel.h"

#include "engine/base/Ref.h"

namespace engine {
class EditBox;
}

// The twins differ only in their command, parameter and success text.
class WKRegionTextPanel : public WKInfoPanel {
public:
    void controlAction(engine::Object* control) override;
    void requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;
    virtual void show();
    using WKInfoPanel::show;

protected:
    WKRegionTextPanel(const char* command, const char* parameter, const char* success);
    bool initWithLayout(const char* layout, engine::Dictionary* data);
    engine::EditBox* field() const { return field_; }
    void setField(engine::EditBox* field);

private:
    const char* command_;
    const char* parameter_;
    const char* success_;
    engine::Ref<engine::EditBox> field_;
};

class WKRegionFlagPanel : public WKRegionTextPanel {
public:
    static WKRegionFlagPanel* create(const char* layout, engine::Dictionary* data);
    WKRegionFlagPanel();
    const char* getClassName() const override;
    virtual engine::EditBox* getFlagField() const { return field(); }
    virtual void setFlagField(engine::EditBox* box) { setField(box); }
};

class WKRegionMessagePanel : public WKRegionTextPanel {
public:
    static WKRegionMessagePanel* create(const char* layout, engine::Dictionary* data);
    WKRegionMessagePanel();
    const char* getClassName() const override;
    virtual engine::EditBox* getMessageField() const { return field(); }
    virtual void setMessageField(engine::EditBox* box) { setField(box); }
};
