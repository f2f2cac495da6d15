#include "mutation.h"

#include "platform/text.h"

namespace corvanta {
namespace {

using namespace std::string_view_literals;

constexpr std::string_view awkward_bytes[] = {"|",
                                              "\r\n",
                                              "\n",
                                              "\r",
                                              "\"",
                                              "\\",
                                              ",",
                                              "[",
                                              "]",
                                              "{",
                                              "=",
                                              " ",
                                              "-",
                                              "\0"sv,
                                              "\x81",
                                              "\xFF",
                                              "億",
                                              "\xE4\xB8",
                                              "\xEF\xBB\xBF",
                                              "99999999999999999999",
                                              R"(\n)",
                                              R"(\u007C)",
                                              R"(\uD800)"};

constexpr std::string_view awkward_values[] = {"null",
                                               "true",
                                               "[]",
                                               "{}",
                                               "[[1,2],{}]",
                                               "0",
                                               "-1",
                                               "1e308",
                                               "-1e-320",
                                               "2147483648",
                                               "18446744073709551616",
                                               R"("")",
                                               R"("-")",
                                               R"("1e999")",
                                               R"("-1e999")",
                                               R"("nan")",
                                               R"("1|2\r\n3")",
                                               R"("9999-12-31T")",
                                               R"("0-0-0T")",
                                               R"("2020-02-30T")",
                                               R"("1.2.3")",
                                               R"("\u0000")"};

// Most damage stops a parser at once. This kind leaves JSON sound, and so reaches the rules.
void replace_a_value(std::string& text, std::size_t from, Dice& dice) {
    const std::size_t colon = text.find("\":", from);
    if (colon == not_found) return;
    const std::size_t start = colon + 2;
    if (start == text.size() || text[start] == '[') return;
    const std::size_t end =
        text[start] == '"' ? text.find('"', start + 1) + 1 : text.find_first_of(",}", start);
    if (end > start) text.replace(start, end - start, dice.one_of(awkward_values));
}

void mutate(std::string& text, Dice& dice) {
    const std::size_t at = dice.below(text.size() + 1);
    const std::size_t size = 1 + dice.below(dice.one_in(2) ? 4 : 60);
    switch (dice.below(text.find("\":") == not_found ? 8 : 24)) {
    case 0: text.resize(at); break;
    case 1: text.erase(at, size); break;
    case 2: text.insert(at, text.substr(dice.below(text.size() + 1), size)); break;
    case 3: text.replace(at, 1, 1, static_cast<char>(dice.below(256))); break;
    case 4:
    case 5: text.replace(at, 1, dice.one_of(awkward_bytes)); break;
    case 6:
    case 7: text.insert(at, dice.one_of(awkward_bytes)); break;
    default: replace_a_value(text, at, dice);
    }
}

}  // namespace

std::string mutated(std::string text, Dice& dice) {
    for (int left = 1 + dice.below(4); left > 0; --left)
        mutate(text, dice);
    return text;
}

int expect_lines_of(int fields, std::string_view text) {
    EXPECT_TRUE(text.empty() || text.ends_with(crlf));
    const std::vector<std::string> lines = split_text(text, crlf);
    for (const std::string& line : lines) {
        int found = 1;
        for (std::size_t at = 0; at < line.size(); at += character_size(line, at))
            found += line[at] == '|';
        EXPECT_EQ(found, fields) << testing::PrintToString(line);
        EXPECT_EQ(line.find_first_of("\r\n"), not_found) << testing::PrintToString(line);
    }
    return static_cast<int>(lines.size());
}

}  // namespace corvanta
