#include "support/hook_sweep.h"
#include "ui/core/probe.h"

namespace corvanta {
namespace {

// Sends a message at every event, so that the hook also runs inside each event procedure.
class Talker : public UiElement {
    LRESULT element_proc(const Message& message) override {
        const HWND window = element_host_window();
        if (message.id == WM_PAINT) {
            if (const auto paint = begin_element_paint()) end_element_paint(*paint);
        }
        SendMessageW(window, WM_NULL, 0, 0);
        return not_handled;
    }
};

Steps life_of_a_window(Scene& s) {
    Talker& parent = s.add<Talker>();
    Talker& child = s.add<Talker>();
    Talker& overlapping = s.add<Talker>();
    const auto create = [&s](Talker& element, const ElementTarget& target, const RectF& rect) {
        const ElementHandle created =
            element.element_create(target, rect, ElementType::text_button);
        EXPECT_EQ(created != ElementHandle::none, s.host && !s.elements.empty());
    };
    const auto tick = [&] {
        SendMessageW(s.window, WM_TIMER, to_word(child.element_handle()) + 1, 0);
    };
    return {
        [&] { s.host->host_attach(s.window, {.drag_by_client = false}); },
        [&, create] {
            create(parent, s.window, {20, 40, 90, 50});
        },
        [&, create] {
            create(child, parent.element_handle(), {30, 50, 20, 20});
        },
        [&, create] {
            create(overlapping, parent.element_handle(), {45, 50, 20, 20});
        },
        [&] { s.user.click(35, 55); },
        [&] { child.element_disabled(true); },
        [] { process_messages(); },
        [&] { child.element_disabled(false); },
        [&] { s.user.key(VK_TAB); },
        [&] { parent.element_alpha(100); },
        [&] { parent.element_visible(false); },
        [&] { parent.element_visible(true); },
        [&] { parent.element_width(100); },
        // From now on, composing the child raises an event in the other one.
        [&] { overlapping.element_disabled(true); },
        [&] { child.element_set_transition(2, 3600 * 1000); },
        [&] { child.element_redraw(); },
        [&] { child.element_redraw(); },
        tick,
        tick,
        [&] { SetWindowTextW(s.window, L"标题"); },
        [&] { SetWindowPos(s.window, nullptr, 50, 50, 220, 120, SWP_NOZORDER); },
        [&] { s.host->host_repaint_window(); },
        [&] { s.user.press(35, 55); },
        [&] { parent.element_destroy(); },
        [&] { SendMessageW(s.window, WM_CLOSE, 0, 0); },
    };
}

using Lifetime = testing::TestWithParam<Freed>;

TEST_P(Lifetime, TheHookMayFreeAtAnyMessage) {
    free_at_every_message(bare_module(), GetParam(), life_of_a_window);
}

INSTANTIATE_TEST_SUITE_P(Of, Lifetime,
                         testing::Values(Freed::host, Freed::elements, Freed::everything),
                         [](const auto& freed) { return std::to_string(freed.index); });

// What the tests above rest on. Wine would pass over a crash inside a sent message.
TEST(LifetimeDeathTest, ATouchOfAFreedElementEndsTheTestAlsoInsideAMessage) {
    const auto touch = [] {
        TestWindow stage(bare_module());
        auto probe = std::make_unique<Probe>();
        const Probe* const freed = probe.get();
        probe.reset();
        stage.host.host_on_message([&](HWND, const Message&) { return freed->element_alpha(); });
        ShowWindow(stage.window, SW_HIDE);
        std::_Exit(0);
    };
    EXPECT_DEATH(touch(), "Crashed with code 0xc0000005");
}

}  // namespace
}  // namespace corvanta
