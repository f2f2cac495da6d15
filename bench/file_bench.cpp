// The files at the size that years of whole-market runs give them.

#include "app/program.h"
#include "data/extern_user.h"
#include "data/import.h"
#include "harness.h"
#include "support/examples.h"

namespace corvanta {
namespace {

// Lines that go round so many data numbers, from 201.
std::string holder_lines(int count, int numbers) {
    std::string lines;
    for (int line = 0; line < count; ++line) {
        lines += "1|" + std::to_string(600'000 + line / numbers) + "|" +
                 std::to_string(201 + line % numbers) + "|某某控股集团有限公司|12345.68\r\n";
    }
    return lines;
}

// The largest item: half of the file goes, and as much comes in.
const Measurement update("file update", [](Report& report) {
    const ScratchFolder folder;
    // Both texts cover the codes 600000 to 604999: 200,000 / 40 and 100,000 / 20 are both 5,000.
    // The old file holds 201 to 240 for each code and the item file 201 to 220, which is the half
    // to be replaced.
    const std::string old_lines = holder_lines(200'000, 40);
    const Path file = folder / L"extern_user.txt";
    folder.write(L"item.txt", holder_lines(100'000, 20));
    const auto best_on_old_file = [&](const std::function<Result<>()>& work) {
        return best_of(9, [&] {
            // The work changes the file, so the old text is laid out again before each of the nine
            // runs, outside the timed part.
            report.require("the old file was laid out", bool(replace_file(file, old_lines)));
            return seconds_of([&] { report.require("the file was written", bool(work())); });
        });
    };

    std::vector<std::string> numbers;
    for (int number = 201; number <= 220; ++number)
        numbers.push_back(std::to_string(number));
    // Reading the file and writing it back unchanged is the least that an update has to do, and
    // gives the figure to compare with.
    const double plain = best_on_old_file([&] { return replace_file(file, *read_file(file)); });
    const double updating = best_on_old_file([&] {
        return update_extern_file(folder.path(), folder / L"item.txt", {word_list_of(numbers)});
    });
    report.at_most("200,000 lines, against reading and writing them", updating / plain, 3);
    report.note("updating 200,000 lines", updating * 1000, "ms");
});

const Measurement importing("file import", [](Report& report) {
    const ScratchFolder folder;
    copy_examples(folder);
    Program program(folder.path());
    report.require("the window opened", program.load_main_window());
    const auto import_seconds = [&](int lines) {
        folder.write(L"records.txt", holder_lines(lines, 20));
        return best_of(5, [&] {
            const double seconds = seconds_of([&] {
                report.require("the file was read",
                               bool(import_records(program.data, folder / L"records.txt")));
            });
            // The same list serves all five runs, so this equality also shows that an import
            // replaces the earlier rows: added rows would give twice the lines on the second run.
            // The check stays outside the timing.
            report.require("every line is a row",
                           program.data.DataList.listview_row_count() == lines);
            return seconds;
        });
    };

    const double few = import_seconds(10'000);
    const double many = import_seconds(100'000);
    // Ten times the lines may take 12 times as long, which leaves a fifth above growth in
    // proportion.
    report.at_most("100,000 lines against 10,000", many / few, 12);
    report.note("importing 100,000 lines", many * 1000, "ms");
});

}  // namespace
}  // namespace corvanta
