#include "platform/ini.h"

#include <algorithm>
#include <optional>

#include "platform/lines.h"

namespace corvanta {
namespace {

// Where a key stands in a file's text, or would have to go. The views are into that text.
struct Place {
    std::optional<std::string_view> value;
    // The section's last entry or else its heading, with the line end.
    std::optional<std::string_view> last_line;
};

std::string_view trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r";
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    return text.substr(0, text.find_last_not_of(blanks) + 1);
}

bool is_name(std::string_view text, std::string_view name) {
    return same_text(trim(text), name, LetterCase::ignored);
}

std::string_view unquoted(std::string_view value) {
    const bool quoted = value.size() >= 2 && value.front() == value.back() &&
                        (value.front() == '"' || value.front() == '\'');
    return quoted ? value.substr(1, value.size() - 2) : value;
}

Place find_place(std::string_view text, std::string_view section, std::string_view key) {
    Place place;
    while (!text.empty() && !place.value) {
        const std::string_view line = take_line(text);
        std::string_view content = trim(without_line_end(line));
        if (content.starts_with('[')) {
            if (place.last_line) break;
            content.remove_prefix(1);
            if (is_name(take_field(content, ']'), section)) place.last_line = line;
        } else if (place.last_line && !content.starts_with(';') && contains_text(content, "=")) {
            place.last_line = line;
            if (is_name(take_field(content, '='), key)) place.value = trim(content);
        }
    }
    return place;
}

// What a line needs in front of it to follow `text`.
std::string line_break_after(std::string_view text) {
    return text.empty() || ends_with_line_end(text) ? "" : std::string(crlf);
}

}  // namespace

std::string IniFile::value(std::string_view section, std::string_view key) const {
    return std::string(unquoted(find_place(text_, section, key).value.value_or("")));
}

bool IniFile::has_section(std::string_view section) const {
    return find_place(text_, section, {}).last_line.has_value();
}

void IniFile::set_value(std::string_view section, std::string_view key, std::string_view value) {
    const Place place = find_place(text_, section, key);
    const std::string entry = std::string(key).append("=").append(value).append(crlf);
    if (place.value) {
        text_.replace(place.value->data() - text_.data(), place.value->size(), value);
    } else if (place.last_line) {
        const std::size_t end = place.last_line->data() - text_.data() + place.last_line->size();
        text_.insert(end, line_break_after(*place.last_line) + entry);
    } else {
        text_ += line_break_after(text_).append("[").append(section).append("]\r\n") + entry;
    }
}

Result<IniFile> read_ini_file(const Path& path) {
    const auto bytes = read_text_file_if_present(path);
    if (!bytes) return bytes.failure();
    return IniFile(bytes->value_or(""));
}

Result<> write_ini_values(const Path& path, std::string_view section,
                          std::span<const IniEntry> entries) {
    if (const Result<IniFile> file = read_ini_file(path); !file) return file.failure();
    return rewrite_file(path, [&](std::string_view old_text) {
        IniFile file{std::string(old_text)};
        for (const IniEntry& entry : entries)
            file.set_value(section, entry.key, entry.value);
        return file.text();
    });
}

}  // namespace corvanta
