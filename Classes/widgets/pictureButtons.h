// Pictures that may come packed in a loaded sheet or as loose files, and the buttons made of them.
#pragma once

#include <string>

class WKButton;

namespace engine {
class Scale9Sprite;
}  // namespace engine

// A nine-slice of the picture: the sheet frame when the resource manager maps the file to a
// name without folder, else the file itself. Null when it does not load (logged by the loader).
engine::Scale9Sprite* scale9Picture(const std::string& file);

// A button with the picture as its normal and highlighted backgrounds, its preferred and
// content size the picture's own. Null when the picture does not load.
WKButton* pictureButton(const std::string& file);
