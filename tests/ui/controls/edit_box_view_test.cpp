#include "platform/clipboard.h"
#include "support/edit_box_fixture.h"
#include "ui/controls/scroll_bar.h"

namespace corvanta {
namespace {

constexpr Argb white = 0xFFFFFFFF;
constexpr Argb highlight = 0xFF3399FF;

class EditBoxViewTest : public EditBoxFixture {
protected:
    void click_at(TextPlace place, int dx = 0) {
        user.click(point_of(place).x + dx, point_of(place).y);
    }

    // Of the text between two places of one row; without the caret's own column.
    RectF span(TextPlace first, TextPlace end) const {
        const POINT left = point_of(first);
        return make_rectf(left.x + 2, left.y - 3, point_of(end).x - left.x - 3, 8);
    }

    bool highlighted(TextPlace first, TextPlace end) {
        const RectF area = span(first, end);
        return test.pixels_unlike(highlight, area) < area.width * area.height;
    }

    std::vector<Argb> text_pixels() {
        std::vector<Argb> pixels;
        for (int x = 0; x < box.element_width(); ++x) {
            for (int y = 0; y < box.element_height(); ++y)
                pixels.push_back(bitmap_pixel(box.element_back_buffer(), x, y));
        }
        return pixels;
    }

    ScrollBar& bar(int index) { return *find_element_as<ScrollBar>(box.element_children()[index]); }
};

TEST_F(EditBoxViewTest, APressPutsTheCaretAtTheNearestEdge) {
    open("甲乙丙\r\n\r\nab", {.multi_line = true});
    click_at({1, 1}, 4);
    EXPECT_EQ(box.edit_box_caret(), (TextPlace{1, 1}));
    click_at({1, 1}, 8);
    EXPECT_EQ(box.edit_box_caret(), (TextPlace{1, 2}));
    click_at({2, 0}, 80);
    EXPECT_EQ(box.edit_box_caret(), (TextPlace{2, 0}));
    user.click(150, 100);
    user.key(VK_LEFT, VK_SHIFT);
    user.click(20, 25);
    EXPECT_EQ(marked_text(), "甲乙丙\r\n\r\na|b^");
}

TEST_F(EditBoxViewTest, BlanksAndTabsHaveAWidthAndTheCaretStaysBetweenTheGlyphs) {
    open("国  \t 国  ");
    for (int column = 1; column <= 8; ++column) {
        EXPECT_GE(point_of({1, column}).x, point_of({1, column - 1}).x + 2) << column;
        click_at({1, column});
        EXPECT_EQ(box.edit_box_caret().column, column);
    }
    EXPECT_GT(test.pixels_unlike(white, span({1, 0}, {1, 1})), 20);
    EXPECT_EQ(test.pixels_unlike(white, span({1, 1}, {1, 5})), 0);
    EXPECT_GT(test.pixels_unlike(white, span({1, 5}, {1, 6})), 20);
}

TEST_F(EditBoxViewTest, ADoubleClickSelectsAWordOrACharacterAndAThirdTheLine) {
    const std::tuple<int, int, std::string_view> cases[] = {{3, 0, "x=^Ab12|甲乙"},
                                                            {6, 3, "x=Ab12^甲|乙"},
                                                            {7, -3, "x=Ab12^甲|乙"},
                                                            {8, 40, "x=Ab12甲^乙|"}};
    for (const auto& [column, dx, expected] : cases) {
        open("x=Ab12甲乙");
        const POINT point = point_of({1, column});
        user.double_click(point.x + dx, point.y);
        EXPECT_EQ(marked_text(), expected);
    }
    user.press(30, 30);
    user.move(30, 30);
    user.release(30, 30);
    EXPECT_EQ(marked_text(), "^x=Ab12甲乙|");
}

TEST_F(EditBoxViewTest, DraggingSelectsAndHighlightsExactlyTheSelection) {
    open("一二三四\r\n五六七八\r\n九十百千\r\n万亿", {.multi_line = true});
    const POINT from = point_of({3, 2});
    user.press(from.x, from.y);
    user.move(point_of({1, 2}).x, point_of({1, 2}).y);
    EXPECT_EQ(box.edit_box_selected_text(), "三四\r\n五六七八\r\n九十");
    EXPECT_FALSE(highlighted({1, 0}, {1, 2}));
    EXPECT_TRUE(highlighted({1, 3}, {1, 4}));
    EXPECT_TRUE(highlighted({2, 0}, {2, 1}));
    EXPECT_TRUE(highlighted({3, 1}, {3, 2}));
    EXPECT_FALSE(highlighted({3, 2}, {3, 4}));

    user.move(from.x, from.y);
    user.release(from.x, from.y);
    EXPECT_FALSE(highlighted({2, 0}, {2, 4}));
    user.move(30, 30);
    EXPECT_EQ(box.edit_box_selected_text(), "");
}

TEST_F(EditBoxViewTest, ABoxSwitchedToPasswordIsMaskedAtOnceAndCannotBeSelected) {
    open("******");
    const std::vector<Argb> masked = text_pixels();
    open("密码 abc");
    user.key('A', VK_CONTROL);
    box.edit_box_input_kind(EditInputKind::password);
    EXPECT_TRUE(text_pixels() == masked);
    EXPECT_EQ(changes, 0);

    user.double_click(point_of({1, 4}).x, 30);
    user.press(point_of({1, 4}).x, 30);
    user.move(22, 30);
    EXPECT_EQ(marked_text(), "密码 a|bc");

    open("ab", {.input_kind = EditInputKind::password, .mask_text = "<>"});
    user.click(150, 30);
    EXPECT_EQ(marked_text(), "ab|");
    const int end = point_of({1, 2}).x;
    open("<><>");
    EXPECT_EQ(point_of({1, 4}).x, end);
}

TEST_F(EditBoxViewTest, TheCaretBlinksInTheLowestBoxesAndGoesWithTheFocus) {
    for (const int height : {18, 20}) {
        open("a  ");
        box.element_height(height);
        user.key(VK_END);
        const POINT caret = point_of({1, 3});
        const auto shown = [&] { return !colours_close(test.pixel(caret.x, caret.y), white); };
        EXPECT_TRUE(pump_until(shown));
        EXPECT_TRUE(pump_until([&] { return !shown(); }));
        EXPECT_TRUE(pump_until(shown));

        POINT system_caret{};
        GetCaretPos(&system_caret);
        EXPECT_EQ(system_caret.x, caret.x);
        test.host.host_set_focus_element(ElementHandle::none);
        EXPECT_FALSE(shown());
    }
}

TEST_F(EditBoxViewTest, ADragEndsWhenTheWindowIsDeactivated) {
    open("一二三四");
    user.press(point_of({1, 1}).x, point_of({1, 1}).y);
    SendMessageW(test.window, WM_ACTIVATE, WA_INACTIVE, 0);
    SendMessageW(test.window, WM_ACTIVATE, WA_ACTIVE, 0);
    user.move(point_of({1, 3}).x, point_of({1, 3}).y);
    user.type(L"x");
    EXPECT_EQ(marked_text(), "一x|二三四");
}

TEST_F(EditBoxViewTest, ALongLineScrollsWithTheCaretAndWithADrag) {
    open("");
    user.type(std::wstring(40, L'W'));
    EXPECT_TRUE(caret_in_view());
    const LONG scrolled = scroll_offset().x;
    while (scroll_offset().x == scrolled && box.edit_box_caret().column > 0)
        user.key(VK_LEFT);
    EXPECT_NEAR(point_of(box.edit_box_caret()).x, 22 + 156 / 5, 1);

    user.press(100, 30);
    for (int x = 0; x > -20; --x)
        user.move(x, 200);
    EXPECT_EQ(box.edit_box_caret(), TextPlace{});
    EXPECT_EQ(scroll_offset().x, 0);
}

TEST_F(EditBoxViewTest, TheWheelAndTheBarsScrollWithinTheText) {
    open("fits", {.multi_line = true});
    EXPECT_EQ(box.text_area, (RectF{2, 3, 186, 85}));
    EXPECT_EQ(bar(0).element_rect(), (RectF{208, 23, 10, 85}));
    EXPECT_EQ(bar(1).element_rect(), (RectF{22, 108, 186, 10}));
    user.wheel(-1);
    EXPECT_EQ(scroll_offset().y, 0);

    box.edit_box_text(std::string(60, 'W') + numbered_lines(12));
    const int top = point_of({1, 0}).y;
    const int line_height = point_of({2, 0}).y - top;
    user.wheel(-1);
    EXPECT_EQ(point_of({4, 0}).y, top);
    EXPECT_EQ(bar(0).scroll_bar_position(), 3 * line_height);
    for (int notch = 0; notch < 4; ++notch)
        user.wheel(-1);
    EXPECT_EQ(scroll_offset().y, 85 - 12 * line_height);

    user.press(213, 23 + bar(0).scroll_bar_thumb_offset() + 5);
    user.move(213, 0);
    user.release(213, 0);
    EXPECT_EQ(scroll_offset().y, 0);
    user.press(22 + bar(1).scroll_bar_thumb_offset() + 5, 113);
    user.move(390, 113);
    user.release(390, 113);
    EXPECT_EQ(scroll_offset().x, -bar(1).scroll_bar_max());

    box.element_move({.width = 900, .height = 280});
    EXPECT_EQ(scroll_offset().x, 0);
    EXPECT_EQ(bar(0).element_left(), 908);
}

TEST_F(EditBoxViewTest, TheCaretComesIntoViewFromAnyDistance) {
    open(numbered_lines(60), {.multi_line = true});
    box.edit_box_insert_text(numbered_lines(25));
    EXPECT_TRUE(caret_in_view());
    for (const int direction : {1, -1}) {
        for (int notch = 0; notch < 9; ++notch)
            user.wheel(direction);
        EXPECT_FALSE(caret_in_view());
        user.type(L"x");
        EXPECT_TRUE(caret_in_view());
    }
}

TEST_F(EditBoxViewTest, AWrappedLineIsHitAndHighlightedRowByRow) {
    const std::string text =
        "一二三四五六 七八九十一二 三四五六七八 九十一二三四 五六七八九十 一二三";
    open(text + "\r\n尾", {.multi_line = true, .scroll_bars = EditScrollBars::vertical});
    EXPECT_GT(point_of({1, 36}).y, point_of({1, 1}).y + 20);
    for (const TextPlace place : {TextPlace{1, 3}, {1, 24}, {1, 37}, {2, 1}, {1, 10}}) {
        click_at(place);
        EXPECT_EQ(box.edit_box_caret(), place);
    }
    for (int column = 10; column < 24; ++column)
        user.key(VK_RIGHT, VK_SHIFT);
    EXPECT_FALSE(highlighted({1, 1}, {1, 9}));
    EXPECT_TRUE(highlighted({1, 10}, {1, 11}));
    EXPECT_TRUE(highlighted({1, 23}, {1, 24}));
    EXPECT_FALSE(highlighted({1, 24}, {1, 26}));

    box.edit_box_text("start " + std::string(26, 'a') + " " + std::string(40, 'W'));
    EXPECT_GT(point_of({1, 34}).y, point_of({1, 32}).y);
    for (int column = 1; column <= 73; ++column)
        EXPECT_LT(point_of({1, column}).x, 20 + box.text_area.right());
}

TEST_F(EditBoxViewTest, ColoursApplyAtOnce) {
    open("█", {.border = BorderStyle{0xFF00FF00}});
    box.edit_box_set_text_colour(0xFFFF0000);
    box.edit_box_back_colour(0xFF0000FF);
    EXPECT_TRUE(colours_close(test.pixel(point_of({1, 1}).x - 3, 30), 0xFFFF0000));
    EXPECT_TRUE(colours_close(test.pixel(150, 30), 0xFF0000FF));
    EXPECT_TRUE(colours_close(test.pixel(150, 20), 0xFF00FF00));
}

TEST(EditBoxLookTest, ALongFormulaIsCopiedWholeBesideBoxesOfEveryLook) {
    std::string formula;
    for (int line = 1; line <= 107; ++line) {
        formula += "DRAWTEXT_FIX(ISLASTBAR,0." + std::to_string(line) +
                   ",0,'十大流通股东 gjpqy'),COLOR00FFFF;  \r\n";
    }
    TestWindow test(test_module(), TestWindow::plain_options(), {700, 420});
    std::array<EditBox, 7> boxes;
    const auto create = [&](int index, const RectF& rect, std::string_view text,
                            const EditBoxOptions& options) {
        return boxes[index].edit_box_create(test.window, rect, text, options);
    };
    create(0, {20, 10, 240, 18}, "|1| |2| |3| 数据号 gjy", {.back_colour = 0xFEECECEC});
    create(1, {270, 10, 258, 20}, "编号|股票代码|数据号|", {.border = BorderStyle::sunken});
    create(2, {540, 10, 100, 25}, "密码abc", {.input_kind = EditInputKind::password});
    create(3, {20, 40, 667, 248}, formula, {.back_colour = 0xC8ECECEC, .multi_line = true});
    create(4, {20, 300, 240, 100}, formula,
           {.multi_line = true, .scroll_bars = EditScrollBars::vertical});
    create(5, {270, 300, 200, 40}, "大字 Big", {.font = {.size = 22, .style = FontStyleBold}});
    create(6, {270, 350, 100, 14}, "无边 gj", {.back_colour = 0, .border = BorderStyle::none});

    for (const int index : {0, 1, 4, 5, 6, 3}) {
        test.host.host_set_focus_element(boxes[index].element_handle(), index == 1);
        test.user.key('A', VK_CONTROL);
        save_screenshot(test.host, L"edit_box_" + std::to_wstring(index));
    }
    test.user.key('C', VK_CONTROL);
    EXPECT_EQ(clipboard_text(), formula);
}

}  // namespace
}  // namespace corvanta
