#include "data/dialogs.h"
#include "data/exchange_fixture.h"
#include "data/tdx_link.h"
#include "data/windows/formula_window.h"
#include "platform/message_pump.h"
#include "platform/owned.h"
#include "platform/text.h"

namespace corvanta {
namespace {

// A main window as TDX has it, which notes the stocks and the shortcuts that reach it.
class StandInTdx {
public:
    explicit StandInTdx(const wchar_t* title, const wchar_t* class_name = L"TdxW_MainFrame_Class") {
        const WNDCLASSW window_class{.lpfnWndProc = procedure, .lpszClassName = class_name};
        RegisterClassW(&window_class);
        window_.reset(CreateWindowW(class_name, title, WS_POPUP | WS_VISIBLE, 0, 0, 200, 100,
                                    nullptr, nullptr, nullptr, nullptr));
        SetWindowLongPtrW(window(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&received));
    }

    HWND window() const { return window_.get(); }

    std::string received;
    // Makes a post to it fail, which Wine does for no window that exists.
    static inline bool ends_once_found = false;

private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
        auto* received = reinterpret_cast<std::string*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        if (message == RegisterWindowMessageW(L"Stock")) *received += std::to_string(wparam) + " ";
        if ((message == WM_KEYDOWN || message == WM_SYSKEYDOWN) && wparam >= 'A' && wparam <= 'Z') {
            if (GetKeyState(VK_CONTROL) < 0) *received += "Ctrl+";
            if (GetKeyState(VK_MENU) < 0) *received += "Alt+";
            *received += static_cast<char>(wparam);
        }
        if (message == WM_SYSCOMMAND) return 0;
        const LRESULT answer = DefWindowProcW(window, message, wparam, lparam);
        if (message == WM_GETTEXT && std::exchange(ends_once_found, false)) DestroyWindow(window);
        return answer;
    }

    Owned<HWND, DestroyWindow> window_;
};

TEST(FormulaTextTest, HasItsStatedSize) {
    const struct {
        Item item;
        std::size_t bytes, lines;
        const char* reads;
    } cases[] = {{Item::main_business, 176, 2, "EXTERNSTR(0,1)"},
                 {Item::concepts, 176, 2, "EXTERNSTR(0,2)"},
                 {Item::main_cost, 176, 2, "EXTERNSTR(0,3)"},
                 {Item::profit_gap, 192, 4, "SIGNALS_USER(6,0)"},
                 {Item::eps_forecast, 631, 15, "EXTERNVALUE(0,235)"}};
    for (const auto& [item, bytes, lines, reads] : cases) {
        const std::string text = item_formula(item)->text;
        EXPECT_EQ(text.size(), bytes) << reads;
        EXPECT_EQ(split_text(text, crlf).size(), lines) << reads;
        EXPECT_TRUE(contains_text(text, reads));
    }
}

TEST(FormulaTextTest, TheHoldersFormulaReadsEveryNumberBesideItsOwnCaption) {
    const std::string text = item_formula(Item::float_holders)->text;
    for (int number = 201; number <= 232; ++number) {
        const std::string arguments = "(0," + std::to_string(number) + ")";
        EXPECT_TRUE(contains_text(text, "EXTERNSTR" + arguments)) << number;
        EXPECT_EQ(contains_text(text, "EXTERNVALUE" + arguments), number <= 222) << number;
    }
    EXPECT_TRUE(contains_text(text, "'股东户数(户)：',EXTERNSTR(0,229)"));
    EXPECT_TRUE(contains_text(text, "'均流通股(股)：',EXTERNSTR(0,230)"));
}

class FormulaWindowTest : public ExchangeTest {
protected:
    void press_import_button() const { UserInput(dialog.window()).click(585, 20); }

    FormulaWindow& dialog = *data.formula_window;
};

TEST_F(FormulaWindowTest, OpensForTheFirstEntryAndAsksForAMissingTdx) {
    show_formula_text(data, Item::concepts, 2);
    EXPECT_FALSE(dialog.window());

    show_formula_text(data, Item::concepts, 1);
    show_formula_text(data, Item::float_holders, 1);
    EXPECT_FALSE(FindWindowW(nullptr, L"题材概念 - 主图"));
    EXPECT_EQ(FindWindowW(nullptr, L"十大流通股东 - 幅图"), dialog.window());
    EXPECT_EQ(dialog.FormulaBox.edit_box_text(), item_formula(Item::float_holders)->text);
    save_screenshot(dialog.host(), L"formula");

    const StandInTdx other_title(L"行情"), other_class(L"通达信", L"Notepad");
    press_import_button();
    EXPECT_EQ(notices, std::vector<std::string>{"请打开通达信软件"});
}

TEST_F(FormulaWindowTest, PostsTheCodeToTdxAndPressesTheFormulasShortcut) {
    StandInTdx tdx(L"通达信金融终端V7");
    for (const auto& [item, expected] : {std::pair{Item::main_cost, "6999999 Alt+S"},
                                         std::pair{Item::eps_forecast, "6999999 Ctrl+F"}}) {
        show_formula_text(data, item, 1);
        SetForegroundWindow(dialog.window());
        tdx.received.clear();
        press_import_button();
        EXPECT_TRUE(pump_until([&] { return tdx.received == expected; })) << tdx.received;
    }
    EXPECT_TRUE(notices.empty());
}

TEST_F(FormulaWindowTest, RestoresAMinimisedTdx) {
    StandInTdx tdx(L"通达信");
    ShowWindow(tdx.window(), SW_MINIMIZE);
    show_formula_text(data, Item::eps_forecast, 1);
    press_import_button();
    ASSERT_FALSE(IsIconic(tdx.window()));
    EXPECT_TRUE(pump_until([&] { return tdx.received == "6999999 Ctrl+F"; })) << tdx.received;
}

TEST_F(FormulaWindowTest, ARefusedMessageIsReportedAndNoKeyIsPressed) {
    show_formula_text(data, Item::eps_forecast, 1);
    const StandInTdx tdx(L"通达信");
    StandInTdx::ends_once_found = true;
    GetAsyncKeyState('F');
    press_import_button();
    process_messages();
    EXPECT_FALSE(GetAsyncKeyState('F') & 1) << "pressed since the last look";
    EXPECT_TRUE(contains_text(message_boxes.take_texts(), "管理员"));
}

TEST(TdxLinkTest, TheLastOfSeveralWindowsGetsTheCode) {
    StandInTdx lower(L"通达信"), upper(L"通达信");
    EXPECT_EQ(*post_code_to_tdx(tdx_code_number("600000")), lower.window());
    EXPECT_TRUE(pump_until([&] { return lower.received == "7600000 "; }));
    EXPECT_EQ(upper.received, "");
}

}  // namespace
}  // namespace corvanta
