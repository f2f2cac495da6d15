#include "ui/second/second_module.h"

#include <gtest/gtest.h>

#include "platform/resource.h"
#include "support/open_popup.h"
#include "support/test_module.h"
#include "ui/controls/menu/menu_item.h"
#include "ui/controls/menu/popup_menu.h"
#include "ui/controls/picture_box.h"
#include "ui/controls/text_label.h"

namespace corvanta {
namespace {

constexpr Argb white = 0xFFFFFFFF;
constexpr Argb column_colour = 0xFED1E4EC;
constexpr Argb hover_blue = 0xE63086C6;

Argb hovered_colour(const OpenPopup& menu, int item) {
    menu.point_at_item(item);
    return bitmap_pixel(menu.item(item).element_back_buffer(), 10, 10);
}

class SecondModuleTest : public testing::Test {
protected:
    SecondModuleTest() { second.ui_module_startup(); }

    StandardModule& first = test_module();
    SecondModule second;
};

TEST_F(SecondModuleTest, HasAStateOfItsOwn) {
    EXPECT_NE(second.default_font(), first.default_font());
    EXPECT_NE(second.caption_sprite(), first.caption_sprite());
    second.edit_context_menu().menu_delete_item(1);
    EXPECT_EQ(second.edit_context_menu().menu_item_text(4), "全部选择(&A)");
    EXPECT_EQ(first.edit_context_menu().menu_item_text(1), "剪切(&T)");

    const TestWindow small(first);
    const SharedSurface scratch = first.scratch_buffer();
    const TestWindow large(second, {}, {900, 700});
    EXPECT_GE(second.scratch_buffer()->size().cx, 900);
    EXPECT_EQ(first.scratch_buffer(), scratch);
    EXPECT_LT(scratch->size().cx, 900);

    TextLabel label;
    label.label_create(large.window, {10, 40, 80, 20}, "字");
    EXPECT_EQ(label.label_font(), second.default_font());
}

TEST_F(SecondModuleTest, BothEditMenusHaveTheSameEntries) {
    // An entry without a command is a separator.
    using Entries = std::vector<std::pair<std::wstring, std::optional<WPARAM>>>;
    const Entries expected{
        {L"剪切(&T)", 88}, {L"复制(&C)", 67}, {L"粘贴(&P)", 86}, {L"", {}}, {L"全部选择(&A)", 65}};
    for (PopupMenu* menu : {&first.edit_context_menu(), &second.edit_context_menu()}) {
        Entries entries;
        with_popup(
            nullptr, [&] { menu->menu_popup_at(nullptr, 100, 100); },
            [&](const OpenPopup& popup) {
                for (const ElementHandle handle : host_record_of(popup.window)->elements()) {
                    const PopupMenuItem& item =
                        find_element_as<MenuItemElement>(handle)->menu_item_record();
                    EXPECT_EQ(item.kind == MenuItemKind::separator, !item.command_id);
                    entries.emplace_back(item.text, item.command_id);
                }
                popup.close();
            });
        EXPECT_EQ(entries, expected);
    }
}

TEST_F(SecondModuleTest, ItsMenusHaveFixedColoursAndTheFirstModulesDoNot) {
    constexpr COLORREF red = RGB(200, 0, 0);
    const TestWindow owner(first, {.colour = red});
    PopupMenu menu = second.edit_context_menu();
    menu.menu_add_item("无色", {.hover_colour = 0});
    menu.menu_set_hover_colour(0xFE00FF00);
    with_popup(
        owner.window, [&] { menu.menu_popup_at(owner.window, 100, 100); },
        [](const OpenPopup& popup) {
            EXPECT_TRUE(colours_close(popup.pixel(20, 40), column_colour));
            EXPECT_EQ(menu_colour_property.get(popup.window), 0u);
            EXPECT_EQ(host_record_of(popup.window)->colour(), RGB(255, 255, 255));
            EXPECT_EQ(hovered_colour(popup, 6) >> 24, 0u);
            EXPECT_TRUE(colours_close(hovered_colour(popup, 2), hover_blue));
            popup.screenshot(L"plain_menu");
            popup.close();
        });
    with_popup(
        owner.window, [&] { first.edit_context_menu().menu_popup_at(owner.window, 300, 100); },
        [](const OpenPopup& popup) {
            EXPECT_FALSE(colours_close(popup.pixel(20, 40), column_colour));
            EXPECT_TRUE(colours_close(hovered_colour(popup, 1), rgb_to_argb(red, 225)));
            popup.close();
        });
}

TEST_F(SecondModuleTest, ItsMenusKeepTheirWidthOnlyWhenAskedToOpenAtAPoint) {
    PopupMenu menu(second);
    menu.menu_add_item("短");
    menu.menu_set_width(200);
    float width = 0;
    const auto measure = [&](const OpenPopup& popup) {
        width = popup.rect().width;
        popup.close();
    };
    with_popup(
        nullptr, [&] { menu.menu_popup_at(nullptr, 100, 100); }, measure);
    EXPECT_EQ(width, 200);
    with_popup(
        nullptr, [&] { menu.menu_popup_at_cursor(nullptr); }, measure);
    EXPECT_LT(width, 100);
    with_popup(
        nullptr, [&] { menu.menu_popup_at(nullptr); }, measure);
    EXPECT_EQ(width, 200);
}

TEST_F(SecondModuleTest, ItsCaptionHoldsAtMost511Characters) {
    for (const std::size_t length : {0, 3, 600}) {
        std::string title;
        for (std::size_t i = 0; i < length; ++i)
            title += "题";
        const TestWindow form(second, {.caption = caption_title}, {400, 300}, title);
        const auto* label = find_element_as<TextLabel>(
            next_host_element(form.window, {.type = ElementType::text_label}));
        ASSERT_TRUE(label);
        EXPECT_EQ(label->label_text_utf16(),
                  std::wstring(std::min<std::size_t>(length, 511), L'题'));
    }
}

TEST_F(SecondModuleTest, ItsPictureBoxPaintsNothingWithoutAnImage) {
    constexpr RectF rect{10, 10, 40, 40};
    const auto painted_pixels = [&](UiModule& ui_module, std::string_view image) {
        TestWindow form(ui_module);
        PictureBox picture;
        picture.picture_create(form.window, rect, image,
                               {.back_colour = 0xFE0000FF, .border = BorderStyle::single});
        picture.element_redraw();
        return form.pixels_unlike(white, rect);
    };
    EXPECT_EQ(painted_pixels(second, ""), 0);
    EXPECT_GT(painted_pixels(second, resource_bytes("menu_check_image")), 1000);
    EXPECT_GT(painted_pixels(first, ""), 1000);
}

}  // namespace
}  // namespace corvanta
