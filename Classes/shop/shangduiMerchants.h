// The twelve textile merchants of the trade cards: names and pictures by id.
#pragma once

#include <string>

struct ShangduiMerchant {
    const char* name;
    const char* picture;  // base name below "ui/ccbResources/tongshang/"
};

// The merchant of id 1 to 12, or null.
const ShangduiMerchant* shangduiMerchant(int id);
// "ui/ccbResources/tongshang/<picture>.jpg", or "<picture>2.jpg" for the second picture.
std::string shangduiPicturePath(const ShangduiMerchant& merchant, bool second);
