// A fault a faults run served: what the run did to a request, and the request's route.
#pragma once

#include <string>

namespace host {

struct ServedFault {
    // "refused" (the connection refused), "late" (answered past the client's time-out), "error"
    // (an HTTP 500) or "truncated" (the compressed body cut short).
    std::string kind;
    std::string route;  // the route the fault hit, as its plan named it
};

}  // namespace host
