// A minimal bitmap-font label for layouts: it keeps its text, font file and blending; the font
// file is not read, so it has no size of its own and draws nothing.
#pragma once

#include "engine/scene/Node.h"

#include <string>

namespace engine {

class LabelBMFont : public Node {
public:
    static LabelBMFont* create();
    static LabelBMFont* create(const std::string& text, const std::string& fntFile);

    bool init() override;
    bool initWithString(const std::string& text, const std::string& fntFile);
    const char* getClassName() const override;
    std::string describeForDump() const override;

    void setString(const std::string& text) { text_ = text; }
    const std::string& getString() const { return text_; }
    void setFntFile(const std::string& fntFile) { fntFile_ = fntFile; }
    const std::string& getFntFile() const { return fntFile_; }
    void setBlendFunc(const BlendFunc& blendFunc) { blendFunc_ = blendFunc; }
    const BlendFunc& getBlendFunc() const { return blendFunc_; }

private:
    std::string text_;
    std::string fntFile_;
    BlendFunc blendFunc_;
};

}  // namespace engine
