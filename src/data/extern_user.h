// extern_user.txt, the external-data file of TDX, which holds years of the user's own lines.
//
// A line is market|code|number|text|value, and ends with CR LF, LF or CR. It goes only when its
// third field is one of the numbers asked for; all others stay byte for byte and in order. Each
// change is one safe replacement of the file, so it is afterwards wholly old or wholly new.
//
// The numbers come as a word list: each between bars, with blanks between the words, "|1| |2|".
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file.h"

namespace corvanta {

std::string word_list_of(const std::vector<std::string>& data_numbers);

// Creates the file, empty, when it is missing.
Result<> remove_extern_lines(const Path& folder, std::string_view word_list);

struct ExternUpdate {
    std::string word_list;
    // Whether the old lines of that stock stay.
    std::function<bool(std::string_view code)> keeps = [](std::string_view) { return false; };
};

// Removes the item's old lines and appends the item file on a line of its own. temp.txt is
// rewritten to hold one line break, as it always has. Nothing changes unless the item file has
// lines, each begins with a market field, a code and one of the numbers, and some hold more than
// that.
Result<> update_extern_file(const Path& folder, const Path& item_file, const ExternUpdate& update);

}  // namespace corvanta
