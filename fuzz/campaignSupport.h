// What the campaign fuzz targets share: a quiet log, a 960 x 640 window, an HTTP client whose
// transfers never complete (no request leaves the process), and XML converted as replies are.
#pragma once

#include "screens/inputBalance.h"

#include "core/WKWebServiceClient.h"
#include "core/XmlParser.h"

#include "engine/base/AutoreleasePool.h"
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

// What an input leaves behind goes, so that it frees what it made: the autoreleased objects, the
// requests it sent (never answered, the HTTP client and the command client would hold them) and
// what the headless stand-ins recorded.
inline void endInput()
{
    engine::AutoreleasePool::current()->clear();
    WKWebServiceClient::killInstance();
    if (engine::HttpClient::getInstance()->getSentCount() > 0) {
        engine::HttpClient::destroyInstance();
        engine::HttpClient::getInstance()->setTransport(std::make_shared<SilentTransport>());
    }
    fuzzing::forgetRecords();
    engine::AutoreleasePool::current()->clear();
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
