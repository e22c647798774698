// The blacksmith ("ui/tiejiangpu"): three furnace buttons, the forge view of the chosen furnace
// and one item view that shows the item chosen in the forge view's list; and the forge views
// themselves: enchanting and melting with their gold options, polishing with its count control.
#pragma once

#include "framework/WKControl.h"
#include "framework/WKControlConfig.h"
#include "framework/WKPanelPage.h"

#include "engine/base/Ref.h"

#include <string>

namespace engine {
class Dictionary;
}
class WKSubView;

class WKTiejiangpuPage : public WKPanelPage {
public:
    static constexpr int kEnchantTag = 1001;
    static constexpr int kMeltTag = 1002;
    static constexpr int kPolishTag = 1003;
    static constexpr int kViewTag = 100;
    static constexpr const char* kItemLayout = "ui/tiejiangpu_item";

    static WKTiejiangpuPage* create();
    const char* getClassName() const override;

    // The blacksmith sends no request of its own: it builds the furnaces and opens a forge view
    // (the polishing one when the go-to-polishing flag is on, which it then clears).
    void loadPageData() override;
    void __requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;
    virtual WKPanelPage* getPanel() const;
    virtual void setPanel(WKPanelPage* view);
    virtual WKSubView* getItemView() const;
    virtual void setItemView(WKSubView* view);

    void btnTapped(engine::Object* sender, unsigned controlEvents = 0);
    void changeCCB(engine::Dictionary* data, const std::string& layout);

private:
    engine::Ref<WKPanelPage> panel_;
    engine::Ref<WKSubView> itemView_;
};

class WKMohuaView : public WKPanelPage {
public:
    static constexpr int kGoldOptionTag = 1234;

    static WKMohuaView* create();
    const char* getClassName() const override;
    bool init() override;
    void __requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;
    void reloadControls(engine::Dictionary* data) override;
    void dealEnchant(engine::Dictionary* data);
    void checkBoxValueChanged(engine::Object* sender, unsigned controlEvents);
    // The gold button "jinbi_mohua" is hidden as the layout places it.
    void addChild(engine::Node* child, int zOrder, int tag) override;
    using WKPanelPage::addChild;
    // The gold button's command goes out only while the gold option is ticked (and then asks).
    void controlAction(engine::Object* sender) override;

private:
    // The gold button's confirmation as the layout gave it, restored whenever the option is ticked.
    std::string goldAlertText_;
    bool goldAlertKept_ = false;
};

class WKRonghuaView : public WKPanelPage {
public:
    static constexpr int kGoldOptionTag = 1234;
    static constexpr int kCostTag = 999;
    static constexpr int kPlainTextTag = 1235;

    static WKRonghuaView* create();
    const char* getClassName() const override;
    bool init() override;
    void reloadControls(engine::Dictionary* data) override;
    void checkBoxValueChanged(engine::Object* sender, unsigned controlEvents);
    // The gold button "jinbi_ronghua" is hidden as the layout places it.
    void addChild(engine::Node* child, int zOrder, int tag) override;
    using WKPanelPage::addChild;
    // The gold button's command goes out only while the gold option is ticked (and then asks).
    void controlAction(engine::Object* sender) override;
};

class WKLianhuaView : public WKPanelPage {
public:
    static WKLianhuaView* create();
    const char* getClassName() const override;
    void __requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;
    void reloadControls(engine::Dictionary* data) override;
    void dealPolish(engine::Dictionary* data);
    void dealQiling(engine::Dictionary* data) { dealPolish(data); }
    void dealBuyPolishNum(engine::Dictionary* data) { reloadOther(data); }
    void reloadOther(engine::Dictionary* data);
};

// Five blocks of two counts each, empty, half or full, from the number at the data key.
class WKLianhuaCishuControl : public WKControl, public WKControlConfig {
public:
    static constexpr int kFirstBlockTag = 100;

    static WKLianhuaCishuControl* create();
    const char* getClassName() const override;
    bool init() override;
    void reloadData(engine::Dictionary* data) override;
    using WKControlConfig::reloadData;
    // The block picture of block `index` (0..4) for a count.
    static const char* blockPicture(int index, int count);
};
