#include "support/test_window.h"

#include <gtest/gtest.h>

#include <array>
#include <map>

#include "platform/message_pump.h"

namespace corvanta {
namespace {

constexpr ULONGLONG patience_ms = 30'000;
constexpr UINT polling_ms = 10;

std::map<UINT_PTR, WhenReady*> waiting_routines;

void send_mouse(HWND window, UINT message, WPARAM buttons, int x, int y) {
    SendMessageW(window, message, buttons, MAKELPARAM(x, y));
}

void hold_key(int virtual_key, bool down) {
    std::array<BYTE, 256> keys{};
    GetKeyboardState(keys.data());
    keys.at(virtual_key) = down ? 0x80 : 0;
    SetKeyboardState(keys.data());
}

HWND create_test_window(std::string_view title, SIZE size) {
    // Out of the way, or the real pointer would send messages of its own.
    SetCursorPos(GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1);
    return create_popup_window(nullptr, title, {50, 50, size.cx, size.cy});
}

}  // namespace

HeldKey::HeldKey(int virtual_key) : virtual_key_(virtual_key) {
    if (virtual_key_) hold_key(virtual_key_, true);
}

HeldKey::~HeldKey() {
    if (virtual_key_) hold_key(virtual_key_, false);
}

void UserInput::move(int x, int y) const {
    send_mouse(window_, WM_MOUSEMOVE, GetCapture() == window_ ? MK_LBUTTON : 0, x, y);
    // The real pointer is elsewhere, so Windows would report at once that it has left.
    TRACKMOUSEEVENT tracking{sizeof tracking, TME_CANCEL | TME_LEAVE, window_, 0};
    TrackMouseEvent(&tracking);
    MSG left;
    if (PeekMessageW(&left, window_, WM_MOUSELEAVE, WM_MOUSELEAVE, PM_REMOVE) &&
        left.message == WM_QUIT) {
        PostQuitMessage(static_cast<int>(left.wParam));
    }
}

void UserInput::press(int x, int y) const {
    send_mouse(window_, WM_LBUTTONDOWN, MK_LBUTTON, x, y);
}

void UserInput::release(int x, int y) const {
    send_mouse(window_, WM_LBUTTONUP, 0, x, y);
}

void UserInput::click(int x, int y) const {
    move(x, y);
    press(x, y);
    release(x, y);
}

void UserInput::click(const UiElement& element) const {
    click(element.element_left() + element.element_width() / 2,
          element.element_top() + element.element_height() / 2);
}

void UserInput::double_click(int x, int y) const {
    click(x, y);
    send_mouse(window_, WM_LBUTTONDBLCLK, MK_LBUTTON, x, y);
    release(x, y);
}

void UserInput::right_click(int x, int y) const {
    move(x, y);
    send_mouse(window_, WM_RBUTTONDOWN, MK_RBUTTON, x, y);
    send_mouse(window_, WM_RBUTTONUP, 0, x, y);
}

void UserInput::wheel(int notches) const {
    SendMessageW(window_, WM_MOUSEWHEEL, MAKEWPARAM(0, notches * WHEEL_DELTA), 0);
}

void UserInput::leave() const {
    SendMessageW(window_, WM_MOUSELEAVE, 0, 0);
}

void UserInput::key(int virtual_key, int held_key) const {
    const HeldKey held(held_key);
    SendMessageW(window_, WM_KEYDOWN, virtual_key, 1);
    SendMessageW(window_, WM_KEYUP, virtual_key, 0xC0000001);
}

void UserInput::alt(wchar_t character) const {
    SendMessageW(window_, WM_SYSCHAR, character, 1);
}

void UserInput::type(std::wstring_view text) const {
    for (const wchar_t character : text)
        SendMessageW(window_, WM_CHAR, character, 1);
}

HostOptions TestWindow::plain_options() {
    return {.colour = RGB(255, 255, 255),
            .caption = caption_none,
            .shape = FrameShape::frameless,
            .drag_by_client = false};
}

TestWindow::TestWindow(UiModule& ui_module, const HostOptions& options, SIZE size,
                       std::string_view title)
    : host(ui_module), window(create_test_window(title, size)) {
    // A frameless host paints no background of its own.
    if (options.shape == FrameShape::frameless && options.colour) {
        host.host_on_background_paint(
            [colour = *options.colour](HWND, GpGraphics* graphics, int, int) {
                GdipGraphicsClear(graphics, set_colour_alpha(rgb_to_argb(colour), 255));
            });
    }
    EXPECT_TRUE(host.host_attach(window, options));
    host.host_show(WindowAnimation::none);
    SetForegroundWindow(window);
    process_messages();
}

TestWindow::~TestWindow() {
    DestroyWindow(window);
}

Argb TestWindow::pixel(int x, int y) {
    process_messages();
    return bitmap_pixel(host.composite()->bitmap(), x, y);
}

int TestWindow::pixels_unlike(Argb colour, const RectF& area) {
    process_messages();
    GpBitmap* const composed = host.composite()->bitmap();
    const RECT bounds = rectf_to_rect(area);
    int unlike = 0;
    for (int y = bounds.top; y < bounds.bottom; ++y) {
        for (int x = bounds.left; x < bounds.right; ++x)
            unlike += !colours_close(bitmap_pixel(composed, x, y), colour);
    }
    return unlike;
}

bool colours_close(Argb a, Argb b, int tolerance) {
    const ArgbParts first = split_argb(a);
    const ArgbParts second = split_argb(b);
    return std::max({std::abs(first.alpha - second.alpha), std::abs(first.red - second.red),
                     std::abs(first.green - second.green), std::abs(first.blue - second.blue)}) <=
           tolerance;
}

bool pump_until(const std::function<bool()>& condition) {
    const ULONGLONG deadline = GetTickCount64() + patience_ms;
    while (!condition()) {
        if (GetTickCount64() > deadline) return false;
        if (!wait_processing_messages(polling_ms)) return condition();
    }
    return true;
}

WhenReady::WhenReady(std::function<bool()> condition, std::function<void()> routine)
    : condition_(std::move(condition)), routine_(std::move(routine)) {
    timer_ = SetTimer(nullptr, 0, polling_ms, [](HWND, UINT, UINT_PTR timer, DWORD) {
        const auto found = waiting_routines.find(timer);
        if (found == waiting_routines.end() || !found->second->condition_()) return;
        const std::function<void()> run = std::exchange(found->second->routine_, nullptr);
        waiting_routines.erase(found);
        KillTimer(nullptr, timer);
        run();
    });
    waiting_routines[timer_] = this;
}

WhenReady::~WhenReady() {
    if (!routine_) return;
    waiting_routines.erase(timer_);
    KillTimer(nullptr, timer_);
    ADD_FAILURE() << "What the test waited for never came.";
}

void save_screenshot(const HostWindowRecord& host, std::wstring_view name) {
    constexpr CLSID png_encoder = {
        0x557CF406, 0x1A04, 0x11D3, {0x9A, 0x73, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};
    const wchar_t* const folder = _wgetenv(L"CORVANTA_SHOTS");
    if (!folder || !host.composite()) return;
    const std::wstring path = std::wstring(folder) + L'/' + std::wstring(name) + L".png";
    GdipSaveImageToFile(host.composite()->bitmap(), path.c_str(), &png_encoder, nullptr);
}

}  // namespace corvanta
