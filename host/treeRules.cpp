/*
 * Reads the text of a scene tree back into a flat list of nodes and judges that list by a fixed
 * set of layout rules. The nodes keep the order of their lines, each parent before its children,
 * so a subtree is one unbroken run of the list, and many loops here stop at the first node outside
 * it. Checker takes the first node's box as the screen, runs one rule after another over the list,
 * and sends each hit through report, which drops those an exception covers. Which pictures carry a
 * word comes from a JSON list that pictureWordsFromList loads and the caller hands over in the
 * settings.
 */
#include "host/treeRules.h"

#include <cjson/cJSON.h>

#include <algorithm>
#include <cstdio>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

namespace host {

namespace {

// --- Reading ---

// The value after `key=` at `at`: a quoted text (escapes undone) or a bare word; `at` moves past it.
std::string readValue(const std::string& line, size_t& at)
{
    // With name="a\"b" box=… the value is a"b, and `at` ends on the space before box.
    std::string value;
    if (at < line.size() && line[at] == '"') {
        for (++at; at < line.size() && line[at] != '"'; ++at) {
            // A backslash that is the line's last character has nothing to escape and is kept as
            // it is.
            if (line[at] == '\\' && at + 1 < line.size()) {
                ++at;
                value += line[at] == 'n' ? '\n' : line[at];
            } else {
                value += line[at];
            }
        }
        // When the closing quote is missing this puts `at` one past the line's end, so callers
        // must compare it with the size before they read on, as readNode's loop does.
        ++at;
        return value;
    }
    while (at < line.size() && line[at] != ' ') value += line[at++];
    return value;
}

// A box that fails halfway has already changed the first numbers, so the result decides whether
// the box may be used.
bool readBox(const std::string& text, TreeBox* box)
{
    return std::sscanf(text.c_str(), "(%f,%f,%f,%f)", &box->x, &box->y, &box->w, &box->h) == 4;
}

// Reads one line into a node, all but its line number and parent, which readStepTree fills in.
// False means the line is to be left out.
bool readNode(const std::string& line, TreeNode* node)
{
    size_t at = line.find_first_not_of(' ');
    if (at == std::string::npos) return false;
    // Two spaces make one level, so four spaces are depth 2.
    node->depth = static_cast<int>(at / 2);
    const size_t classEnd = line.find(' ', at);
    node->className = line.substr(at, classEnd == std::string::npos ? std::string::npos : classEnd - at);
    // A line with a class name alone leaves `at` at npos; the loop is then skipped and the line
    // fails for want of a box.
    at = classEnd;
    bool hasBox = false;
    while (at != std::string::npos && at < line.size()) {
        at = line.find_first_not_of(' ', at);
        if (at == std::string::npos) break;
        const size_t equals = line.find('=', at);
        // A word with no equals sign after it makes the whole line unreadable, not just that
        // field.
        if (equals == std::string::npos) return false;
        const std::string key = line.substr(at, equals - at);
        at = equals + 1;
        const std::string value = readValue(line, at);
        // A key not named below is read past and ignored, so the writer can gain a field before
        // any rule uses it.
        if (key == "tag") node->tag = std::atoi(value.c_str());
        else if (key == "name") node->name = value;
        else if (key == "box") hasBox = readBox(value, &node->box);
        else if (key == "opacity") node->opacity = std::atoi(value.c_str());
        else if (key == "drawn") node->drawn = std::atoi(value.c_str());
        else if (key == "visible") node->visible = value == "1";
        else if (key == "shown") node->shown = value == "1";
        else if (key == "role") node->role = value;
        else if (key == "picture") node->picture = value;
        else if (key == "missing") node->missing = value == "1";
        else if (key == "text") {
            // Set for an empty text too; whether there is anything to see is for Tree::drawsText
            // to say.
            node->hasText = true;
            node->text = value;
        } else if (key == "font") node->font = static_cast<float>(std::atof(value.c_str()));
        else if (key == "lines") std::sscanf(value.c_str(), "%d/%d", &node->linesNeeded, &node->linesHeld);
        else if (key == "ink") node->hasInk = readBox(value, &node->ink);
        else if (key == "clip") node->hasClip = readBox(value, &node->clip);
    }
    // The box stands in for a missing ink, so the text rules can use the ink without asking.
    if (!node->hasInk) node->ink = node->box;
    // The rules measure boxes throughout, so a node without a readable one is not kept.
    return hasBox && !node->className.empty();
}

// --- Geometry ---

float right(const TreeBox& b) { return b.x + b.w; }
// The origin is at the lower left, so the top is the larger y.
float top(const TreeBox& b) { return b.y + b.h; }
// Negative sides count as 0; otherwise two of them would multiply to a positive area.
float area(const TreeBox& b) { return std::max(0.0f, b.w) * std::max(0.0f, b.h); }

// Boxes that lie apart give a width or height of 0, so their overlap has no area.
TreeBox overlap(const TreeBox& a, const TreeBox& b)
{
    TreeBox o;
    o.x = std::max(a.x, b.x);
    o.y = std::max(a.y, b.y);
    o.w = std::max(0.0f, std::min(right(a), right(b)) - o.x);
    o.h = std::max(0.0f, std::min(top(a), top(b)) - o.y);
    return o;
}

// Boxes that merely touch do not meet: 0 to 10 and 10 to 20 share a width of 0. A box without area
// meets nothing.
bool meets(const TreeBox& a, const TreeBox& b) { return area(overlap(a, b)) > 0; }

// Inside, give or take `slack` pixels on every side.
bool inside(const TreeBox& inner, const TreeBox& outer, float slack)
{
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack && right(inner) <= right(outer) + slack &&
           top(inner) <= top(outer) + slack;
}

// A box at (10,10) of 20 x 20 grown by 5 lies at (5,5) and is 30 x 30.
TreeBox grown(const TreeBox& b, float by) { return TreeBox{b.x - by, b.y - by, b.w + 2 * by, b.h + 2 * by}; }

// --- Texts ---

bool isDigitText(const std::string& text)
{
    // At least one digit is needed: "3/10", "x5" and "50%" are numbers, while "--" has no digit
    // and "Lv3" has other letters. Bytes outside ASCII, such as those of Chinese letters, also
    // make it a word.
    bool digit = false;
    for (unsigned char c : text) {
        if (c >= '0' && c <= '9') {
            digit = true;
        } else if (!std::strchr(" +-.,/:%()xX", c)) {
            return false;
        }
    }
    return digit;
}

bool endsWith(const std::string& text, const std::string& end)
{
    // The size is compared first, since the subtraction would wrap round for a text shorter than
    // the ending.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

std::string baseName(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Cuts at the last dot, so "a.b.png" gives "a.b".
std::string withoutExtension(const std::string& name)
{
    const size_t dot = name.find_last_of('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

// A file name ("a.png"), or a picture key: an ASCII word joined by '_' or '/' ("tongyong_pic_x").
bool looksLikeFileName(const std::string& text, const PictureWords& pictures)
{
    // Endings are compared in lower case, so "A.PNG" counts as well; the picture names further
    // down are compared as written.
    std::string lower;
    for (unsigned char c : text) lower += static_cast<char>(std::tolower(c));
    for (const char* extension : {".png", ".jpg", ".jpeg", ".ccbi", ".plist", ".pvr", ".xml", ".json"}) {
        if (endsWith(lower, extension)) return true;
    }
    // A key needs both a joint and a letter: "tongyong_pic_x" is one, "3/10" is not, as it has no
    // letter. A space, a dash or any byte outside ASCII settles at once that the text is no key.
    bool joined = false;
    bool letter = false;
    for (unsigned char c : text) {
        if (c == '_' || c == '/') {
            joined = true;
        } else if (std::isalpha(c)) {
            letter = true;
        } else if (!std::isdigit(c) && c != '.') {
            return false;
        }
    }
    if (joined && letter) return true;
    // A single word without a joint counts when it is a listed picture's name: with shadow.png in
    // the list, the text "shadow" is reported. The need for a letter spares plain numbers, even
    // when a picture is called 12.png.
    for (const auto& picture : pictures.files) {
        if (letter && withoutExtension(picture.first) == text) return true;
    }
    return false;
}

// --- The tree ---

class Tree {
public:
    explicit Tree(const std::vector<TreeNode>& nodes) : nodes_(nodes) {}

    // The index is not checked, so callers test for -1 before they pass on a parent or a search
    // result.
    const TreeNode& at(int index) const { return nodes_[static_cast<size_t>(index)]; }
    int size() const { return static_cast<int>(nodes_.size()); }

    // Follows the parent links up, which ends because readStepTree gives a node a parent of
    // smaller index or -1. A node is not below itself, so loops over a subtree ask for its first
    // node separately or start one further on.
    bool isBelow(int index, int ancestor) const
    {
        for (int up = at(index).parent; up >= 0; up = at(up).parent) {
            if (up == ancestor) return true;
        }
        return false;
    }
    // The nearest node above with the role; -1 for none.
    int above(int index, const std::string& role) const
    {
        for (int up = at(index).parent; up >= 0; up = at(up).parent) {
            if (at(up).role == role) return up;
        }
        return -1;
    }
    // The nearest node above whose role ends in "-layer", which takes in all four layer roles the
    // writer gives; -1 for none.
    int inLayer(int index) const
    {
        for (int up = at(index).parent; up >= 0; up = at(up).parent) {
            if (endsWith(at(up).role, "-layer")) return up;
        }
        return -1;
    }
    // Drawn where a player can see it.
    bool draws(int index) const { return at(index).shown && at(index).drawn > 0; }
    // A picture that did not load still has its name in the tree but puts nothing on the screen,
    // so it does not count.
    bool drawsPicture(int index) const { return draws(index) && !at(index).picture.empty() && !at(index).missing; }
    // Spaces alone draw nothing.
    bool drawsText(int index) const
    {
        return draws(index) && at(index).hasText && at(index).text.find_first_not_of(" \n") != std::string::npos;
    }

private:
    const std::vector<TreeNode>& nodes_;
};

// The picture is cut to its file name, the form in which exceptions name it, so a finding can be
// turned into an exception by copying. The text is not escaped again and may hold a new line.
std::string describe(const TreeNode& node)
{
    std::string out = node.className + " tag=" + std::to_string(node.tag);
    if (!node.name.empty()) out += " name=\"" + node.name + "\"";
    if (!node.role.empty()) out += " role=" + node.role;
    if (!node.picture.empty()) out += " picture=\"" + baseName(node.picture) + "\"";
    if (node.hasText) out += " text=\"" + node.text + "\"";
    char box[80];
    std::snprintf(box, sizeof box, " box=(%g,%g,%g,%g)", node.box.x, node.box.y, node.box.w, node.box.h);
    return out + box;
}

// All the fields an exception fills in must hold, and an empty one leaves its point open. The step
// and the text need only contain the given words, while the classes and pictures must be equal. A
// node without a parent fits no exception that names one.
bool excepted(const TreeException& exception, const std::string& rule, const std::string& step, const TreeNode& node,
              const TreeNode* parent)
{
    return exception.rule == rule && step.find(exception.step) != std::string::npos &&
           (exception.className.empty() || exception.className == node.className) &&
           (exception.text.empty() || node.text.find(exception.text) != std::string::npos) &&
           (exception.picture.empty() || baseName(node.picture) == exception.picture) &&
           (exception.parentClass.empty() || (parent && parent->className == exception.parentClass)) &&
           (exception.parentPicture.empty() || (parent && baseName(parent->picture) == exception.parentPicture));
}

// Judges one step's tree. It keeps references to the nodes, the step name and the settings, so it
// must not outlive the call they were passed to.
class Checker {
public:
    Checker(const std::vector<TreeNode>& nodes, const std::string& step, const TreeCheckSettings& settings)
        : tree_(nodes), step_(step), settings_(settings)
    {
        // The first node has to be the root that fills the screen, since the rules measure cuts
        // against its box.
        if (!nodes.empty()) screen_ = nodes.front().box;
    }

    // The findings come grouped by rule, and within a rule in the order of the nodes, not sorted
    // by line over all.
    std::vector<TreeFinding> run()
    {
        for (int i = 0; i < tree_.size(); ++i) checkOpacity(i);
        for (int i = 0; i < tree_.size(); ++i) checkText(i);
        for (int i = 0; i < tree_.size(); ++i) checkLayerTop(i);
        for (int i = 0; i < tree_.size(); ++i) checkStrip(i);
        for (int i = 0; i < tree_.size(); ++i) checkButton(i);
        for (int i = 0; i < tree_.size(); ++i) checkFileName(i);
        for (int i = 0; i < tree_.size(); ++i) checkPageCut(i);
        for (int i = 0; i < tree_.size(); ++i) checkLoneNumber(i);
        return findings_;
    }

private:
    // The one way into the findings, so that exceptions hold for each rule alike. The first
    // exception that fits drops the hit without a trace.
    void report(const std::string& rule, int index, const std::string& what)
    {
        const TreeNode& node = tree_.at(index);
        const TreeNode* parent = node.parent >= 0 ? &tree_.at(node.parent) : nullptr;
        for (const TreeException& exception : settings_.exceptions) {
            if (excepted(exception, rule, step_, node, parent)) return;
        }
        findings_.push_back({rule, node.line, describe(node), what});
    }

    // A shown node the game gives an opacity of its own is drawn, not wiped out from above.
    void checkOpacity(int i)
    {
        const TreeNode& node = tree_.at(i);
        // With an own opacity of 255 under a parent at 0, the node is drawn at 0 and reported. One
        // whose own opacity is below 128 is left alone, and so is one still drawn at 1.
        if (node.shown && node.opacity >= 128 && node.drawn == 0) {
            report("opacity", i, "own opacity " + std::to_string(node.opacity) + " but drawn at 0");
        }
    }

    // One text can give several findings, as the cut by the screen, the cut by the clip and the
    // line count are judged apart.
    void checkText(int i)
    {
        const TreeNode& node = tree_.at(i);
        if (!tree_.drawsText(i)) return;
        // A map scrolled under the whole screen shows what lies at its edges cut, as the player
        // left it; a list's rows and everything outside a map stay whole.
        const bool onAMap = node.hasClip && inside(screen_, node.clip, 1);
        // A text wholly off the screen is left alone; just one that crosses the edge by more than
        // a pixel is cut. On a screen 960 wide, ink from 940 with width 40 ends at 980 and is
        // reported.
        if (!onAMap && meets(node.ink, screen_) && !inside(node.ink, screen_, 1)) report("text", i, "cut by the screen");
        // In the same way a row scrolled wholly out of its list is no finding, but one the clip's
        // edge runs through is.
        if (!onAMap && node.hasClip && meets(node.ink, node.clip) && !inside(node.ink, node.clip, 1)) {
            report("text", i, "cut by its list's clip");
        }
        if (node.linesNeeded > node.linesHeld) {
            report("text", i,
                   "needs " + std::to_string(node.linesNeeded) + " lines, its box holds " +
                       std::to_string(node.linesHeld));
        }
    }

    // The plate of a panel: a picture of it (its veil aside) over most of its box; -1 for none.
    int plateOf(int panel) const
    {
        const TreeBox& box = tree_.at(panel).box;
        // Half of no area would be reached by any picture, so a panel without a size has no plate.
        if (area(box) <= 0) return -1;
        for (int i = panel + 1; i < tree_.size() && tree_.isBelow(i, panel); ++i) {
            // The veil and all below it are passed over, because a shadow over the screen covers
            // the panel's box as well and would pass for a plate.
            if (!tree_.drawsPicture(i) || tree_.at(i).role == "veil" || tree_.above(i, "veil") >= 0) continue;
            // One picture has to cover half the box alone; smaller ones are not added up. A panel
            // of 400 x 300 needs a picture over 60000 of its 120000 square pixels.
            if (area(overlap(tree_.at(i).box, box)) >= 0.5f * area(box)) return i;
        }
        return -1;
    }

    // The last shown panel among a layer's children.
    int topPanelOf(int layer) const
    {
        // Later children overwrite earlier ones, as the last in child order is drawn on top.
        // Panels deeper down, inside another panel, are not looked at.
        int found = -1;
        for (int i = layer + 1; i < tree_.size() && tree_.isBelow(i, layer); ++i) {
            if (tree_.at(i).parent == layer && tree_.at(i).role == "panel" && tree_.at(i).shown) found = i;
        }
        return found;
    }

    // Judges the topmost panel of the panel layer and of the top layer; panels beneath it are not
    // judged. The plate and the veil are checked apart, so one panel can give two findings.
    void checkLayerTop(int layer)
    {
        const std::string& role = tree_.at(layer).role;
        if ((role != "panel-layer" && role != "top-layer") || !tree_.at(layer).shown) return;
        const int panel = topPanelOf(layer);
        if (panel < 0) return;
        if (plateOf(panel) < 0) report("panel", panel, "the top panel draws no plate over most of its box");
        int veil = -1;
        for (int i = panel + 1; i < tree_.size() && tree_.isBelow(i, panel); ++i) {
            if (tree_.at(i).parent == panel && tree_.at(i).role == "veil") veil = i;
        }
        // A lacking veil is reported on the panel, one that draws nothing on the veil itself.
        // Exceptions have to name the right node: the one for shadow.png under WKGonggaoPanel fits
        // the second case.
        if (veil < 0) {
            report("panel", panel, "the top panel has no veil");
        } else if (!tree_.drawsPicture(veil)) {
            report("panel", veil, "the top panel's veil draws nothing");
        }
    }

    // Being shown is enough, so a strip at opacity 0 that is still visible counts too.
    void checkStrip(int i)
    {
        if (tree_.at(i).role == "strip" && tree_.at(i).shown) report("strip", i, "a floating message strip shows");
    }

    bool carriesWord(int picture) const { return settings_.pictureWords.carriesWord(tree_.at(picture).picture); }

    // A picture or text elsewhere of about the box's size that the box lies on (a figure's tap
    // area on its figure); -1 for none.
    int drawingUnder(int button) const
    {
        // For a button of 100 x 100 the drawing must be 60 to 160 wide and high, and the two must
        // share at least half the area of the smaller one. This keeps a backdrop under the whole
        // panel from passing for the button's picture.
        const TreeBox& box = tree_.at(button).box;
        for (int i = 0; i < tree_.size(); ++i) {
            // The button's own nodes are left out, as checkButton has already looked through them.
            if (i == button || tree_.isBelow(i, button)) continue;
            if (!tree_.drawsPicture(i) && !tree_.drawsText(i)) continue;
            const TreeBox& other = tree_.at(i).box;
            const bool aboutItsSize = other.w >= box.w * 0.6f && other.w <= box.w * 1.6f &&
                                      other.h >= box.h * 0.6f && other.h <= box.h * 1.6f;
            if (aboutItsSize && area(overlap(other, box)) >= 0.5f * std::min(area(other), area(box))) return i;
        }
        return -1;
    }

    // A text the layout laid on the button beside it, under the same parent (a cell's name over
    // its tap area), whose letters lie within the button's box: drawn after the button, or through
    // a button that draws no picture of its own.
    bool textLaidOn(int button, bool ownPicture) const
    {
        // The search takes in the parent's whole subtree, so a text nested in a neighbouring node
        // is found too.
        const int parent = tree_.at(button).parent;
        if (parent < 0) return false;
        const TreeBox& box = tree_.at(button).box;
        for (int i = parent + 1; i < tree_.size() && tree_.isBelow(i, parent); ++i) {
            if (i == button || tree_.isBelow(i, button) || !tree_.drawsText(i)) continue;
            // A text earlier in the tree is drawn under the button, so it counts just when the
            // button has no picture that could cover it. The letters may stand out of the box by 2
            // pixels.
            if ((i > button || !ownPicture) && inside(tree_.at(i).ink, box, 2)) return true;
        }
        return false;
    }

    // A button faded out whole (a menu closing) is not seen: it and all it holds draw at 0.
    bool fadedOut(int button) const
    {
        // A single node still drawn anywhere in the button is enough for it to be judged.
        for (int i = button; i < tree_.size() && (i == button || tree_.isBelow(i, button)); ++i) {
            if (tree_.draws(i)) return false;
        }
        return true;
    }


    // Looks for a sign of what the button does in three places: its own nodes, a text laid on it,
    // and a drawing it lies on. A title is enough by itself; a picture alone must carry a word.
    void checkButton(int button)
    {
        const TreeNode& node = tree_.at(button);
        if (node.role != "button" || !node.shown || !meets(node.box, screen_) || fadedOut(button)) return;
        // A button scrolled out of its list cannot be seen, like one off the screen.
        if (node.hasClip && !meets(node.box, node.clip)) return;
        bool title = false;
        bool picture = false;
        bool word = false;
        std::string missing;
        // Starts at the button itself, since its own line may carry the picture or text.
        for (int i = button; i < tree_.size() && (i == button || tree_.isBelow(i, button)); ++i) {
            if (tree_.drawsText(i)) title = true;
            // The first picture that did not load is kept for the message; it does not count as
            // drawn, nor does it make a finding by itself.
            if (tree_.at(i).shown && tree_.at(i).missing && missing.empty()) {
                missing = tree_.at(i).picture.empty() ? "one without a name" : baseName(tree_.at(i).picture);
            }
            if (tree_.drawsPicture(i)) {
                picture = true;
                word = word || carriesWord(i);
            }
        }
        // This must follow the loop, because whether an earlier text shows through depends on the
        // button having a picture of its own.
        if (!title) title = textLaidOn(button, picture);
        // A drawing beneath is asked for just when the button has nothing to show, so a button
        // with a wordless picture is not excused by a text lying under it.
        if (!title && !picture) {
            const int under = drawingUnder(button);
            if (under >= 0) {
                picture = true;
                // A text beneath is a word by itself; a picture beneath must be known to carry
                // one.
                word = tree_.drawsText(under) || carriesWord(under);
            }
        }
        if (!title && !picture) {
            report("button", button,
                   "draws nothing: no title, no picture, on nothing of its size" +
                       (missing.empty() ? std::string() : " (its picture " + missing + " did not load)"));
        } else if (!title && !word) {
            report("button", button, "its pictures carry no word and it shows no title");
        }
    }

    void checkFileName(int i)
    {
        if (tree_.drawsText(i) && looksLikeFileName(tree_.at(i).text, settings_.pictureWords)) {
            report("file-name", i, "shows a file name or picture key");
        }
    }

    void checkPageCut(int i)
    {
        const TreeNode& node = tree_.at(i);
        const int layer = tree_.inLayer(i);
        // Nodes outside the layers have no rule here, and a box without area cannot be cut.
        if (layer < 0 || !node.shown || area(node.box) <= 0) return;
        const std::string& layerRole = tree_.at(layer).role;
        // Unlike a plate, a page is reported even when it lies wholly off the screen, as there is
        // no test that the two meet.
        if (node.role == "page" && (layerRole == "panel-layer" || layerRole == "top-layer")) {
            if (!inside(node.box, screen_, 2)) report("cut", i, "the page is cut by the screen");
        }
        // A plate of the top layer: a picture of an eighth of the screen or more, but no wider or
        // higher than the screen (a backdrop), that no map or list scrolls.
        const bool plate = area(node.box) >= area(screen_) / 8 && node.box.w <= screen_.w && node.box.h <= screen_.h;
        // On a screen of 960 x 640 a plate has at least 76800 square pixels, for example 320 x
        // 240. A clip of any kind excuses it, and so does lying in a veil.
        if (layerRole == "top-layer" && plate && tree_.drawsPicture(i) && !node.hasClip && node.role != "veil" &&
            tree_.above(i, "veil") < 0 && meets(node.box, screen_) && !inside(node.box, screen_, 2)) {
            report("cut", i, "the top layer's plate is cut by the screen");
        }
    }

    // A number in a panel needs a word or a small picture near it that says what it counts.
    // Numbers outside panels are not judged.
    void checkLoneNumber(int number)
    {
        const TreeNode& node = tree_.at(number);
        if (!tree_.drawsText(number) || !isDigitText(node.text)) return;
        int panel = -1;
        for (int up = node.parent; up >= 0; up = tree_.at(up).parent) {
            // The loop runs on to the root, so with panels inside panels the outermost is kept and
            // the search covers all of it.
            if (tree_.at(up).role == "panel") panel = up;
        }
        if (panel < 0) return;
        // A number 30 x 20 at (100,100) looks for company in the box at (80,80) of 70 x 60. The
        // least reach of 10 keeps very low texts from having next to none.
        const TreeBox near = grown(node.box, std::max(node.box.h, 10.0f));
        for (int i = panel + 1; i < tree_.size() && tree_.isBelow(i, panel); ++i) {
            // Nodes above the number would meet it merely by holding it, and those below are part
            // of it, so neither can explain it.
            if (i == number || tree_.isBelow(number, i) || tree_.isBelow(i, number)) continue;
            const TreeNode& other = tree_.at(i);
            if (!meets(other.box, near)) continue;
            // A second number nearby explains nothing, so the search goes on past it.
            if (tree_.drawsText(i) && !isDigitText(other.text)) return;
            // The height limit tells an icon from a plate: beside a number 20 high, a picture up
            // to 60 high counts, a taller one is taken for background.
            if (tree_.drawsPicture(i) && other.box.h <= 3 * std::max(node.box.h, 10.0f)) return;
        }
        report("lone-number", number, "a number with no word or picture beside it");
    }

    Tree tree_;
    const std::string& step_;
    const TreeCheckSettings& settings_;
    // Stays as TreeBox makes it when the list is empty; the rules then have no node to measure
    // against it.
    TreeBox screen_;
    std::vector<TreeFinding> findings_;
};

}  // namespace

std::vector<TreeNode> readStepTree(const std::string& text)
{
    std::vector<TreeNode> nodes;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    std::vector<int> open;  // the last node read at each depth
    while (std::getline(lines, line)) {
        // Counts the lines that are left out as well, so a finding's line number is that of the
        // text.
        ++number;
        TreeNode node;
        if (!readNode(line, &node)) continue;
        node.line = number;
        // A depth that skips a level, as after a line left out, is pulled up: after a root at
        // depth 0, a node at depth 2 becomes depth 1 and a child of the root.
        if (node.depth > static_cast<int>(open.size())) node.depth = static_cast<int>(open.size());
        // Cutting the list to the node's depth leaves just its ancestors, the last being its
        // parent. After depths 0, 1, 2 a node at depth 1 cuts it to the root alone.
        open.resize(static_cast<size_t>(node.depth));
        node.parent = open.empty() ? -1 : open.back();
        // The size before the push is the index the node is about to get, so these two lines must
        // keep their order.
        open.push_back(static_cast<int>(nodes.size()));
        nodes.push_back(std::move(node));
    }
    return nodes;
}

// Places where a rule does not fit what the game draws on purpose. checkStepTree does not add them
// by itself: it reads just the exceptions in its settings.
const std::vector<TreeException>& gameTreeExceptions()
{
    // Each entry gives the rule, part of the step's name, the class, part of the text, the
    // picture, the parent's class, the parent's picture and the reason, with "" where anything
    // will do. The list is built at the first call and lives until the program ends, so the
    // returned reference stays good.
    static const std::vector<TreeException> exceptions = {
        {"text", "", "LabelTTF", "打败了", "", "", "",
         "the result screen lays its \"打败了\" out in a box of 80 at font 28: its three letters wrap"},
        {"text", "shop", "LabelTTF", "", "", "", "wujiang_pic_wujiangmingdi.png",
         "the trade card's name tag keeps the place and size the card gave it before its flip"},
        {"cut", "", "Sprite", "", "zhandou_pic_zhandoujieguodi.png", "WKCampaignBattleResult", "",
         "the campaign's chest layer stands 15 points below the screen's foot, where the game places it"},
        {"button", "", "WKFormationControlCell", "", "", "", "",
         "a position of the formation board draws the game's slot frame, open or closed, and no title: the 3 x 3 "
         "board says what a slot is, and a general standing on it shows by the portrait with the general's name"},
        {"button", "", "WKButton", "", "", "WKCDTimerLabel", "",
         "a countdown's stop button is the game's invisible tap area over its row (logo, time, stop picture); the "
         "new-world transfer countdown lies at (-50,17) in its strip, where the game places it"},
        {"lone-number", "", "WKStringLabel", "", "", "WKCDTimerLabel", "",
         "a countdown the game builds without a logo shows the remaining time alone: the newbie tasks' countdown "
         "runs \"&\" at (610,455) with no caption of the game's beside it"},
        {"button", "world", "ControlButton", "", "", "Layer", "",
         "the new-world map's tap area (tag 0) is the game's empty nine-slice over the whole map, under every "
         "marker: the player taps the map itself"},
        {"panel", "", "Scale9Sprite", "", "shadow.png", "WKGonggaoPanel", "",
         "the announcement shows itself on the top layer by its own show, which places it without making its "
         "shadow visible: the start screen stays in view around it"},
    };
    return exceptions;
}

// An exact file name goes before the name pieces. Among the pieces the first in list order that
// occurs in the name decides, even with a no, so their order matters. A picture the list does not
// know carries no word, and a button showing it alone is reported.
bool PictureWords::carriesWord(const std::string& picture) const
{
    const std::string name = baseName(picture);
    const auto known = files.find(name);
    if (known != files.end()) return known->second;
    for (const auto& match : matches) {
        if (name.find(match.first) != std::string::npos) return match.second;
    }
    return false;
}

namespace {

// A stand-in look carries a word when it draws a text, or is an arrow (its text names the way).
bool looksWithWord(const cJSON* look)
{
    const cJSON* word = cJSON_GetObjectItemCaseSensitive(look, "text");
    const cJSON* kind = cJSON_GetObjectItemCaseSensitive(look, "look");
    return (cJSON_IsString(word) && word->valuestring[0] != '\0') ||
           (cJSON_IsString(kind) && std::strcmp(kind->valuestring, "arrow") == 0);
}

// A list that is null or empty adds nothing, so optional parts of the JSON need no test
// beforehand. Names are kept without their folder, so of two pictures with the same file name the
// later one counts.
void addPictures(const cJSON* list, const char* key, PictureWords* words)
{
    const cJSON* picture = nullptr;
    cJSON_ArrayForEach(picture, list)
    {
        const cJSON* file = cJSON_GetObjectItemCaseSensitive(picture, key);
        if (cJSON_IsString(file)) words->files[baseName(file->valuestring)] = looksWithWord(picture);
    }
}

}  // namespace

PictureWords pictureWordsFromList(const std::string& path)
{
    PictureWords words;
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    // A file that did not open gives a null root. cJSON's lookups and cJSON_Delete take null, so
    // the branch below serves for an unreadable file, broken JSON and a missing "pictures" list
    // alike.
    cJSON* root = file ? cJSON_Parse(text.str().c_str()) : nullptr;
    const cJSON* pictures = cJSON_GetObjectItemCaseSensitive(root, "pictures");
    if (!cJSON_IsArray(pictures)) {
        std::printf("road tree check: cannot read the picture list %s\n", path.c_str());
        cJSON_Delete(root);
        // The caller gets an empty list, with which no picture carries a word, so buttons that
        // show pictures without a title will be reported.
        return words;
    }
    addPictures(pictures, "file", &words);
    const cJSON* sheet = nullptr;
    // Frames of a sheet go into the same map as single files, under their frame name.
    cJSON_ArrayForEach(sheet, cJSON_GetObjectItemCaseSensitive(root, "sheets"))
    {
        addPictures(cJSON_GetObjectItemCaseSensitive(sheet, "frames"), "name", &words);
    }
    cJSON_ArrayForEach(sheet, cJSON_GetObjectItemCaseSensitive(root, "listedSheets"))
    {
        const cJSON* look = nullptr;
        cJSON_ArrayForEach(look, cJSON_GetObjectItemCaseSensitive(sheet, "looks"))
        {
            const cJSON* match = cJSON_GetObjectItemCaseSensitive(look, "match");
            // These are pieces of names, kept in the order of the file because carriesWord takes
            // the first that fits.
            if (cJSON_IsString(match)) words.matches.emplace_back(match->valuestring, looksWithWord(look));
        }
    }
    // The names were copied into strings above, so nothing in the result points into the JSON tree
    // freed here.
    cJSON_Delete(root);
    return words;
}

std::vector<TreeFinding> checkStepTree(const std::vector<TreeNode>& nodes, const std::string& step,
                                       const TreeCheckSettings& settings)
{
    // The checker lives for this one expression, within the life of the arguments it refers to. An
    // empty node list gives no findings.
    return Checker(nodes, step, settings).run();
}

}  // namespace host
