/*
 * Stores a label's text and font file name and reports both in `describeForDump`; setup goes
 * through `initWithString`, either from the two-argument `create` or from `init` with empty
 * strings.
 */
#include "engine/layout/LabelBMFont.h"

namespace engine {

LabelBMFont* LabelBMFont::create()
{
    return createAutoreleased<LabelBMFont>();
}

LabelBMFont* LabelBMFont::create(const std::string& text, const std::string& fntFile)
{
    auto* label = new LabelBMFont();
    if (!label->initWithString(text, fntFile)) {
        label->release();
        return nullptr;
    }
    label->autorelease();
    return label;
}

bool LabelBMFont::init()
{
    return initWithString("", "");
}

bool LabelBMFont::initWithString(const std::string& text, const std::string& fntFile)
{
    // Base first: the anchor below is set on a node that is already initialised.
    if (!Node::init()) return false;
    setAnchorPoint(Point(0.5f, 0.5f));
    text_ = text;
    fntFile_ = fntFile;
    return true;
}

const char* LabelBMFont::getClassName() const
{
    return "LabelBMFont";
}

std::string LabelBMFont::describeForDump() const
{
    return "text=\"" + text_ + "\" fntFile=\"" + fntFile_ + "\"";
}

}  // namespace engine
