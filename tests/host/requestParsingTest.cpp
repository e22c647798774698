// The stand-in server's reading of queries, cookie headers and session tickets.
#include "host/requestParsing.h"

#include "login/WKThirdPartyUtilityManager.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

using host::QueryParams;

// The expected pairs are compared for refused queries too, so an empty list there means the output
// must end up empty.
struct QueryCase {
    const char* name;
    std::string query;
    bool accepted;
    QueryParams expected;
};

// The escapes cover each way to fail: "%E" lacks its second digit, "%" lacks both, and "%zz" has
// two that are not hexadecimal. "%E6%9B%B9" is three bytes that make one UTF-8 character. Control
// characters are refused whether raw or escaped. The last query is two bytes over the limit,
// because "a=" comes on top of a value that fills it.
const QueryCase kQueryCases[] = {
    {"plainPairs", "a=1&b=2", true, {{"a", "1"}, {"b", "2"}}},
    {"percentDecodedUtf8", "name=%E6%9B%B9", true, {{"name", "曹"}}},
    {"bareWordIsKeyWithEmptyValue", "userid=7&1400000000123", true, {{"userid", "7"}, {"1400000000123", ""}}},
    {"emptySegmentsSkipped", "device=android&&mixflag=jw&", true, {{"device", "android"}, {"mixflag", "jw"}}},
    {"emptyValueKept", "a=", true, {{"a", ""}}},
    {"plusStaysPlus", "a=1+2", true, {{"a", "1+2"}}},
    {"emptyQuery", "", true, {}},
    {"truncatedEscape", "a=%E", false, {}},
    {"escapeAtEnd", "a=%", false, {}},
    {"nonHexEscape", "a=%zz", false, {}},
    {"emptyKey", "=1&b=2", false, {}},
    {"encodedNul", "a=x%00y", false, {}},
    {"encodedNewline", "a=x%0Ay", false, {}},
    {"rawControlCharacter", std::string("a=x\x01y"), false, {}},
    {"overTheLimit", "a=" + std::string(host::kMaxRequestTextBytes, 'x'), false, {}},
};

// GoogleTest finds this by the argument's type, so it must stay in the same namespace as the
// struct. Failures then show the case's name instead of a dump of its bytes.
void PrintTo(const QueryCase& c, std::ostream* out)
{
    *out << c.name;
}

class QueryParsing : public testing::TestWithParam<QueryCase> {};

TEST_P(QueryParsing, AcceptsWellFormedAndRefusesMalformed)
{
    const QueryCase& c = GetParam();
    // Starts with a leftover pair, so a parser that only appended, or returned early on bad input
    // without clearing, would fail.
    QueryParams params = {{"left", "over"}};
    EXPECT_EQ(host::parseQuery(c.query, params), c.accepted);
    EXPECT_EQ(params, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Queries, QueryParsing, testing::ValuesIn(kQueryCases),
                         [](const testing::TestParamInfo<QueryCase>& info) { return std::string(info.param.name); });

// A lookup gives a pointer to the value, or null when the name is absent, so callers must check it
// before use.
TEST(QueryParams, FindsTheFirstOfARepeatedName)
{
    const QueryParams params = {{"a", "1"}, {"a", "2"}};
    ASSERT_NE(host::findParam(params, "a"), nullptr);
    EXPECT_EQ(*host::findParam(params, "a"), "1");
    EXPECT_EQ(host::findParam(params, "b"), nullptr);
}

// Cookies are held in a map, so unlike query pairs they have no order to compare.
struct CookieCase {
    const char* name;
    std::string header;
    bool accepted;
    std::map<std::string, std::string> expected;
};

// A pair splits at its first equals sign, so "a=x=y" gives "a" the value "x=y". A word without one
// is refused here, though a query takes it as a key. One bad pair refuses the whole header: "a=1;
// broken" does not keep "a".
const CookieCase kCookieCases[] = {
    {"none", "", true, {}},
    {"one", "JSESSIONID=host-1", true, {{"JSESSIONID", "host-1"}}},
    {"twoWithSpaces", " a=1 ;  b=2 ", true, {{"a", "1"}, {"b", "2"}}},
    {"valueWithEquals", "a=x=y", true, {{"a", "x=y"}}},
    {"pairWithoutEquals", "a=1; broken", false, {}},
    {"emptyName", "=1", false, {}},
    {"controlCharacter", std::string("a=1\x02"), false, {}},
    {"overTheLimit", "a=" + std::string(host::kMaxRequestTextBytes, 'x'), false, {}},
};

void PrintTo(const CookieCase& c, std::ostream* out)
{
    *out << c.name;
}

class CookieParsing : public testing::TestWithParam<CookieCase> {};

TEST_P(CookieParsing, AcceptsWellFormedAndRefusesMalformed)
{
    const CookieCase& c = GetParam();
    std::map<std::string, std::string> cookies = {{"left", "over"}};
    EXPECT_EQ(host::parseCookies(c.header, cookies), c.accepted);
    EXPECT_EQ(cookies, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cookies, CookieParsing, testing::ValuesIn(kCookieCases),
                         [](const testing::TestParamInfo<CookieCase>& info) { return std::string(info.param.name); });

// A ticket worked out by the formula for uid 900001, server 1 and time stamp 1400000000 with
// the salt "salt": md5("900001" "900001" "1" "1400000000" "0" md5("salt")).
QueryParams startParams(const std::string& ticket, const std::string& server = "1", const std::string& stamp = "1400000000")
{
    // The uid goes in twice, as accid and accname, just as the formula takes it twice.
    return {{"tstamp", stamp}, {"accid", "900001"}, {"accname", "900001"}, {"serverid", server}, {"ticket", ticket}};
}

struct TicketCase {
    const char* name;
    QueryParams params;
    host::TicketCheck expected;
};

// Must stay above the table that uses it: within one source file such objects are initialised in
// order of definition, and the table would otherwise copy an empty string.
const std::string kGoodTicket = sessionTicket("900001", 1, "1400000000", "salt");

// Wrong means that every field is well formed but the digest differs, as when server 1's ticket
// comes with server 2. Malformed is about the form alone: the upper-case ticket has the right 32
// characters and still fails, and "12345678901" is all digits but too long.
const TicketCase kTicketCases[] = {
    {"matching", startParams(kGoodTicket), host::TicketCheck::Valid},
    {"otherServer", startParams(kGoodTicket, "2"), host::TicketCheck::Wrong},
    {"otherTimeStamp", startParams(kGoodTicket, "1", "1400000001"), host::TicketCheck::Wrong},
    {"otherSalt", startParams(sessionTicket("900001", 1, "1400000000", "pepper")), host::TicketCheck::Wrong},
    {"noTicket", {{"tstamp", "1"}, {"accid", "900001"}, {"serverid", "1"}}, host::TicketCheck::Missing},
    {"upperCaseTicket", startParams("0123456789ABCDEF0123456789ABCDEF"), host::TicketCheck::Malformed},
    {"shortTicket", startParams("0123456789abcdef"), host::TicketCheck::Malformed},
    {"serverNotANumber", startParams(kGoodTicket, "1x"), host::TicketCheck::Malformed},
    {"serverTooLong", startParams(kGoodTicket, "12345678901"), host::TicketCheck::Malformed},
    {"negativeServer", startParams(kGoodTicket, "-1"), host::TicketCheck::Malformed},
    {"timeStampNotDigits", startParams(kGoodTicket, "1", "1.5e9"), host::TicketCheck::Malformed},
    {"emptyUid", {{"tstamp", "1"}, {"accid", ""}, {"serverid", "1"}, {"ticket", kGoodTicket}},
     host::TicketCheck::Malformed},
};

void PrintTo(const TicketCase& c, std::ostream* out)
{
    *out << c.name;
}

class TicketChecking : public testing::TestWithParam<TicketCase> {};

TEST_P(TicketChecking, UsesTheGamesFormula)
{
    // The salt is fixed here, so the "pepper" ticket fails on its digest alone.
    EXPECT_EQ(host::checkSessionTicket(GetParam().params, "salt"), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Tickets, TicketChecking, testing::ValuesIn(kTicketCases),
                         [](const testing::TestParamInfo<TicketCase>& info) { return std::string(info.param.name); });

// The tables above make their tickets with the game's own function, so a change to the formula
// could pass there unnoticed. The literal digest pins it.
TEST(TicketFormula, MatchesAValueWorkedOutByHand)
{
    // md5("9000019000011" "1400000000" "0" md5("salt")), md5("salt") being ceb20772...abee.
    EXPECT_EQ(kGoodTicket, "62e7b50941db69ffa35b732b1cd533d2");
}

}  // namespace
