#include "app/main_window.h"

#include <string>
#include <vector>

#include "app/main_events.h"
#include "data/colours.h"
#include "data/dialogs.h"
#include "data/export.h"
#include "data/import.h"
#include "data/item_list.h"
#include "platform/resource.h"
#include "platform/text.h"
#include "ui/controls/caption_button.h"

namespace corvanta {
namespace {

constexpr Argb white = rgb_to_argb(RGB(255, 255, 255));
constexpr Argb red = rgb_to_argb(RGB(255, 0, 0));
constexpr Argb menu_hover_colour = 0x96C8C8C8;

constexpr const char* formula_entry_text = " 指标公式";

using Entries = std::vector<std::string>;

// The quarter ends from 2020-12-31 back to 2008-09-30, after the given entries.
Entries with_report_dates(Entries entries) {
    constexpr int date_count = 50;
    constexpr int newest_year = 2020;
    constexpr const char* quarter_ends[] = {"-12-31", "-09-30", "-06-30", "-03-31"};
    for (int date = 0; date < date_count; ++date)
        entries.push_back(std::to_string(newest_year - date / 4) + quarter_ends[date % 4]);
    return entries;
}

void attach_host(Program& program, HWND window) {
    program.MainHost.host_attach(window, {.colour = window_grey,
                                          .caption = caption_from_style | caption_settings,
                                          .alpha = 255,
                                          .resizable = false,
                                          .edge_fade = false,
                                          .blur_behind = false});
    program.MainHost.host_on_message(
        [&](HWND, const Message& message) { return main_window_message_hook(program, message); });
    program.MainHost.host_on_element_click(
        [&](const HostEvent& event) { main_host_element_clicked(program, event); });
}

std::string_view caption_button_tip(CaptionFlags kind) {
    switch (kind) {
    case caption_close: return "关闭";
    case caption_maximize: return "最大化";
    case caption_minimize: return "最小化";
    case caption_skin: return "皮肤颜色";
    case caption_settings: return "系统设置";
    default: return "";
    }
}

void set_caption_button_tips(const HostWindowRecord& host) {
    for (const ElementHandle element : host.elements()) {
        if (auto* button = find_element_as<CaptionButton>(element))
            button->element_title(caption_button_tip(button->caption_button_kind()));
    }
}

void create_check_boxes(Program& program, HWND window) {
    const ButtonOptions look{.effect = TextEffect::halo};
    auto& collection = program.collection;
    collection.AutoUpdateBox.text_button_create(window, {915, 40, 100, 24}, "自动更新", look);
    collection.SelectAllBox.text_button_create(window, {746, 40, 55, 24}, "全选", look);
    program.InvertSelectionBox.text_button_create(window, {800, 40, 55, 24}, "反选", look);
    collection.SelectAllBox.element_bind_click([&] { select_all_box_clicked(program); });
    program.InvertSelectionBox.element_bind_click([&] { invert_selection_box_clicked(program); });
}

void fill_menus(Program& program) {
    PopupMenu& items = program.ItemMenu;
    items.menu_set_hover_colour(menu_hover_colour);
    items.menu_set_width(130);
    items.menu_add_item("设置数据号", {.routine = [&] { edit_item_data_number(program.data); }});
    items.menu_add_item("设置保存内容",
                        {.routine = [&] { open_save_content_settings(program.data); }});
    items.menu_add_item("停止删除",
                        {.routine = [&] { stop_and_clear_collection(program.collection); }});

    PopupMenu& tray = program.TrayMenu;
    tray.menu_set_hover_colour(menu_hover_colour);
    tray.menu_set_width(115);
    tray.menu_add_item("显示窗口", {.routine = [&] { show_main_window(program); }});
    tray.menu_add_item("", {.kind = MenuItemKind::separator});
    tray.menu_add_item("退出(&X)", {.routine = exit_program});
}

void create_separators(Program& program, HWND window) {
    constexpr std::pair<RectF, std::string_view> lines[] = {
        {{749, 313, 257, 2}, "line_a"}, {{749, 334, 258, 2}, "line_a"},
        {{737, 30, 2, 415}, "line_b"},  {{738, 30, 277, 1}, "line_c"},
        {{10, 444, 728, 1}, "line_d"},  {{1006, 313, 1, 22}, "line_e"},
        {{749, 314, 1, 19}, "line_e"},  {{749, 305, 257, 2}, "line_a"},
        {{749, 95, 1, 211}, "line_b"},  {{1006, 95, 1, 211}, "line_b"},
    };
    auto separator = program.MainSeparators.begin();
    for (const auto& [place, picture] : lines)
        separator++->picture_create(window, place, resource_bytes(picture));
}

// Each lies on its item's row, over the status column.
void create_row_choices(Program& program, HWND window) {
    const auto place = [](float top) { return RectF{911, top, 90, 22}; };
    const auto create = [&](ComboBox& box, Item item, float top, const Entries& entries) {
        box.combo_create(window, place(top), entries, {.text_colour = grey_text});
        box.combo_set_chosen_handler(
            [&program, item](int entry) { show_formula_text(program.data, item, entry); });
    };
    const Entries two_sources{formula_entry_text, " 同花顺数据", " 东财数据"};
    const Entries one_source{formula_entry_text, " 数据下载"};
    Entries stages{formula_entry_text};
    for (const HolderStage& stage : holder_stages)
        stages.push_back(" " + std::string(stage.name));

    auto& collection = program.collection;
    create(collection.MainBusinessChoice, Item::main_business, 96, two_sources);
    create(collection.ConceptsChoice, Item::concepts, 120, two_sources);
    create(collection.MainCostChoice, Item::main_cost, 143, one_source);
    create(program.data.FloatHoldersChoice, Item::float_holders, 166, stages);
    create(collection.ProfitGapChoice, Item::profit_gap, 189,
           with_report_dates({formula_entry_text}));
    create(collection.EpsForecastChoice, Item::eps_forecast, 212, one_source);
    collection.EarningsPreviewChoice.combo_create(window, place(235), with_report_dates({}),
                                                  {.current_index = 4, .text_colour = grey_text});
}

void create_progress_item_choice(Program& program, HWND window) {
    ComboBox& choice = program.data.ProgressItemChoice;
    choice.combo_create(window, {748, 90, 135, 24},
                        {"监控进度-项目名称", "同花顺 - 主营业务", "同花顺 - 概念题材",
                         "东  财 - 主控成本", "东  财 - 流通股东", "东  财 - 盈利断层",
                         "东  财 - 盈利预测", "东  财 - 业绩预告", "东  财 - 股东户数"},
                        {.visible = false});
    choice.combo_set_chosen_handler(
        [&](int entry) { progress_item_choice_changed(program, entry); });
}

void create_progress(Program& program, HWND window) {
    auto& collection = program.collection;
    collection.CollectProgress.progress_create(window, {838, 363, 169, 20}, {.rounded = true});
    collection.DoneCountLabel.label_create(window, {745, 366, 100, 16}, "[ 0/0 ]",
                                           {.text_colour = white,
                                            .font = {.size = 12, .style = FontStyleBold},
                                            .effect = TextEffect::halo});
    collection.PercentLabel.label_create(
        window, {890, 365, 150, 18}, "已完成：0%",
        {.text_colour = red, .font = {.size = 12, .style = FontStyleRegular}});
}

struct Column {
    std::string_view title;
    int width;
    StringAlignment alignment = StringAlignmentNear;
};

void insert_columns(ListView& list, std::initializer_list<Column> columns) {
    for (const Column& column : columns)
        list.listview_insert_column(column.title,
                                    {.width = column.width, .alignment = column.alignment});
}

// No row shows an image; the list's rows take their height from them.
void give_row_images(ListView& list, ImageList& images, int height) {
    constexpr int width = 77;
    images.imagelist_create(width, height);
    images.imagelist_add_picture(resource_bytes("list_tick"));
    list.listview_set_image_lists({.row_image_list = images.imagelist_handle()});
}

// The picture stands for the list's own header, so that the rows begin at its top.
void create_item_list(Program& program, HWND window) {
    program.ItemListHeader.picture_create(window, {749, 70, 258, 25},
                                          resource_bytes("item_list_header"));
    ListView& list = program.data.ItemList;
    list.listview_create(window, {749, 95, 258, 211},
                         {.hide_header = true,
                          .grid_lines = GridLines::rows,
                          .check_boxes = true,
                          .text_colour = 0x82FFFFFF,
                          .hover_text_colour = 0xDCFFFFFF,
                          .selected_text_colour = white,
                          .hover_back_colour = 0x1E000000,
                          .selected_back_colour = 0x3C000000,
                          .back_colour = rgb_to_argb(window_grey, 120),
                          .border = BorderStyle::single});
    insert_columns(
        list,
        {{"序号", 20}, {"项目名称", 70}, {"数据号", 70}, {"计算个数", 90, StringAlignmentCenter}});
    give_row_images(list, program.ItemListImages, 17);
    list.listview_set_right_click_handler([&](const ListViewEvent&) { show_item_menu(program); });
}

void create_data_list(Program& program, HWND window) {
    ListView& list = program.data.DataList;
    list.listview_create(window, {10, 30, 728, 415},
                         {.grid_lines = GridLines::rows,
                          .text_colour = 0xFEECECEC,
                          .back_colour = 0x28000000,
                          .border = BorderStyle::sunken});
    insert_columns(list, {{"", 0},
                          {"编号", 20, StringAlignmentCenter},
                          {"证券代码", 60, StringAlignmentCenter},
                          {"数据号", 40, StringAlignmentCenter},
                          {"日期", 80, StringAlignmentCenter},
                          {"主题", 510}});
    give_row_images(list, program.DataListImages, 10);
}

void create_export_boxes(Program& program, HWND window) {
    DataExchange& data = program.data;
    program.MainTabOrder.front() = data.ExportColumnSpec.edit_box_create(
        window, {749, 316, 258, 20}, "",
        {.text_colour = grey_text, .back_colour = 0x96ECECEC, .border = BorderStyle::sunken});
    data.ExportPathBox.edit_box_create(window, {170, 408, 150, 20}, utf16_to_text(data.folder),
                                       {.border = BorderStyle::sunken, .visible = false});
}

void create_buttons(Program& program, HWND window) {
    const ButtonOptions look{.text_colour = grey_text};
    program.collection.StartButton.text_button_create(window, {927, 412, 80, 23},
                                                      start_button_idle_text, look);
    program.ImportButton.text_button_create(window, {748, 412, 60, 23}, "导 入", look);
    program.ExportButton.text_button_create(window, {829, 412, 60, 23}, "导 出", look);
    program.collection.StartButton.element_bind_click([&] { run_collection(program.collection); });
    program.ImportButton.element_bind_click([&] { guard_import(program.data); });
    program.ExportButton.element_bind_click([&] { export_if_not_empty(program.data); });
}

void create_hidden_elements(Program& program, HWND window) {
    program.ActionChoice.combo_create(window, {909, 412, 100, 23},
                                      {"选择操作项", "删除数据号", "清除列表数据"},
                                      {.visible = false});
    program.ActionChoice.combo_set_chosen_handler(
        [&](int entry) { on_action_chosen(program, entry); });
    program.collection.CheckedCountLabel.label_create(
        window, {841, 20, 100, 28}, "", {.text_colour = 0xDCECECEC, .visible = false});
}

// The lines and the choice boxes are drawn over the item list, and hit before it.
void set_z_order(Program& program) {
    for (const int separator : {1, 7, 2, 6, 8, 9, 10})
        program.MainSeparators[separator - 1].element_z_order();
    auto& collection = program.collection;
    for (UiElement* element : std::initializer_list<UiElement*>{
             &program.SpareMainPicture, &program.SpareSlideButton, &program.SpareEditBox,
             &collection.MainBusinessChoice, &collection.ConceptsChoice, &collection.MainCostChoice,
             &collection.ProfitGapChoice, &collection.EpsForecastChoice,
             &program.data.FloatHoldersChoice, &collection.EarningsPreviewChoice,
             &program.ItemListHeader, &collection.DoneCountLabel, &collection.PercentLabel})
        element->element_z_order();
    program.data.DataList.element_z_order(ZOrder::bottom);
}

}  // namespace

void build_main_window(Program& program, HWND window) {
    program.data.main_hwnd = window;
    attach_host(program, window);
    set_caption_button_tips(program.MainHost);
    fill_menus(program);
    program.MainTrayIcon.tray_add_icon(window, nullptr, program_title);

    create_check_boxes(program, window);
    create_separators(program, window);
    create_row_choices(program, window);
    create_progress_item_choice(program, window);
    create_progress(program, window);
    create_item_list(program, window);
    create_data_list(program, window);
    create_export_boxes(program, window);
    create_buttons(program, window);
    create_hidden_elements(program, window);
    set_z_order(program);

    // The rows come first, so that the window fades in complete.
    const Result<> loaded = load_item_list(program.data);
    program.data.ItemList.element_redraw();
    program.MainHost.host_show(WindowAnimation::fade);
    program.MainHost.host_set_close_animation(WindowAnimation::swell);
    report_failure(program.data, loaded);
}

}  // namespace corvanta
