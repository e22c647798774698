#include "battle/battlePictureNames.h"

bool isPlainPictureName(const std::string& name)
{
    if (name.empty() || name.size() > kMaxPictureNameLength) return false;
    for (char c : name) {
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        if (!plain) return false;
    }
    return true;
}
