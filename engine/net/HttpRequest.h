// One HTTP request: what to fetch, how, and who gets the reply.
#pragma once

#include "engine/base/Object.h"
#include "engine/base/Selectors.h"

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

class HttpRequest : public Object {
public:
    enum class Type { Get = 0, Post = 1 };

    // An empty GET request, autoreleased.
    static HttpRequest* create();

    HttpRequest();
    ~HttpRequest() override;

    // Sent as given: the caller has already escaped what needs escaping.
    void setUrl(const char* url);
    const char* getUrl() const { return url_.c_str(); }

    void setRequestType(Type type) { type_ = type; }
    Type getRequestType() const { return type_; }

    // The body of a POST (may be empty); a null `data` clears it.
    void setRequestData(const char* data, size_t length);
    const char* getRequestData() const { return data_.data(); }
    size_t getRequestDataSize() const { return data_.size(); }

    // "" when none was set.
    void setTag(const char* tag);
    const char* getTag() const { return tag_.c_str(); }

    // Opaque and not retained; the sender clears it (null) to withdraw from the reply.
    void setUserData(void* userData) { userData_ = userData; }
    void* getUserData() const { return userData_; }

    // The handler called with (null sender, response) on the main thread. The target is retained
    // while the request is in flight, so it lives until its reply has been handed over.
    void setResponseCallback(Object* target, HttpResponseSelector selector);
    Object* getTarget() const { return target_; }
    HttpResponseSelector getSelector() const { return selector_; }

    // Off by default: when on, the host's cookies are kept for the process and sent back.
    void setCookiePersistence(bool on) { cookiePersistence_ = on; }
    bool getCookiePersistence() const { return cookiePersistence_; }

private:
    std::string url_;
    Type type_ = Type::Get;
    std::vector<char> data_;
    std::string tag_;
    void* userData_ = nullptr;
    Object* target_ = nullptr;  // not retained by the request; the client retains it in flight
    HttpResponseSelector selector_ = nullptr;
    bool cookiePersistence_ = false;
};

}  // namespace engine
