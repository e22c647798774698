// The activity web site's base address, a setting that every activity script is sent to, and
// the addresses of its scripts with their queries percent-encoded.
#pragma once

#include <string>
#include <utility>
#include <vector>

using SiteParameters = std::vector<std::pair<std::string, std::string>>;

// The site's base address, ending in "/"; "" (with one log line) when the setting is not a
// plain web address without a query of its own.
std::string activitySiteBase();
// base + script + "?" + the parameters in order, names and values percent-encoded; "" when
// there is no usable base address.
std::string activitySiteUrl(const char* script, const SiteParameters& parameters);
