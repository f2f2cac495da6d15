// The program: every object that lives for a whole run, and the way in and out.
//
// The program ends by WM_QUIT. Every loop hands that on and returns, so nothing is running any more
// when the objects are released.
#pragma once

#include <array>

#include "app/download/download_monitor.h"
#include "app/exit_confirm_window.h"
#include "app/notice_window.h"
#include "collect/collection.h"
#include "data/data_exchange.h"
#include "platform/form_window.h"
#include "ui/controls/check_box.h"
#include "ui/controls/image_list.h"
#include "ui/controls/menu/popup_menu.h"
#include "ui/controls/picture_box.h"
#include "ui/controls/tray_icon.h"
#include "ui/second/second_module.h"
#include "ui/second/slide_button.h"

namespace corvanta {

struct Program {
    // Makes the objects and starts the modules, and opens no window. `folder` holds the item list,
    // the settings and extern_user.txt.
    explicit Program(const Path& folder);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    // Destroys the windows that are still open, and leaves no icon and no quit message of its own.
    ~Program();

    // Builds and shows the main window.
    [[nodiscard]] bool load_main_window() { return MainWindow.load(); }
    HWND main_hwnd() const { return MainWindow.window(); }

    StandardModule ui_module;
    SecondModule second_module;

    FormWindow MainWindow;
    HostWindowRecord MainHost{ui_module};
    TrayIcon MainTrayIcon;
    PopupMenu ItemMenu{ui_module};
    PopupMenu TrayMenu{ui_module};
    ImageList ItemListImages;
    ImageList DataListImages;

    // Each holds the elements of the main window that it works with.
    DataExchange data;
    Collection collection{data};

    CheckBox InvertSelectionBox;
    std::array<PictureBox, 10> MainSeparators;
    PictureBox ItemListHeader;
    TextButton ImportButton;
    TextButton ExportButton;
    ComboBox ActionChoice;
    std::array<ElementHandle, 2> MainTabOrder{};

    // Never created as elements.
    PictureBox SpareMainPicture;
    SlideButton SpareSlideButton;
    EditBox SpareEditBox;
    ComboBox SpareChoice;

    DownloadMonitor download_monitor;
    NoticeWindow notice{ui_module};
    ExitConfirmWindow exit_confirm{ui_module};
};

// A whole run in the program's own directory; gives the exit code.
int program_main();

}  // namespace corvanta
