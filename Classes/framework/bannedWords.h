// The banned-word filter of text typed by the player: each banned word becomes one asterisk
// per character.
#pragma once

#include <string>

// The text with every occurrence of each banned word masked, the rows of the table in order,
// each working on the result of those before it. Matching is on the exact UTF-8 bytes.
std::string maskBannedWords(const std::string& text);
