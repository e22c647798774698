// What the campaign fuzz targets share: a quiet log, a 960 x 640 window, an HTTP client whose
// transfers never complete (no request leaves the process), and XML converted as replies are.
#pragma once

#include "core/XmlParser.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpTransport.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/GLView.h"

#include <cstddef>
#include <memory>
#include <string>

namespace campaignfuzz {

class SilentTransport : public engine::HttpTransport {
public:
    void perform(const engine::HttpTransfer&, Completion) override {}
};

inline void setUp()
{
    static bool done = false;
    if (done) return;
    done = true;
    engine::setLogSink([](const std::string&) {});
    engine::GLView* view = engine::GLView::sharedOpenGLView();
    view->setFrameSize(960, 640);
    engine::Director::getInstance()->setOpenGLView(view);
    engine::HttpClient::getInstance()->setTransport(std::make_shared<SilentTransport>());
}

// The converted "results" of the text; an empty dictionary when it does not parse.
inline engine::Dictionary* convert(const std::string& xml)
{
    XmlParser parser;
    if (!parser.parse(xml)) return engine::Dictionary::create();
    engine::Dictionary* converted = parser.getDictionary();
    return converted ? converted : engine::Dictionary::create();
}

}  // namespace campaignfuzz
