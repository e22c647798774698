// The jade and gem sale panel: loads its goods groups when made, buys through the layout's
// buttons and announces each group that sells out between two replies.
#pragma once

#include "framework/WKInfoPanel.h"

#include "engine/base/Ref.h"

#include <string>

namespace engine {
class Array;
}

class WKYushiQingxiaoActivity : public WKInfoPanel {
public:
    static constexpr const char* kDetailTag = "getDetail";
    static constexpr const char* kBuyTag = "buy";

    // The panel of the layout, not exclusive, having asked for its goods; null when the layout
    // does not load.
    static WKYushiQingxiaoActivity* create(const std::string& layoutFile, engine::Dictionary* dictionary);

    WKYushiQingxiaoActivity();
    ~WKYushiQingxiaoActivity() override;
    const char* getClassName() const override;
    bool init(const std::string& layoutFile, engine::Dictionary* dictionary);
    using WKInfoPanel::init;

    // The layout's configured request (the buy buttons).
    void controlAction(engine::Object* control) override;
    // The tapped buy button comes back on; an error is shown; "getDetail" and "buy" put each group at the top level as "good<i>",
    // announce the groups that sold out since the last reply and reload the page.
    void requestDidFinish(const char* tag, engine::Dictionary* dictionary, const char* error) override;
    void customDict() override;
    // 2 jade, any other positive value gems.
    virtual int getGoodType() const { return goodType_; }
    virtual void setGoodType(int type) { goodType_ = type; }
    // The units left in each group as of the last reply, as decimal texts (owned); one entry
    // per group the replies listed, "0" for the four groups before the first reply.
    virtual engine::Array* getgoodNumleftArray() const;
    virtual void setgoodNumleftArray(engine::Array* counts);
    // On the panel layer.
    virtual void show();
    using WKInfoPanel::show;

private:
    int goodType_ = 0;
    engine::Ref<engine::Array> goodNumleftArray_;
};
