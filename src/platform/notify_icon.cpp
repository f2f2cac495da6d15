#include "platform/notify_icon.h"

#include <shellapi.h>

#include <utility>

#include "platform/text.h"

namespace corvanta {
namespace {

constexpr std::size_t longest_tip = 127;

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
    return true;
}

bool NotifyIcon::remove() {
    if (!window_) return false;
    NOTIFYICONDATAW data{
        .cbSize = sizeof data, .hWnd = std::exchange(window_, nullptr), .uID = id_};
    return Shell_NotifyIconW(NIM_DELETE, &data);
}

}  // namespace corvanta
