// The other forms in which Notepad saves a text: UTF-8 without and with a byte-order mark, and
// UTF-16 little- and big-endian, each with its mark.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace corvanta {

// `text` is in code page 936.
std::vector<std::string> notepad_unicode_forms(std::string_view text);

}  // namespace corvanta
