/*
 * Creates replies that hold a reference to their request, keeping it reachable while the reply
 * lives.
 */
#include "engine/net/HttpResponse.h"

#include "engine/net/HttpRequest.h"

namespace engine {

HttpResponse* HttpResponse::create(HttpRequest* request)
{
    HttpResponse* response = new HttpResponse(request);
    // A handler that keeps the reply must retain it.
    response->autorelease();
    return response;
}

HttpResponse::HttpResponse(HttpRequest* request) : request_(request) {}

HttpResponse::~HttpResponse() = default;

HttpRequest* HttpResponse::getHttpRequest() const
{
    return request_;
}

}  // namespace engine
