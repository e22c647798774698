// Page layouts: the request and help properties of a page.
#include "framework/WKPanelPageLoader.h"

#include "framework/WKPanelPage.h"

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

#include <string>

namespace {

// "name:value" items separated by ","; an item with any other number of ":" is skipped. The
// dictionary is made by the first item that counts.
void addPairs(engine::Dictionary*& pairs, const std::string& text)
{
    // The bound includes text.size(), so an empty text or a trailing comma gives one more empty
    // item, which has no colon and is skipped. The text "a:1,b:2:3,c:4" stores a=1 and c=4.
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find(',', start);
        if (end == std::string::npos) end = text.size();
        const std::string item = text.substr(start, end - start);
        const size_t colon = item.find(':');
        if (colon != std::string::npos && item.find(':', colon + 1) == std::string::npos) {
            // The new dictionary reaches the caller through the reference parameter, so the caller
            // has to store it on the page afterwards. A name or value may be empty: "a:" stores an
            // empty text under "a".
            if (!pairs) pairs = engine::Dictionary::create();
            pairs->setObject(engine::String::create(item.substr(colon + 1)), item.substr(0, colon));
        }
        start = end + 1;
    }
}

// The comparison is exact, so "no" or "False" counts as true.
bool truthOf(const std::string& text)
{
    return !text.empty() && text != "0" && text != "false";
}

}  // namespace

WKPanelPageLoader* WKPanelPageLoader::loader()
{
    auto* made = new WKPanelPageLoader();
    made->autorelease();
    return made;
}

engine::Node* WKPanelPageLoader::createCCNode(engine::Node*, engine::LayoutReader*)
{
    return WKPanelPage::create();
}

void WKPanelPageLoader::onHandlePropTypeString(engine::Node* node, engine::Node* parent, const char* propertyName,
                                               const char* text, engine::LayoutReader* reader)
{
    // Null for a node that is not a page; the names matched below are then dropped and do not
    // reach the base loader.
    auto* page = dynamic_cast<WKPanelPage*>(node);
    const std::string value = text ? text : "";
    if (named(propertyName, "Request Module")) {
        if (page) page->setRequestModule(engine::String::create(value));
    } else if (named(propertyName, "Request Command")) {
        if (page) page->setRequestCommand(engine::String::create(value));
    } else if (named(propertyName, "help image")) {
        if (page) page->setHelpImagePath(engine::String::create(value));
    } else if (named(propertyName, "Needs Reload When Finish Action")) {
        if (page) page->setNeedsReloadAfterAction(truthOf(value));
    } else if (named(propertyName, "post key-values")) {
        if (!page) return;
        // Starting from the pairs the page already has lets a repeated property add to them. If
        // there were none and no item counts, the pointer stays null and null is stored.
        engine::Dictionary* pairs = page->getPostKeyValues();
        addPairs(pairs, value);
        page->setPostKeyValues(pairs);
    } else if (named(propertyName, "other post")) {
        if (!page) return;
        engine::Dictionary* pairs = page->getOtherPosts();
        addPairs(pairs, value);
        page->setOtherPosts(pairs);
    } else {
        WKViewLoader::onHandlePropTypeString(node, parent, propertyName, text, reader);
    }
}
