// Numbers as the program reads, rounds and writes them, whatever the system's locale.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace corvanta {

// At most 13 significant digits and no trailing zeros: 12345.68, 0.5, 2, 1e+21.
std::string number_to_text(double number);
// Rounded to exactly that many decimals: 12.30.
std::string number_to_fixed_text(double number, int decimals);

// The number that the text begins with, after any blanks: "1,2" gives 1. Full-width characters
// count as their plain forms.
std::optional<double> leading_number(std::string_view text);
// The value of a text that, but for blanks at its ends, is one number and nothing else: a sign,
// digits that thousands separators part in whole groups of three, if at all, a point with decimals,
// an exponent. Full-width characters count as their plain forms. Nothing for any other text, nor
// for a number that no double holds, such as 1e999.
std::optional<double> number_value(std::string_view text);
// 0 for a text that begins with no number.
double text_to_number(std::string_view text);
int text_to_integer(std::string_view text);

// Toward zero, and no further than an int reaches.
int truncate_number(double number);
// Half away from zero: 0.125 gives 0.13 and -0.125 gives -0.13.
double round_number(double number, int decimals = 0);

}  // namespace corvanta
