// The road tree check: reads a step's scene tree as the host writes it beside the step's picture
// (host/stepTree.h) and names every node that breaks a rule of a well-drawn screen.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace host {

// A rectangle on the screen, origin at the lower left.
struct TreeBox {
    float x = 0, y = 0, w = 0, h = 0;
};

// One line of a step tree.
struct TreeNode {
    int line = 0;    // 1 for the first line
    int depth = 0;
    int parent = -1;  // index of the parent line; -1 for the root
    std::string className;
    int tag = -1;
    std::string name;
    TreeBox box;
    int opacity = 255;
    int drawn = 255;
    bool visible = true;
    bool shown = true;
    std::string role;
    std::string picture;
    bool missing = false;
    bool hasText = false;
    std::string text;
    float font = 0;
    int linesNeeded = 0;
    int linesHeld = 0;
    bool hasInk = false;
    TreeBox ink;  // where the letters lie; the box when not given
    bool hasClip = false;
    TreeBox clip;
};

// The tree's nodes in line order; a line that does not read is left out (its children hang on
// the line before it).
std::vector<TreeNode> readStepTree(const std::string& text);

// A rule a screen's own fixed numbers break on purpose: the node it names is not reported. Empty
// fields match anything; `step` matches part of the step's file name, `text` part of the text,
// `picture` the base name of the node's picture, `parentClass` and `parentPicture` its parent's.
struct TreeException {
    std::string rule;
    std::string step;
    std::string className;
    std::string text;
    std::string picture;
    std::string parentClass;
    std::string parentPicture;
    std::string reason;
};

// The exceptions the game's own numbers call for, each with its reason.
const std::vector<TreeException>& gameTreeExceptions();

// The pictures known by their base file name, true for those that carry a word (a title drawn
// into the picture, or a sign such as an arrow); a sheet listed by parts of its frames' names
// in `matches`, the first part found deciding. A picture not listed carries none.
struct PictureWords {
    std::map<std::string, bool> files;
    std::vector<std::pair<std::string, bool>> matches;

    bool carriesWord(const std::string& picture) const;
};

struct TreeCheckSettings {
    PictureWords pictureWords;
    std::vector<TreeException> exceptions;
};

// The pictures, sheet frames and listed sheets of a stand-in picture list
// (host/standin/pictures.json). Empty, with one line printed, when the file does not read.
PictureWords pictureWordsFromList(const std::string& path);

// One broken rule: the rule's name ("opacity", "text", "panel", "strip", "button", "file-name",
// "cut", "lone-number"), the node by its line and description, and what is wrong.
struct TreeFinding {
    std::string rule;
    int line = 0;
    std::string node;
    std::string what;
};

// Every rule the step's tree breaks, in line order within each rule; `step` is the tree's file
// name, for the exceptions.
std::vector<TreeFinding> checkStepTree(const std::vector<TreeNode>& nodes, const std::string& step,
                                       const TreeCheckSettings& settings);

}  // namespace host
