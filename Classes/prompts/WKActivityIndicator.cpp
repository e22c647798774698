#include "prompts/WKActivityIndicator.h"

#include "engine/base/Singletons.h"

namespace {
WKActivityIndicator* gIndicator = nullptr;
}

WKActivityIndicator* WKActivityIndicator::sharedIndicator()
{
    if (!gIndicator) {
        gIndicator = new WKActivityIndicator();
        engine::registerSingleton(&WKActivityIndicator::killInstance);
        gIndicator->init();
    }
    return gIndicator;
}

void WKActivityIndicator::killInstance()
{
    WKActivityIndicator* indicator = gIndicator;
    gIndicator = nullptr;
    if (indicator) indicator->release();
}

WKActivityIndicator::WKActivityIndicator() = default;

bool WKActivityIndicator::init()
{
    return true;
}

void WKActivityIndicator::show(bool immediately)
{
    (void)immediately;
    ++count_;
}

void WKActivityIndicator::hide()
{
    if (count_ > 0) --count_;
}
