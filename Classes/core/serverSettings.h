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

// How long a request waits to connect, and then for data, before it fails (seconds): every
// request the game sends gives up after these.
constexpr int kRequestConnectTimeoutSeconds = 15;
constexpr int kRequestReadTimeoutSeconds = 15;

// The bounds of one game reply, checked before its tree is built: the most its XML may hold
// once inflated, and the most elements it may hold. Real replies stay under a megabyte, which
// even in the densest lists (generals with their equipment and skills) holds some 35,000
// elements: both bounds leave room of three to four times that. A reply past either is refused
// as a bad reply, so that no reply can freeze the game or exhaust the phone's memory while it
// is converted.
constexpr size_t kMaxReplyXmlBytes = 4u * 1024 * 1024;
constexpr size_t kMaxReplyElements = 100000;
// The bounds of one web-script reply (the login and activity site's JSON), checked before any
// of it is converted: the most bytes its body may hold, the most values it may hold (objects,
// arrays, texts, numbers, true, false and null; member names are not counted) and the deepest
// nesting of its objects and arrays. The largest real replies, the server list with some
// hundreds of servers and the activity list with its notices, stay under 128 KB and 8,000
// values, four levels deep: the bounds leave room of about four times that. A reply past any
// of them is refused, so that no web reply can freeze the game or exhaust the phone's memory
// while it is converted (a dictionary costs many times the text it came from).
constexpr size_t kMaxWebReplyBytes = 512u * 1024;
constexpr size_t kMaxWebReplyValues = 32000;
constexpr size_t kMaxWebReplyDepth = 16;
// The most of a reply's text that one log line holds.
constexpr size_t kMaxLoggedReplyBytes = 2048;

// The login and activity web site: its base URL (ending in "/") and the channel tag that most
// of its scripts and the purchase notes carry.
constexpr const char* kLoginSiteURL = "http://127.0.0.1:8080/tarvo/site/";
constexpr const char* kChannelTag = "jw";
// The 16-character salt that signs the activity site's checks (the site checks the signature
// against the same salt); it never goes into a log or a URL of its own.
constexpr const char* kActivitySignSalt = "7c4e19a2d05b83f6";

// The 40-character salt of the game-server session ticket. The game server checks the ticket
// against the same salt; it never goes into a log.
constexpr const char* kTicketSalt = "b3f1c7a92e5d4806af1b9c3e7d2a5f8014c6e9b7";
