// Which texts count as plain web addresses that the game may send requests to or open.
#include "login/webAddresses.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct AddressCase {
    const char* name;
    const char* url;
    bool accepted;
};

const AddressCase kAddressCases[] = {
    {"Http", "http://s1.example/game/", true},
    {"Https", "https://downloads.example/tarvo.apk", true},
    {"SchemeInCapitals", "HTTPS://downloads.example/", true},
    {"HostAndPort", "http://127.0.0.1:8080/tarvo/", true},
    {"HostOnly", "http://s1.example", true},
    {"AtInThePath", "http://s1.example/a@b", true},
    {"File", "file:///sdcard/tarvo.apk", false},
    {"Script", "javascript:alert(1)", false},
    {"SchemeWithoutSlashes", "http:s1.example/", false},
    {"NoHost", "http:///game/", false},
    {"PortWithoutHost", "http://:8080/", false},
    {"UserPart", "http://player:secret@s1.example/", false},
    {"BackslashInHost", "http://s1.example\\@evil.example/", false},
    {"Space", "http://s1.example/a b", false},
    {"Newline", "http://s1.example/\nHost: evil", false},
    {"Delete", "http://s1.example/\x7f", false},
    {"Empty", "", false},
};

class WebAddressTest : public testing::TestWithParam<AddressCase> {};

TEST_P(WebAddressTest, OnlyPlainHttpAndHttpsAddressesWithAHostPass)
{
    EXPECT_EQ(isWebURL(GetParam().url), GetParam().accepted);
}

INSTANTIATE_TEST_SUITE_P(Addresses, WebAddressTest, testing::ValuesIn(kAddressCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
