// The message hook can run inside nearly every operation, and may free anything there. A later
// touch of what it freed crashes, because of the heap that these tests run on.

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

struct Scene {
    ~Scene() { DestroyWindow(window); }

    bool whole() const { return host && parent; }

    std::unique_ptr<HostWindowRecord> host = std::make_unique<HostWindowRecord>(bare_module());
    const HWND window = create_popup_window(nullptr, "测试", {50, 50, 200, 120});
    const UserInput user{window};
    std::unique_ptr<Talker> parent = std::make_unique<Talker>();
    std::unique_ptr<Talker> child = std::make_unique<Talker>();
    std::unique_ptr<Talker> second_child = std::make_unique<Talker>();
};

using Step = void (*)(Scene&);

void create_child(Scene& scene, Talker& child, float x) {
    const ElementHandle created = child.element_create(scene.parent->element_handle(),
                                                       {x, 50, 20, 20}, ElementType::text_button);
    EXPECT_EQ(created != ElementHandle::none, scene.whole());
}

void tick_transition(Scene& scene) {
    SendMessageW(scene.window, WM_TIMER, to_word(scene.child->element_handle()) + 1, 0);
}

constexpr Step life_of_a_window[] = {
    [](Scene& s) { s.host->host_attach(s.window, {.drag_by_client = false}); },
    [](Scene& s) {
        s.parent->element_create(s.window, {20, 40, 90, 50}, ElementType::list_view);
    },
    [](Scene& s) { create_child(s, *s.child, 30); },
    [](Scene& s) { create_child(s, *s.second_child, 45); },
    [](Scene& s) { s.user.click(35, 55); },
    [](Scene& s) { s.child->element_disabled(true); },
    [](Scene&) { process_messages(); },
    [](Scene& s) { s.child->element_disabled(false); },
    [](Scene& s) { s.user.key(VK_TAB); },
    [](Scene& s) { s.parent->element_alpha(100); },
    [](Scene& s) { s.parent->element_visible(false); },
    [](Scene& s) { s.parent->element_visible(true); },
    [](Scene& s) { s.parent->element_width(100); },
    // From now on, composing the child raises an event in the one that overlaps it.
    [](Scene& s) { s.second_child->element_disabled(true); },
    [](Scene& s) { s.child->element_set_transition(2, 3600 * 1000); },
    [](Scene& s) { s.child->element_redraw(); },
    [](Scene& s) { s.child->element_redraw(); },
    tick_transition,
    tick_transition,
    [](Scene& s) { SetWindowTextW(s.window, L"标题"); },
    [](Scene& s) { SetWindowPos(s.window, nullptr, 50, 50, 220, 120, SWP_NOZORDER); },
    [](Scene& s) { s.host->host_repaint_window(); },
    [](Scene& s) { s.user.press(35, 55); },
    [](Scene& s) { s.parent->element_destroy(); },
    [](Scene& s) { SendMessageW(s.window, WM_CLOSE, 0, 0); },
};

enum class Freed { host, elements, everything };

class Lifetime : public testing::TestWithParam<Freed> {};

TEST_P(Lifetime, TheHookMayFreeAtAnyMessage) {
    int fatal_message = 0;
    for (bool reached = true; reached;) {
        int messages_left = ++fatal_message;
        Scene scene;
        scene.host->host_on_message([&](HWND, const Message&) {
            if (--messages_left != 0) return not_handled;
            if (GetParam() != Freed::elements) scene.host.reset();
            if (GetParam() != Freed::host) {
                for (auto* element : {&scene.parent, &scene.child, &scene.second_child})
                    element->reset();
            }
            return not_handled;
        });
        for (const Step step : life_of_a_window) {
            if (scene.whole()) step(scene);
        }
        reached = !scene.whole();
        if (!scene.host && scene.parent) {
            EXPECT_FALSE(scene.parent->element_created() || scene.child->element_created());
        }
        EXPECT_EQ(GetCapture(), nullptr) << fatal_message;
    }
    EXPECT_GT(fatal_message, 100);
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
