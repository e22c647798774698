/*
 * Checks the plain data side of a request: its defaults, how null texts are stored, and that body
 * bytes survive unchanged. Nothing is sent here.
 */
#include "engine/net/HttpRequest.h"

#include "support/Harness.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::HttpRequest;

class HttpRequestTest : public testing::Test {
protected:
    support::Harness harness_;
    // Created after harness_, which is declared first and so already exists.
    HttpRequest* request_ = HttpRequest::create();
};

TEST_F(HttpRequestTest, StartsAsAnEmptyGetWithoutTagOrCookies)
{
    EXPECT_STREQ(request_->getUrl(), "");
    EXPECT_EQ(request_->getRequestType(), HttpRequest::Type::Get);
    EXPECT_EQ(request_->getRequestDataSize(), 0u);
    EXPECT_STREQ(request_->getTag(), "");
    EXPECT_EQ(request_->getUserData(), nullptr);
    EXPECT_EQ(request_->getTarget(), nullptr);
    EXPECT_FALSE(request_->getCookiePersistence());
}

TEST_F(HttpRequestTest, NullTextsReadBackAsEmpty)
{
    request_->setTag("shop");
    // A real tag is set first, so the empty result shows that null clears an earlier value.
    request_->setTag(nullptr);
    request_->setUrl(nullptr);
    // With null data the given length of 12 is ignored and the size reads 0.
    request_->setRequestData(nullptr, 12);

    EXPECT_STREQ(request_->getTag(), "");
    EXPECT_STREQ(request_->getUrl(), "");
    EXPECT_EQ(request_->getRequestDataSize(), 0u);
}

TEST_F(HttpRequestTest, RequestDataKeepsEveryByte)
{
    const char bytes[] = {'a', '\0', 'b'};
    request_->setRequestData(bytes, sizeof bytes);

    ASSERT_EQ(request_->getRequestDataSize(), 3u);
    // Both strings get an explicit length, since building them from a plain pointer would stop at
    // the zero byte and compare only "a".
    EXPECT_EQ(std::string(request_->getRequestData(), 3), std::string("a\0b", 3));
}

}  // namespace
