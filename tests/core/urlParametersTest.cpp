/*
 * Checks two functions on URL text: percentEncode, which escapes text for use in a parameter, and
 * maskSecretParameters, which puts "***" in place of certain values. Each test walks a table of
 * inputs and expected results.
 */
#include "core/urlParameters.h"

#include "support/Harness.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class UrlParametersTest : public testing::Test {
protected:
    support::Harness harness_;
};

TEST_F(UrlParametersTest, PercentEncodeKeepsOnlyUnreservedCharacters)
{
    struct Case {
        const char* text;
        const char* expected;
    };
    // Escaping works byte by byte with upper-case hex digits, so a character of three UTF-8 bytes
    // becomes three escapes. A space becomes "%20" and not "+", and a "+" is itself escaped.
    const Case cases[] = {
        {"", ""},
        {"Az09-._~", "Az09-._~"},
        {"a b", "a%20b"},
        {"a+b/c?d#e%", "a%2Bb%2Fc%3Fd%23e%25"},
        {"x=1&y=2", "x%3D1%26y%3D2"},
        {"曹", "%E6%9B%B9"},
        {"\n\x7F", "%0A%7F"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(percentEncode(c.text), c.expected);
    }
}

TEST_F(UrlParametersTest, MaskSecretParametersHidesTheirValuesOnly)
{
    struct Case {
        const char* url;
        const char* expected;
    };
    // A parameter is masked when its whole name matches: "code" is hidden, but "codex" and
    // "zipcode" are not. An empty value still becomes "***", whereas a name without "=" stays
    // bare. Empty parameters, as in "&&" or a trailing "&", are kept, so the rest of the URL reads
    // as before.
    const Case cases[] = {
        {"http://h/login.action?userName=a&password=b&1400", "http://h/login.action?userName=a&password=***&1400"},
        {"http://h/p?sign=abc&session=s&Ticket=t&appKey=k", "http://h/p?sign=***&session=***&Ticket=***&appKey=***"},
        {"http://h/p?sessionId=9&x=1", "http://h/p?sessionId=***&x=1"},
        {"http://h/p?password=", "http://h/p?password=***"},
        {"http://h/mail!write.action?title=t&content=c&toUser=u", "http://h/mail!write.action?title=t&content=***&toUser=u"},
        {"http://h/s.php?n=1&pwd=a&Passwd=b&token=c&accessToken=d",
         "http://h/s.php?n=1&pwd=***&Passwd=***&token=***&accessToken=***"},
        {"http://h/code6_jw.php?userid=u&serverid=3&code=AB12", "http://h/code6_jw.php?userid=***&serverid=3&code=***"},
        {"http://h/p?codex=1&zipcode=2", "http://h/p?codex=1&zipcode=2"},
        {"http://h/p?password", "http://h/p?password"},
        {"http://h/no-query", "http://h/no-query"},
        {"http://h/p?a=1&&b=2&", "http://h/p?a=1&&b=2&"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(maskSecretParameters(c.url), c.expected);
    }
}

}  // namespace
