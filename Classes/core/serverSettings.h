// Addresses of the game's servers and the limits on what they send, fixed when the library is built.
#pragma once

#include <cstddef>

// The game server used until the platform login has chosen one; it ends with "root/". It is
// the stand-in game server that the desktop host runs on loopback.
constexpr const char* kDefaultGameURL = "http://127.0.0.1:8080/tarvo/root/";

// The static file host that serves the refresh table and refreshed resources, and the image
// host of the map pictures; both end with "/".
constexpr const char* kStaticFileHostURL = "http://127.0.0.1:8080/tarvo/static/";
constexpr const char* kImageHostURL = "http://127.0.0.1:8080/tarvo/static/";

// The most an inflated reply may grow to. Real replies stay under a megabyte; a body that
// inflates past this is refused rather than allowed to exhaust memory.
constexpr size_t kMaxInflatedReplyBytes = 64u * 1024 * 1024;
