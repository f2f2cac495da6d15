/*
 * Generates the source of a drawing formula as a list of statements, joined with line breaks. The
 * constructor of `HoldersFormula` runs the whole job in order: sums, grid, ten holder rows,
 * statistics panel. Grid and texts share one system of rows and thousandths, so changing a place
 * constant moves the frames and the texts together. Nothing is computed from real data here; the
 * numbers only name the external data that the formula reads when it is drawn.
 */
#include "data/holders_formula.h"

#include <array>
#include <vector>

#include "platform/text.h"

namespace corvanta {
namespace {

constexpr int holder_count = 10;
// A holder's name and holding, and the change and share, are these numbers plus its rank from 0.
constexpr int first_holding = 201;
constexpr int first_share = 211;

// Places are in thousandths of the chart's width and height.
constexpr int row_height = 90;
constexpr int text_margin = 15;
// Ten holders and the heading make 11 rows of 90, so the grid ends at 990. A higher row or an
// eleventh holder would pass 999, the last place that `fraction` can write.
constexpr int grid_bottom = (holder_count + 1) * row_height;
constexpr int rank_x = 5;
constexpr int name_x = 45;
constexpr int holding_x = 375;
constexpr int share_x = 465;
constexpr int change_x = 545;
constexpr int panel_x = 705;
constexpr int grid_right = 999;

constexpr const char* heading_colour = "0000FF";
constexpr const char* caption_colour = "C0C0C0";
constexpr const char* figure_colour = "00FFFF";
constexpr std::array row_colours = {"00FFFF", "00FF00", "FF00FF", "FFFF00", "4080FF"};
constexpr std::array ranks = {"一", "二", "三", "四", "五", "六", "七", "八", "九", "十"};

// Quotes are not escaped, so the text must not contain a single quote.
std::string literal(const std::string& text) {
    return "'" + text + "'";
}

std::string text_of(int data_number) {
    return "EXTERNSTR(0," + std::to_string(data_number) + ")";
}

std::string value_of(int data_number) {
    return "EXTERNVALUE(0," + std::to_string(data_number) + ")";
}

// `sum_of(201, 10)` gives the values 201 to 210 with plus signs between them.
std::string sum_of(int first_number, int count) {
    std::vector<std::string> values;
    for (int number = first_number; number < first_number + count; ++number)
        values.push_back(value_of(number));
    return join_text(values, "+");
}

// Adding 1000 keeps the leading zeros: 5 becomes 1005, then "005", and so 0.005. The argument must
// lie between 0 and 999, since 1000 would come out as 0.000.
std::string fraction(int thousandths) {
    return "0." + std::to_string(1000 + thousandths).substr(1);
}

// Writes the formula statement by statement. Row 0 holds the headings.
class HoldersFormula {
public:
    HoldersFormula() {
        // Must run first: it assigns `lines_` as a whole and would discard statements added
        // earlier. The panel also refers to the variables defined here.
        add_figures();
        add_grid();
        for (int rank = 0; rank < holder_count; ++rank)
            add_holder(rank);
        add_statistics();
    }

    std::string text() const { return join_text(lines_, crlf); }

private:
    void add_figures() {
        lines_ = {"持股总数:=" + sum_of(first_holding, holder_count) + ";",
                  "持股比例:=" + sum_of(first_share, holder_count) + ";",
                  "解禁合计:=" + sum_of(221, 2) + ";", "比较一:=FINONE(245,0,0)>FINONE(245,0,1);",
                  "比较二:=FINONE(247,0,0)>FINONE(247,0,1);"};
    }

    void add_grid() {
        constexpr std::array edges = {0,           name_x - 5,   holding_x - 5,
                                      share_x - 5, change_x - 5, panel_x - 5};
        // The frames all reach to the right edge, so the left side of each one draws a column
        // border.
        for (const int left : edges)
            add_frame(left, 0, grid_right, grid_bottom);
        add_frame(0, 0, grid_right, row_height);
        // Framing every second row is enough, as its top and bottom are also the borders of its
        // neighbours. Row 2 spans 180 to 270 and row 4 spans 360 to 450, which leaves row 3
        // enclosed between them. The frames stop at the panel, which has no row lines.
        for (int row = 2; row <= holder_count; row += 2)
            add_frame(0, row * row_height, edges.back(), (row + 1) * row_height);
        add_text(rank_x, 0, literal("序号"), heading_colour);
        add_text(name_x, 0, literal("十大流通股东名称"), heading_colour);
        add_text(holding_x, 0, literal("持股量(万股)"), heading_colour);
        add_text(share_x, 0, literal("持股比例 %"), heading_colour);
        add_text(change_x, 0, literal("增减 万股 比例"), heading_colour);
        add_text(panel_x, 0, literal("统计分析"), heading_colour);
    }

    // One data number serves twice, as text and as value. Rank 2 goes to row 3 with name and
    // holding from 203, change and share from 213, and the third colour; rank 5 starts the colours
    // again.
    void add_holder(int rank) {
        const int row = rank + 1;
        const char* const colour = row_colours[rank % row_colours.size()];
        add_text(rank_x, row, literal(ranks[rank]), colour);
        add_text(name_x, row, text_of(first_holding + rank), colour);
        add_number(holding_x, row, value_of(first_holding + rank), colour);
        add_number(share_x, row, value_of(first_share + rank), colour);
        add_text(change_x, row, text_of(first_share + rank), colour);
    }

    void add_statistics() {
        constexpr int left = panel_x;
        // The panel's second column starts at 860, so the unit of a sum there, 125 further on,
        // stands at 985 and still fits below 1000.
        constexpr int right = panel_x + 155;
        add_sum(left, 1, "持股量总数", "持股总数", "万股");
        add_sum(right, 1, "占流通盘比", "持股比例", "%");
        add_fact(left, 2, "股东户数(户)：", 229);
        add_text(right, 2, text_of(232), figure_colour);
        add_fact(left, 3, "均流通股(股)：", 230);
        add_fact(right, 3, "价格：", 231);
        add_fact(left, 4, "机构家数", 226, "家");
        add_fact(right, 4, "共持有", 225, "股");
        add_fact(left, 5, "占总股本", 227);
        add_fact(right, 5, "占流通盘", 228);
        add_fact(left, 7, "解禁日期：", 221);
        add_fact(left, 8, "解禁股数：", 222);
        add_fact(left, 9, "占流通比：", 223);
        add_fact(left, 10, "解禁类型：", 224);
    }

    // `variable` is the name of a formula variable from `add_figures`, not a caption, and is
    // therefore not quoted.
    void add_sum(int x, int row, const char* caption, const char* variable, const char* unit) {
        add_text(x, row, literal(caption), caption_colour);
        add_number(x + 60, row, variable, figure_colour);
        add_text(x + 125, row, literal(unit), caption_colour);
    }

    void add_fact(int x, int row, const char* caption, int data_number, const char* unit = "") {
        std::string text = "STRCAT(" + literal(caption) + "," + text_of(data_number) + ")";
        // STRCAT joins two strings, so a unit needs a second call around the first:
        // STRCAT(STRCAT('机构家数',EXTERNSTR(0,226)),'家').
        if (*unit) text = "STRCAT(" + text + "," + literal(unit) + ")";
        add_text(x, row, text, figure_colour);
    }

    // Fill colour 0 leaves the inside clear.
    void add_frame(int left, int top, int right, int bottom) {
        std::string corners;
        for (const int place : {left, top, right, bottom})
            corners += std::to_string(place) + ",";
        lines_.push_back("DRAWRECTREL(" + corners + "0),COLOR808080;");
    }

    void add_text(int x, int row, const std::string& text, const char* colour) {
        add_drawing("DRAWTEXT_FIX", x, row, text, colour);
    }

    void add_number(int x, int row, const std::string& number, const char* colour) {
        add_drawing("DRAWNUMBER_FIX", x, row, number, colour);
    }

    void add_drawing(const std::string& function, int x, int row, const std::string& content,
                     const char* colour) {
        // ISLASTBAR limits the drawing to the last bar, so it is not repeated for each one. Row 3
        // gives 3*90+15 = 285, written as 0.285.
        lines_.push_back(function + "(ISLASTBAR," + fraction(x) + "," +
                         fraction(row * row_height + text_margin) + ",0," + content + "),COLOR" +
                         colour + ";");
    }

    std::vector<std::string> lines_;
};

}  // namespace

std::string holders_formula_text() {
    return HoldersFormula().text();
}

}  // namespace corvanta
