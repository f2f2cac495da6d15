// The whole program, started in the test's own process on a folder with the example files.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/program.h"
#include "support/examples.h"
#include "support/scratch_folder.h"
#include "support/test_window.h"

namespace corvanta {

inline constexpr int show_window_entry = 1;
inline constexpr int exit_entry = 3;

// Takes the quit message, if one is pending.
bool quit_was_posted();

class ProgramTest : public testing::Test {
protected:
    ProgramTest() { copy_examples(folder); }
    ~ProgramTest() override;

    void start();
    UserInput user() const { return UserInput(program->main_hwnd()); }
    void click_caption_button(const HostWindowRecord& host, CaptionFlags kind) const;
    void click_item_check_box(int row) const;
    void right_click_item(int row) const;
    // "10100000" for rows 1 and 3.
    std::string checked_items() const;
    // What the shell sends for a mouse action on the icon of the program, or of the hidden window.
    void use_program_icon(UINT mouse_message) const;
    void use_minimised_icon(UINT mouse_message) const;

    // Clicks the entry, from 1, of the menu that `open` brings up.
    static void choose_from_menu(int entry, const std::function<void()>& open);

    ScratchFolder folder;
    std::unique_ptr<Program> program;
};

}  // namespace corvanta
