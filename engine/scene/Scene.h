// The root of a running tree: window-sized, placed by its lower-left corner.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Scene : public Node {
public:
    static Scene* create();
    Scene();
    bool init() override;
    const char* getClassName() const override;
};

}  // namespace engine
