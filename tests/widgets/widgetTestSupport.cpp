#include "widgets/widgetTestSupport.h"

#include "support/Harness.h"

#include "engine/base/JsonConverter.h"

namespace widgetstest {

engine::Dictionary* dictFromJson(const std::string& json)
{
    return engine::JsonConverter::sharedConverter()->dictionaryFrom(json);
}

void tap(support::Harness& harness, float x, float y)
{
    harness.touchBegan(0, x, y);
    harness.touchEnded(0, x, y);
}

}  // namespace widgetstest
