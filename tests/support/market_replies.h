// What each of the seven web services answers about a made-up market.
//
// A request must be exactly one that the program is meant to send: anything else, down to the order
// of the keys, gets no reply. The replies are as untidy as the real ones.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/made_up_market.h"

namespace corvanta {

enum class WebService {
    quote_list,
    stock_search,
    company_profile,
    data_centre,
    shareholder_research,
    analyst_forecast,
    holder_count,
};

inline constexpr std::array all_web_services = {
    WebService::quote_list,  WebService::stock_search,         WebService::company_profile,
    WebService::data_centre, WebService::shareholder_research, WebService::analyst_forecast,
    WebService::holder_count};

// Its key in the section [services] of sc.ini.
std::string settings_key(WebService service);

struct MarketOptions {
    std::string quote_list_token = "a93e61f0b8d247c5e01f9b3a6d8c5e72";
    std::string data_centre_token = "c4d8b1e3a60f97254be8d13a7f06c9b2";
    std::string report_date = "2020年3月31日";  // every other date has no previews
    bool repeat_last_page = true;               // for a page past the end, which is else empty
    int pages_when_empty = 1;
};

struct Market {
    std::vector<MadeUpStock> stocks;  // in the order of their codes
    MarketOptions options;
};

// A request's target with its percent escapes undone, in code page 936.
std::string plain_target(std::string_view target);

// The body, in the service's own encoding. `total_error` is added to the total or the page count;
// the list of costs, which has neither, then loses its last record.
std::optional<std::string> market_reply(const Market& market, WebService service,
                                        std::string_view plain_target, int total_error = 0);

}  // namespace corvanta
