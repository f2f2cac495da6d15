#include "platform/keys.h"

#include <array>

namespace corvanta {
namespace {

constexpr DWORD key_down = 0;

INPUT key_input(WORD key, DWORD direction) {
    const auto scan_code = static_cast<WORD>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC));
    return {.type = INPUT_KEYBOARD, .ki = {.wVk = key, .wScan = scan_code, .dwFlags = direction}};
}

}  // namespace

bool press_keys(const KeyCombination& keys) {
    std::array inputs = {key_input(keys.held, key_down), key_input(keys.pressed, key_down),
                         key_input(keys.pressed, KEYEVENTF_KEYUP),
                         key_input(keys.held, KEYEVENTF_KEYUP)};
    return SendInput(inputs.size(), inputs.data(), sizeof(INPUT)) == inputs.size();
}

}  // namespace corvanta
