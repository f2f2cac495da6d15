#include "data/spreadsheet.h"

#include <random>
#include <tuple>
#include <utility>

#include "platform/com.h"
#include "platform/text.h"

namespace corvanta {
namespace {

// Excel's constants.
constexpr int no_delimiter = 5;
constexpr int delimited = 1;
constexpr int double_quote_qualifier = 1;
constexpr int column_as_text = 2;
constexpr int centred_vertically = 2;
constexpr int centred_horizontally = 3;
constexpr int continuous_line = 1;
constexpr int thin_line = 2;

constexpr int black = RGB(0, 0, 0);
constexpr int green = RGB(0, 128, 0);
constexpr int white = RGB(255, 255, 255);

constexpr std::size_t xls_rows = 65'536;
constexpr std::size_t xlsx_rows = 1'048'576;

using Property = std::pair<const wchar_t*, Variant>;

// For what only changes the look: the records are worth saving without it.
void try_to_set(const ComObject& object, std::initializer_list<Property> properties) {
    for (const auto& [name, value] : properties)
        std::ignore = object.put(name, value);
}

// A running Excel with at most one workbook open.
class Excel {
public:
    Excel() = default;
    Excel(const Excel&) = delete;
    Excel& operator=(const Excel&) = delete;

    ~Excel() {
        workbook_.get(L"Close");
        if (screen_frozen_) try_to_set(application_, {{L"ScreenUpdating", true}});
        application_.get(L"Quit");
    }

    Result<> start() {
        // Excel reads and writes text files in the system's code page.
        if (GetACP() != chinese_code_page)
            return Failure{
                "系统代码页不是 936（简体中文），Excel 会读写出乱码，请改用 TXT 或 CSV。"};
        const Result<ComObject> application = ComObject::create(L"Excel.Application");
        if (!application) return Failure{"无法启动 Excel，不能读写 XLS 或 XLSX 文件。"};
        application_ = *application;
        // Nobody would see a question, and the call that raised it would never return.
        return application_.put(L"DisplayAlerts", false);
    }

    void freeze_screen() {
        try_to_set(application_, {{L"ScreenUpdating", false}});
        screen_frozen_ = true;
    }

    bool open(ComObject::Arguments arguments) {
        workbook_ = application_.child(L"Workbooks").child(L"Open", arguments);
        return static_cast<bool>(workbook_);
    }

    bool save_as(const Path& path, WorkbookFormat format) const {
        return workbook_.call(L"SaveAs", {path, static_cast<int>(format)}) && file_exists(path);
    }

    ComObject cells() const { return application_.child(L"Cells"); }

private:
    ComScope com_;
    ComObject application_;
    ComObject workbook_;
    bool screen_frozen_ = false;
};

Path unused_temporary_path(const Path& folder, const wchar_t* extension) {
    std::random_device source;
    std::uniform_int_distribution six_digits(100000, 999999);
    Path path;
    do {
        path = join_path(folder, L"template" + std::to_wstring(six_digits(source)) + extension);
    } while (file_exists(path));
    return path;
}

// 1 is "A", 27 is "AA".
std::string column_letters(int column) {
    if (column == 0) return "";
    return column_letters((column - 1) / 26) + static_cast<char>('A' + (column - 1) % 26);
}

void format_cells(const ComObject& cells) {
    try_to_set(cells, {{L"RowHeight", 20},
                       {L"VerticalAlignment", centred_vertically},
                       {L"HorizontalAlignment", centred_horizontally}});
    try_to_set(cells.child(L"Borders"),
               {{L"LineStyle", continuous_line}, {L"Weight", thin_line}, {L"Color", black}});
    try_to_set(cells.child(L"Font"), {{L"Name", L"微软雅黑"}, {L"Size", 11}, {L"Color", black}});
}

void format_header(const ComObject& cells, int columns) {
    const ComObject header = cells.child(L"Range", {"A1:" + column_letters(columns) + "1"});
    try_to_set(header, {{L"ColumnWidth", 18}});
    try_to_set(header.child(L"Interior"), {{L"Color", green}});
    try_to_set(header.child(L"Font"), {{L"Color", white}});
}

// Every column is text, or a code would lose its leading zeros.
bool split_into_columns(const ComObject& cells, int columns) {
    std::vector<Variant> kinds;
    for (int column = 1; column <= columns; ++column)
        kinds.push_back(Variant::array(std::array<Variant, 2>{column, column_as_text}));
    // Merging consecutive separators would shift the columns behind an empty field.
    constexpr int merge_separators = 0;
    constexpr int use_other_separator = 1;
    const ComObject lines = cells.child(L"Range", {L"A:A"});
    return static_cast<bool>(
        lines.call(L"TextToColumns",
                   {omitted, delimited, double_quote_qualifier, merge_separators, omitted, omitted,
                    omitted, omitted, use_other_separator, L"|", Variant::array(kinds)}));
}

bool make_workbook(Excel& excel, const Path& lines, int columns, bool header) {
    excel.freeze_screen();
    if (!excel.open({lines, omitted, omitted, no_delimiter})) return false;
    const ComObject cells = excel.cells();
    format_cells(cells);
    if (header) format_header(cells, columns);
    return split_into_columns(cells, columns);
}

// With its alerts off, Excel drops the rows that do not fit without a word.
Result<> check_rows_fit(std::size_t rows, WorkbookFormat format) {
    const std::size_t most = format == WorkbookFormat::xls ? xls_rows : xlsx_rows;
    if (rows <= most) return {};
    return Failure{"共 " + std::to_string(rows) + " 行，此格式最多 " + std::to_string(most) +
                   " 行，未写入文件。请改用 " + (rows <= xlsx_rows ? "XLSX 或 TXT。" : "TXT。")};
}

}  // namespace

Result<> write_spreadsheet(const StagingList& list, const WorkbookFile& file,
                           std::string_view column_choice, const Path& work_folder,
                           const ExportOptions& options) {
    const bool header = options.header.value_or(true);
    if (Result<> fits = check_rows_fit(list.size() + header, file.format); !fits) return fits;
    const TemporaryFile lines(unused_temporary_path(work_folder, L".txt"));
    // Excel never gets the user's own file, which a failure of its would leave damaged.
    const TemporaryFile workbook(unused_temporary_path(
        work_folder, file.format == WorkbookFormat::xls ? L".xls" : L".xlsx"));
    {
        Excel excel;
        if (Result<> started = excel.start(); !started) return started;
        // Without a separator Excel would open a lone 000001 as the number 1.
        const Result<int> columns = write_delimited_list(
            list, lines.path(), column_choice,
            {.header = header, .progress = options.progress, .closing_separator = true});
        if (!columns) return columns.failure();
        if (!make_workbook(excel, lines.path(), *columns, header) ||
            !excel.save_as(workbook.path(), file.format)) {
            return Failure{"Excel 未能生成 " + file_name_of(file.path) + "，原文件未改动。"};
        }
    }
    const Result<std::string> bytes = read_file(workbook.path());
    if (!bytes) return bytes.failure();
    return replace_file(file.path, *bytes);
}

Result<StagingList> read_spreadsheet(const Path& path, const Path& work_folder,
                                     const ProgressRoutine& progress) {
    const TemporaryFile converted(unused_temporary_path(work_folder, L".csv"));
    {
        Excel excel;
        if (const Result<> started = excel.start(); !started) return started.failure();
        if (!excel.open({path}) || !excel.save_as(converted.path(), WorkbookFormat::csv))
            return Failure{"Excel 无法读取 " + file_name_of(path) + "。"};
    }
    return read_quoted_csv_file(converted.path(), progress);
}

}  // namespace corvanta
