/*
 * Reads a scroll label from a layout and hands most properties to the value label inside it. Two
 * are handled here: "font color", parsed into the label's colour, and "font size", which also
 * builds the scroll view. Properties of a node that is no scroll label, or has no inner label to
 * take them, are dropped and do not go to a base loader.
 */
#include "widgets/WKScrollLabelLoader.h"

#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "core/textHelpers.h"
#include "widgets/WKScrollLabel.h"
#include "widgets/WKValueLabel.h"

#include <string>
#include <vector>

namespace {

// Null stands both for a node of another type and for a scroll label without a label.
WKValueLabel* innerLabel(engine::Node* node)
{
    auto* scrollLabel = dynamic_cast<WKScrollLabel*>(node);
    return scrollLabel ? scrollLabel->getLabel() : nullptr;
}

}  // namespace

WKScrollLabelLoader* WKScrollLabelLoader::loader()
{
    auto* made = new WKScrollLabelLoader();
    made->autorelease();
    return made;
}

engine::Node* WKScrollLabelLoader::createCCNode(engine::Node*, engine::LayoutReader*)
{
    return WKScrollLabel::create();
}

void WKScrollLabelLoader::onHandlePropTypeString(engine::Node* node, engine::Node* parent, const char* propertyName,
                                                 const char* text, engine::LayoutReader* reader)
{
    WKValueLabel* label = innerLabel(node);
    if (!label) return;
    if (named(propertyName, "font color")) {
        std::vector<std::string> parts;
        split(text ? text : "", ",", parts);
        // Too few parts leave the colour unchanged; parts after the third are ignored.
        if (parts.size() < 3) {
            engine::log("scroll label: \"font color\" needs three numbers (%s)", text ? text : "");
            return;
        }
        auto channel = [&](int i) {
            // Fractions are cut off and only the low 8 bits are kept, so "127.9" gives 127 and
            // "300" gives 44.
            return static_cast<uint8_t>(static_cast<int>(engine::String(parts[i]).doubleValue()) & 0xFF);
        };
        label->setColor(engine::Color3B(channel(0), channel(1), channel(2)));
        return;
    }
    // The label goes in as the node as well, so the property lands on it and not on the scroll
    // label around it.
    label->onHandlePropTypeString(label, parent, propertyName, text, reader);
}

void WKScrollLabelLoader::onHandlePropTypeInteger(engine::Node* node, engine::Node* parent, const char* propertyName,
                                                  int number, engine::LayoutReader* reader)
{
    auto* scrollLabel = dynamic_cast<WKScrollLabel*>(node);
    if (!scrollLabel) return;
    if (named(propertyName, "font size")) {
        scrollLabel->setFontSize(number);
        // The rebuild uses the size stored just above and turns the label white, so a layout has
        // to give "font color" after "font size" for the colour to last.
        scrollLabel->initControl();
        return;
    }
    if (WKValueLabel* label = scrollLabel->getLabel()) {
        label->onHandlePropTypeInteger(label, parent, propertyName, number, reader);
    }
}

void WKScrollLabelLoader::onHandlePropTypeCheck(engine::Node* node, engine::Node* parent, const char* propertyName,
                                                bool flag, engine::LayoutReader* reader)
{
    if (WKValueLabel* label = innerLabel(node)) label->onHandlePropTypeCheck(label, parent, propertyName, flag, reader);
}
