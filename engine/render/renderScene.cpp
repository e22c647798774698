/*
 * Draws one visit of a scene through a Cairo renderer and saves it as a PNG. The running-scene
 * variant takes scene and size from the director and passes them to renderSceneToPng, which makes
 * a renderer for that one picture, lets paintScene fill it and then writes the file.
 */
#include "engine/render/renderScene.h"

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/render/CairoRenderer.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

#include <cmath>

namespace engine {

void paintScene(Node* scene, CairoRenderer* renderer)
{
    if (!scene || !renderer) return;
    // A picture may be taken inside a frame (from a callback): that frame's renderer carries on.
    Renderer* previous = Renderer::current();
    renderer->beginFrame();
    scene->visit();
    renderer->endFrame();
    // The qualified call runs Renderer's own beginFrame, not an override, so a derived renderer's
    // frame start is not repeated halfway through its frame.
    if (previous) previous->Renderer::beginFrame();
}

bool renderSceneToPng(Node* scene, const std::string& path, int width, int height, PictureStyle style)
{
    if (!scene) {
        log("render: no scene to draw into \"%s\"", path.c_str());
        return false;
    }
    Ref<CairoRenderer> renderer = CairoRenderer::create(width, height);
    if (!renderer) return false;
    renderer->setOutlineMissing(style.outlineMissing);
    paintScene(scene, renderer);
    return renderer->writePng(path);
}

bool renderRunningSceneToPng(Director* director, const std::string& path, PictureStyle style)
{
    Scene* scene = director ? director->getRunningScene() : nullptr;
    if (!scene) {
        log("render: no running scene to draw into \"%s\"", path.c_str());
        return false;
    }
    const Size window = director->getWinSize();
    // Rounded because a bare cast cuts off: 959.6 becomes 960, not 959.
    return renderSceneToPng(scene, path, static_cast<int>(std::lround(window.width)),
                            static_cast<int>(std::lround(window.height)), style);
}

}  // namespace engine
