// The program is killed at moments round its update of a large extern_user.txt.

#include <algorithm>

#include "support/program_user.h"
#include "trial.h"

namespace corvanta {
namespace {

constexpr int kills = 100;
constexpr int file_lines = 200'000;
constexpr int main_cost_row = 3;
constexpr const wchar_t* item_file = L"主控成本.txt";
constexpr ULONGLONG patience_ms = 60'000;

std::string large_file() {
    std::string lines;
    for (int line = 0; line < file_lines; ++line) {
        lines += "0|" + std::to_string(310'000 + line / 40) + "|" + std::to_string(line % 40 + 1) +
                 "|多年积累下来的一行自己的数据，不能丢失|" + std::to_string(line) + "\r\n";
    }
    return lines;
}

class KillTrial : public testing::Test {
protected:
    KillTrial() { copy_examples(folder, market); }

    void await_writing(const wchar_t* name, ULONGLONG earlier_time) const {
        const ULONGLONG deadline = GetTickCount64() + patience_ms;
        while (folder.write_time(name) == earlier_time) {
            ASSERT_LT(GetTickCount64(), deadline);
            Sleep(1);
        }
    }

    // Returns when the update begins, which is right after the item file is written. Whatever an
    // earlier kill has left in the folder is still there.
    void start_update(ProgramUser& user) {
        folder.write(extern_file, old_file);
        old_time = folder.write_time(extern_file);
        const ULONGLONG item_time = folder.write_time(item_file);
        user.toggle_auto_update();
        user.toggle_row(main_cost_row);
        user.press_start();
        await_writing(item_file, item_time);
    }

    // Gives the milliseconds that it took.
    ULONGLONG undisturbed_update() {
        ProgramUser user(folder);
        start_update(user);
        const ULONGLONG start = GetTickCount64();
        await_writing(extern_file, old_time);
        const ULONGLONG taken = GetTickCount64() - start;
        const RunSeen seen = user.await_run();
        EXPECT_TRUE(seen.ended);
        EXPECT_EQ(seen.message_boxes, 0);
        return taken;
    }

    StandInMarket market{made_up_market(200)};
    ScratchFolder folder;
    const std::string old_file = large_file();
    ULONGLONG old_time = 0;
    Dice dice;
};

TEST_F(KillTrial, TheFileIsWhollyOldOrWhollyNew) {
    ULONGLONG window_ms = undisturbed_update();
    const std::string new_file = folder.read(extern_file);
    const std::size_t sound_file_count = folder.names().size();
    ASSERT_TRUE(new_file != old_file);

    int old_count = 0, new_count = 0, with_leftover = 0;
    for (int kill = 0; kill < kills && !HasFailure(); ++kill) {
        ProgramUser user(folder);
        start_update(user);
        Sleep(dice.below(window_ms + 1));
        user.kill();

        const std::string found = folder.read(extern_file);
        ASSERT_TRUE(found == old_file || found == new_file) << "kill " << kill;
        ++(found == old_file ? old_count : new_count);
        // The moments follow the update as the machine's load changes its length.
        window_ms = found == old_file ? window_ms * 21 / 20 + 1 : window_ms * 9 / 10;
        // One draft each of temp.txt and of extern_user.txt can be left.
        ASSERT_LE(folder.names().size(), sound_file_count + 2);
        with_leftover += folder.names().size() > sound_file_count;
    }

    undisturbed_update();
    EXPECT_TRUE(folder.read(extern_file) == new_file);
    EXPECT_EQ(folder.names().size(), sound_file_count);

    print_figure("kills left the old file", old_count);
    print_figure("kills left the new file", new_count);
    print_figure("starts found a draft left behind", with_leftover);
    EXPECT_TRUE(old_count && new_count && with_leftover) << "The kills missed the update.";
}

}  // namespace
}  // namespace corvanta
