#include "platform/notify_icon.h"

#include <shellapi.h>

#include <set>
#include <utility>

#include "platform/text.h"

namespace corvanta {
namespace {

constexpr std::size_t longest_tip = 127;

std::set<NotifyIcon*>& shown_icons() {
    static std::set<NotifyIcon*> icons;
    return icons;
}

std::string_view cut_tip(std::string_view tip) {
    std::size_t size = 0;
    while (size < tip.size() && size + character_size(tip, size) <= longest_tip)
        size += character_size(tip, size);
    return tip.substr(0, size);
}

}  // namespace

bool NotifyIcon::add(HWND window, const NotifyIconOptions& options) {
    remove();
    if (!IsWindow(window)) return false;
    NOTIFYICONDATAW data{.cbSize = sizeof data,
                         .hWnd = window,
                         .uID = options.id,
                         .uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP,
                         .uCallbackMessage = options.message,
                         .hIcon = options.icon};
    text_to_utf16(cut_tip(options.tip)).copy(data.szTip, longest_tip);
    if (!Shell_NotifyIconW(NIM_ADD, &data)) return false;
    window_ = window;
    id_ = options.id;
    shown_icons().insert(this);
    return true;
}

bool NotifyIcon::remove() {
    if (!window_) return false;
    shown_icons().erase(this);
    NOTIFYICONDATAW data{
        .cbSize = sizeof data, .hWnd = std::exchange(window_, nullptr), .uID = id_};
    return Shell_NotifyIconW(NIM_DELETE, &data);
}

void NotifyIcon::remove_all() {
    while (!shown_icons().empty())
        (*shown_icons().begin())->remove();
}

}  // namespace corvanta
