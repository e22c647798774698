// The recharge page's control: it drives its parent's VIP browser (previous and next buttons,
// the privilege list, the level label, the headlines, the hostess picture) and starts the
// platform purchase from the recharge button.
#pragma once

#include "core/ClientProtocol.h"
#include "framework/WKControl.h"
#include "framework/WKControlConfig.h"

#include "engine/base/Ref.h"
#include "engine/math/Geometry.h"

namespace engine {
class Dictionary;
class HttpResponse;
}  // namespace engine

class WKDetailPanel;

class WKChongzhiControl : public WKControl, public WKControlConfig, public ClientProtocol {
public:
    // Tags of the parent's nodes that the control drives.
    static constexpr int kPreviousButtonTag = 99;
    static constexpr int kNextButtonTag = 101;
    static constexpr int kRechargeButtonTag = 200;
    static constexpr int kPrivilegeListTag = 100;
    static constexpr int kLevelLabelTag = 102;
    static constexpr int kHeadlineTag = 111;
    static constexpr int kTopLevelNoteTag = 112;
    static constexpr int kHostessTag = 333;
    static constexpr int kLowestLevel = 1;
    static constexpr int kHighestLevel = 10;

    // Null when the control does not initialise.
    static WKChongzhiControl* create();

    WKChongzhiControl();
    ~WKChongzhiControl() override;
    const char* getClassName() const override;

    // Content size and position from the rectangle; true.
    virtual bool init(const engine::Rect& rect);
    using WKControl::init;
    // Set by nothing in the game; closed and let go with the control when set.
    virtual WKDetailPanel* getJieguo() const;
    virtual void setJieguo(WKDetailPanel* panel);
    virtual bool getIsFinalVip() const { return isFinalVip_; }
    virtual void setIsFinalVip(bool flag) { isFinalVip_ = flag; }
    // Each page-data reply: the buttons connected (once), the top-level headline, the picture
    // and the level label naming the next level.
    void reloadData(engine::Dictionary* data) override;
    using WKControlConfig::reloadData;

    // Hands the purchase to the platform bridge; the gold comes only with the server's record.
    void recharge();
    // The touch-up-inside action of the buttons 99, 101 and 200.
    void buttonTapped(engine::Object* button, unsigned controlEvents);
    // A raw HTTP reply's log lines; it grants nothing (gold comes with the server's record).
    void onGetFinished(engine::Node* node, engine::HttpResponse* response);

private:
    engine::Node* sibling(int tag) const;
    void showLevel(int level);

    engine::Ref<WKDetailPanel> jieguo_;
    bool isFinalVip_ = false;
};
