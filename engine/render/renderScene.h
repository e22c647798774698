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

// Draws `scene` into a `width` × `height` picture (world units are pixels, the origin at the
// lower-left corner) and writes it to `path` as a PNG. False, with one log line, when there is
// no scene, the size is out of range or the file cannot be written.
bool renderSceneToPng(Node* scene, const std::string& path, int width, int height);
// The director's running scene at the window size.
bool renderRunningSceneToPng(Director* director, const std::string& path);

}  // namespace engine
