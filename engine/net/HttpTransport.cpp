/*
 * Enforces the reply body cap on a result.
 */
#include "engine/net/HttpTransport.h"

namespace engine {

bool refuseOversizedBody(HttpResult& result)
{
    // Exactly 16777216 bytes still passes; one more is refused.
    if (!result.bodyTooLarge && result.body.size() <= kMaxReplyBodyBytes) return false;
    result.bodyTooLarge = true;
    result.succeed = false;
    result.error = "reply body larger than " + std::to_string(kMaxReplyBodyBytes) + " bytes";
    result.body.clear();
    // Clearing alone would keep the large buffer's capacity.
    result.body.shrink_to_fit();
    return true;
}

HttpTransport::~HttpTransport() = default;

}  // namespace engine
