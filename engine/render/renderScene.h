// Pictures of scenes: what the director would draw, written as PNG files.
#pragma once

#include <string>

namespace engine {

class CairoRenderer;
class Director;
class Node;

// One visit of `scene` (the nodes the director's visit would reach, in its order) drawn into
// the renderer, which starts the frame from black. The renderer current before stays current.
void paintScene(Node* scene, CairoRenderer* renderer);

// How a picture draws what it cannot show: `outlineMissing` draws missing and undecodable
// pictures as labelled outlines (CairoRenderer::setOutlineMissing) instead of nothing and grey
// boxes.
struct PictureStyle {
    bool outlineMissing = false;
};

// Draws `scene` into a `width` × `height` picture (world units are pixels, the origin at the
// lower-left corner) and writes it to `path` as a PNG. False, with one log line, when there is
// no scene, the size is out of range or the file cannot be written.
bool renderSceneToPng(Node* scene, const std::string& path, int width, int height, PictureStyle style = {});
// The director's running scene at the window size.
bool renderRunningSceneToPng(Director* director, const std::string& path, PictureStyle style = {});

}  // namespace engine
