/*
 * Converts the text to UTF-16 once and derives all four forms from that, in a fixed order.
 */
#include "support/encodings.h"

#include <windows.h>

#include "platform/text.h"

namespace corvanta {

std::vector<std::string> notepad_unicode_forms(std::string_view text) {
    const std::wstring wide = text_to_utf16(text);
    std::string little = "\xFF\xFE", big = "\xFE\xFF";
    for (const wchar_t unit : wide) {
        // The unit 0x4E2D becomes 2D 4E in `little` and 4E 2D in `big`.
        const char low = static_cast<char>(unit & 0xFF), high = static_cast<char>(unit >> 8);
        little.append({low, high});
        big.append({high, low});
    }
    const std::string utf8 = utf16_to_text(wide, CP_UTF8);
    return {utf8, "\xEF\xBB\xBF" + utf8, little, big};
}

}  // namespace corvanta
