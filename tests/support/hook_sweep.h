// The message hook can run inside nearly every operation, and may free anything there. On the heap
// of the element library's tests, a later touch of what it freed crashes.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "support/test_window.h"

namespace corvanta {

// A window, and the objects that a hook frees in it. The host is not attached yet.
struct Scene {
    explicit Scene(UiModule& ui_module) : host(std::make_unique<HostWindowRecord>(ui_module)) {}
    ~Scene() { DestroyWindow(window); }

    template <typename Class>
    Class& add() {
        return static_cast<Class&>(*elements.emplace_back(std::make_unique<Class>()));
    }

    std::unique_ptr<HostWindowRecord> host;
    const HWND window = create_popup_window(nullptr, "测试", {50, 50, 200, 120});
    const UserInput user{window};
    std::vector<std::unique_ptr<UiElement>> elements;
};

using Steps = std::vector<std::function<void()>>;

enum class Freed { host, elements, everything };

// Goes through the steps again and again, each time in a new scene, and frees at the first message,
// then at the second, and so on. No step begins after that.
inline void free_at_every_message(UiModule& ui_module, Freed freed,
                                  const std::function<Steps(Scene&)>& steps_in) {
    int fatal_message = 0;
    for (int messages_left = 0; messages_left <= 0;) {
        messages_left = ++fatal_message;
        Scene scene(ui_module);
        scene.host->host_on_message([&](HWND, const Message&) {
            if (--messages_left != 0) return not_handled;
            if (freed != Freed::elements) scene.host.reset();
            if (freed != Freed::host) scene.elements.clear();
            return not_handled;
        });
        for (const auto& step : steps_in(scene)) {
            if (messages_left > 0) step();
        }
        if (scene.host) scene.host->host_on_message({});

        for (const auto& element : scene.elements)
            EXPECT_TRUE(scene.host || !element->element_created()) << fatal_message;
        EXPECT_EQ(GetCapture(), nullptr) << fatal_message;
    }
    EXPECT_GT(fatal_message, 10);
}

}  // namespace corvanta
