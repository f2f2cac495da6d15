#include "support/stand_in_market.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <utility>

#include "platform/text.h"

namespace corvanta {
namespace {

constexpr const char* block_page =
    "<!DOCTYPE html>\r\n<html><head><title>Access denied</title></head>\r\n"
    "<body><h1>Too many requests</h1><p class=\"hint\">Please wait, then try again.</p>"
    "<span>Reference 42</span></body></html>\r\n";

constexpr const char* error_text = R"({"success":false,"pages":0,"message":"Too many requests"})";

enum class BodyForm { utf8, gbk, gb18030, ascii };

// The four bytes of GB18030 for each character that a spoil writes and code page 936 lacks.
struct FourByteCode {
    wchar_t character;
    std::array<unsigned char, 4> bytes;
};

constexpr FourByteCode gb18030_codes[] = {
    {0x00A0, {0x81, 0x30, 0x84, 0x32}}, {0x00AD, {0x81, 0x30, 0x85, 0x32}},
    {0x2009, {0x81, 0x36, 0xA4, 0x35}}, {0x200B, {0x81, 0x36, 0xA4, 0x37}},
    {0x202A, {0x81, 0x36, 0xA6, 0x37}}, {0x202C, {0x81, 0x36, 0xA6, 0x39}},
    {0x2060, {0x81, 0x36, 0xAB, 0x36}}, {0x2066, {0x81, 0x36, 0xAC, 0x32}},
    {0x2069, {0x81, 0x36, 0xAC, 0x35}}, {0xFEFF, {0x84, 0x31, 0x95, 0x33}},
};

// Where Chinese can stand as escapes: the quote list is read in pieces, and a page is HTML.
bool has_json_body(Service service) {
    return service != Service::quote_list && service != Service::company_profile;
}

// The list of shareholder counts is known to come in either character set.
bool comes_in_either(Service service) {
    return service == Service::holder_count;
}

BodyForm own_form(Service service) {
    return answers_in_utf8(service) ? BodyForm::utf8 : BodyForm::gbk;
}

BodyForm other_form(Service service) {
    return answers_in_utf8(service) ? BodyForm::gbk : BodyForm::utf8;
}

unsigned own_code_page(Service service) {
    return answers_in_utf8(service) ? CP_UTF8 : chinese_code_page;
}

// The other character set by its name.
std::string other_label(Service service) {
    return answers_in_utf8(service) ? "gbk" : "utf-8";
}

// The form that a label names. One that cannot hold Chinese says nothing of the bytes.
std::optional<BodyForm> named_form(std::string_view label) {
    if (label == "utf-8") return BodyForm::utf8;
    if (label == "gbk" || label == "gb2312") return BodyForm::gbk;
    return std::nullopt;
}

std::string json_escaped(std::wstring_view text) {
    std::string ascii;
    for (const wchar_t unit : text) {
        if (unit < 0x80) {
            ascii += static_cast<char>(unit);
            continue;
        }
        char escape[7];
        std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(unit));
        ascii += escape;
    }
    return ascii;
}

// Its characters of one and two bytes are those of code page 936, which the system has where it
// lacks GB18030, as Wine does.
std::string gb18030_encoded(std::wstring_view text) {
    std::string bytes;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const std::wstring_view character = text.substr(at, 1);
        const std::string in_936 = utf16_to_text(character);
        if (text_to_utf16(in_936) == character) {
            bytes += in_936;
            continue;
        }
        const auto code = std::ranges::find(gb18030_codes, text[at], &FourByteCode::character);
        // A best fit or a "?" would leave the test believing in a character that never came.
        if (code == std::end(gb18030_codes)) std::abort();
        bytes.append(code->bytes.begin(), code->bytes.end());
    }
    return bytes;
}

std::string encoded(std::wstring_view text, BodyForm form) {
    switch (form) {
    case BodyForm::utf8: return utf16_to_text(text, CP_UTF8);
    case BodyForm::gb18030: return gb18030_encoded(text);
    case BodyForm::ascii: return json_escaped(text);
    default: return utf16_to_text(text);
    }
}

std::string in_form(const std::string& body, Service service, BodyForm form) {
    return encoded(text_to_utf16(body, own_code_page(service)), form);
}

std::string to_utf8(std::string_view text) {
    return utf16_to_text(text_to_utf16(text), CP_UTF8);
}

// No header label gives no Content-Type, and no page label leaves the <meta> of a page as it is,
// while an empty one takes it out. Gives what the <meta> names.
std::string_view label(HttpReply& reply, std::string_view header_label,
                       std::optional<std::string_view> page_label) {
    constexpr std::string_view own_meta = "<meta charset=\"gbk\">";
    std::string_view meta_label = contains_text(reply.body, own_meta) ? "gbk" : "";
    if (page_label && !meta_label.empty()) {
        meta_label = *page_label;
        const std::string meta =
            page_label->empty()
                ? ""
                : "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=" +
                      std::string(*page_label) + "\">";
        reply.body = replace_text(reply.body, own_meta, meta);
    }
    if (!header_label.empty())
        reply.headers.emplace_back("Content-Type",
                                   "text/plain; charset=" + std::string(header_label));
    return meta_label;
}

// The body in that form, under those labels. It says whether the labels fit the bytes or say
// nothing of them.
SpoilOutcome relabel(HttpReply& reply, Service service, BodyForm form,
                     std::string_view header_label, std::optional<std::string_view> page_label) {
    if (form == BodyForm::ascii && !has_json_body(service)) form = own_form(service);
    reply.body = in_form(reply.body, service, form);
    const std::string_view meta_label = label(reply, header_label, page_label);
    const std::optional<BodyForm> named =
        named_form(header_label) ? named_form(header_label) : named_form(meta_label);
    // ASCII is the same in every character set.
    return {.sound =
                is_ascii(reply.body) ||
                (named ? *named == form : form == own_form(service) || comes_in_either(service))};
}

// The last step of the path, and the query.
std::string relative_target(std::string_view target) {
    const std::size_t path_end = std::min(target.find('?'), target.size());
    return std::string(target.substr(target.rfind('/', path_end) + 1));
}

std::string host(const HttpRequest& request) {
    return request.header("Host").value_or("");
}

// The same page by a path that has dot segments: an absolute address, or one without its scheme.
std::string dotted_target(const HttpRequest& request, int number) {
    return number % 2 == 0 ? "http://" + host(request) + "/x/.." + request.target
                           : "//" + host(request) + "/." + request.target;
}

constexpr std::string_view session_cookie = "visit";

std::string session_value(int number) {
    return "v" + std::to_string(number);
}

bool brings_session(const HttpRequest& request, int number) {
    const std::string wanted = std::string(session_cookie) + "=" + session_value(number);
    return std::ranges::any_of(
        split_text(request.header("Cookie").value_or(""), ";"),
        [&](const std::string& pair) { return trim_blanks(pair) == wanted; });
}

// The same page under the other name of loopback, to which a cookie of this one does not belong.
std::string other_host_page(const HttpRequest& request) {
    const std::string asked = host(request);
    const std::string port = asked.substr(asked.rfind(':'));
    return "http://" + std::string(asked.starts_with("localhost") ? "127.0.0.1" : "localhost") +
           port + request.target;
}

bool moves_in_place(Misbehaviour how) {
    using enum Misbehaviour;
    return how == relative_location || how == location_with_fragment || how == dotted_location ||
           how == cookie_redirect || how == endless_redirect || how == cross_host_cookie;
}

// Whether the request that follows a redirect to the same page brings what the redirect asked for,
// and nothing that belongs elsewhere.
bool follows_well(Misbehaviour how, const HttpRequest& request, int number) {
    if (how == Misbehaviour::cookie_redirect) return brings_session(request, number);
    if (how == Misbehaviour::cross_host_cookie) return !brings_session(request, number);
    return how != Misbehaviour::endless_redirect;
}

// The members that hold what a company has typed, and that a rule copies as it stands into a text
// field before the last one. The research's others are figures, or words that a rule compares.
std::vector<std::string_view> text_members(Service service) {
    switch (service) {
    case Service::stock_search: return {"MAINBUSIN", "BK"};
    case Service::shareholder_research:
        return {"gdmc", "bdbl",    "jjsj",   "jjsl", "jjgzltgbbl", "gplx", "ccgs",
                "ccjs", "zltgbbl", "zltgbl", "gdrs", "rjltg",      "gj",   "cmjzd"};
    default: return {};
    }
}

// What a spoil puts round texts, in a page and in JSON, in UTF-8, which holds what code page 936
// cannot; and what a reader sees of it.
struct TextSpoil {
    std::string page_before;
    std::string page_after;
    std::string json_before;
    std::string seen;
};

TextSpoil markup_spoil() {
    return {
        .page_before = to_utf8("　&nbsp; &lt;甲&amp;乙&gt;&quot;丙&apos;&#20013;&#x4E2D;&#X56FD;"
                               "<b>丁</b><br/>戊&#xD55C;"),
        .page_after = to_utf8(" &nbsp;　"),
        .seen = "<甲&乙>\"丙'中中国丁戊?"};
}

// What a reader does not see of a page, in a form that a tag="..." may hold too.
TextSpoil hidden_spoil() {
    return {.page_before = to_utf8("<!-- 注 > 释 --><i title='x>y'>甲</i><script>if (a > b) c = "
                                   "'<p>';</script><STYLE>p > b { color: red }</style>&shy;&zwj;"
                                   "&#8203;&ge;&rarr;&AMP;"),
            .seen = "甲≥→&"};
}

// A browser reads a number without its ";" up to the last digit, and a name of the Latin-1 set or
// amp, lt, gt or quot before a character that cannot go on a name, in text and in an attribute
// alike. Nothing else is a reference.
TextSpoil bare_reference_spoil() {
    return {
        .page_before = to_utf8("甲&nbsp乙&amp丙&#20013丁&#x4E2D戊 AT&T &foo己&LT庚&times辛&shy壬"),
        .seen = "甲 乙&丙中丁中戊 AT&T &foo己<庚×辛壬"};
}

// The blanks that code page 936 lacks, which a reader sees as plain ones.
constexpr std::array<wchar_t, 2> wide_blanks = {0x00A0, 0x2009};

// A reader sees a wide blank as a plain one, and nothing of the others. The search, in GBK,
// escapes them; and as its rules drop a blank or part concepts at it, its wide blanks stand only
// where its texts have a blank already.
TextSpoil unseen_spoil(Service service) {
    constexpr std::wstring_view unseen =
        L"甲\u00A0乙\u200B丙\u00AD丁\uFEFF戊\u2060己\u202A庚\u202C辛\u2009壬\u2066癸\u2069";
    if (service == Service::stock_search) {
        std::wstring invisible(unseen);
        std::erase_if(invisible,
                      [](wchar_t unit) { return std::ranges::count(wide_blanks, unit) > 0; });
        return {.json_before = json_escaped(invisible), .seen = "甲乙丙丁戊己庚辛壬癸"};
    }
    const std::string raw = utf16_to_text(unseen, CP_UTF8);
    return {.page_before = raw, .json_before = raw, .seen = "甲 乙丙丁戊己庚辛 壬癸"};
}

// Each control character once, between words. Where JSON has one raw, so does a service now and
// then. CR and LF, which end a line of a page, already become blanks.
TextSpoil control_spoil() {
    struct Control {
        char character;
        bool escaped_in_json;
    };
    constexpr Control controls[] = {{'\0', true}, {'\x01', false}, {'\t', false},  {'\v', true},
                                    {'\f', true}, {'\x1b', false}, {'\x1f', true}, {'\x7f', false}};
    constexpr std::string_view words = "甲乙丙丁戊己庚辛壬";
    TextSpoil spoil;
    for (std::size_t index = 0; index <= std::size(controls); ++index) {
        const std::string_view word = words.substr(2 * index, 2);
        spoil.page_before += word;
        spoil.json_before += word;
        spoil.seen += word;
        if (index == std::size(controls)) break;
        const auto [character, escaped_in_json] = controls[index];
        char escape[7];
        std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(character));
        spoil.page_before += character;
        spoil.json_before += escaped_in_json ? std::string(escape) : std::string(1, character);
        spoil.seen += ' ';
    }
    spoil.page_before = to_utf8(spoil.page_before);
    spoil.json_before = to_utf8(spoil.json_before);
    return spoil;
}

// How a service writes what it does not know, one form to a record in turn. An empty form keeps
// the value.
struct MissingForms {
    std::string_view member;
    std::array<std::string_view, 3> forms;
};

constexpr MissingForms blank_texts[] = {{"MAINBUSIN", {"\"\"", "null", "\" 　 \""}},
                                        {"BK", {"\"\"", "null", "\" 　 \""}}};
constexpr MissingForms no_holders[] = {
    {"sdltgd", {"[]", "null", R"([{"rq":"2020-03-31","sdltgd":[]}])"}}};
constexpr MissingForms unknown_amounts[] = {{"forecastl", {"null", "\"\"", ""}},
                                            {"yearearlier", {"", "", "\"--\""}}};

// The members that hold a date, which the rules write as yyyymmdd.
std::vector<std::string_view> date_members(Service service) {
    if (service == Service::data_centre) return {"ndate"};
    if (service == Service::holder_count) return {"NoticeDate", "EndDate", "PreviousEndDate"};
    return {};
}

std::span<const MissingForms> missing_forms(Service service, Misbehaviour how) {
    if (how == Misbehaviour::missing_amounts && service == Service::data_centre)
        return unknown_amounts;
    if (how != Misbehaviour::empty_texts) return {};
    if (service == Service::stock_search) return blank_texts;
    if (service == Service::shareholder_research) return no_holders;
    return {};
}

// Where the JSON value that begins there ends.
std::size_t value_end(std::string_view json, std::size_t at) {
    for (int depth = 0; at < json.size(); ++at) {
        switch (json[at]) {
        case '"':
            while (++at < json.size() && json[at] != '"')
                at += json[at] == '\\';
            if (depth == 0) return at + 1;
            break;
        case '[':
        case '{': ++depth; break;
        case ']':
        case '}':
            if (depth == 0) return at;
            if (--depth == 0) return at + 1;
            break;
        case ',':
            if (depth == 0) return at;
            break;
        default: break;
        }
    }
    return json.size();
}

// Each value of the member in turn, with its number, goes through `edit`. Inside a value that
// stays, its own members are found as well.
std::string with_values(std::string_view json, std::string_view member,
                        const std::function<std::string(int, std::string_view)>& edit) {
    const std::string key = "\"" + std::string(member) + "\":";
    std::string edited;
    std::size_t at = 0;
    for (int number = 0;; ++number) {
        const std::size_t found = json.find(key, at);
        if (found == std::string_view::npos) return edited.append(json.substr(at));
        const std::size_t start = found + key.size();
        const std::string_view value = json.substr(start, value_end(json, start) - start);
        const std::string replacement = edit(number, value);
        edited.append(json.substr(at, start - at));
        at = start;
        if (replacement == value) continue;
        edited += replacement;
        at += value.size();
    }
}

// Each text of a <span> without attributes, and each tag="...".
std::string round_page_texts(std::string page, std::string_view before, std::string_view after) {
    using namespace std::literals;
    for (const auto& [open, close] : {std::pair{"<span>"sv, "</span>"sv}, {"tag=\""sv, "\""sv}}) {
        for (std::size_t at = page.find(open); at != std::string::npos; at = page.find(open, at)) {
            at += open.size();
            const std::size_t end = page.find(close, at);
            if (end == std::string::npos) break;
            page.insert(end, after);
            page.insert(at, before);
            at = end + before.size() + after.size();
        }
    }
    return page;
}

// Edits the body as UTF-8, which no byte of a character can take for a quote or a backslash, and
// gives it back in that form.
void edit_as_utf8(HttpReply& reply, Service service, const std::function<void(std::string&)>& edit,
                  std::optional<BodyForm> form = {}) {
    std::string body = in_form(reply.body, service, BodyForm::utf8);
    edit(body);
    reply.body = encoded(text_to_utf16(body, CP_UTF8), form.value_or(own_form(service)));
}

SpoilOutcome round_texts(HttpReply& reply, Service service, const TextSpoil& spoil,
                         std::optional<BodyForm> form = {}) {
    edit_as_utf8(
        reply, service,
        [&](std::string& body) {
            if (service == Service::company_profile)
                body = round_page_texts(body, spoil.page_before, spoil.page_after);
            for (const std::string_view member : text_members(service)) {
                body = with_values(body, member, [&](int, std::string_view value) {
                    if (!value.starts_with('"')) return std::string(value);
                    return "\"" + spoil.json_before + std::string(value.substr(1));
                });
            }
        },
        form);
    return {.seen = spoil.seen};
}

// Each blank of a JSON text as a wide one, escaped, of the kind that the number picks.
void widen_blanks(HttpReply& reply, Service service, int number) {
    const std::string wide =
        json_escaped(std::wstring_view(&wide_blanks[number % wide_blanks.size()], 1));
    edit_as_utf8(reply, service, [&](std::string& body) {
        for (const std::string_view member : text_members(service)) {
            body = with_values(body, member, [&](int, std::string_view value) {
                std::string widened;
                for (const char byte : value)
                    widened += byte == ' ' ? wide : std::string(1, byte);
                return widened;
            });
        }
    });
}

// A page in GBK cannot hold them, so it comes in UTF-8 or in GB18030, and says which.
SpoilOutcome unseen_in_texts(HttpReply& reply, Service service, int number) {
    if (service == Service::stock_search) widen_blanks(reply, service, number);
    if (service != Service::company_profile)
        return round_texts(reply, service, unseen_spoil(service));
    const bool utf8 = number % 2 == 0;
    const std::string_view charset = utf8 ? "utf-8" : "gb18030";
    const SpoilOutcome outcome = round_texts(reply, service, unseen_spoil(service),
                                             utf8 ? BodyForm::utf8 : BodyForm::gb18030);
    label(reply, charset, charset);
    return outcome;
}

SpoilOutcome without_values(HttpReply& reply, Service service, Misbehaviour how, int number) {
    edit_as_utf8(reply, service, [&](std::string& body) {
        for (const auto& [member, forms] : missing_forms(service, how)) {
            body = with_values(body, member, [&](int record, std::string_view value) {
                const std::string_view form = forms[(number + record) % forms.size()];
                return form.empty() ? std::string(value) : to_utf8(form);
            });
        }
    });
    // A figure that a service does not know is no fault, while a record without text or holders is
    // no record.
    const bool figures = how == Misbehaviour::missing_amounts;
    return {.sound = figures, .lacks_figures = figures};
}

// The members that hold a figure. A holder's change may be the words 不变 or 新进, which stay.
std::vector<std::string_view> figure_members(Service service) {
    switch (service) {
    case Service::data_centre:
        return {"TotalScore", "JGCYD",     "ZLCB",      "ZLCB20R",   "ZLCB60R",
                "forecastl",  "forecastt", "increasel", "increaset", "yearearlier"};
    case Service::analyst_forecast: return {"thisYearEps", "nextYearEps", "afterYearEps"};
    case Service::holder_count:
        return {"HolderNum",
                "PreviousHolderNum",
                "HolderNumChange",
                "HolderNumChangeRate",
                "RangeChangeRate",
                "HolderAvgCapitalisation",
                "HolderAvgStockQuantity",
                "TotalCapitalisation",
                "CapitalStock"};
    case Service::shareholder_research: return {"cgs", "zj"};
    default: return {};
    }
}

// The characters that only the service's own font shows as the digits 0 to 9, a point and a
// minus sign.
constexpr std::wstring_view font_digits =
    L"\uE7A3\uEA5D\uE80C\uF3C3\uF05A\uE1D0\uEC8E\uF2B1\uE46F\uED22";
constexpr wchar_t font_point = 0xF8E7;
constexpr wchar_t font_minus = 0xE93B;

enum class FontForm { reference, escape, raw };

std::optional<wchar_t> in_font(char character) {
    if (character >= '0' && character <= '9') return font_digits[character - '0'];
    if (character == '.') return font_point;
    if (character == '-') return font_minus;
    return std::nullopt;
}

// A reference stands inside the JSON string as it is.
std::string font_character(wchar_t character, FontForm form) {
    const std::wstring_view alone(&character, 1);
    if (form == FontForm::escape) return json_escaped(alone);
    if (form == FontForm::raw) return utf16_to_text(alone, CP_UTF8);
    char reference[10];
    std::snprintf(reference, sizeof reference, "&#x%04X;", static_cast<unsigned>(character));
    return reference;
}

// A figure, a JSON number or string, as a string of the font's characters. One that says it is
// missing stays.
std::string hidden_figure(std::string_view value, FontForm form) {
    if (value == "null" || value == "\"\"" || value == "\"-\"" || value == "\"--\"")
        return std::string(value);
    const std::string_view figure =
        value.starts_with('"') ? value.substr(1, value.size() - 2) : value;
    std::string hidden;
    for (const char character : figure) {
        const std::optional<wchar_t> shown = in_font(character);
        hidden += shown ? font_character(*shown, form) : std::string(1, character);
    }
    return hidden == figure ? std::string(value) : "\"" + hidden + "\"";
}

SpoilOutcome hide_figures(HttpReply& reply, Service service, int number) {
    // A reply in GBK can hold them only as references or escapes.
    const int forms = answers_in_utf8(service) ? 3 : 2;
    const FontForm form{number % forms};
    // A reply about one stock is its record.
    const bool one_record = service == Service::shareholder_research;
    bool hidden = false;
    edit_as_utf8(reply, service, [&](std::string& body) {
        for (const std::string_view member : figure_members(service)) {
            body = with_values(body, member, [&](int record, std::string_view value) {
                if (record > 0 && !one_record) return std::string(value);
                std::string figure = hidden_figure(value, form);
                hidden = hidden || figure != value;
                return figure;
            });
        }
    });
    return {.sound = !hidden};
}

// Days from 1 January 1970, counted through whole eras of 400 years from 1 March of the year 0.
long long days_since_1970(int year, int month, int day) {
    year -= month <= 2;
    const long long era = year / 400;
    const long long year_of_era = year - era * 400;
    const long long day_of_year = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const long long day_of_era =
        year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
    return era * 146'097 + day_of_era - 719'468;
}

struct Day {
    int year;
    int month;
    int day;
};

// The day so many days after 1 January 1970, counted back the same way.
Day day_from_1970(long long days) {
    days += 719'468;
    const long long era = days / 146'097;
    const long long day_of_era = days - era * 146'097;
    const long long year_of_era =
        (day_of_era - day_of_era / 1'460 + day_of_era / 36'524 - day_of_era / 146'096) / 365;
    const long long day_of_year =
        day_of_era - (year_of_era * 365 + year_of_era / 4 - year_of_era / 100);
    const long long month_from_march = (5 * day_of_year + 2) / 153;
    const int month =
        static_cast<int>(month_from_march < 10 ? month_from_march + 3 : month_from_march - 9);
    return {static_cast<int>(era * 400 + year_of_era + (month <= 2)), month,
            static_cast<int>(day_of_year - (153 * month_from_march + 2) / 5 + 1)};
}

// Digits and separators in their full-width forms, in UTF-8.
std::string full_width(std::string_view ascii) {
    constexpr wchar_t full_width_offset = 0xFEE0;
    std::wstring wide;
    for (const char character : ascii)
        wide += static_cast<wchar_t>(character + full_width_offset);
    return utf16_to_text(wide, CP_UTF8);
}

constexpr std::size_t written_date_forms = 11;

// What a service written in .NET has where it knows no date, and how often the period before is
// unknown.
constexpr std::string_view least_dotnet_date = "\"0001-01-01T00:00:00\"";
constexpr int least_date_every = 3;

bool is_quoted_date(std::string_view value) {
    return value.size() >= 11 && value.front() == '"';
}

// A date such as "2020-03-31T00:00:00" in the form that the number picks. Of the foreign forms, the
// first one counts milliseconds from 1970. A moment in another zone is Beijing's midnight, which in
// UTC is on the day before.
std::string date_in_form(std::string_view value, bool foreign, int number) {
    if (!is_quoted_date(value)) return std::string(value);
    const std::string year(value.substr(1, 4)), month(value.substr(6, 2)), day(value.substr(9, 2));
    const auto unpadded = [](const std::string& digits) {
        return std::string(without_leading_zeros(digits));
    };
    const std::string compact = year + month + day;
    const long long days = days_since_1970(std::stoi(year), std::stoi(month), std::stoi(day));
    if (foreign) {
        const std::string milliseconds = std::to_string(days * 86'400'000LL);
        const std::string forms[] = {milliseconds, "\"/Date(" + milliseconds + ")/\"",
                                     "\"" + day + "/" + month + "/" + year + "\""};
        return forms[number % std::size(forms)];
    }
    const Day before = day_from_1970(days - 1);
    char utc_day[11];
    std::snprintf(utc_day, sizeof utc_day, "%04d-%02d-%02d", before.year, before.month, before.day);
    const std::string forms[] = {
        "\"" + year + "-" + month + "-" + day + "\"",
        "\"" + year + "-" + month + "-" + day + " 00:00:00\"",
        "\"" + year + "/" + unpadded(month) + "/" + unpadded(day) + "\"",
        "\"" + compact + "\"",
        compact,
        "\"" + year + "-" + unpadded(month) + "-" + unpadded(day) + "T00:00:00\"",
        "\"" + full_width(year + "-" + month + "-" + day) + "\"",
        "\"" + full_width(year + "/" + unpadded(month) + "/" + unpadded(day)) + "\"",
        "\"" + year + "-" + month + "-" + day + "T00:00:00+08:00\"",
        "\"" + std::string(utc_day) + "T16:00:00.000Z\"",
        "\"" + std::string(utc_day) + "T16:00:00+00:00\""};
    static_assert(std::size(forms) == written_date_forms);
    return forms[number % std::size(forms)];
}

SpoilOutcome redated(HttpReply& reply, Service service, Misbehaviour how, int number) {
    const bool foreign = how == Misbehaviour::foreign_dates;
    bool least_dates = false;
    edit_as_utf8(reply, service, [&](std::string& body) {
        for (const std::string_view member : date_members(service)) {
            body = with_values(body, member, [&](int record, std::string_view value) {
                if (foreign && record > 0) return std::string(value);
                // The period before may be unknown, now and then.
                if (!foreign && member == "PreviousEndDate" && is_quoted_date(value) &&
                    (number + record) % least_date_every == 0) {
                    least_dates = true;
                    return std::string(least_dotnet_date);
                }
                return date_in_form(value, foreign, number + record);
            });
        }
    });
    return {.sound = !foreign, .dates_of_none = least_dates};
}

// Gives what the spoil leaves the program to do. The number of the request picks a case where it
// has several.
SpoilOutcome spoil(HttpReply& reply, Service service, Misbehaviour how, const HttpRequest& request,
                   int number) {
    using enum Misbehaviour;
    const std::string same_page = "http://" + host(request) + request.target;
    switch (how) {
    case reset: reply.fault = HttpFault::reset; break;
    case hang: reply.fault = HttpFault::hang; break;
    case server_error: reply.status = 500; break;
    case html_page: reply.body = block_page; break;
    case error_object: reply.body = error_text; break;
    case empty_body: reply.body.clear(); break;
    case cut_chunks: reply.chunked = true; [[fallthrough]];
    case cut_body: reply.fault = HttpFault::cut_body; break;
    case cut_text: reply.body.resize(reply.body.size() / 2); break;
    case other_charset: return relabel(reply, service, other_form(service), "", "");
    case other_charset_declared:
        return relabel(reply, service, other_form(service), other_label(service),
                       other_label(service));
    case utf8_labelled_gbk: return relabel(reply, service, BodyForm::utf8, "gbk", {});
    case utf8_in_gbk_page: return relabel(reply, service, BodyForm::utf8, "", "gb2312");
    case gbk_labelled_utf8: return relabel(reply, service, BodyForm::gbk, "utf-8", "utf-8");
    case ascii_labelled_latin1: return relabel(reply, service, BodyForm::ascii, "ISO-8859-1", {});
    case utf8_labelled_latin1: return relabel(reply, service, BodyForm::utf8, "ISO-8859-1", "");
    case relative_location:
        reply = {.status = 302, .headers = {{"Location", relative_target(request.target)}}};
        return {};
    case location_with_fragment:
        reply = {.status = 301, .headers = {{"Location", same_page + "#top"}}};
        return {};
    case dotted_location:
        reply = {.status = 302, .headers = {{"Location", dotted_target(request, number)}}};
        return {};
    case cookie_redirect:
    case endless_redirect:
        reply = {.status = 302,
                 .headers = {{"Location", same_page},
                             {"Set-Cookie", std::string(session_cookie) + "=" +
                                                session_value(number) + "; Path=/; HttpOnly"}}};
        return {.sound = how == cookie_redirect};
    case cross_host_cookie:
        reply = {
            .status = 302,
            .headers = {{"Location", other_host_page(request)},
                        {"Set-Cookie", std::string(session_cookie) + "=" + session_value(number)}}};
        return {};
    case redirect_away:
        reply = {.status = 302, .headers = {{"Location", std::string(login_target)}}};
        break;
    case page_markup: return round_texts(reply, service, markup_spoil());
    case hidden_markup: return round_texts(reply, service, hidden_spoil());
    case references_without_semicolon: return round_texts(reply, service, bare_reference_spoil());
    case control_characters: return round_texts(reply, service, control_spoil());
    case unseen_characters: return unseen_in_texts(reply, service, number);
    case hidden_figures: return hide_figures(reply, service, number);
    case missing_amounts:
    case empty_texts: return without_values(reply, service, how, number);
    case other_date_forms:
    case foreign_dates: return redated(reply, service, how, number);
    default: break;
    }
    return {.sound = false};
}

void take_in(SpoilOutcome& outcome, const SpoilOutcome& strike) {
    outcome.sound = outcome.sound && strike.sound;
    if (!strike.seen.empty()) outcome.seen = strike.seen;
    outcome.lacks_figures = outcome.lacks_figures || strike.lacks_figures;
    outcome.dates_of_none = outcome.dates_of_none || strike.dates_of_none;
}

}  // namespace

bool SpoilOutcome::reads_as(std::string_view right, std::string_view line) const {
    const std::string seen_line = seen.empty() ? std::string(line) : replace_text(line, seen, "");
    if (!lacks_figures && !dates_of_none) return seen_line == right;
    const auto parts = [](std::string_view text) {
        return split_text(replace_text(replace_text(text, "～", ","), "|", ","), ",");
    };
    return std::ranges::equal(parts(right), parts(seen_line),
                              [this](const std::string& wanted, const std::string& part) {
                                  const bool a_date = wanted.size() == 8 && is_digits(wanted);
                                  return part == wanted || (lacks_figures && part == "-") ||
                                         (dates_of_none && a_date && part == "00010101");
                              });
}

bool SpoilOutcome::reads_as(std::span<const std::string> right,
                            std::span<const std::string> lines) const {
    return std::ranges::equal(right, lines,
                              [this](const std::string& wanted, const std::string& line) {
                                  return reads_as(std::string_view(wanted), std::string_view(line));
                              });
}

bool can_spoil(Service service, Misbehaviour how) {
    switch (how) {
    case Misbehaviour::page_markup:
    case Misbehaviour::hidden_markup:
    case Misbehaviour::references_without_semicolon: return service == Service::company_profile;
    case Misbehaviour::other_date_forms:
    case Misbehaviour::foreign_dates: return !date_members(service).empty();
    case Misbehaviour::control_characters:
    case Misbehaviour::unseen_characters:
        return service == Service::company_profile || !text_members(service).empty();
    case Misbehaviour::hidden_figures: return !figure_members(service).empty();
    case Misbehaviour::missing_amounts:
    case Misbehaviour::empty_texts: return !missing_forms(service, how).empty();
    default: return true;
    }
}

int other_date_form_count() {
    return written_date_forms;
}

StandInMarket::StandInMarket(std::vector<MadeUpStock> stocks, MarketOptions options)
    : market_{std::move(stocks), std::move(options)} {
    std::ranges::stable_sort(market_.stocks, {}, &MadeUpStock::code);
    for (const Service service : all_services) {
        servers_.push_back(std::make_unique<HttpServer>(
            [this, service](const HttpRequest& request) { return answer(service, request); }));
    }
}

std::string StandInMarket::services_section() const {
    std::string section = "[services]\r\n";
    for (const Service service : all_services) {
        section += settings_key(service) + "=" + address(service) + "\r\n";
    }
    return section;
}

void StandInMarket::misbehave(Service service, Misbehaviour how, FaultScope scope) {
    if (how == Misbehaviour::refuse) {
        {
            const std::lock_guard lock(mutex_);
            outcome_.sound = false;
        }
        return server(service).refuse_connections();
    }
    add({.service = service, .scope = std::move(scope), .how = how});
}

void StandInMarket::tamper(Service service, Tamperer tamperer, FaultScope scope) {
    add({.service = service, .scope = std::move(scope), .tamperer = std::move(tamperer)});
}

void StandInMarket::behave() {
    for (const auto& server : servers_)
        server->refuse_connections(false);
    const std::lock_guard lock(mutex_);
    faults_.clear();
    outcome_ = {};
}

SpoilOutcome StandInMarket::outcome() const {
    const std::lock_guard lock(mutex_);
    return outcome_;
}

std::vector<std::string> StandInMarket::targets(Service service) const {
    std::vector<std::string> targets;
    for (const HttpRequest& request : server(service).requests()) {
        targets.push_back(plain_target(request.target));
    }
    return targets;
}

std::vector<std::string> StandInMarket::rejected() const {
    const std::lock_guard lock(mutex_);
    return rejected_;
}

std::size_t StandInMarket::request_count() const {
    std::size_t count = 0;
    for (const auto& server : servers_)
        count += server->request_count();
    return count;
}

void StandInMarket::keep_log(bool keep) {
    for (const auto& server : servers_)
        server->keep_log(keep);
}

bool StandInMarket::Fault::strikes(Service asked_of, const HttpRequest& request,
                                   std::string_view target) {
    if (asked_of != service || target.find(scope.only) == not_found) return false;
    // The request that follows its redirect is a sound one, if it brings what the redirect asked
    // for; else it is redirected again.
    if (std::exchange(moved, {}) == target) {
        if (follows_well(how, request, number)) return false;
        moved = target;
        return true;
    }
    number = scope.first_case + asked++;
    if (scope.after > 0) {
        --scope.after;
        return false;
    }
    if (scope.times == 0) return false;
    --scope.times;
    if (moves_in_place(how)) moved = target;
    return true;
}

void StandInMarket::add(Fault fault) {
    const std::lock_guard lock(mutex_);
    faults_.push_back(std::move(fault));
}

HttpReply StandInMarket::answer(Service service, const HttpRequest& request) {
    const std::string target = plain_target(request.target);
    if (target == login_target) return {.body = login_page()};
    const std::lock_guard lock(mutex_);
    std::vector<const Fault*> striking;
    Misbehaviour how = Misbehaviour::none;
    for (Fault& fault : faults_) {
        if (!fault.strikes(service, request, target)) continue;
        striking.push_back(&fault);
        how = std::max(how, fault.how);
    }

    auto body = market_reply(market_, service, target, how);
    if (!body || request.method != "GET") {
        rejected_.push_back(settings_key(service) + ": " + request.method + " " + target);
        return {.status = 404};
    }
    HttpReply reply{.body = std::move(*body)};
    for (const Fault* fault : striking) {
        if (fault->tamperer) {
            fault->tamperer(reply);
        } else {
            take_in(outcome_, spoil(reply, service, fault->how, request, fault->number));
        }
    }
    return reply;
}

}  // namespace corvanta
