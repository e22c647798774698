// The merchant-commission page's reply handling.
#include "shop/WKWeipaiPage.h"

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

#include <cstring>
#include <string>

WKWeipaiPage* WKWeipaiPage::create()
{
    return engine::createAutoreleased<WKWeipaiPage>();
}

const char* WKWeipaiPage::getClassName() const
{
    return "WKWeipaiPage";
}

void WKWeipaiPage::__requestDidFinish(const char* tag, engine::Dictionary* data, const char* error)
{
    // A null error and an empty one both count as success.
    const bool failed = error && *error;
    if (!failed && tag && std::strcmp(tag, "trade") == 0 && data) {
        std::string message = data->valueForKey("message")->getString();
        const std::string word = "交易";
        // The offset and the replaced length are both in bytes, so they match. "交易成功" becomes
        // "寻宝成功", and a message without the word passes unchanged.
        const size_t at = message.find(word);
        if (at != std::string::npos) message.replace(at, word.size(), "寻宝");
        data->setObject(engine::String::create(message), "message");
        // Naming WKView calls that class's version directly, past any override, once the new
        // wording is in the data.
        WKView::reloadControls(data);
    } else {
        WKPanelPage::__requestDidFinish(tag, data, error);
    }
    setCurrentControlEnabled(true);
}
