#include "data/delimited_text.h"

#include <algorithm>

#include "platform/lines.h"

namespace corvanta {
namespace {

constexpr char quote = '"';

// A tab or a NUL would pass for a separator or an end of the text with some readers.
bool is_control_character(char byte) {
    return static_cast<unsigned char>(byte) < 0x20 || byte == 0x7F;
}

std::optional<int> find_column(std::string_view member) {
    const std::string wanted = trim_blanks(member);
    const std::string_view title = wanted == "主题内容" ? std::string_view("主题") : wanted;
    const auto found = std::ranges::find(export_column_titles, title);
    if (found == export_column_titles.end()) return std::nullopt;
    return static_cast<int>(found - export_column_titles.begin());
}

void append_line(std::string& text, const StagedRecord& record, const std::vector<int>& columns,
                 const ExportOptions& options) {
    for (const int& column : columns) {
        if (&column != columns.data()) text += options.separator;
        append_field(text, record.column_text(column));
    }
    if (options.closing_separator) text += options.separator;
    text += crlf;
}

// Cuts the first record off `rest`. A quoted line break does not end it.
std::string_view take_csv_line(std::string_view& rest) {
    const char* const start = rest.data();
    std::ptrdiff_t quotes = 0;
    do {
        quotes += std::ranges::count(take_line(rest), quote);
    } while (quotes % 2 != 0 && !rest.empty());
    return {start, rest.data()};
}

// Neither a comma nor a quote can be the second byte of a character.
std::string take_csv_cell(std::string_view& rest) {
    std::string cell;
    bool quoted = false;
    while (!rest.empty()) {
        const char byte = rest.front();
        rest.remove_prefix(1);
        if (byte == ',' && !quoted) break;
        if (byte != quote) {
            cell += byte;
        } else if (quoted && rest.starts_with(quote)) {
            cell += quote;
            rest.remove_prefix(1);
        } else {
            quoted = !quoted;
        }
    }
    return cell;
}

Result<StagingList> read_records(const Path& path, const ProgressRoutine& progress, auto next_line,
                                 auto next_field) {
    const Result<std::string> text = read_text_file(path);
    if (!text) return text.failure();
    StagingList list;
    list.reserve(std::ranges::count(*text, '\n') + 1);
    std::size_t done = 0;
    for (std::string_view rest = *text; !rest.empty();) {
        std::string_view line = without_line_end(next_line(rest));
        done += line.size();
        if (progress) progress(text->size(), done);
        list.push_back({.row_number = std::to_string(list.size() + 1)});
        for (const auto field : record_fields)
            list.back().record.*field = next_field(line);
    }
    return list;
}

}  // namespace

void append_field(std::string& line, std::string_view field) {
    while (!field.empty()) {
        const std::size_t size = field.starts_with(crlf) ? crlf.size() : character_size(field, 0);
        if (field[0] == '|') {
            line += "｜";
        } else if (is_control_character(field[0])) {
            line += ' ';
        } else if (field.size() == 1 && is_lead_byte(field[0])) {
            line += '?';  // half a character, which would take the separator for its other half
        } else {
            line.append(field.data(), size);
        }
        field.remove_prefix(size);
    }
}

Result<ColumnMapping> map_export_columns(std::string_view column_choice, char separator) {
    ColumnMapping mapping{.header = replace_text(column_choice, "|", {&separator, 1})};
    for (const std::string& member : split_text(column_choice, "|")) {
        const std::optional<int> column = find_column(member);
        if (!column) return Failure{"没有名为“" + member + "”的列，未写入文件。"};
        mapping.columns.push_back(*column);
    }
    if (mapping.columns.empty()) return Failure{"没有选择要导出的列，未写入文件。"};
    return mapping;
}

Result<int> write_delimited_list(const StagingList& list, const Path& path,
                                 std::string_view column_choice, const ExportOptions& options) {
    const Result<ColumnMapping> mapping = map_export_columns(column_choice, options.separator);
    if (!mapping) return mapping.failure();
    std::string text;
    if (options.header.value_or(false)) text.append(mapping->header).append(crlf);
    for (std::size_t done = 0; const StagedRecord& record : list) {
        append_line(text, record, mapping->columns, options);
        if (options.progress) options.progress(list.size(), ++done);
    }
    if (const Result<> written = replace_file(path, text); !written) return written.failure();
    return static_cast<int>(mapping->columns.size());
}

Result<StagingList> read_delimited_file(const Path& path, char separator,
                                        const ProgressRoutine& progress) {
    return read_records(path, progress, take_line, [separator](std::string_view& line) {
        return take_field(line, separator);
    });
}

Result<StagingList> read_quoted_csv_file(const Path& path, const ProgressRoutine& progress) {
    return read_records(path, progress, take_csv_line, take_csv_cell);
}

}  // namespace corvanta
