// The page that shows the road at a glance.
#include "host/Road.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<host::StepOutcome> twoSteps()
{
    host::StepOutcome first;
    first.name = "splash";
    first.reached = true;
    first.gameTime = 3;
    first.requests = 1;
    first.sent = {"http://127.0.0.1:8080/tarvo/site/version.php?ver=1.0&country=cn"};
    first.picture = "01-splash.png";
    host::StepOutcome second;
    second.name = "<city> & \"more\"";
    second.gameTime = 13.5;
    second.requests = 1;
    second.note = "not reached within its time";
    return {first, second};
}

TEST(RoadIndexPageTest, ShowsEveryStepInOrderWithItsPictureTimeAndRequests)
{
    const std::string page = host::roadIndexPage(twoSteps());
    const size_t first = page.find("01 splash");
    const size_t second = page.find("02 &lt;city&gt; &amp; &quot;more&quot;");
    ASSERT_NE(first, std::string::npos) << page;
    ASSERT_NE(second, std::string::npos) << page;
    EXPECT_LT(first, second);
    EXPECT_NE(page.find("<img src=\"01-splash.png\""), std::string::npos);
    EXPECT_NE(page.find("reached at game time 3.00 s, 1 request sent so far"), std::string::npos);
    EXPECT_NE(page.find("not reached at game time 13.50 s"), std::string::npos);
    EXPECT_NE(page.find("<li>http://127.0.0.1:8080/tarvo/site/version.php?ver=1.0&amp;country=cn</li>"), std::string::npos);
    EXPECT_NE(page.find("no requests sent during the step"), std::string::npos);
    EXPECT_NE(page.find("<meta charset=\"utf-8\">"), std::string::npos);
}

TEST(RoadIndexPageTest, NoTextOfAStepBecomesMarkup)
{
    const std::string page = host::roadIndexPage(twoSteps());
    EXPECT_EQ(page.find("<city>"), std::string::npos);
    EXPECT_EQ(page.find("& \""), std::string::npos);
}

}  // namespace
