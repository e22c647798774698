// The page that shows the road at a glance.
#include "host/Road.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One step reached and one not. The second name holds the characters that HTML must escape, and
// its step sent nothing.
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
    // A running total, not the step's own count: it stays at 1 although this step's list of sent
    // addresses is empty.
    second.requests = 1;
    second.note = "not reached within its time";
    return {first, second};
}

TEST(RoadIndexPageTest, ShowsEveryStepInOrderWithItsPictureTimeAndRequests)
{
    const std::string page = host::roadIndexPage(twoSteps());
    // The number comes from the step's place in the list, padded to two digits.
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

// The panel borrows the number of the step that follows it in the list and does not use one up.
TEST(RoadIndexPageTest, AFaultsPanelCarriesTheNumberOfTheStepItShowedDuring)
{
    std::vector<host::StepOutcome> outcomes = twoSteps();
    host::StepOutcome panel;
    panel.name = "fault 1 panel";
    panel.reached = true;
    panel.fault = true;
    panel.gameTime = 9.25;
    panel.requests = 1;
    panel.note = "the 500 of root/x.action";
    panel.picture = "02-fault-1-panel.png";
    // Placed between the two steps, so both the panel and the city step must show 02. Their
    // section ids differ, "fault-1" and "step-2", which keeps links to them apart.
    outcomes.insert(outcomes.begin() + 1, panel);

    const std::string page = host::roadIndexPage(outcomes);
    const size_t splash = page.find("01 splash");
    const size_t fault = page.find("<section id=\"fault-1\">\n<h2>02 fault 1 panel</h2>");
    const size_t city = page.find("<section id=\"step-2\">\n<h2 class=\"failed\">02 &lt;city&gt;");
    ASSERT_NE(fault, std::string::npos) << page;
    ASSERT_NE(city, std::string::npos) << page;
    EXPECT_LT(splash, fault);
    EXPECT_LT(fault, city);
    EXPECT_NE(page.find("shown, then answered by its button, at game time 9.25 s, 1 request sent so far: the 500 of "
                        "root/x.action"),
              std::string::npos);
    EXPECT_NE(page.find("<img src=\"02-fault-1-panel.png\""), std::string::npos);
    // The panel's requests are its step's: only the step says none were sent.
    EXPECT_EQ(page.find("no requests sent during the step"), page.rfind("no requests sent during the step"));
}

// Looks for the raw forms, which the test of the escaped ones would not notice if the page held
// both.
TEST(RoadIndexPageTest, NoTextOfAStepBecomesMarkup)
{
    const std::string page = host::roadIndexPage(twoSteps());
    EXPECT_EQ(page.find("<city>"), std::string::npos);
    // Once escaped, the ampersand is followed by "amp;", so this sequence can appear only if the
    // name went in raw.
    EXPECT_EQ(page.find("& \""), std::string::npos);
}

}  // namespace
