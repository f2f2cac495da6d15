/*
 * Runs a pattern over a subject through a COM object and answers queries from the match collection
 * that it returns. regex_execute must come first, since it sets the expression, the matches and
 * the stored subject that the others rely on. Numbers that count from 1 are checked against the
 * collection and lowered by one for the object, and its character positions are turned into byte
 * offsets by walking the subject.
 */
#include "net/regex_matcher.h"

#include "net/text_helpers.h"

namespace corvanta {
namespace {

int count_of(const ComObject& collection) {
    return collection.get(L"Count").as_integer();
}

bool holds(const ComObject& collection, int number) {
    return number >= 1 && number <= count_of(collection);
}

}  // namespace

bool RegexMatcher::regex_execute(std::string_view pattern, std::string_view subject,
                                 const RegexOptions& options) {
    const Result<ComObject> created = ComObject::create(L"VBScript.RegExp");
    // A new object for each run, so a copy of this matcher keeps the expression and matches it
    // had.
    expression_ = created ? *created : ComObject();
    const std::string expanded =
        options.quote_marks ? expand_quote_marks(pattern) : std::string(pattern);
    // The chain stops at the first property that is refused, and Execute is then not called, which
    // leaves matches_ empty.
    const bool ready = expression_.put(L"IgnoreCase", !options.case_sensitive) &&
                       expression_.put(L"Multiline", options.multiline) &&
                       expression_.put(L"Global", options.global) &&
                       expression_.put(L"Pattern", expanded);
    subject_ = subject;
    matches_ = ready ? expression_.child(L"Execute", {subject_}) : ComObject();
    return static_cast<bool>(matches_);
}

std::string RegexMatcher::regex_get_pattern() const {
    return expression_.get(L"Pattern").as_text();
}

std::string RegexMatcher::regex_replace(std::string_view replacement) const {
    // Uses the options of the last run: without Global only the first match is replaced.
    return expression_.get(L"Replace", {subject_, replacement}).as_text();
}

int RegexMatcher::regex_match_count() const {
    return count_of(matches_);
}

int RegexMatcher::regex_submatch_count() const {
    // The pattern fixes the number of groups, so the first match speaks for all.
    return count_of(find_match(1).child(L"SubMatches"));
}

std::string RegexMatcher::regex_match_text(int match, int* position) const {
    const ComObject found = find_match(match);
    if (position) *position = found ? byte_offset(found) : no_position;
    return found.get(L"Value").as_text();
}

std::string RegexMatcher::regex_submatch_text(int match, int group, int* position) const {
    // Set before anything can return early, so the caller's variable is written even when the
    // group does not exist.
    if (position) *position = no_position;
    const ComObject found = find_match(match);
    const ComObject groups = found.child(L"SubMatches");
    if (!holds(groups, group)) return {};

    std::string text = groups.get(L"Item", {group - 1}).as_text();
    // SubMatches gives texts without positions, so the offset is found by searching. For (\d)=(\d)
    // on "1=1", group 2 is reported at 0, where its text first stands.
    if (position) {
        // The text is cut from the subject itself, so its letter case is the subject's.
        const std::size_t offset = find_text(subject_, text, byte_offset(found));
        if (offset != not_found) *position = static_cast<int>(offset);
    }
    return text;
}

ComObject RegexMatcher::find_match(int match) const {
    return holds(matches_, match) ? matches_.child(L"Item", {match - 1}) : ComObject();
}

// The object counts characters, and each character of code page 936 is one UTF-16 unit.
int RegexMatcher::byte_offset(const ComObject& match) const {
    std::size_t offset = 0;
    // If a two-byte character precedes the match, FirstIndex is 1 and the offset 2. The walk stops
    // at the end of the subject.
    for (int left = match.get(L"FirstIndex").as_integer(); left > 0 && offset < subject_.size();
         --left) {
        offset += character_size(subject_, offset);
    }
    return static_cast<int>(offset);
}

}  // namespace corvanta
