// One merchant item of the weaving workshop: a highlight frame, the item's button (tagged with
// the merchant id) and the merchant's effect picture; a tap chooses the merchant.
#pragma once

#include "core/ClientProtocol.h"
#include "framework/WKControl.h"
#include "framework/WKControlConfig.h"

#include "engine/base/Ref.h"

namespace engine {
class Object;
}

class WKMakeEffectControl;

class WKMakeEffectItem : public WKControl, public WKControlConfig, public ClientProtocol {
public:
    static constexpr int kHighlightTag = 999;
    static constexpr int kEffectTag = 1001;

    // An item of merchant `id`; null when initialisation fails.
    static WKMakeEffectItem* create(int id);

    const char* getClassName() const override;

    virtual bool init(int id);
    using WKControl::init;

    // Touch-up-inside of the item's button: sound, the workshop's choice, the tutorial's mark.
    void buttonTapped(engine::Object* sender, unsigned controlEvents);

    int getMerchantId() const { return merchantId_; }
    // The workshop; not retained, read as null once it is gone.
    WKMakeEffectControl* getOwner() const;
    void setOwner(WKMakeEffectControl* owner);

private:
    int merchantId_ = 0;
    engine::WeakRef<WKMakeEffectControl> owner_;
};
