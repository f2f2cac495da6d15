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

#include "collect/services.h"
#include "support/made_up_market.h"

namespace corvanta {

inline constexpr std::array all_services = {
    Service::quote_list,  Service::stock_search,         Service::company_profile,
    Service::data_centre, Service::shareholder_research, Service::analyst_forecast,
    Service::holder_count};

// Its key in the section [services] of sc.ini.
std::string settings_key(Service service);
// The others answer in code page 936.
bool answers_in_utf8(Service service);

// A request's target with its percent escapes undone, in code page 936.
std::string plain_target(std::string_view target);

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

enum class Misbehaviour {
    none,
    refuse,  // always the whole service, and at once
    reset,
    hang,
    server_error,  // status 500, with the sound body
    html_page,     // status 200, with a page that says the visitor is blocked
    error_object,  // status 200, with JSON that says so
    empty_body,
    cut_body,    // the connection ends before the announced length
    cut_chunks,  // the same for a chunked body, which announces none
    cut_text,    // a sound reply that holds half of the text

    // These are replies that only look right.
    other_charset,           // the body in the character set that the service does not use
    other_charset_declared,  // the same, and the reply names it
    // Labels that do not fit the bytes, named in the header unless they say otherwise.
    utf8_labelled_gbk,
    utf8_in_gbk_page,  // named only in the <meta> of a page, which a list has none of
    gbk_labelled_utf8,
    ascii_labelled_latin1,  // where the body is JSON, its other characters become escapes
    utf8_labelled_latin1,
    // Redirects to the same page, whose next request has the sound reply unless they say otherwise.
    relative_location,
    location_with_fragment,
    dotted_location,    // absolute or without its scheme, with dot segments in its path
    cookie_redirect,    // which sets a cookie, and comes again until the cookie comes back
    endless_redirect,   // the same, but no cookie will do
    cross_host_cookie,  // which sets a cookie and leads to the other name of loopback
    redirect_away,      // to a login page, which answers with status 200
    // Texts as a company types them or a page writes them.
    page_markup,    // references, tags and blanks at the ends of a page's texts
    hidden_markup,  // comments, attributes with ">", scripts and styles in a page's texts
    // Names and numbers that a browser reads in a page's texts, and names before a letter, a digit
    // or "=" that it reads only outside an attribute.
    references_without_semicolon,
    windows_1252_references,  // numbers 128 to 159, which a browser reads as Windows-1252
    control_characters,       // in every text, raw in a page and raw or escaped in JSON
    // Raw in every text, in a page that comes in UTF-8 or GB18030 as it says, which can hold them.
    unseen_characters,  // characters that show nothing, and wide blanks
    // In every text: raw in UTF-8, as a reference in a page and as a pair of escapes in JSON.
    beyond_first_plane,
    missing_amounts,  // a preview's amount that is null, empty or "--"
    // Every figure grouped in thousands, signed or between blanks, plain or full-width, as the
    // same value.
    reformed_figures,
    // In each record a figure or a date, one member after the other, in characters that only the
    // service's own font shows as digits, or beside or inside one of U+E5C6 to U+E5E5, as
    // references, escapes or raw.
    hidden_figures,
    empty_texts,       // a search text that is empty or blank, and research without holders
    other_date_forms,  // each date in another form that programs write, full-width or with a zone
    foreign_dates,     // the first record's dates in milliseconds, as /Date()/ or day first
    retyped_members,   // in the first record, a list becomes an object and a value a list

    // These are faults of a list, in a reply that is otherwise sound.
    total_too_high,  // by one record, or by one page where it counts pages
    total_too_low,
    total_of_whole_pages,  // rounded down to a hundred
    no_records,            // a total of 0 and an empty page
    empty_page,
    short_page,        // without its last record
    doubled_record,    // the last but one stands in the last one's place too
    overlapping_page,  // begins a record too early, as when the list has grown at its start
    lost_code,         // of its last record
    // The second record stands under the first one's code too, before or after the first.
    foreign_record_before,
    foreign_record_after,
};

inline constexpr Misbehaviour last_misbehaviour = Misbehaviour::foreign_record_after;

// Where `redirect_away` leads, on every service.
inline constexpr std::string_view login_target = "/passport/login?from=list";
std::string login_page();

// The body, in the service's own encoding. Only the faults of a list or a record have an effect
// here.
std::optional<std::string> market_reply(const Market& market, Service service,
                                        std::string_view plain_target,
                                        Misbehaviour fault = Misbehaviour::none);

}  // namespace corvanta
