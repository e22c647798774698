/*
 * Supplies the do-nothing defaults, with a null parameter value, so that a requester overrides
 * just the callbacks it needs.
 */
#include "core/ClientProtocol.h"

void ClientProtocol::requestDidFinish(const char* tag, engine::Dictionary* result, const char* error)
{
    (void)tag;
    (void)result;
    (void)error;
}

void ClientProtocol::requestDidFinishWithString(const char* tag, const std::string& text, const char* error)
{
    (void)tag;
    (void)text;
    (void)error;
}

engine::Object* ClientProtocol::valueForKey(engine::String* key)
{
    (void)key;
    return nullptr;
}
