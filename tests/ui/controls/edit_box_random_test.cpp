#include <random>

#include "platform/clipboard.h"
#include "support/edit_box_fixture.h"

namespace corvanta {
namespace {

// A split character would show as one that is not listed here. 億 and 乗 end in "|" and "\".
constexpr std::wstring_view alphabet = L"aZ7 .-\t\r\n億乗股€";
constexpr int steps = 1500;

class EditBoxRandomTest : public EditBoxFixture,
                          public testing::WithParamInterface<EditScrollBars> {
protected:
    int below(std::size_t limit) { return static_cast<int>(random() % limit); }

    std::string random_text(int length) {
        std::wstring text;
        for (int left = below(length); left > 0; --left)
            text += below(12) == 0 ? L"\r\n" : alphabet.substr(below(alphabet.size()), 1);
        return utf16_to_text(text);
    }

    void use_keyboard() {
        constexpr int moves[] = {VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN, VK_HOME, VK_END};
        constexpr int edits[] = {VK_BACK, VK_DELETE, VK_RETURN};
        test.host.host_set_focus_element(box.element_handle());
        switch (below(5)) {
        case 0: return user.key(edits[below(3)]);
        case 1: return user.type(alphabet.substr(below(alphabet.size()), 1));
        case 2: return user.key("ACXVVV"[below(6)], VK_CONTROL);
        default:
            user.key(moves[below(6)], below(2) ? VK_SHIFT : 0);
            EXPECT_TRUE(caret_in_view() || box.edit_box_caret() == caret_before);
        }
    }

    void use_mouse() {
        const int x = below(300) - 30;
        const int y = below(160) - 20;
        switch (below(6)) {
        case 0: return user.press(x, y);
        case 1: return user.release(x, y);
        case 2: return user.double_click(x, y);
        case 3: return user.wheel(below(2) ? 1 : -1);
        default: return user.move(x, y);
        }
    }

    void use_program() {
        switch (below(8)) {
        case 0: return box.edit_box_text(random_text(150), CaretAt{below(2)});
        case 1: return box.edit_box_input_kind(EditInputKind{below(3) ? 0 : below(5)});
        case 2: return box.element_move({.width = 60 + below(180), .height = 45 + below(70)});
        case 3: return test.host.host_set_focus_element(ElementHandle::none);
        case 4: return void(set_clipboard_text(test.window, random_text(40)));
        default: return box.edit_box_insert_text(random_text(60));
        }
    }

    void check_invariants(bool multi_line) const {
        const std::string text = box.edit_box_text();
        TextBuffer stored;
        stored.text_buffer_set_text(text, multi_line);
        EXPECT_EQ(stored.text_buffer_text(), text);
        EXPECT_EQ(text_to_utf16(text).find_first_not_of(alphabet), not_found);
        for (const TextPlace place : {box.edit_box_anchor(), box.edit_box_caret()})
            EXPECT_EQ(stored.text_buffer_place(box.edit_box_byte_position(place)), place);

        EXPECT_LE(scroll_offset().x, 0);
        EXPECT_LE(scroll_offset().y, 0);
        EXPECT_GE(box.edit_box_caret_rect(stored.text_buffer_end()).bottom(), 0);
        EXPECT_TRUE(changes == 1 || text == text_before);
        if (box.edit_box_input_kind() == EditInputKind::password) {
            EXPECT_EQ(box.edit_box_selected_text(), "");
        }
    }

    std::mt19937 random{20240 + static_cast<unsigned>(GetParam())};
    std::string text_before;
    TextPlace caret_before;
};

TEST_P(EditBoxRandomTest, NoInputBreaksAnInvariant) {
    const bool multi_line = GetParam() != EditScrollBars::none;
    ASSERT_TRUE(set_clipboard_text(test.window, "億a"));
    open("", {.multi_line = multi_line, .scroll_bars = GetParam()});
    for (int step = 0; step < steps && !HasFailure(); ++step) {
        SCOPED_TRACE(step);
        text_before = box.edit_box_text();
        caret_before = box.edit_box_caret();
        changes = 0;
        const int source = below(10);
        source < 5 ? use_keyboard() : source < 8 ? use_mouse() : use_program();
        check_invariants(multi_line);
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, EditBoxRandomTest,
                         testing::Values(EditScrollBars::none, EditScrollBars::vertical,
                                         EditScrollBars::both));

}  // namespace
}  // namespace corvanta
