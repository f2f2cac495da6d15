#include "support/market_replies.h"

#include <windows.h>

#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>

#include "platform/text.h"

namespace corvanta {
namespace {

using Reply = std::optional<std::string>;
using Stocks = std::vector<const MadeUpStock*>;
using RecordWriter = std::function<std::string(const MadeUpStock&)>;

constexpr int quote_fields = 26;
constexpr std::size_t longest_number = 9;

// The numbers that stand where the form has "#", when all the rest is the same.
std::optional<std::vector<int>> numbers_in(std::string_view target, std::string_view form) {
    std::vector<int> numbers;
    for (const char wanted : form) {
        if (wanted != '#') {
            if (!target.starts_with(wanted)) return std::nullopt;
            target.remove_prefix(1);
            continue;
        }
        const std::string_view digits = target.substr(0, target.find_first_not_of("0123456789"));
        if (digits.empty() || digits.size() > longest_number) return std::nullopt;
        numbers.push_back(std::stoi(std::string(digits)));
        target.remove_prefix(digits.size());
    }
    return target.empty() ? std::optional(numbers) : std::nullopt;
}

std::string to_utf8(std::string_view text) {
    return utf16_to_text(text_to_utf16(text), CP_UTF8);
}

std::string from_utf8(std::string_view text) {
    return utf16_to_text(text_to_utf16(text, CP_UTF8));
}

// Every member but the code: a list becomes an object of its elements, anything else a list that
// holds it twice.
std::string with_retyped_members(const std::string& object, const std::string& code) {
    using Json = nlohmann::ordered_json;
    Json record = Json::parse(to_utf8(object), nullptr, false);
    if (!record.is_object()) return object;
    for (Json& value : record) {
        if (value == to_utf8(code)) continue;
        if (!value.is_array()) {
            value = Json::array({value, value});
            continue;
        }
        Json elements = Json::object();
        for (std::size_t index = 0; index < value.size(); ++index)
            elements[std::to_string(index)] = value[index];
        value = std::move(elements);
    }
    return from_utf8(record.dump());
}

std::string json_string(std::string_view text) {
    const std::string escaped = replace_text(replace_text(text, "\\", "\\\\"), "\"", "\\\"");
    return '"' + replace_text(replace_text(escaped, "\r", "\\r"), "\n", "\\n") + '"';
}

// Writes a stock as a JSON object: its code and name under the service's keys, then its figures.
RecordWriter json_record(std::string code_key, std::string name_key,
                         std::string MadeUpStock::*figures) {
    return [=](const MadeUpStock& stock) {
        return "{\"" + code_key + "\":" + json_string(stock.code) + ",\"" + name_key +
               "\":" + json_string(stock.name) + "," + stock.*figures + "}";
    };
}

bool in_shanghai(const MadeUpStock& stock) {
    return stock.code.starts_with('6') || stock.code.starts_with('9');
}

std::string quote_record(const MadeUpStock& stock) {
    std::string record = (in_shanghai(stock) ? "\"1," : "\"2,") + stock.code + "," + stock.name;
    for (int field = 4; field <= quote_fields; ++field)
        record += field % 5 ? ",12.34" : ",-";
    return record + '"';
}

std::string search_record(const MadeUpStock& stock) {
    return "{\"SECURITYCODE\":" + json_string(stock.code) +
           ",\"SECURITYSHORTNAME\":" + json_string(stock.name) +
           ",\"MAINBUSIN\":" + json_string(stock.business) +
           ",\"BK\":" + json_string(join_text(stock.concepts, " ")) + "}";
}

std::string html_page(const MadeUpStock& stock, const std::string& content) {
    return "<!DOCTYPE html>\r\n<html><head><meta charset=\"gbk\"><title>" + stock.name +
           "</title></head>\r\n<body>\r\n<ul><li><a href=\"./\">首页</a></li></ul>\r\n" + content +
           "</body></html>\r\n";
}

std::string company_page(const MadeUpStock& stock) {
    const std::string business = replace_text(stock.business, crlf, "");
    std::string content = "<span class=\"code\">" + stock.code + "</span>\r\n";
    for (const std::string& cell : std::vector<std::string>{
             stock.name, "虚构省", "Made-up Co.", "样例行业", "-", business, "样例产品"}) {
        content += "<td><span>" + cell + "</span></td>\r\n";
    }
    return html_page(stock, content);
}

std::string concept_page(const MadeUpStock& stock) {
    std::string content;
    for (const std::string& name : stock.concepts) {
        content += "<li><a href=\"#\" tag=\"" + name + "\">" + name + "板块</a></li>\r\n";
    }
    return html_page(stock, "<ul>\r\n" + content + "</ul>\r\n");
}

// Answers one request.
class Responder {
public:
    Responder(const Market& market, std::string_view target, Misbehaviour fault)
        : stocks_(market.stocks), options_(market.options), target_(target), fault_(fault) {}

    Reply quote_list() const {
        const std::string start =
            "//EM_Finance2014NumericApplication/JS.aspx?type=CT&cmd=C._A&sty=FCOIATA"
            "&sortType=(Code)&sortRule=1&page=";
        const std::string token = "&token=" + options_.quote_list_token;
        const Stocks all = having(&MadeUpStock::code);
        if (target_ == start + "1&pageSize=1&&js=var FypozwIg={rank:[(x)]，total:(tot)}" + token +
                           "&jsName=quote_123&_g=0.628606915911589&_=1517381191240") {
            return to_utf8("var FypozwIg={rank:" + page(all, 1, 1, quote_record) +
                           "，total:" + total(all) + "}");
        }
        const auto asked = paging(start + "#&pageSize=#" + token);
        if (!asked) return std::nullopt;
        return to_utf8("(" + page(all, asked->number, asked->size, quote_record) + ")");
    }

    Reply stock_search() const {
        const auto asked =
            paging("/gstc/search.ashx?SortType=SECURITYCODE&SortRule=1&PageIndex=#&PageSize=#");
        if (!asked || (asked->size != 100 && *asked != Paging{1, 20})) return std::nullopt;
        const Stocks all = having(&MadeUpStock::code);
        return "{\"TotalCount\":" + total(all) +
               ",\"Data\":" + page(all, asked->number, asked->size, search_record) +
               ",\"Status\":0,\"Message\":\"成功\"}";
    }

    Reply company_profile() const {
        const std::size_t slash = target_.rfind('/');
        const MadeUpStock* stock =
            target_.starts_with('/') ? find(target_.substr(1, slash - 1)) : nullptr;
        if (stock && target_.substr(slash) == "/company.html") return company_page(*stock);
        if (stock && target_.substr(slash) == "/concept.html") return concept_page(*stock);
        return std::nullopt;
    }

    Reply data_centre() const {
        const auto asked =
            paging("/em_mutisvcexpandinterface/api/js/get?type=QGQP_LB&token=" +
                   options_.data_centre_token + "&cmd=&st=Code&sr=1&p=#&ps=#&filter=&rt=52791469");
        if (!asked) return previews();
        return to_utf8(page(having(&MadeUpStock::cost), asked->number, asked->size,
                            json_record("Code", "Name", &MadeUpStock::cost)));
    }

    Reply shareholder_research() const {
        constexpr std::string_view start = "/ShareholderResearch/ShareholderResearchAjax?code=";
        if (!target_.starts_with(start)) return std::nullopt;
        const std::string_view symbol = target_.substr(start.size());
        const bool prefixed = symbol.starts_with("sh") || symbol.starts_with("sz");
        const MadeUpStock* stock = find(symbol.substr(prefixed ? 2 : 0));
        if (!stock) return std::nullopt;
        // A code of neither exchange is found under any prefix.
        const bool of_an_exchange = stock->code.find_first_of("02369") == 0;
        if (of_an_exchange && !symbol.starts_with(in_shanghai(*stock) ? "sh" : "sz"))
            return std::nullopt;
        const std::string research = "{" + stock->research + "}";
        return to_utf8(fault_ == Misbehaviour::retyped_members
                           ? with_retyped_members(research, stock->code)
                           : research);
    }

    Reply analyst_forecast() const {
        const auto asked = paging("/report/predic?dyCode=&pageNo=#&pageSize=#");
        if (!asked || asked->size != 50) return std::nullopt;
        const Stocks listed = having(&MadeUpStock::forecast);
        const auto record = json_record("stockCode", "stockName", &MadeUpStock::forecast);
        return to_utf8("{\"hits\":" + total(listed) + ",\"size\":50,\"data\":" +
                       page(listed, asked->number, asked->size, record) + ",\"currentYear\":2020}");
    }

    Reply holder_count() const {
        const auto asked = numbers_in(
            target_,
            "/DataCenter_V3/gdhs/GetList.ashx?reportdate=&market=&changerate==&range==&pagesize=#"
            "&page=#&sortRule=1&sortType=SecurityCode");
        if (!asked) return std::nullopt;
        const int size = asked->front(), number = asked->back();
        const Stocks listed = having(&MadeUpStock::holder_count);
        const auto record = json_record("SecurityCode", "SecurityName", &MadeUpStock::holder_count);
        return "{\"success\":true,\"pages\":" + page_count(listed, size) +
               ",\"data\":" + page(listed, number, size, record) + "}";
    }

private:
    struct Paging {
        int number;
        int size;
        bool operator==(const Paging&) const = default;
    };

    std::optional<Paging> paging(std::string_view form) const {
        const auto numbers = numbers_in(target_, form);
        return numbers ? std::optional(Paging{numbers->at(0), numbers->at(1)}) : std::nullopt;
    }

    Reply previews() const {
        const std::string start = "//em_mutisvcexpandinterface/api/js/get?type=YJBB20_YJYG&token=" +
                                  options_.data_centre_token + "&st=scode&sr=1&p=#&ps=#";
        const std::string filter =
            "&filter=(IsLatest='T')(securitytypecode='058001001')(enddate=^#年#月#日^)";
        const bool in_season = contains_text(target_, "^" + options_.report_date + "^");
        const Stocks listed = in_season ? having(&MadeUpStock::preview) : Stocks{};
        const auto record = json_record("scode", "sname", &MadeUpStock::preview);

        if (paging(start + "&js=var BqJhdcRL={pages:(tp),data: (x),font:(font)}" + filter +
                   "&rt=52893109") == Paging{1, 30}) {
            return to_utf8("var BqJhdcRL={pages:" + page_count(listed, 30) +
                           ",data: " + page(listed, 1, 30, record) + ",font:{\"FontMapping\":[]}}");
        }
        const auto asked = paging(start + filter + "&rt=52849549");
        if (!asked) return std::nullopt;
        return to_utf8(page(listed, asked->number, asked->size, record));
    }

    const MadeUpStock* find(std::string_view code) const {
        const auto stock = std::ranges::lower_bound(stocks_, code, std::less{}, &MadeUpStock::code);
        return stock != stocks_.end() && stock->code == code ? &*stock : nullptr;
    }

    Stocks having(std::string MadeUpStock::*member) const {
        Stocks found;
        for (const MadeUpStock& stock : stocks_) {
            if (!(stock.*member).empty()) found.push_back(&stock);
        }
        return found;
    }

    // Of records or of pages, as `count` makes it of the number of records.
    std::string announced(const Stocks& listed, const auto& count) const {
        const int records = static_cast<int>(listed.size());
        switch (fault_) {
        case Misbehaviour::total_too_high: return std::to_string(count(records) + 1);
        case Misbehaviour::total_too_low: return std::to_string(count(records) - 1);
        case Misbehaviour::total_of_whole_pages: return std::to_string(count(records / 100 * 100));
        case Misbehaviour::no_records: return "0";
        default: return std::to_string(count(records));
        }
    }

    std::string total(const Stocks& listed) const { return announced(listed, std::identity()); }

    std::string page_count(const Stocks& listed, int size) const {
        return announced(listed, [&](int records) {
            return records == 0 || size == 0 ? options_.pages_when_empty : (records - 1) / size + 1;
        });
    }

    std::string page(const Stocks& listed, std::size_t number, std::size_t size,
                     const RecordWriter& record) const {
        using enum Misbehaviour;
        if (listed.empty() || size == 0 || number == 0) return "[]";
        if (options_.repeat_last_page) number = std::min(number, (listed.size() - 1) / size + 1);
        const std::size_t start = (number - 1) * size - (fault_ == overlapping_page && number > 1);
        const std::size_t end = std::min(start + size, listed.size());
        if (start >= end || fault_ == empty_page || fault_ == no_records) return "[]";

        std::vector<std::string> records;
        for (std::size_t at = start; at + 1 < end; ++at)
            records.push_back(record(*listed[at]));
        MadeUpStock last = *listed[end - 1 - (fault_ == doubled_record && end > 1)];
        if (fault_ == lost_code) last.code.clear();
        if (fault_ != short_page) records.push_back(record(last));

        if (fault_ == retyped_members && !records.empty())
            records.front() = with_retyped_members(records.front(), listed[start]->code);
        if ((fault_ == foreign_record_before || fault_ == foreign_record_after) &&
            end > start + 1) {
            MadeUpStock impostor = *listed[start + 1];
            impostor.code = listed[start]->code;
            records.insert(records.begin() + (fault_ == foreign_record_after), record(impostor));
        }
        return "[" + join_text(records, ",") + "]";
    }

    const std::vector<MadeUpStock>& stocks_;
    const MarketOptions& options_;
    std::string_view target_;
    Misbehaviour fault_;
};

struct ServiceEntry {
    const char* key;
    Reply (Responder::*reply)() const;
};

constexpr std::array<ServiceEntry, all_services.size()> services = {{
    {"quote_list", &Responder::quote_list},
    {"stock_search", &Responder::stock_search},
    {"company_profile", &Responder::company_profile},
    {"data_centre", &Responder::data_centre},
    {"shareholder_research", &Responder::shareholder_research},
    {"analyst_forecast", &Responder::analyst_forecast},
    {"holder_count", &Responder::holder_count},
}};

}  // namespace

std::string settings_key(Service service) {
    return services[static_cast<int>(service)].key;
}

bool answers_in_utf8(Service service) {
    using enum Service;
    return service != stock_search && service != company_profile && service != holder_count;
}

// With as many plain spans as a company page, and a list that looks like a concept page's.
std::string login_page() {
    std::string spans;
    for (const char* text : {"登录", "账号", "密码", "记住我", "注册", "忘记密码"})
        spans += "<td><span>" + std::string(text) + "</span></td>\r\n";
    return "<!DOCTYPE html>\r\n<html><head><meta charset=\"gbk\"><title>登录</title></head>\r\n"
           "<body>\r\n" +
           spans +
           "<ul><li><a href=\"#\" tag=\"找回\">忘记密码</a></li></ul>\r\n</body></html>\r\n";
}

std::string plain_target(std::string_view target) {
    return utf16_to_text(text_to_utf16(without_percent_escapes(target), CP_UTF8));
}

std::optional<std::string> market_reply(const Market& market, Service service,
                                        std::string_view plain_target, Misbehaviour fault) {
    const Responder responder(market, plain_target, fault);
    return (responder.*services[static_cast<int>(service)].reply)();
}

}  // namespace corvanta
