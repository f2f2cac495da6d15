// The list that every export writes from and every import reads into. Nobody sees it, so it is
// plain data. Items and columns count from 0.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/data_record.h"

namespace corvanta {

// An export finds its columns by these, and sc.ini has them as keys.
inline constexpr std::array<std::string_view, 6> export_column_titles = {
    "", "编号", "股票代码", "数据号", "日期", "主题"};

struct StagedRecord {
    std::string row_number;  // column 0; only imported records have one
    DataRecord record;

    const std::string& column_text(int column) const;
    bool operator==(const StagedRecord&) const = default;
};

using StagingList = std::vector<StagedRecord>;

// Told after every record of an export or an import.
using ProgressRoutine = std::function<void(std::size_t total, std::size_t done)>;

enum class SortOrder { ascending, descending };

// Column 0 compares numbers, the others texts as the user's locale orders them.
void sort_staging_list(StagingList& list, int column, SortOrder order);

}  // namespace corvanta
