// Feeds bytes to the rich-text label as mark-up, and as another player's text escaped into a
// colour run, which must read back as exactly that one run.
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/scene/RichLabel.h"
#include "widgets/richText.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static bool silenced = (engine::setLogSink([](const std::string&) {}), true);
    (void)silenced;
    const std::string bytes = size ? std::string(reinterpret_cast<const char*>(data), size) : std::string();

    engine::RichLabel* label = engine::RichLabel::create(bytes, "Helvetica", 17);
    label->getRuns();

    label->setString(richTextRun(engine::Color3B(1, 2, 3), bytes));
    std::vector<engine::RichRun> runs = label->getRuns();
    bool intact = bytes.empty() ? runs.empty()
                                : runs.size() == 1 && runs[0].text == bytes && runs[0].color == engine::Color4B(1, 2, 3, 255);
    if (!intact || label->getPlainText() != bytes) __builtin_trap();

    engine::AutoreleasePool::current()->clear();
    return 0;
}
