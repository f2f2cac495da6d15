#include "ui/controls/combo_box/combo_box.h"

#include <gtest/gtest.h>

#include "platform/message_pump.h"
#include "support/list_geometry.h"
#include "support/open_popup.h"
#include "support/test_module.h"
#include "ui/controls/list_view/list_view.h"

namespace corvanta {
namespace {

using Texts = std::vector<std::string>;

ListView& list_of(const OpenPopup& dropdown) {
    return dynamic_cast<ListView&>(*dropdown.elements(ElementType::list_view).at(0));
}

PopupRoutine click_row(int row) {
    return [row](const OpenPopup& dropdown) {
        const int height = height_of_rows(list_of(dropdown));
        dropdown.user.click(20, (row - 1) * height + height / 2 + 2);
    };
}

class ComboBoxTest : public testing::Test {
protected:
    void create(const ComboOptions& options = {}, const Texts& texts = {"甲", "乙", "丙"}) {
        combo.element_destroy();
        combo.combo_create(form.window, {20, 30, 120, 22}, texts, options);
        combo.combo_set_opening_handler([this] { calls.push_back("opening"); });
        combo.combo_set_closed_handler([this] { calls.push_back("closed"); });
        combo.combo_set_chosen_handler(
            [this](int index) { calls.push_back(std::to_string(index) + combo.combo_text()); });
    }

    void open(const PopupRoutine& act) {
        with_popup(
            form.window, [&] { form.user.press(130, 40); }, act);
    }

    RectF dropdown_rect() {
        RectF rect;
        open([&](const OpenPopup& dropdown) {
            rect = dropdown.rect();
            dropdown.close();
        });
        return rect;
    }

    EditBox& inner_edit() { return *find_element_as<EditBox>(combo.combo_edit_handle()); }

    TestWindow form{test_module()};
    ComboBox combo;
    Texts calls;
};

TEST_F(ComboBoxTest, KeepsItemsValuesAndTheShownTextTogether) {
    create({.current_index = 2, .item_values = {10, 20}});
    EXPECT_EQ(combo.combo_text(), "乙");
    EXPECT_EQ(combo.combo_item_value(3), 0);
    for (const int index : {-1, 0, 5}) {
        combo.combo_current_index(index);
        combo.combo_insert_item(index, "x");
        EXPECT_FALSE(combo.combo_set_item_text(index, "x") || combo.combo_delete_item(index) ||
                     combo.combo_set_item_value(index, 1));
    }
    EXPECT_EQ(combo.combo_item_count(), 3);
    combo.combo_set_item_text(2, "改");
    EXPECT_EQ(combo.combo_text(), "改");

    combo.combo_insert_item(1, "首", 5);
    EXPECT_EQ(combo.combo_item_value(3), 20);
    EXPECT_EQ(combo.combo_current_index(), 2);
    for (const auto& [deleted, shown] : {std::pair{2, "首"}, {1, "改"}, {1, "丙"}, {1, ""}}) {
        EXPECT_TRUE(combo.combo_delete_item(deleted));
        EXPECT_EQ(combo.combo_text(), shown);
        EXPECT_EQ(combo.combo_current_index(), 1);
    }
    create({.current_index = 5});
    EXPECT_EQ(combo.combo_text(), "");
    EXPECT_EQ(combo.combo_current_index(), 5);
    EXPECT_TRUE(calls.empty());
}

TEST_F(ComboBoxTest, ARowClickChoosesItsItemEvenTheCurrentOne) {
    create();
    open(click_row(3));
    EXPECT_EQ(combo.combo_current_index(), 3);
    for (const int key : {VK_SPACE, VK_RETURN})
        with_popup(
            form.window, [&] { form.user.key(key); }, click_row(3));
    EXPECT_EQ(calls, (Texts{"opening", "closed", "3丙", "opening", "closed", "3丙", "opening",
                            "closed", "3丙"}));
    EXPECT_FALSE(form.host.input().capturing);
}

TEST_F(ComboBoxTest, ClosesWithoutAChoice) {
    create();
    open([&](const OpenPopup& dropdown) {
        form.user.key(VK_SPACE);
        dropdown.user.move(20, 50);
        dropdown.user.key(VK_ESCAPE);
    });
    open([&](const OpenPopup&) { SetForegroundWindow(form.window); });
    open([](const OpenPopup&) { PostQuitMessage(4); });
    EXPECT_FALSE(shown_popup(form.window));
    EXPECT_EQ(run_message_loop(), 4);
    EXPECT_EQ(calls, (Texts{"opening", "closed", "opening", "closed", "opening", "closed"}));
    EXPECT_EQ(combo.combo_text(), "甲");
}

TEST_F(ComboBoxTest, DropsDownWhereThereIsRoom) {
    create();
    open([](const OpenPopup& dropdown) {
        const ListView& list = list_of(dropdown);
        const int rows_height = 3 * std::max(19, height_of_rows(list));
        EXPECT_EQ(dropdown.rect(), make_rectf(70, 102, 120, rows_height + 6));
        EXPECT_FALSE(vertical_bar(list).element_visible());
        dropdown.close();
    });
    create({}, {});
    EXPECT_EQ(dropdown_rect().height, 130);
    create({}, Texts(7, "行"));
    const WorkArea screen = work_area_rect();
    const int top = screen.top + screen.height - 100;
    MoveWindow(form.window, 50, top, 400, 300, TRUE);
    EXPECT_EQ(dropdown_rect(), make_rectf(70, top + 30 - 130, 120, 130));
}

TEST_F(ComboBoxTest, OpensWithTheShownTextSelectedAndInView) {
    Texts years;
    for (int year = 2001; year <= 2020; ++year)
        years.push_back(std::to_string(year) + "年3月31日");
    create({.current_index = 15}, years);
    EXPECT_GT(form.pixels_unlike(form.pixel(116, 40), {25, 34, 85, 14}), 50);
    save_screenshot(form.host, L"combo_normal");
    open([&](const OpenPopup& dropdown) {
        EXPECT_EQ(list_of(dropdown).listview_current_row(), 15);
        EXPECT_LE(list_of(dropdown).listview_first_visible(), 15);
        EXPECT_GE(list_of(dropdown).listview_last_visible(), 15);
        dropdown.screenshot(L"combo_dropdown");
        save_screenshot(form.host, L"combo_open");
        dropdown.close();
    });
    combo.combo_text("2015");
    open([](const OpenPopup& dropdown) {
        EXPECT_EQ(list_of(dropdown).listview_current_row(), 0);
        dropdown.close();
    });
}

TEST_F(ComboBoxTest, SurvivesWhatRoutinesDoWhileItIsOpen) {
    create();
    open([&](const OpenPopup& dropdown) {
        combo.combo_clear();
        click_row(3)(dropdown);
    });
    EXPECT_EQ(calls, (Texts{"opening", "closed"}));

    auto doomed = std::make_unique<ComboBox>();
    doomed->combo_create(form.window, {20, 30, 120, 22}, {"甲"});
    doomed->combo_set_chosen_handler([&](int) { doomed.reset(); });
    open(click_row(1));
    EXPECT_FALSE(doomed);

    open([&](const OpenPopup&) { DestroyWindow(form.window); });
    EXPECT_FALSE(combo.element_created());
}

TEST_F(ComboBoxTest, AnEditableOneTakesTypedAndChosenText) {
    create({.editable = true});
    form.user.key(VK_TAB);
    EXPECT_TRUE(combo.element_has_focus());
    form.user.key(VK_END);
    form.user.type(L"1a");
    combo.combo_edit_input_kind(EditInputKind::integer);
    form.user.type(L"b2");
    EXPECT_EQ(combo.combo_text(), "甲1a2");
    process_messages();
    save_screenshot(form.host, L"combo_editable");

    combo.combo_edit_input_kind(EditInputKind::any);
    open(click_row(2));
    EXPECT_EQ(inner_edit().edit_box_text(), "乙");
    combo.combo_current_index(3);
    EXPECT_EQ(inner_edit().edit_box_text(), "丙");
}

TEST_F(ComboBoxTest, AnEditChangeHandlerTakesThePlaceOfTheTextSync) {
    create({.editable = true});
    int changes = 0;
    combo.combo_set_edit_change_handler([&](ElementHandle, ElementHandle) { ++changes; });
    form.user.key(VK_TAB);
    form.user.type(L"12");
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(combo.combo_text(), "甲");
    combo.combo_sync_text_from_edit();
    EXPECT_EQ(combo.combo_text(), "12甲");
}

TEST_F(ComboBoxTest, TheInnerEditBoxFollowsItsComboBox) {
    create({.editable = true, .visible = false});
    combo.element_visible(true);
    EXPECT_EQ(element_hit_test(form.host.elements(), 40, 40), combo.combo_edit_handle());
    combo.element_move({10, 20, 200, 30});
    EXPECT_EQ(inner_edit().element_rect(), (RectF{12, 24, 176, 22}));
    combo.element_alpha(100);
    for (const bool disabled : {true, false}) {
        combo.element_disabled(disabled);
        process_messages();
        EXPECT_EQ(inner_edit().element_disabled(), disabled);
    }
    EXPECT_EQ(inner_edit().element_alpha(), 100);
}

}  // namespace
}  // namespace corvanta
