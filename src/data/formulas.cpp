/*
 * Supplies the formula text for an item, or nothing for an item without one. The main chart items
 * share a template filled with the item's name and row, two others have fixed texts, and the
 * circulating holders' text is generated by `holders_formula_text`.
 */
#include "data/formulas.h"

#include "data/holders_formula.h"

namespace corvanta {
namespace {

// `FL>0` holds on a day whose low is above the previous day's high, if the growth figure is
// positive on that day or the one before.
constexpr const char* profit_gap_text =
    "盈利增长:=ROUND(SIGNALS_USER(6,0));{此处引入我们导入的自定义的盈利增长数据} \r\n"
    "缺口:=L>REF(H,1);{缺口的定义，当天最低价高于前一天最高价}\r\n"
    "FL:=(盈利增长>0 OR REF(盈利增长,1)>0) AND  缺口;\r\n"
    "FL>0;";

// Lines with `:=` are intermediate steps, those with `:` are outputs. Growth is in per cent: 2 a
// share last year and 3 forecast for this year give (3-2)*100/2 = 50.
constexpr const char* eps_forecast_text =
    "年:=IF(MONTH<6 AND FINANCE(37)>1,YEAR-1,YEAR);\r\n"
    "股收益去:=FINONE(1,年-1,1231);\r\n"
    "股收益前:=FINONE(1,年-2,1231);\r\n"
    "今预股:=EXTERNVALUE(0,233);\r\n"
    "明预股:=EXTERNVALUE(0,234);\r\n"
    "后预股:=EXTERNVALUE(0,235);\r\n"
    "业绩预增:(今预股-股收益去)*100/ABS(股收益去);\r\n"
    "业绩预增明:=(明预股-今预股)*100/ABS(今预股);\r\n"
    "明瞻复增:=(SQRT((明预股/今预股)*(今预股/股收益去))-1)*100;\r\n"
    "明三复增:(POW((明预股/今预股)*(今预股/股收益去)*(股收益去/股收益前),1/3)-1)*100;\r\n"
    "后三复增:(POW((后预股/明预股)*(明预股/今预股)*(今预股/股收益去),1/3)-1)*100;\r\n"
    "平滑增长率:(业绩预增+明三复增)/2;  \r\n"
    "今市盈率:=C/今预股;\r\n"
    "PEG:今市盈率/平滑增长率;\r\n"
    "动态PEG:DYNAINFO(39)/FINVALUE(184);";

// These expect the item's row as its data number.
Formula main_chart_formula(Item item, std::string_view caption) {
    const std::string name(item_info(item).name);
    const std::string label =
        "DRAWTEXT_FIX(1,0.00,0.00,0,'" + name + "：')COLOR0000FF;{拷贝内容增加到主图指标中} ";
    // Drawn from 0.06 of the width, to the right of the label at 0.00.
    const std::string content = "DRAWTEXT_FIX(1,0.06,0.00,0,EXTERNSTR(0," +
                                std::to_string(item_row(item)) +
                                "))COLOR0000FF;{此处引入我们导入的自定义的" + name + "数据} ";
    return {.caption = caption, .for_main_chart = true, .text = label + "\r\n" + content};
}

}  // namespace

std::optional<Formula> item_formula(Item item) {
    switch (item) {
    case Item::main_business: return main_chart_formula(item, "主营业务 - 主图");
    case Item::concepts: return main_chart_formula(item, "题材概念 - 主图");
    case Item::main_cost: return main_chart_formula(item, "主控成本 - 主图");
    case Item::float_holders:
        return Formula{.caption = "十大流通股东 - 幅图", .text = holders_formula_text()};
    case Item::profit_gap:
        return Formula{.caption = "利润断层监测 - 选股公式", .text = profit_gap_text};
    case Item::eps_forecast:
        return Formula{.caption = "盈利预测 - 幅图[需同步下载完整财务数据]",
                       .text = eps_forecast_text};
    default: return std::nullopt;
    }
}

}  // namespace corvanta
