#include "collect/collector.h"

#include "collect/items/concepts.h"
#include "collect/items/earnings_preview.h"
#include "collect/items/eps_forecast.h"
#include "collect/items/float_holders.h"
#include "collect/items/holder_numbers.h"
#include "collect/items/main_business.h"
#include "collect/items/main_cost.h"
#include "collect/items/profit_gap.h"

namespace corvanta {
namespace {

Collector from_company_pages(Item item, Gather gather, std::string_view done_text) {
    return {.item = item,
            .entry = first_source_entry,
            .gather = gather,
            .services = {Service::quote_list, Service::company_profile},
            .columns = ColumnRule::text_in_date,
            .done_text = done_text};
}

Collector from_stock_search(Item item, Gather gather, std::string_view done_text) {
    return {.item = item,
            .entry = first_source_entry + 1,
            .gather = gather,
            .services = {Service::stock_search},
            .done_text = done_text};
}

// `stage` counts in the table of the stages, from 0.
Collector holder_stage(std::size_t stage, Gather gather, NumberRange numbers,
                       std::string_view done_text) {
    const bool last = stage + 1 == holder_stages.size();
    return {.item = Item::float_holders,
            .entry = holder_stage_entry(stage),
            // In messages the first stage is the item itself.
            .stage = stage == 0 ? "" : holder_stages[stage].name,
            .gather = gather,
            .services = {Service::quote_list, Service::data_centre, Service::shareholder_research},
            .columns = ColumnRule::all_five,
            .source_box = SourceBoxRule::hide_then_keep,
            .update = UpdateRule::fixed_numbers,
            .numbers = numbers,
            .done_text = done_text,
            .next_entry = last ? formula_entry : holder_stage_entry(stage + 1)};
}

}  // namespace

std::span<const Collector> all_collectors() {
    static const Collector collectors[] = {
        from_company_pages(Item::main_business, collect_main_business_pages,
                           "主营业务数据更新完毕"),
        from_stock_search(Item::main_business, collect_main_business, "主营业务数据更新完毕"),
        from_company_pages(Item::concepts, collect_concepts_profile, "概念题材数据更新完毕"),
        from_stock_search(Item::concepts, collect_concepts_search, "概念题材数据更新完毕"),
        {.item = Item::main_cost,
         .gather = collect_main_cost,
         .services = {Service::quote_list, Service::data_centre},
         .done_text = "主控成本数据更新完毕"},
        holder_stage(0, collect_float_holders, top_holder_numbers, "流通股东数据更新完毕"),
        holder_stage(1, collect_unlock_dates, unlock_numbers, "限售解禁数据更新完毕"),
        holder_stage(2, collect_institution_holdings, institution_numbers, "机构持股数据更新完毕"),
        holder_stage(3, collect_holder_counts, holder_figure_numbers, "股东人数数据更新完毕"),
        {.item = Item::profit_gap,
         .gather = collect_profit_gap,
         .services = {Service::data_centre},
         .columns = ColumnRule::all_five,
         .source_box = SourceBoxRule::hide_then_keep,
         .update = UpdateRule::item_file_only,
         .done_text = "业绩预告数据更新完毕",
         .empty_text = "没有相关业绩预告数据"},
        {.item = Item::eps_forecast,
         .gather = collect_eps_this_year,
         .services = {Service::analyst_forecast},
         .columns = ColumnRule::all_five,
         .source_box = SourceBoxRule::leave,
         .update = UpdateRule::fixed_numbers,
         .numbers = forecast_numbers,
         .done_text = "盈利预测数据更新完毕",
         .next_entry = formula_entry},
        {.item = Item::earnings_preview,
         .gather = collect_earnings_preview,
         .services = {Service::data_centre},
         .source_box = SourceBoxRule::hide_then_keep,
         .done_text = "业绩预告数据更新完毕",
         .empty_text = "没有相关业绩预告数据"},
        {.item = Item::holder_numbers,
         .gather = collect_holder_numbers,
         .services = {Service::holder_count},
         .source_box = SourceBoxRule::leave,
         .done_text = "股东户数数据更新完毕",
         .empty_text = "没有相关股东户数数据",
         .done_status = "已完成",
         .unchecks_every_row = true},
    };
    return collectors;
}

ComboBox* source_box(Collection& collection, Item item) {
    switch (item) {
    case Item::main_business: return &collection.MainBusinessChoice;
    case Item::concepts: return &collection.ConceptsChoice;
    case Item::main_cost: return &collection.MainCostChoice;
    case Item::float_holders: return &collection.data.FloatHoldersChoice;
    case Item::profit_gap: return &collection.ProfitGapChoice;
    case Item::eps_forecast: return &collection.EpsForecastChoice;
    case Item::earnings_preview: return &collection.EarningsPreviewChoice;
    default: return nullptr;
    }
}

}  // namespace corvanta
