#include "ui/second/second_module.h"

#include "platform/text.h"
#include "ui/second/plain_menu_look.h"

namespace corvanta {

const MenuLook& SecondModule::menu_look() const {
    return plain_menu_look();
}

std::string SecondModule::window_title_text(HWND window) const {
    std::array<wchar_t, 512> title;
    const int length = GetWindowTextW(window, title.data(), static_cast<int>(title.size()));
    return utf16_to_text({title.data(), static_cast<std::size_t>(length)});
}

}  // namespace corvanta
