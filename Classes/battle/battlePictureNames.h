// Picture names that battle reports and replies hand to the playback, which builds file paths
// from them: only plain base names may reach a path.
#pragma once

#include <string>

// The longest picture base name accepted.
constexpr size_t kMaxPictureNameLength = 64;

// True for 1 to `kMaxPictureNameLength` ASCII letters, digits and "_": no folder, no "..", no
// extension.
bool isPlainPictureName(const std::string& name);
