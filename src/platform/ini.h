// Settings files of sections, keys and values, in code page 936 whatever the system's own.
//
// They read as with Windows' profile routines: names have no letter case, blanks round a name or a
// value and quotes round a value do not count, ";" starts a comment line, and of two equal names
// the first holds. Unlike there, a file that cannot be read or written is a failure.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/file.h"

namespace corvanta {

struct IniEntry {
    std::string key;
    std::string value;
};

class IniFile {
public:
    explicit IniFile(std::string text = {}) : text_(std::move(text)) {}

    // The empty text for a missing section or key.
    std::string value(std::string_view section, std::string_view key) const;
    bool has_section(std::string_view section) const;
    // A new key goes to the end of its section, a new section to the end of the file. Every other
    // line stays as it is.
    void set_value(std::string_view section, std::string_view key, std::string_view value);

    const std::string& text() const { return text_; }

private:
    std::string text_;
};

// A missing file reads as one without sections. One in UTF-16 or UTF-8 is neither read nor written.
Result<IniFile> read_ini_file(const Path& path);
// Writes all the entries or none.
Result<> write_ini_values(const Path& path, std::string_view section,
                          std::span<const IniEntry> entries);

}  // namespace corvanta
