// An input converted once as a reply (by the same parser as `ScreenRun::reply`), handed to each
// handler as a fresh copy: every dictionary and array copied, the leaves (immutable strings and
// numbers) shared. A handler that changes its reply so changes nothing the next one is given, as
// with a conversion of its own, at a fraction of the cost of parsing the bytes again.
#pragma once

#include "screens/screenRun.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <typeinfo>

namespace fuzzing {

class ConvertedReply {
public:
    ConvertedReply(const uint8_t* data, size_t size) : converted_(ScreenRun::reply(data, size)) {}

    // A copy of the converted reply, autoreleased; an empty dictionary when the bytes do not parse.
    engine::Dictionary* fresh() const { return copyOf(converted_.get()); }

private:
    static engine::Dictionary* copyOf(const engine::Dictionary* source)
    {
        engine::Dictionary* copy = engine::Dictionary::create();
        const bool integerKeys = source->keyKind() == engine::Dictionary::KeyKind::Integer;
        for (const engine::DictElement& element : *source) {
            engine::Object* value = copiedValue(element.getObject());
            if (integerKeys) {
                copy->setObject(value, element.getIntKey());
            } else {
                copy->setObject(value, element.getStrKey());
            }
        }
        return copy;
    }

    static engine::Array* copyOf(const engine::Array* source)
    {
        engine::Array* copy = engine::Array::create();
        for (engine::Object* element : *source) copy->addObject(copiedValue(element));
        return copy;
    }

    static engine::Object* copiedValue(engine::Object* value)
    {
        // Most values are texts: told apart by their exact type, without a cast's search.
        if (!value || typeid(*value) == typeid(engine::String)) return value;
        if (auto* dictionary = dynamic_cast<engine::Dictionary*>(value)) return copyOf(dictionary);
        if (auto* array = dynamic_cast<engine::Array*>(value)) return copyOf(array);
        return value;
    }

    engine::Ref<engine::Dictionary> converted_;
};

// `replayPage` with an input converted once for all the pages of a target: one copy of it for
// the page, given as its page data twice, then as an action's reply.
inline void replayPage(const ConvertedReply& input, const std::string& folder, const std::string& layout,
                       std::initializer_list<const char*> furtherLayouts = {})
{
    ScreenRun run;
    for (const char* further : furtherLayouts) run.installLayout(folder, further);
    engine::Ref<WKPanelPage> page(run.openPage(folder, layout));
    if (!page) return;
    engine::Ref<engine::Dictionary> reply(input.fresh());  // held across frames
    page->requestDidFinish(WKPanelPage::kPageDataTag, reply, nullptr);
    run.settle();
    page->requestDidFinish(WKPanelPage::kPageDataTag, reply, nullptr);
    page->requestDidFinish("action", reply, nullptr);
    run.settle();
}

}  // namespace fuzzing
