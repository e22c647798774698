// The city's activity strip, as far as the city needs it: a view the city reloads after each
// city reply.
#pragma once

#include "engine/scene/Layer.h"

class WKActivityView : public engine::Layer {
public:
    // Null when the layer does not initialise.
    static WKActivityView* create();

    const char* getClassName() const override;

    // Rebuilds the strip's list from the player's event flags. NOTE: the strip's entries come
    // with the activity screens; until then there is no list to rebuild.
    virtual void loadInfo();
};
