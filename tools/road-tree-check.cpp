// road-tree-check [--pictures FILE] DIR...: the road tree check over the step trees the host
// writes beside its pictures (NN-step.tree.txt) in each road folder DIR, or in every road folder
// below DIR. One line per broken rule naming the step and the node, then "N steps, N broken";
// exit 0 when no rule is broken and at least one tree was read, 1 otherwise, 2 for a wrong
// command line. The pictures that carry a word come from the stand-in picture list.
#include "host/treeRules.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

namespace {

bool isTree(const std::filesystem::path& path)
{
    const std::string name = path.filename().string();
    const std::string end = ".tree.txt";
    return name.size() > end.size() && name.compare(name.size() - end.size(), end.size(), end) == 0;
}

// The trees of a road folder, or of every road folder below it, in the order of their names.
std::vector<std::filesystem::path> treesBelow(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> trees;
    std::vector<std::filesystem::path> folders;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.is_regular_file() && isTree(entry.path())) trees.push_back(entry.path());
        if (entry.is_directory()) folders.push_back(entry.path());
    }
    if (trees.empty()) {
        std::sort(folders.begin(), folders.end());
        for (const auto& road : folders) {
            for (const auto& entry : std::filesystem::directory_iterator(road, error)) {
                if (entry.is_regular_file() && isTree(entry.path())) trees.push_back(entry.path());
            }
        }
    }
    std::sort(trees.begin(), trees.end());
    return trees;
}

}  // namespace

int main(int argc, char** argv)
{
    std::string pictures = TARVO_PICTURE_LIST;
    std::vector<std::string> folders;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--pictures" && i + 1 < argc) {
            pictures = argv[++i];
        } else if (!arg.empty() && arg[0] == '-') {
            std::fprintf(stderr, "usage: road-tree-check [--pictures FILE] DIR...\n");
            return 2;
        } else {
            folders.push_back(arg);
        }
    }
    if (folders.empty()) {
        std::fprintf(stderr, "usage: road-tree-check [--pictures FILE] DIR...\n");
        return 2;
    }
    host::TreeCheckSettings settings;
    settings.pictureWords = host::pictureWordsFromList(pictures);
    settings.exceptions = host::gameTreeExceptions();

    int steps = 0;
    int broken = 0;
    for (const std::string& folder : folders) {
        for (const std::filesystem::path& path : treesBelow(folder)) {
            std::ifstream file(path, std::ios::binary);
            std::stringstream text;
            text << file.rdbuf();
            ++steps;
            const std::string step = path.parent_path().filename().string() + "/" + path.filename().string();
            const std::vector<host::TreeFinding> findings =
                host::checkStepTree(host::readStepTree(text.str()), step, settings);
            if (!findings.empty()) ++broken;
            for (const host::TreeFinding& finding : findings) {
                std::printf("%s: %s: line %d %s: %s\n", step.c_str(), finding.rule.c_str(), finding.line,
                            finding.node.c_str(), finding.what.c_str());
            }
        }
    }
    std::printf("%d steps, %d broken\n", steps, broken);
    return steps > 0 && broken == 0 ? 0 : 1;
}
