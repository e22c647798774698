// The campaign result layer, as far as the city needs it: made with no delegate when the city
// state reports unopened campaign chests, and put on the main scene's top layer.
#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"

class WKCampaignBattleResult : public engine::Layer {
public:
    // Null when the layer does not initialise.
    static WKCampaignBattleResult* create(engine::Object* delegate);

    bool init(engine::Object* delegate);
    using engine::Layer::init;
    const char* getClassName() const override;

    // The opener told of the result; not retained, null once it is gone. NOTE: the chests and
    // their opening come with the campaign screens.
    engine::Object* getDelegate() const { return delegate_.get(); }

private:
    engine::WeakRef<engine::Object> delegate_;
};
