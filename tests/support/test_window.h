// A real window with a host, and the mouse and keyboard messages that a user would cause in it.
#pragma once

#include <functional>
#include <string_view>

#include "ui/core/host_window.h"

namespace corvanta {

// Input for any window. Messages are sent, so their effects are there when the call returns.
class UserInput {
public:
    explicit UserInput(HWND window) : window_(window) {}

    void move(int x, int y) const;
    void press(int x, int y) const;
    void release(int x, int y) const;
    // Moves there, presses and releases.
    void click(int x, int y) const;
    void click(const UiElement& element) const;
    void double_click(int x, int y) const;
    void right_click(int x, int y) const;
    void wheel(int notches) const;
    void leave() const;

    // Presses and releases a key, with VK_CONTROL or VK_SHIFT held if one is given.
    void key(int virtual_key, int held_key = 0) const;
    void alt(wchar_t character) const;
    // One WM_CHAR for each character.
    void type(std::wstring_view text) const;

private:
    HWND window_;
};

// Holds a key down, as far as this thread can tell, until the scope ends. 0 is no key.
class HeldKey {
public:
    explicit HeldKey(int virtual_key);
    HeldKey(const HeldKey&) = delete;
    HeldKey& operator=(const HeldKey&) = delete;
    ~HeldKey();

private:
    int virtual_key_;
};

// A shown window, by default white, 400 x 300, without frame, caption or dragging.
class TestWindow {
public:
    static HostOptions plain_options();

    explicit TestWindow(UiModule& ui_module, const HostOptions& options = plain_options(),
                        SIZE size = {400, 300}, std::string_view title = "测试");
    ~TestWindow();

    // The composed pixel, after pending repaints.
    Argb pixel(int x, int y);
    // How many composed pixels of the area differ visibly from the colour.
    int pixels_unlike(Argb colour, const RectF& area);

    HostWindowRecord host;
    const HWND window;
    const UserInput user{window};
};

// Whether no channel differs by more than the tolerance.
bool colours_close(Argb a, Argb b, int tolerance = 4);

// Pumps messages until the condition holds; false when it still does not after many seconds.
[[nodiscard]] bool pump_until(const std::function<bool()>& condition);

// Runs the routine from inside whichever loop pumps messages once the condition holds. That is how
// a test reaches into a menu or a message box, whose opening call does not return before it closes.
class WhenReady {
public:
    WhenReady(std::function<bool()> condition, std::function<void()> routine);
    WhenReady(const WhenReady&) = delete;
    WhenReady& operator=(const WhenReady&) = delete;
    // Fails the test when the routine has not run.
    ~WhenReady();

private:
    std::function<bool()> condition_;
    std::function<void()> routine_;
    UINT_PTR timer_;
};

// Saves the host's composed window as a PNG file, when the environment variable CORVANTA_SHOTS
// names a folder for it. It is for a person who wants to look at what a test draws.
void save_screenshot(const HostWindowRecord& host, std::wstring_view name);

}  // namespace corvanta
