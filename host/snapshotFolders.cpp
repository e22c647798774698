/*
 * Keeps the picture folders of road runs and the HTML page that lists them. A run's folder is
 * named by roadFolderName and emptied by prepareRoadFolder; after the run, writeRoadsIndex stores
 * its outcomes there as a step list. It then reads back the lists of the folders under the root
 * and builds the page from them. The step lists on disk are thus the only state carried from one
 * run to the next, and stepListText and readStepList must agree on their format.
 */
#include "host/snapshotFolders.h"

#include "host/Road.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

namespace host {

namespace {

// Its presence also marks a folder as a road's: the index passes over folders without it.
constexpr const char kStepList[] = "steps.txt";

// A field of the step list: no tab or line break of a name can split it.
std::string field(const std::string& text)
{
    std::string out = text;
    for (char& c : out) {
        if (c == '\t' || c == '\n' || c == '\r') c = ' ';
    }
    return out;
}

// Closing before the test matters: buffered text may only reach the disk at close, and a failure
// there has to count as well.
bool writeFile(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.close();
    if (!out) std::printf("cannot write %s\n", path.c_str());
    return static_cast<bool>(out);
}

// A file that cannot be opened reads as empty text, which readStepList turns into no steps.
std::string readFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

// Works byte by byte, which leaves UTF-8 text whole because the bytes of its multi-byte characters
// never equal these ASCII ones. Both quote marks are replaced, so the result also fits inside an
// attribute. Escape a text once only: a second pass would turn "&lt;" into "&amp;lt;".
std::string escapeHtml(const std::string& text)
{
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&#39;"; break;
        default: out += c;
        }
    }
    return out;
}

// An empty road means the main one: "" with faults gives "main-faults". The separate name keeps a
// faults run from replacing the pictures of the plain run.
std::string roadFolderName(const std::string& road, bool faults)
{
    const std::string name = road.empty() ? "main" : road;
    return faults ? name + "-faults" : name;
}

// Deletes what an earlier run left in the folder, so call it before the first picture is saved.
bool prepareRoadFolder(const std::string& root, const std::string& folder)
{
    const std::filesystem::path path = std::filesystem::path(root) / folder;
    std::error_code error;
    std::filesystem::remove_all(path, error);
    std::filesystem::create_directories(path, error);
    if (error || !std::filesystem::is_directory(path)) {
        std::printf("cannot make the picture folder %s\n", path.string().c_str());
        return false;
    }
    return true;
}

// One line for each step: state, picture, name, parted by tabs. The texts go through field() so
// that a tab or line break in a name cannot shift the columns.
std::string stepListText(const std::vector<StepOutcome>& outcomes)
{
    std::string text;
    for (const StepOutcome& outcome : outcomes) {
        text += std::string(outcome.reached ? "reached" : "failed") + "\t" + field(outcome.picture) + "\t" +
                field(outcome.name) + "\n";
    }
    return text;
}

std::vector<RoadRun::Step> readStepList(const std::string& text)
{
    std::vector<RoadRun::Step> steps;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        // For "reached", tab, "01.png", tab, "city", the tabs are at 7 and 14, so the picture is
        // the 6 characters from 8 and the name starts at 15. Without a first tab, `second` takes
        // over npos, and the one test below covers both cases.
        const size_t first = line.find('\t');
        const size_t second = first == std::string::npos ? first : line.find('\t', first + 1);
        if (second == std::string::npos) continue;
        const std::string state = line.substr(0, first);
        // Lines with another state are skipped rather than failing the whole list.
        if (state != "reached" && state != "failed") continue;
        RoadRun::Step step;
        step.reached = state == "reached";
        step.picture = line.substr(first + 1, second - first - 1);
        step.name = line.substr(second + 1);
        steps.push_back(step);
    }
    return steps;
}

std::string roadsIndexPage(const std::vector<RoadRun>& roads)
{
    std::string page =
        "<!DOCTYPE html>\n<html lang=\"zh\">\n<head>\n<meta charset=\"utf-8\">\n<title>The roads</title>\n<style>\n"
        "body { font-family: sans-serif; background: #222; color: #eee; margin: 1em; }\n"
        "a { color: #9cf; }\n"
        "section { margin: 0 0 2em; }\n"
        ".failed { color: #f66; }\n"
        ".steps { display: flex; flex-wrap: wrap; gap: .5em; }\n"
        "figure { margin: 0; width: 180px; font-size: .8em; }\n"
        "figure img { width: 180px; border: 1px solid #555; display: block; }\n"
        "</style>\n</head>\n<body>\n<h1>The roads</h1>\n";
    if (roads.empty()) page += "<p>no road run yet</p>\n";
    for (const RoadRun& road : roads) {
        const std::string folder = escapeHtml(road.folder);
        // all_of is true for an empty list, so a road without steps has to be ruled out first.
        const bool whole = !road.steps.empty() && std::all_of(road.steps.begin(), road.steps.end(),
                                                               [](const RoadRun::Step& step) { return step.reached; });
        page += "<section id=\"" + folder + "\">\n<h2><a href=\"" + folder + "/index.html\">" + folder + "</a></h2>\n";
        char summary[96];
        std::snprintf(summary, sizeof summary, "%zu %s, ", road.steps.size(), road.steps.size() == 1 ? "step" : "steps");
        // A road that is not whole is summed up by the last step in its list, or by "none reached"
        // when the list is empty.
        page += "<p" + std::string(whole ? "" : " class=\"failed\"") + ">" + summary +
                (whole ? std::string("every one reached")
                       : road.steps.empty() ? std::string("none reached")
                                            : "stopped at " + escapeHtml(road.steps.back().name)) +
                "</p>\n<div class=\"steps\">\n";
        int index = 0;
        for (const RoadRun::Step& step : road.steps) {
            ++index;
            char number[16];
            // Steps count from 1 and are padded to two digits, as in "07".
            std::snprintf(number, sizeof number, "%02d ", index);
            page += "<figure>";
            // A step without a picture gets its caption alone, not a broken image.
            if (!step.picture.empty()) {
                const std::string picture = folder + "/" + escapeHtml(step.picture);
                page += "<a href=\"" + picture + "\"><img src=\"" + picture + "\" alt=\"" + escapeHtml(step.name) + "\"></a>";
            }
            page += "<figcaption" + std::string(step.reached ? "" : " class=\"failed\"") + ">" + number +
                    escapeHtml(step.name) + "</figcaption></figure>\n";
        }
        page += "</div>\n</section>\n";
    }
    page += "</body>\n</html>\n";
    return page;
}

// The road's folder must already exist, since opening a file for writing creates no directories.
void writeRoadsIndex(const std::string& root, const std::string& folder, const std::vector<StepOutcome>& outcomes)
{
    const std::filesystem::path top(root);
    // Written before the scan below, so that this run is found there like the earlier ones.
    writeFile((top / folder / kStepList).string(), stepListText(outcomes));
    std::vector<RoadRun> roads;
    std::error_code error;
    // The error-code forms end the loop when the root cannot be read; the page is then built from
    // the roads gathered so far.
    for (std::filesystem::directory_iterator it(top, error), end; !error && it != end; it.increment(error)) {
        if (!it->is_directory() || !std::filesystem::exists(it->path() / kStepList)) continue;
        RoadRun road;
        road.folder = it->path().filename().string();
        road.steps = readStepList(readFile(it->path() / kStepList));
        roads.push_back(road);
    }
    std::sort(roads.begin(), roads.end(), [](const RoadRun& a, const RoadRun& b) {
        // Puts "main" ahead of the rest, which follow by name: campaign, main, main-faults becomes
        // main, campaign, main-faults.
        if ((a.folder == "main") != (b.folder == "main")) return a.folder == "main";
        return a.folder < b.folder;
    });
    // Written beside and moved in place, so the page is always whole.
    const std::filesystem::path page = top / "index.html";
    // The folder in the name gives runs of different roads their own part files, and staying under
    // the same root lets the rename replace the page without copying.
    const std::filesystem::path part = top / (".index." + folder + ".html");
    // When the part file cannot be written, the previous page stays as it was.
    if (!writeFile(part.string(), roadsIndexPage(roads))) return;
    std::filesystem::rename(part, page, error);
    if (error) std::printf("cannot write %s\n", page.string().c_str());
}

}  // namespace host
