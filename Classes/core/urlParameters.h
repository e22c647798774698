// The query-string parts of request URLs: percent-encoding and masking secrets for the log.
#pragma once

#include <string>

// `text` with every byte outside the unreserved characters (letters, digits, "-", ".", "_",
// "~") written as "%XX" (upper-case hex), so UTF-8 text travels byte by byte.
std::string percentEncode(const std::string& text);

// The URL with the value of every secret query parameter (a name holding "password", "passwd",
// "pwd", "token", "ticket", "sign", "key" or "session", in any case, and the identity names
// "uid", "userid", "account", "accid", "accname", "udid", "content" and "code") replaced by
// "***", for logging.
std::string maskSecretParameters(const std::string& url);
