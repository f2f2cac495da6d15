// The core by itself: a module without controls, and an element that shows what reaches it.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "platform/message_pump.h"
#include "support/test_window.h"
#include "ui/core/drawing.h"

namespace corvanta {

inline constexpr Argb white = 0xFFFFFFFF;
inline constexpr Argb red = 0xFFFF0000;
inline constexpr Argb blue = 0xFF0000FF;

using Events = std::vector<UINT>;

// Fills itself with one colour, and keeps a log of its events.
class Probe : public UiElement {
public:
    Probe() = default;
    Probe(const ElementTarget& target, const RectF& rect, Argb fill = red,
          const ElementOptions& options = {})
        : colour(fill) {
        element_create(target, rect, ElementType::text_button, options);
    }

    void repaint(Argb fill) {
        colour = fill;
        element_redraw();
    }

    // The logged events among the wanted ones, in their order. Empties the log.
    Events take(const Events& wanted) {
        Events seen;
        for (const Message& message : std::exchange(log, {})) {
            if (std::ranges::count(wanted, message.id)) seen.push_back(message.id);
        }
        return seen;
    }

    bool got(UINT event) const { return std::ranges::count(log, event, &Message::id) > 0; }

    Argb colour = red;
    std::vector<Message> log;
    std::map<UINT, LRESULT> answers;

private:
    LRESULT element_proc(const Message& message) override {
        log.push_back(message);
        const LRESULT answer = answers.contains(message.id) ? answers[message.id] : not_handled;
        if (message.id != WM_PAINT) return answer;
        if (const auto paint = begin_element_paint()) {
            GdipGraphicsClear(paint->graphics, colour);
            end_element_paint(*paint);
        }
        return answer;
    }
};

class ProbeCaption : public CaptionParts {
    ElementHandle create_icon(HWND window, const RectF& rect, HICON) override {
        return parts_[caption_icon].element_create(window, rect, ElementType::picture_box);
    }
    ElementHandle create_title(HWND window, const RectF& rect, std::string_view) override {
        return parts_[caption_title].element_create(window, rect, ElementType::text_label,
                                                    {.focusable = false});
    }
    ElementHandle create_button(HWND window, const RectF& rect, CaptionFlags kind) override {
        return parts_[kind].element_create(window, rect, ElementType::caption_button);
    }
    void set_title(std::wstring_view) override {}

    std::map<CaptionFlags, Probe> parts_;
};

class BareModule : public UiModule {
public:
    BareModule() { ui_module_startup(); }

private:
    std::unique_ptr<CaptionParts> make_caption_parts() override {
        return std::make_unique<ProbeCaption>();
    }
    PopupMenu& edit_context_menu() override { throw std::logic_error("the core has no menus"); }
    const MenuLook& menu_look() const override { throw std::logic_error("the core has no menus"); }
    void fill_edit_context_menu() override {}
};

inline UiModule& bare_module() {
    static BareModule ui_module;
    return ui_module;
}

class CoreTest : public testing::Test, protected TestWindow {
protected:
    CoreTest() : TestWindow(bare_module()) {}
};

#define EXPECT_COLOUR(actual, expected)                                          \
    do {                                                                         \
        const Argb seen = (actual);                                              \
        EXPECT_TRUE(colours_close(seen, expected)) << std::hex << "is " << seen; \
    } while (false)

// What the user sees at a point of the window.
inline Argb screen_pixel(HWND window, int x, int y) {
    POINT point{x, y};
    ClientToScreen(window, &point);
    const HDC screen = GetDC(nullptr);
    const COLORREF colour = GetPixel(screen, point.x, point.y);
    ReleaseDC(nullptr, screen);
    return rgb_to_argb(colour);
}

[[nodiscard]] inline bool screen_shows(HWND window, int x, int y, Argb colour) {
    return pump_until([&] { return colours_close(screen_pixel(window, x, y), colour); });
}

}  // namespace corvanta
