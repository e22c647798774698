#include "engine/net/HttpTransport.h"

namespace engine {

HttpTransport::~HttpTransport() = default;

}  // namespace engine
