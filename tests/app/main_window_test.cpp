#include <windows.h>

#include <shellapi.h>

#include "app/main_events.h"
#include "data/item_list.h"
#include "data/record_lists.h"
#include "platform/message_pump.h"
#include "platform/text.h"
#include "support/encodings.h"
#include "support/list_geometry.h"
#include "support/message_box_reader.h"
#include "support/open_popup.h"
#include "support/program_fixture.h"
#include "support/tray_probe.h"
#include "ui/controls/caption_button.h"

namespace corvanta {
namespace {

using MainWindowTest = ProgramTest;

int form_window_count() {
    int count = 0;
    for (HWND window = nullptr;
         (window = FindWindowExW(nullptr, window, L"CorvantaForm", nullptr));)
        count += host_record_of(window) != nullptr;
    return count;
}

TEST_F(MainWindowTest, OpensWithItsCaptionItemsAndReportDates) {
    start();
    save_screenshot(program->MainHost, L"main_window");
    std::vector<std::string> tips;
    for (const ElementHandle element : program->MainHost.elements()) {
        if (const auto* button = find_element_as<CaptionButton>(element))
            tips.push_back(button->element_title());
    }
    EXPECT_EQ(tips, (std::vector<std::string>{"关闭", "最小化", "系统设置"}));
    EXPECT_TRUE(program->MainWindow.visible());
    EXPECT_TRUE(tray_shows_icon(program->main_hwnd(), TrayIcon::icon_id));
    EXPECT_EQ(program->data.ItemList.listview_get_cell_text(8, item_name_column), "股东户数");

    const ComboBox& preview = program->collection.EarningsPreviewChoice;
    const ComboBox& gap = program->collection.ProfitGapChoice;
    EXPECT_EQ(preview.combo_text(), "2020-03-31");
    EXPECT_EQ(gap.combo_text(), " 指标公式");
    EXPECT_EQ(preview.combo_item_text(19), "2016-06-30");
    EXPECT_EQ(preview.combo_item_text(preview.combo_item_count()), "2008-09-30");
    EXPECT_EQ(gap.combo_item_text(51), "2008-09-30");
}

TEST_F(MainWindowTest, EachChoiceBoxLiesOnItsRowAndIsHitBeforeTheList) {
    start();
    const auto& collection = program->collection;
    const ListView& list = program->data.ItemList;
    int row = 0;
    for (const ComboBox* box : std::initializer_list<const ComboBox*>{
             &collection.MainBusinessChoice, &collection.ConceptsChoice, &collection.MainCostChoice,
             &program->data.FloatHoldersChoice, &collection.ProfitGapChoice,
             &collection.EpsForecastChoice, &collection.EarningsPreviewChoice}) {
        ++row;
        for (const int y : {box->element_top() + 3, box->element_top() + 18}) {
            EXPECT_EQ(list.listview_hit_test(920, y).row, row);
            EXPECT_EQ(element_hit_test(program->MainHost.elements(), 920, y),
                      box->element_handle());
        }
    }
    EXPECT_FALSE(vertical_bar(list).element_visible());
    EXPECT_FALSE(horizontal_bar(list).element_visible());
}

TEST_F(MainWindowTest, SaysSoWhenTheItemListCannotBeRead) {
    const auto lock = folder.lock(L"数据号.txt");
    MessageBoxReader boxes;
    start();
    EXPECT_TRUE(contains_text(boxes.take_texts(), "数据号.txt"));
    EXPECT_EQ(program->data.ItemList.listview_row_count(), 0);
    right_click_item(1);  // would not return if a menu opened
}

TEST_F(MainWindowTest, RefusesAnItemListInAnotherEncodingAndNeverWritesIt) {
    for (const std::string& bytes : notepad_unicode_forms(folder.read(L"数据号.txt"))) {
        folder.write(L"数据号.txt", bytes);
        MessageBoxReader boxes;
        start();
        EXPECT_EQ(boxes.take_texts(), "数据号.txt 必须以 GBK（ANSI）编码保存，文件未改动。");
        EXPECT_EQ(program->data.ItemList.listview_row_count(), 0);
        user().click(program->collection.StartButton);
        EXPECT_TRUE(contains_text(boxes.take_texts(), "数据号.txt"));
        EXPECT_TRUE(folder.read(L"数据号.txt") == bytes);
        program.reset();
    }
}

TEST_F(MainWindowTest, TheSelectionBoxesSetEveryRowAlike) {
    start();
    click_item_check_box(3);
    EXPECT_EQ(checked_items(), "00100000");
    const std::pair<const CheckBox*, std::string_view> clicks[] = {
        {&program->InvertSelectionBox, "00000000"},
        {&program->InvertSelectionBox, "11111111"},
        {&program->collection.SelectAllBox, "11111111"},
        {&program->collection.SelectAllBox, "00000000"},
        {&program->collection.SelectAllBox, "11111111"}};
    for (const auto& [box, marks] : clicks) {
        user().click(*box);
        EXPECT_EQ(checked_items(), marks);
    }
}

TEST_F(MainWindowTest, TheItemMenuOpensTheWindowsOfTheRowUnderTheMouse) {
    start();
    click_item_check_box(3);
    choose_from_menu(1, [&] { right_click_item(3); });
    EXPECT_EQ(form_window_count(), 2);
    choose_from_menu(1, [&] { right_click_item(3); });
    EXPECT_EQ(form_window_count(), 2);

    choose_from_menu(2, [&] { right_click_item(3); });
    EXPECT_EQ(form_window_count(), 3);
    EXPECT_EQ(program->data.ExportColumnSpec.edit_box_text(), "编号|股票代码|数据号|主题|");
}

TEST_F(MainWindowTest, TheFirstEntryOfEachChoiceBoxShowsItsOwnFormula) {
    start();
    const std::pair<int, const wchar_t*> captions[] = {
        {96, L"主营业务 - 主图"},          {120, L"题材概念 - 主图"},
        {143, L"主控成本 - 主图"},         {166, L"十大流通股东 - 幅图"},
        {189, L"利润断层监测 - 选股公式"}, {212, L"盈利预测 - 幅图[需同步下载完整财务数据]"}};
    for (const auto& [top, caption] : captions) {
        with_popup(
            program->main_hwnd(), [&] { user().click(950, top + 10); },
            [](const OpenPopup& dropdown) { dropdown.user.click(20, 12); });
        EXPECT_TRUE(IsWindowVisible(FindWindowW(nullptr, caption))) << top;
    }
    EXPECT_EQ(form_window_count(), 2);
}

TEST_F(MainWindowTest, HidesInTheNotificationAreaWhileMinimisedAndComesBackCentred) {
    start();
    const HWND window = program->main_hwnd();
    RECT centred, restored;
    GetWindowRect(window, &centred);
    SetWindowPos(window, nullptr, 3, 4, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    click_caption_button(program->MainHost, caption_minimize);
    ASSERT_TRUE(pump_until([&] { return !IsWindowVisible(window); }));
    EXPECT_TRUE(tray_shows_icon(window, FormWindow::tray_icon_id));

    use_program_icon(WM_LBUTTONUP);
    use_minimised_icon(WM_LBUTTONDBLCLK);
    EXPECT_FALSE(IsWindowVisible(window));
    choose_from_menu(show_window_entry, [&] { use_minimised_icon(WM_RBUTTONUP); });
    EXPECT_TRUE(IsWindowVisible(window));
    EXPECT_TRUE(IsIconic(window));

    use_minimised_icon(WM_LBUTTONUP);
    process_messages();
    GetWindowRect(window, &restored);
    EXPECT_TRUE(IsWindowVisible(window) && EqualRect(&restored, &centred));
    EXPECT_FALSE(tray_shows_icon(window, FormWindow::tray_icon_id));
    EXPECT_TRUE(tray_shows_icon(window, TrayIcon::icon_id));
    click_item_check_box(1);
    EXPECT_EQ(checked_items(), "10000000");
}

TEST_F(MainWindowTest, ItsIconsReturnWhenTheTaskbarIsCreatedAnew) {
    start();
    const HWND window = program->main_hwnd();
    const auto icons_after_restart = [&] {
        for (const UINT id : {TrayIcon::icon_id, FormWindow::tray_icon_id}) {
            NOTIFYICONDATAW lost{.cbSize = sizeof lost, .hWnd = window, .uID = id};
            Shell_NotifyIconW(NIM_DELETE, &lost);
        }
        SendMessageW(window, RegisterWindowMessageW(L"TaskbarCreated"), 0, 0);
        return tray_shows_icon(window, TrayIcon::icon_id) +
               tray_shows_icon(window, FormWindow::tray_icon_id);
    };
    click_caption_button(program->MainHost, caption_minimize);
    ASSERT_TRUE(pump_until([&] { return !IsWindowVisible(window); }));
    EXPECT_EQ(icons_after_restart(), 2);
    use_minimised_icon(WM_LBUTTONUP);
    EXPECT_EQ(icons_after_restart(), 1);
}

TEST_F(MainWindowTest, TheHiddenActionsClearTheListsAndOpenTheDeleteWindow) {
    start();
    add_data_record(program->data, {"1", "600000", "1", "", "银行"});
    fill_export_list(program->data);
    on_action_chosen(*program, 3);
    EXPECT_EQ(program->data.DataList.listview_row_count(), 0);
    EXPECT_EQ(program->data.worker.count_label, "总记录数：0");
    on_action_chosen(*program, 2);
    EXPECT_EQ(form_window_count(), 2);
}

}  // namespace
}  // namespace corvanta
