/*
 * Walks a live scene tree depth first from a given root and writes one text line for each node. On
 * the way down writeNode passes what a node cannot tell by itself: its depth, whether the nodes
 * above it are visible, and the clip rectangle narrowed so far. The main scene's layers are looked
 * up once before the walk, and roleOf compares each node with them; without a current main scene
 * the layer and strip roles do not appear. readStepTree in host/treeRules.cpp reads the lines
 * back, so the keys, the escapes and the two-space steps must stay the same on both sides.
 */
#include "host/stepTree.h"

#include "core/TarvoMainScene.h"
#include "framework/WKPanel.h"
#include "framework/WKPanelLayer.h"
#include "framework/WKPanelPage.h"
#include "framework/WKView.h"

#include "engine/layout/missingPictures.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/ClippingRectNode.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Node.h"
#include "engine/scene/RichLabel.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/textMetrics.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

namespace host {

namespace {

// The floating message strips' picture (the main scene's banners).
const char kStripPicture[] = "tongyong_pic_piaozidi_new.png";

// Keeps a value on one line and lets its end be found at the first quote mark without a backslash:
// a"b is written as "a\"b". readValue in host/treeRules.cpp undoes these same escapes, so a new
// one has to be added there too.
std::string quoted(const std::string& text)
{
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// Each number is rounded by itself, so the printed right edge can be a pixel off: x=10.4 with
// width 5.4 prints 10 and 5, an edge at 15, while the true edge is 15.8. The checks that read
// these boxes allow a pixel or more for this.
std::string rectText(const engine::Rect& rect)
{
    // Four longs of up to 20 characters, the five signs around them and the closing zero come to
    // 86, so the text fits.
    char text[96];
    std::snprintf(text, sizeof text, "(%ld,%ld,%ld,%ld)", std::lround(rect.origin.x), std::lround(rect.origin.y),
                  std::lround(rect.size.width), std::lround(rect.size.height));
    return text;
}

// The rectangle starts at the origin of the node's own space, and the transform to the world
// brings in the place and scale of the nodes above it.
engine::Rect screenBox(const engine::Node* node, const engine::Size& size)
{
    return node->nodeToWorldTransform().apply(engine::Rect(engine::Point(), size));
}

// Rectangles that do not meet give a size of 0 instead of a negative one: spans 0 to 10 and 20 to
// 30 give left 20 and width 0. As a clip this still means that nothing below can be seen, unlike
// having no clip.
engine::Rect intersection(const engine::Rect& a, const engine::Rect& b)
{
    const float left = std::max(a.origin.x, b.origin.x);
    const float bottom = std::max(a.origin.y, b.origin.y);
    const float right = std::min(a.origin.x + a.size.width, b.origin.x + b.size.width);
    const float top = std::min(a.origin.y + a.size.height, b.origin.y + b.size.height);
    return engine::Rect(left, bottom, std::max(0.0f, right - left), std::max(0.0f, top - bottom));
}

// The part of the screen a clipping node lets its children draw in; none for one that cuts nothing.
std::optional<engine::Rect> clipOf(const engine::Node* node)
{
    // The kinds of clipping node are tried in turn, and the first that fits decides.
    if (const auto* clipping = dynamic_cast<const engine::ClippingRectNode*>(node)) {
        return screenBox(clipping, clipping->getClippingRect().size);
    }
    if (const auto* scroll = dynamic_cast<const engine::ScrollView*>(node)) {
        // A scroll view that does not clip gives no rectangle of its own, so the clip from further
        // up stays in force for its children.
        if (scroll->isClippingToBounds()) return screenBox(scroll, scroll->getViewSize());
        return std::nullopt;
    }
    if (const auto* clipping = dynamic_cast<const engine::ClippingNode*>(node)) {
        const engine::Node* stencil = clipping->getStencil();
        // An inverted stencil lets its children draw outside its shape, which one rectangle cannot
        // tell, so it counts as cutting nothing.
        if (!stencil || clipping->isInverted()) return std::nullopt;
        // The stencil's content box stands for its shape; see-through parts of its picture are not
        // taken into account.
        return screenBox(stencil, stencil->getContentSize());
    }
    return std::nullopt;
}

// The quoted value of `key="…"` in a node's own dump details; empty without one.
std::string dumpField(const std::string& details, const std::string& key)
{
    // The opening quote belongs to the search, so an unquoted value such as texture=none is not
    // taken for a name.
    const std::string opening = key + "=\"";
    const size_t start = details.find(opening);
    if (start == std::string::npos) return std::string();
    const size_t from = start + opening.size();
    const size_t end = details.find('"', from);
    return end == std::string::npos ? std::string() : details.substr(from, end - from);
}

// The picture a sprite or nine-slice shows and whether it loaded.
bool pictureOf(const engine::Node* node, std::string* picture, bool* missing)
{
    const bool sprite = dynamic_cast<const engine::Sprite*>(node) != nullptr;
    const bool nineSlice = dynamic_cast<const engine::Scale9Sprite*>(node) != nullptr;
    // For any other node the two results are left untouched, so callers set them to empty and
    // false beforehand.
    if (!sprite && !nineSlice) return false;
    const std::string details = node->describeForDump();
    *picture = dumpField(details, "frame");
    // A frame's name goes before the texture's, which is used when the details name no frame.
    if (picture->empty()) *picture = dumpField(details, "texture");
    *missing = details.find("texture=none") != std::string::npos;
    // A picture that did not load takes its name from the engine's record of missing pictures. The
    // name may be empty, and then the node's line has missing=1 without a picture.
    if (*missing) *picture = engine::missingPictureOf(node);
    return true;
}

// The main scene's own nodes, compared by pointer. A null entry matches no node of the walk, so
// they can stay null when there is no main scene.
struct Roles {
    const engine::Node* hud = nullptr;
    const engine::Node* panels = nullptr;
    const engine::Node* top = nullptr;
    const engine::Node* alerts = nullptr;
    const engine::Node* main = nullptr;
};

// The first match wins, so a layer of the main scene keeps its layer role whatever its class is.
// Null means the line gets no role.
const char* roleOf(const engine::Node* node, const Roles& roles)
{
    if (node == roles.hud) return "hud-layer";
    if (node == roles.panels) return "panel-layer";
    if (node == roles.top) return "top-layer";
    if (node == roles.alerts) return "alert-layer";
    if (dynamic_cast<const WKPanel*>(node)) return "panel";
    if (dynamic_cast<const WKPanelPage*>(node)) return "page";
    // A text box is a control but no button.
    if ((dynamic_cast<const engine::ControlButton*>(node) && !dynamic_cast<const engine::EditBox*>(node)) ||
        dynamic_cast<const engine::MenuItem*>(node)) {
        return "button";
    }
    // Veils and strips are told by their parent as well: a veil is the background its own panel
    // names, a strip a direct child of the main scene.
    const engine::Node* parent = node->getParent();
    if (const auto* panel = dynamic_cast<const WKPanel*>(parent)) {
        if (node == static_cast<const engine::Node*>(panel->getBackground())) return "veil";
    }
    if (parent && parent == roles.main && isFloatingStrip(node)) return "strip";
    return nullptr;
}

// Where a span of `used` starts in `room` for the alignment.
float alignedStart(int alignment, float room, float used)
{
    // 0 is the start, 1 the middle and 2 the end: 40 used in a room of 100 starts at 0, 30 or 60.
    if (alignment == 1) return (room - used) / 2;
    if (alignment == 2) return room - used;
    return 0;
}

// The lines a text needs and those its box holds in its font, and the part of the screen its
// letters cover (`ink`), aligned in its box as drawn.
std::string textFit(const engine::Node* node, const std::string& text, float fontSize, const engine::Size& dimensions,
                    engine::TextAlignment horizontal, engine::VerticalTextAlignment vertical)
{
    // Without letters or a font size there is nothing to measure, and the line gets no font, lines
    // or ink.
    if (text.empty() || fontSize <= 0) return std::string();
    const engine::Size& box = node->getContentSize();
    // At font 20 a line is 25 high. A box 45 high then holds (45 + 25 - 20) / 25 = 2 lines, while
    // one 44 high gives 1.96 and holds 1; the 0.01 added before rounding down makes up for float
    // error at the exact fit.
    const float lineHeight = fontSize * 1.25f;
    const float width = dimensions.width > 0 ? dimensions.width : 0;
    const engine::Size needed = engine::measureText(text, fontSize, engine::Size(width, 0));
    // Measured heights are rounded up to whole pixels.
    const long needs = std::lround(needed.height / lineHeight);
    // The last line needs only its letters' height, the font size, of its line height.
    const long holds = std::lround(std::floor((box.height + lineHeight - fontSize) / lineHeight + 0.01f));
    const engine::Size natural = engine::measureText(text, fontSize);
    // The ink is held to the box, so a text too long for its box shows in the line counts and not
    // in the ink. A box side of 0 sets no limit, and the measured size is used.
    const float inkWidth = std::min(natural.width, box.width > 0 ? box.width : natural.width);
    const float inkHeight = std::min(needed.height, box.height > 0 ? box.height : needed.height);
    // Box space has its origin at the lower left: text aligned to the top starts high.
    const float x = alignedStart(static_cast<int>(horizontal), box.width, inkWidth);
    // In a box 50 high, ink 20 high starts at 30 when aligned to the top, at 15 in the middle and
    // at 0 at the bottom.
    const float y = box.height - inkHeight - alignedStart(static_cast<int>(vertical), box.height, inkHeight);
    const engine::Rect ink =
        node->nodeToWorldTransform().apply(engine::Rect(engine::Point(x, y), engine::Size(inkWidth, inkHeight)));
    char out[64];
    std::snprintf(out, sizeof out, " font=%g lines=%ld/%ld", static_cast<double>(fontSize), needs, holds);
    return out + std::string(" ink=") + rectText(ink);
}

// A node's line is written before those of its children, and the whole subtree follows it without
// a break. The reader finds parents by this order.
void writeNode(const engine::Node* node, int depth, bool parentShown, const std::optional<engine::Rect>& clip,
               const Roles& roles, std::string* out)
{
    const bool shown = parentShown && node->isVisible();
    std::string line(static_cast<size_t>(depth) * 2, ' ');
    line += node->getClassName();
    line += " tag=" + std::to_string(node->getTag());
    if (!node->getName().empty()) line += " name=" + quoted(node->getName());
    line += " box=" + rectText(screenBox(node, node->getContentSize()));
    line += " opacity=" + std::to_string(node->getOpacity());
    line += " drawn=" + std::to_string(node->getDisplayedOpacity());
    line += node->isVisible() ? " visible=1" : " visible=0";
    line += shown ? " shown=1" : " shown=0";
    if (const char* role = roleOf(node, roles)) line += std::string(" role=") + role;
    std::string picture;
    bool missing = false;
    if (pictureOf(node, &picture, &missing)) {
        if (!picture.empty()) line += " picture=" + quoted(picture);
        if (missing) line += " missing=1";
    }
    if (const auto* label = dynamic_cast<const engine::LabelTTF*>(node)) {
        line += " text=" + quoted(label->getString());
        line += textFit(node, label->getString(), label->getFontSize(), label->getDimensions(),
                        label->getHorizontalAlignment(), label->getVerticalAlignment());
    } else if (const auto* rich = dynamic_cast<const engine::RichLabel*>(node)) {
        // A rich label's text is taken from its dump details, so this line depends on that dump
        // keeping a quoted text field.
        const std::string text = dumpField(rich->describeForDump(), "text");
        line += " text=" + quoted(text);
        line += textFit(node, text, rich->getFontSize(), rich->getDimensions(), rich->getHorizontalAlignment(),
                        rich->getVerticalAlignment());
    } else if (const auto* atlas = dynamic_cast<const engine::LabelAtlas*>(node)) {
        line += " text=" + quoted(atlas->getString());
    }
    // This is the clip from the nodes above; a clipping node's own rectangle first appears on its
    // children's lines.
    if (clip) line += " clip=" + rectText(*clip);
    out->append(line);
    out->push_back('\n');

    std::optional<engine::Rect> inner = clip;
    // Nested clips only narrow: a list within a list lets its rows draw where both rectangles
    // meet.
    if (std::optional<engine::Rect> own = clipOf(node)) inner = clip ? intersection(*clip, *own) : *own;
    for (const engine::Node* child : node->getChildren()) writeNode(child, depth + 1, shown, inner, roles, out);
}

}  // namespace

bool isFloatingStrip(const engine::Node* node)
{
    std::string picture;
    bool missing = false;
    // The cast also turns null away, as a cast of null gives null. A nine-slice with the same
    // picture is not a strip.
    if (!dynamic_cast<const engine::Sprite*>(node) || !pictureOf(node, &picture, &missing)) return false;
    // The array's size counts the closing zero, which is not part of the name. Comparing just the
    // end of the picture's name lets a folder stand before it.
    const size_t length = sizeof kStripPicture - 1;
    return picture.size() >= length && picture.compare(picture.size() - length, length, kStripPicture) == 0;
}

std::string stepTreeText(const engine::Node* root)
{
    std::string out;
    if (!root) return out;
    Roles roles;
    if (TarvoMainScene* main = TarvoMainScene::currentMainScene()) {
        roles.main = main;
        roles.hud = main->getUILayer();
        roles.panels = main->getPanelLayer();
        roles.top = main->getTopLayer();
        roles.alerts = main->getAlertLayer();
    }
    // The walk starts as shown and unclipped, so nodes above the given root have no say in the
    // shown and clip values.
    writeNode(root, 0, true, std::nullopt, roles, &out);
    return out;
}

}  // namespace host
