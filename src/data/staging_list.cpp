#include "data/staging_list.h"

#include <windows.h>

#include <algorithm>

#include "platform/number.h"
#include "platform/text.h"

namespace corvanta {
namespace {

bool comes_before(std::string_view a, std::string_view b, int column) {
    if (column == 0) return text_to_integer(a) < text_to_integer(b);
    return lstrcmpW(text_to_utf16(a).c_str(), text_to_utf16(b).c_str()) < 0;
}

}  // namespace

const std::string& StagedRecord::column_text(int column) const {
    return column == 0 ? row_number : record.*record_fields[column - 1];
}

void sort_staging_list(StagingList& list, int column, SortOrder order) {
    std::ranges::stable_sort(list, [&](const StagedRecord& a, const StagedRecord& b) {
        return order == SortOrder::ascending
                   ? comes_before(a.column_text(column), b.column_text(column), column)
                   : comes_before(b.column_text(column), a.column_text(column), column);
    });
}

}  // namespace corvanta
