// An edit box in a real window, for the tests of its keys, its mouse and its look.
#pragma once

#include <gtest/gtest.h>

#include "platform/text.h"
#include "support/test_module.h"
#include "support/test_window.h"
#include "ui/controls/edit_box/edit_box.h"

namespace corvanta {

// Notes the text area that its paints are given.
struct WatchedEditBox : EditBox {
    void edit_box_paint_hook(const PaintContext&, const RectF& area) override { text_area = area; }

    RectF text_area;
};

class EditBoxFixture : public testing::Test {
protected:
    static constexpr RectF one_line{20, 20, 160, 20};
    static constexpr RectF many_lines{20, 20, 200, 100};

    // Creates the box anew, and gives it the focus.
    void open(std::string_view text, const EditBoxOptions& options = {}) {
        box.element_destroy();
        box.edit_box_create(test.window, options.multi_line ? many_lines : one_line, text, options);
        box.edit_box_set_change_handler([this](ElementHandle, ElementHandle) { ++changes; });
        test.host.host_set_focus_element(box.element_handle());
        changes = 0;
    }

    static std::string numbered_lines(int count) {
        std::string text = "line 1";
        for (int line = 2; line <= count; ++line)
            text += "\r\nline " + std::to_string(line);
        return text;
    }

    void keys(std::initializer_list<int> virtual_keys, int held_key = 0) {
        for (const int virtual_key : virtual_keys)
            user.key(virtual_key, held_key);
    }

    // The text with "|" at the caret, and with "^" at the anchor of a selection.
    std::string marked_text() const {
        const int anchor = box.edit_box_byte_position(box.edit_box_anchor()) - 1;
        const int caret = box.edit_box_byte_position(box.edit_box_caret()) - 1;
        std::string text = box.edit_box_text().insert(caret, "|");
        return anchor == caret ? text : text.insert(anchor > caret ? anchor + 1 : anchor, "^");
    }

    // The point of the window in the middle of the caret, were it at that place.
    POINT point_of(TextPlace place) const {
        const RectF caret = box.edit_box_caret_rect(place);
        return {box.element_left() + static_cast<int>(caret.x),
                box.element_top() + static_cast<int>(caret.y + caret.height / 2)};
    }

    // How far the start of the text is moved from the corner of the text area: 0 or negative.
    POINT scroll_offset() const {
        const RectF start = box.edit_box_caret_rect({});
        return {static_cast<LONG>(start.x - 1 - box.text_area.x),
                static_cast<LONG>(start.y + 2 - box.text_area.y)};
    }

    bool caret_in_view() const {
        const RectF caret = box.edit_box_caret_rect(box.edit_box_caret());
        const RectF area = box.text_area;
        return point_in_rect(area, caret.x, caret.y + 2) && caret.bottom() <= area.bottom();
    }

    TestWindow test{test_module()};
    const UserInput& user = test.user;
    WatchedEditBox box;
    int changes = 0;
};

}  // namespace corvanta
