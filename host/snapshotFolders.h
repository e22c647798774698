// Where the roads' pictures go: every road in a folder of its own below one snapshot folder
// (`<root>/<road>/`, with the road's own index.html and the list of its steps, steps.txt), and
// `<root>/index.html` listing every road run so far with its steps, so the pictures of several
// roads stay side by side.
#pragma once

#include <string>
#include <vector>

namespace host {

struct StepOutcome;

// The folder a road's pictures go to: the road's name ("main" for the main road), with
// "-faults" after it for a faults run.
std::string roadFolderName(const std::string& road, bool faults);

// The text with the five characters HTML gives a meaning to written as entities.
std::string escapeHtml(const std::string& text);

// Empties `<root>/<folder>` (made when missing) and nothing else below `root`. False, with one
// line printed, when it cannot be made.
bool prepareRoadFolder(const std::string& root, const std::string& folder);

// One road as the overall page lists it: its folder and its steps in order.
struct RoadRun {
    std::string folder;
    struct Step {
        std::string name;
        bool reached = false;
        std::string picture;  // the file name in the road's folder; empty when none was taken
    };
    std::vector<Step> steps;
};

// The list of a road's steps as its folder keeps it (steps.txt), and back; a line that does not
// read is left out.
std::string stepListText(const std::vector<StepOutcome>& outcomes);
std::vector<RoadRun::Step> readStepList(const std::string& text);

// The page listing every road: each with a link to its own page, whether it went to its end,
// and its steps with their pictures in a row; all text escaped for HTML.
std::string roadsIndexPage(const std::vector<RoadRun>& roads);

// Writes `<root>/<folder>/steps.txt` for the road's outcomes so far, then `<root>/index.html`
// from the step lists of every folder below `root` (in the order of their names, "main"
// first), replacing the page in one move so a road running beside another never leaves half
// of it. Prints one line when a file cannot be written.
void writeRoadsIndex(const std::string& root, const std::string& folder, const std::vector<StepOutcome>& outcomes);

}  // namespace host
