#include "platform/clipboard.h"

#include <algorithm>

#include "platform/owned.h"
#include "platform/text.h"

namespace corvanta {
namespace {

constexpr int open_attempts = 10;
constexpr DWORD open_pause_ms = 10;

using GlobalMemory = Owned<HGLOBAL, GlobalFree>;

// Programs that watch the clipboard hold it for a moment after every change.
bool open_clipboard(HWND owner) {
    for (int attempt = 1; !OpenClipboard(owner); ++attempt) {
        if (attempt == open_attempts) return false;
        Sleep(open_pause_ms);
    }
    return true;
}

GlobalMemory global_copy(std::wstring_view text) {
    GlobalMemory memory(GlobalAlloc(GHND, (text.size() + 1) * sizeof(wchar_t)));
    auto* const units = static_cast<wchar_t*>(memory ? GlobalLock(memory.get()) : nullptr);
    if (!units) return nullptr;
    std::ranges::copy(text, units);
    GlobalUnlock(memory.get());
    return memory;
}

}  // namespace

bool clipboard_has_text() {
    return IsClipboardFormatAvailable(CF_UNICODETEXT);
}

std::string clipboard_text() {
    if (!open_clipboard(nullptr)) return {};
    const ScopeExit close([] { CloseClipboard(); });

    const HANDLE memory = GetClipboardData(CF_UNICODETEXT);
    const auto* const units = static_cast<const wchar_t*>(memory ? GlobalLock(memory) : nullptr);
    if (!units) return {};
    const ScopeExit unlock([memory] { GlobalUnlock(memory); });

    // Another program wrote the block, so it need not be terminated.
    const std::wstring_view block(units, GlobalSize(memory) / sizeof(wchar_t));
    return utf16_to_text(block.substr(0, block.find(L'\0')));
}

bool set_clipboard_text(HWND owner, std::string_view text) {
    GlobalMemory memory = global_copy(text_to_utf16(text));
    if (!memory || !open_clipboard(owner)) return false;
    const ScopeExit close([] { CloseClipboard(); });

    if (!EmptyClipboard() || !SetClipboardData(CF_UNICODETEXT, memory.get())) return false;
    memory.release();  // it is the clipboard's now
    return true;
}

}  // namespace corvanta
