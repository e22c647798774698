// A row button of the challenge history that is also a requester. The history shows its rows
// through the lists of its page and panel, so nothing creates this button: its tap, its rebinding
// and its replies do nothing.
#pragma once

#include "core/ClientProtocol.h"
#include "framework/WKButton.h"

namespace engine {
class Dictionary;
class Object;
}  // namespace engine

class WKRecommandBattleReportCell : public WKButton, public ClientProtocol {
public:
    static WKRecommandBattleReportCell* create();
    const char* getClassName() const override;

    // The button set up as every `WKButton`, its tap wired to `touchAction`.
    bool init() override;
    // Does nothing.
    void touchAction(engine::Object* sender, unsigned controlEvents);
    // Does nothing.
    void updateInfo(engine::Dictionary* data, int index);
    // Does nothing.
    void requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;
};
