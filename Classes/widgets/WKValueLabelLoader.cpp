#include "widgets/WKValueLabelLoader.h"

#include "engine/base/String.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "widgets/WKValueLabel.h"
#include "widgets/valueFormat.h"

#include <cstring>

namespace {

// The player's capacity that a "range" names; false for any other text.
bool capacityOf(const char* name, int* capacity)
{
    WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
    if (!player || !name) return false;
    if (std::strcmp(name, "copper") == 0) {
        *capacity = player->getMaxCopper();
    } else if (std::strcmp(name, "food") == 0) {
        *capacity = player->getMaxFood();
    } else if (std::strcmp(name, "forces") == 0) {
        *capacity = player->getMaxForces();
    } else {
        return false;
    }
    return true;
}

}  // namespace

WKValueLabelLoader* WKValueLabelLoader::loader()
{
    auto* made = new WKValueLabelLoader();
    made->autorelease();
    return made;
}

engine::Node* WKValueLabelLoader::createCCNode(engine::Node*, engine::LayoutReader*)
{
    return WKValueLabel::create();
}

void WKValueLabelLoader::onHandlePropTypeString(engine::Node* node, engine::Node* parent, const char* propertyName,
                                                const char* text, engine::LayoutReader* reader)
{
    if (auto* label = dynamic_cast<WKValueLabel*>(node)) {
        const char* value = text ? text : "";
        int capacity = 0;
        if (named(propertyName, "format")) {
            label->setFormat(engine::String::create(value));
        } else if (named(propertyName, "replaces")) {
            label->setReplaces(parseValueTables(value));
        } else if (named(propertyName, "replace format")) {
            label->setReplaceFormat(parseValueTables(value));
        } else if (named(propertyName, "range") && capacityOf(value, &capacity)) {
            label->setRange(capacity);
        }
    }
    WKControlConfig* config = configOf(node);
    if (config && config->onHandlePropTypeString(node, parent, propertyName, text, reader)) return;
    NodeLoader::onHandlePropTypeString(node, parent, propertyName, text, reader);
}

void WKValueLabelLoader::onHandlePropTypeInteger(engine::Node* node, engine::Node* parent, const char* propertyName,
                                                 int number, engine::LayoutReader* reader)
{
    auto* label = dynamic_cast<WKValueLabel*>(node);
    if (label && named(propertyName, "have dot")) {
        label->setHaveDot(number);
    } else if (label && named(propertyName, "limit")) {
        label->setLimit(number);
    } else {
        WKLabelLoader::onHandlePropTypeInteger(node, parent, propertyName, number, reader);
    }
}

void WKValueLabelLoader::onHandlePropTypeCheck(engine::Node* node, engine::Node* parent, const char* propertyName,
                                               bool flag, engine::LayoutReader* reader)
{
    auto* label = dynamic_cast<WKValueLabel*>(node);
    if (label && named(propertyName, "is general")) {
        label->setIsGeneral(flag);
        return;
    }
    WKControlConfig* config = configOf(node);
    if (config && config->onHandlePropTypeCheck(node, parent, propertyName, flag, reader)) return;
    WKLabelLoader::onHandlePropTypeCheck(node, parent, propertyName, flag, reader);
}
