// Legion reports written lane by lane for the replay tests: the troops of the shared fixture
// report (two a side) with the lanes' action texts given by each test.
#pragma once

#include <string>
#include <vector>

namespace legiontest {

// The "sceneevent" body of a report whose lanes carry these action texts; every lane gets one
// detail text "第<n>路" (n from 1), and a lone lane is sent beside an empty one so that it
// arrives as a lane.
std::string reportBody(const std::vector<std::string>& lanes);
// Parses the body as a reply and stores its report as the current one.
void storeReport(const std::vector<std::string>& lanes);

}  // namespace legiontest
