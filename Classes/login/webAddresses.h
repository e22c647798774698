// The check that a web address from outside (a server list, the login site, stored settings)
// is a plain web address before the game sends requests to it or opens it.
#pragma once

#include <string>

// True for "http://" or "https://" (scheme in any case) followed by a host, with no user part
// ("@" before the path), no spaces and no control characters.
bool isWebURL(const std::string& url);
