#include "collect/services.h"

#include "net/web_request.h"

namespace corvanta {
namespace {

constexpr std::string_view section = "services";
constexpr std::array service_keys = {"quote_list",  "stock_search",         "company_profile",
                                     "data_centre", "shareholder_research", "analyst_forecast",
                                     "holder_count"};
constexpr std::string_view default_quote_list_token = "a93e61f0b8d247c5e01f9b3a6d8c5e72";
constexpr std::string_view default_data_centre_token = "c4d8b1e3a60f97254be8d13a7f06c9b2";

std::string key_of(Service service) {
    return service_keys[static_cast<int>(service)];
}

std::string setting_or(const IniFile& settings, std::string_view key, std::string_view fallback) {
    const std::string value = settings.value(section, key);
    return value.empty() ? std::string(fallback) : value;
}

Failure service_failure(Service service, const std::string& what) {
    return {"服务 " + key_of(service) + " " + what + "。"};
}

}  // namespace

Services::Services(const IniFile& settings, int timeout_seconds)
    : quote_list_token_(setting_or(settings, "quote_list_token", default_quote_list_token)),
      data_centre_token_(setting_or(settings, "data_centre_token", default_data_centre_token)),
      timeout_seconds_(timeout_seconds) {
    for (std::size_t index = 0; index < addresses_.size(); ++index) {
        addresses_[index] = settings.value(section, service_keys[index]);
        // Every path brings its own.
        if (addresses_[index].ends_with('/')) addresses_[index].pop_back();
    }
}

Result<> Services::check_configured(Service service) const {
    if (!addresses_[static_cast<int>(service)].empty()) return {};
    return Failure{"sc.ini 的 [services] 中没有设置 " + key_of(service) + "。"};
}

Result<std::string> Services::get(Service service, std::string_view target,
                                  std::function<bool()> while_waiting) const {
    WebReply reply = web_request(
        addresses_[static_cast<int>(service)] + std::string(target),
        {.timeout_seconds = timeout_seconds_, .while_waiting = std::move(while_waiting)});
    if (reply.succeeded()) return std::move(reply.body);
    if (reply.status == 0) return service_failure(service, "没有完整应答");
    return service_failure(service, "返回状态 " + std::to_string(reply.status));
}

Failure foreign_reply(Service service) {
    return service_failure(service, "返回的内容无法识别");
}

}  // namespace corvanta
