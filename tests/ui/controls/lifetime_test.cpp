#include "platform/message_pump.h"
#include "support/hook_sweep.h"
#include "support/test_module.h"
#include "ui/controls/check_box.h"
#include "ui/controls/edit_box/edit_box.h"
#include "ui/controls/list_view/list_view.h"

namespace corvanta {
namespace {

constexpr RectF place{20, 40, 100, 60};

// The control's own steps create it; then it is used as any control can be.
template <typename Control>
void sweep(Steps (*own_steps)(Scene&, Control&), CaptionFlags caption = caption_none) {
    free_at_every_message(test_module(), Freed::everything, [&](Scene& s) {
        Control& control = s.add<Control>();
        Steps steps = own_steps(s, control);
        steps.insert(steps.begin(), [&] {
            s.host->host_attach(s.window, {.caption = caption, .drag_by_client = false});
        });
        steps.insert(steps.end(), {
                                      [] { process_messages(); },
                                      [&] { s.user.key(VK_TAB); },
                                      [&] { s.user.click(60, 50); },
                                      [&] { s.user.click(60, 70); },
                                      [&] { s.user.type(L"1"); },
                                      [&] { s.user.wheel(-1); },
                                      [&] { s.user.move(21, 41); },
                                      [&] { s.host->host_set_focus_element(ElementHandle::none); },
                                      [&] { control.element_alpha(100); },
                                      [&] { control.element_width(90); },
                                      [&] { s.host->host_repaint_window(); },
                                      [&] { s.user.press(60, 50); },
                                      [&] { control.element_destroy(); },
                                  });
        return steps;
    });
}

TEST(ControlLifetime, TheHookMayFreeTheCaptionAndAButtonAtAnyMessage) {
    sweep<CheckBox>(
        [](Scene& s, CheckBox& box) {
            return Steps{[&] { box.text_button_create(s.window, place, "是(&Y)"); }};
        },
        caption_from_style);
}

TEST(ControlLifetime, TheHookMayFreeAnEditBoxAtAnyMessage) {
    sweep<EditBox>([](Scene& s, EditBox& box) {
        return Steps{
            [&] { box.edit_box_create(s.window, place, "12", {.multi_line = true}); },
            [&] { s.user.key(VK_TAB); },
            [&] { box.edit_box_input_kind(EditInputKind::password); },
            [&] { box.edit_box_input_kind(EditInputKind::integer); },
        };
    });
}

TEST(ControlLifetime, TheHookMayFreeAListAtAnyMessage) {
    sweep<ListView>([](Scene& s, ListView& list) {
        Steps steps{
            [&] { list.listview_create(s.window, place, {.hide_header = true}); },
            [&] { list.listview_insert_column("名称", {.width = 150}); },
        };
        steps.insert(steps.end(), 6, [&] { list.listview_add_row("行", {.redraw = true}); });
        steps.insert(steps.end(), {
                                      [&] { list.listview_delete_row(1); },
                                      [&] { list.listview_current_row(2); },
                                      [&] { list.listview_hot_track(true); },
                                      [&] { s.user.move(60, 50); },
                                      [&] { list.listview_hot_track(false); },
                                  });
        return steps;
    });
}

}  // namespace
}  // namespace corvanta
