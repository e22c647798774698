/*
 * Gives the interface's virtual destructor its one definition, out of line.
 */
#include "social/WKChatMenuDelegate.h"

WKChatMenuDelegate::~WKChatMenuDelegate() = default;
