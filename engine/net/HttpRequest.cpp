/*
 * Creates requests and copies the text and body they are given, so callers may release their
 * buffers afterwards.
 */
#include "engine/net/HttpRequest.h"

namespace engine {

HttpRequest* HttpRequest::create()
{
    HttpRequest* request = new HttpRequest();
    request->autorelease();
    return request;
}

HttpRequest::HttpRequest() = default;

HttpRequest::~HttpRequest() = default;

void HttpRequest::setUrl(const char* url)
{
    url_ = url ? url : "";
}

void HttpRequest::setRequestData(const char* data, size_t length)
{
    // Makes the range empty for null, whatever length came with it.
    if (!data) length = 0;
    data_.assign(data, data + length);
}

void HttpRequest::setTag(const char* tag)
{
    tag_ = tag ? tag : "";
}

void HttpRequest::setResponseCallback(Object* target, HttpResponseSelector selector)
{
    // Borrowed until `send` takes a reference.
    target_ = target;
    selector_ = selector;
}

}  // namespace engine
