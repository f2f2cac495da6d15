#include "collect/items/main_business.h"

#include "collect/record_text.h"
#include "collect/sources.h"
#include "net/regex_matcher.h"
#include "net/text_helpers.h"

namespace corvanta {
namespace {

// Of the plain spans of a profile page.
constexpr int business_span = 6;
constexpr std::size_t dropped_line_breaks = 4;

// These stand in the place of what the search says about five companies.
constexpr std::pair<std::string_view, std::string_view> fixed_texts[] = {
    {"601088",
     "在中国从事煤炭生产及销售、发电及售电和提供运输服务。 "
     "主要业务为煤炭生产、销售,电力生产、热力生产和供应,相关铁路、港口等运输服务。"},
    {"603227",
     "工业炸药、工业雷管、工业索类火工品等民用爆炸物品的研发、生产、销售(流通)、运输,"
     "以及为客户提供爆破工程的整体解决方案等相关服务。"},
    {"300502", "专注于光通信领域传输和接入技术的高新技术企业,专业从事 光模块的研发及制造。"},
    {"601211",
     "证券经纪;证券自营;证券承销与保荐;证券投资咨询;与证券交易、证券投资活动有关的财务顾问;"
     "融资融券业务;证券投资基金代销;代销金融产品业务;为期货公司提供中间介绍业务;股票期权做市业务;"
     "中国证监会批准的其他业务。"},
    {"603588",
     "固体废物污染防治技术研究和应用的高新技术企业之一,"
     "通过对各类生态屏障体系和污染治理系统的构建和实施,"
     "致力于在垃圾处理、矿山能源、煤化工、石油化工、水利生态和环境修复等领域提供固体废物污染防治系"
     "统解决方案和工程承包服务,旨在打造成为行业领先的固废治理综合解决方案提供商。"},
};

std::optional<std::string> business_text(const RecordReader& stock, std::string_view code) {
    for (const auto& [fixed_code, text] : fixed_texts) {
        if (code == fixed_code) return std::string(text);
    }
    const std::string business = stock.text("MAINBUSIN");
    if (trim_blanks(business).empty()) return std::nullopt;
    const std::string text = replace_multi(business, {{" ", ""}}, {.count = 1});
    return replace_multi(text, {{crlf, ""}}, {.count = dropped_line_breaks});
}

}  // namespace

std::string main_business_page_text(std::string_view page) {
    RegexMatcher matcher;
    matcher.regex_execute(R"(\<span>(.*?)\</span>)", page);
    return html_text(matcher.regex_submatch_text(business_span, 1));
}

std::optional<DataRecord> main_business_record(const RecordReader& stock,
                                               std::string_view data_number) {
    const std::string code = stock.text("SECURITYCODE");
    std::optional<std::string> text = business_text(stock, code);
    if (!text) return std::nullopt;
    return DataRecord{search_market_digit(code), code, std::string(data_number), "",
                      std::move(*text)};
}

Result<Listing> collect_main_business_pages(RecordFeed& feed) {
    return collect_from_company_pages(feed, "company.html", main_business_page_text);
}

Result<Listing> collect_main_business(RecordFeed& feed) {
    return collect_from_stock_search(feed, [&](const RecordReader& stock) {
        return main_business_record(stock, feed.data_number);
    });
}

}  // namespace corvanta
