// Regular expressions through the system's VBScript.RegExp object.
//
// The queries refer to the last `regex_execute`. Matches and groups count from 1, and one that does
// not exist is the empty text. A copy shares the matches that there are when it is made.
#pragma once

#include <string>
#include <string_view>

#include "platform/com.h"

namespace corvanta {

struct RegexOptions {
    bool case_sensitive = false;
    bool multiline = true;
    bool global = true;
    bool quote_marks = false;  // "#引号" in the pattern stands for a double quote
};

// What the user is told when the system lacks the object, which Windows no longer installs by
// default everywhere.
inline constexpr std::string_view regex_component_missing =
    "系统缺少 VBScript 组件，可在 Windows 的“可选功能”中添加。";

class RegexMatcher {
public:
    // The position of a match or a group that does not exist.
    static constexpr int no_position = -2;

    // False when the pattern is refused or the system lacks the object; no match is no failure.
    bool regex_execute(std::string_view pattern, std::string_view subject,
                       const RegexOptions& options = {});

    std::string regex_get_pattern() const;
    // The subject with its matches replaced; "$1" stands for a group.
    std::string regex_replace(std::string_view replacement) const;

    int regex_match_count() const;
    // The groups of the first match.
    int regex_submatch_count() const;

    // A position is a byte offset into the subject. That of a group is where its text first stands
    // from the start of its match on.
    std::string regex_match_text(int match, int* position = nullptr) const;
    std::string regex_submatch_text(int match, int group, int* position = nullptr) const;

private:
    ComObject find_match(int match) const;
    int byte_offset(const ComObject& match) const;

    ComScope com_;
    ComObject expression_;
    ComObject matches_;
    std::string subject_;
};

}  // namespace corvanta
