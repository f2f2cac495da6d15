#include "platform/notify_icon.h"

#include <set>
#include <utility>
#include <vector>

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
    // An elevated program would not get the message otherwise.
    ChangeWindowMessageFilterEx(window, taskbar_created_message(), MSGFLT_ALLOW, nullptr);
    data_ = data;
    shown_icons().insert(this);
    return true;
}

bool NotifyIcon::remove() {
    if (!shown()) return false;
    shown_icons().erase(this);
    NOTIFYICONDATAW data = std::exchange(data_, {});
    return Shell_NotifyIconW(NIM_DELETE, &data);
}

void NotifyIcon::remove_all() {
    while (!shown_icons().empty())
        (*shown_icons().begin())->remove();
}

UINT NotifyIcon::taskbar_created_message() {
    static const UINT message = RegisterWindowMessageW(L"TaskbarCreated");
    return message;
}

void NotifyIcon::restore_icons_of(HWND window) {
    // Copies, because sent messages are served while the taskbar is asked.
    std::vector<NOTIFYICONDATAW> icons;
    for (const NotifyIcon* icon : shown_icons()) {
        if (icon->data_.hWnd == window) icons.push_back(icon->data_);
    }
    for (NOTIFYICONDATAW& data : icons)
        Shell_NotifyIconW(NIM_ADD, &data);
}

}  // namespace corvanta
