// The attribute detail of the equipment screens: bound to a general record it shows the summary
// of everything the general wears; bound to an item record, the item beside the row chosen in
// its list.
#pragma once

#include "core/ClientProtocol.h"
#include "framework/WKControl.h"
#include "framework/WKControlConfig.h"

#include "engine/base/Ref.h"
#include "engine/math/Geometry.h"

namespace engine {
class Dictionary;
}
class WKSubView;

class WKGeneralEquipDetail : public WKControl, public WKControlConfig, public ClientProtocol {
public:
    static constexpr int kListTag = 300;
    static constexpr int kTutorialTag = 209;
    static constexpr const char* kSummaryLayout = "ui/wujiangzhuangbeishuxing";
    static constexpr const char* kItemLayout = "ui/wujianghuanzhuangbei";

    static WKGeneralEquipDetail* create();
    const char* getClassName() const override;

    virtual bool init(const engine::Rect& rect);
    using WKControl::init;
    virtual engine::Size getFrameSize() const { return frameSize_; }
    virtual void setFrameSize(const engine::Size& size) { frameSize_ = size; }
    virtual WKSubView* getPanel() const;
    virtual void setPanel(WKSubView* view);

    void reloadData(engine::Dictionary* data) override;
    using WKControlConfig::reloadData;
    // The sub-view's child with tag 209, whatever the index.
    engine::Node* getChildByIndex(int index) override;

    void calcAllProperty(WKSubView* view, engine::Dictionary* general);
    static int calcBaoshiProperty(engine::Dictionary* item);
    void loadAllProperty(WKSubView* view, engine::Dictionary* item);
    void changeValue(engine::Object* sender, unsigned controlEvents);

private:
    engine::Size frameSize_;
    engine::Ref<WKSubView> panel_;
};
