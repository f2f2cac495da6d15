/*
 * Polls from a thread timer for a visible message box, notes its text and posts it a close. The
 * callback runs whenever the thread dispatches messages, so also inside a box's own loop. It
 * reaches the live object through a file-wide pointer.
 */
#include "support/message_box_reader.h"

#include <utility>

#include "platform/text.h"
#include "ui/controls/text_label.h"
#include "ui/core/host_window.h"

namespace corvanta {
namespace {

constexpr UINT look_period_ms = 10;

MessageBoxReader* reader = nullptr;

// The caption's title is a label too, but an earlier one.
std::string message_of(const HostWindowRecord& box) {
    std::string text;
    for (const ElementHandle element : box.elements()) {
        // Each label overwrites the one before, so the last one counts.
        if (const auto* label = find_element_as<TextLabel>(element)) text = label->label_text();
    }
    return text;
}

}  // namespace

MessageBoxReader::MessageBoxReader() : timer_(SetTimer(nullptr, 0, look_period_ms, look)) {
    reader = this;
}

MessageBoxReader::~MessageBoxReader() {
    KillTimer(nullptr, timer_);
    reader = nullptr;
}

std::string MessageBoxReader::take_texts() {
    return join_text(std::exchange(texts_, {}), "\n");
}

void CALLBACK MessageBoxReader::look(HWND, UINT, UINT_PTR, DWORD) {
    const HWND window = FindWindowW(ui_window_class, L"提示：");
    const HostWindowRecord* const box = host_record_of(window);
    if (!reader || !box || !IsWindowVisible(window) || window == reader->answered_) return;
    // Set first, so that a box still closing at the next tick is not noted twice.
    reader->answered_ = window;
    reader->texts_.push_back(message_of(*box));
    PostMessageW(window, WM_CLOSE, 0, 0);
}

}  // namespace corvanta
