// The reply to one request: status, outcome, error text and the body bytes as received.
#pragma once

#include "engine/base/Object.h"
#include "engine/base/Ref.h"

#include <string>
#include <utility>
#include <vector>

namespace engine {

class HttpRequest;

class HttpResponse : public Object {
public:
    // An empty failed reply to `request` (retained), autoreleased.
    static HttpResponse* create(HttpRequest* request);

    explicit HttpResponse(HttpRequest* request);
    ~HttpResponse() override;

    HttpRequest* getHttpRequest() const;

    // The HTTP status; -1 when none was received (no connection, time-out before the status).
    int getResponseCode() const { return responseCode_; }
    void setResponseCode(int code) { responseCode_ = code; }

    // True only when the transfer completed and the status is 2xx.
    bool isSucceed() const { return succeed_; }
    void setSucceed(bool succeed) { succeed_ = succeed; }

    // The transport's error text; "" on success.
    const char* getErrorBuffer() const { return errorBuffer_.c_str(); }
    void setErrorBuffer(const std::string& text) { errorBuffer_ = text; }

    // True when the transfer was stopped because its body went past `kMaxReplyBodyBytes`: a
    // failure with no body.
    bool isBodyTooLarge() const { return bodyTooLarge_; }
    void setBodyTooLarge(bool tooLarge) { bodyTooLarge_ = tooLarge; }

    // The body bytes exactly as they arrived (compressed bodies stay compressed).
    std::vector<char>* getResponseData() { return &responseData_; }
    const std::vector<char>* getResponseData() const { return &responseData_; }
    void setResponseData(std::vector<char> data) { responseData_ = std::move(data); }

private:
    Ref<HttpRequest> request_;
    int responseCode_ = -1;
    bool succeed_ = false;
    bool bodyTooLarge_ = false;
    std::string errorBuffer_;
    std::vector<char> responseData_;
};

}  // namespace engine
