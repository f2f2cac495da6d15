// Damaged files are read, and what was read is written again.

#include "collect/services.h"
#include "data/delimited_text.h"
#include "data/export_columns.h"
#include "data/item_settings.h"
#include "mutation.h"
#include "platform/text.h"
#include "support/examples.h"

namespace corvanta {
namespace {

constexpr int files_of_a_kind = 3000;
constexpr int item_count = 8;

// Damages a sound file over and over and lets each test read the result. A damaged file may be
// refused for its encoding or may yield odd records, but whatever was read must survive being
// written again.
class DamagedFileTrial : public testing::Test {
protected:
    DamagedFileTrial() { copy_examples(folder); }

    void for_each_damage(const wchar_t* name, const std::string& sound,
                         const std::function<void()>& use) {
        int files = 0;
        // An ASSERT in use() leaves just that function, so the loop itself looks for failures and
        // stops at the first. The count is declared outside to report how many files were tried.
        for (; files < files_of_a_kind && !HasFailure(); ++files) {
            // Each damage starts from the sound text, so damages do not pile up from file to file.
            const std::string damaged = mutated(sound, dice);
            // A failure prints the damaged text with it, which is what is needed to repeat the
            // case.
            SCOPED_TRACE(testing::PrintToString(damaged));
            folder.write(name, damaged);
            use();
        }
        print_figure("damaged files", files);
    }

    // A damage may leave a file that reads as UTF-8, which is refused.
    static bool refused_as_unicode(const auto& read) {
        // False means that the read succeeded and the caller goes on checking. A refusal for any
        // reason other than the encoding fails the test.
        if (read) return false;
        EXPECT_TRUE(contains_text(read.reason(), "必须以 GBK"));
        return true;
    }

    void expect_sound_export(const Result<StagingList>& imported) {
        if (refused_as_unicode(imported)) return;
        ASSERT_TRUE(write_delimited_list(*imported, folder / L"out.txt", all_export_columns));
        // One line of five fields is expected for each record. A separator or line break that
        // slipped through inside a field would upset one count or the other.
        EXPECT_EQ(expect_lines_of(5, folder.read(L"out.txt")), std::ssize(*imported));
    }

    // Items are numbered from 1, so a throw of 0 to 7 gives items 1 to 8.
    Item some_item() { return Item{1 + dice.below(item_count)}; }

    ScratchFolder folder;
    Dice dice;
};

TEST_F(DamagedFileTrial, ImportedText) {
    for_each_damage(
        L"in.txt", "1|610002|1|纸鸢的生产|0.000\r\n0|010001|201|虚构億|12.5\r\n|810004|3||样例\r\n",
        [&] { expect_sound_export(read_delimited_file(folder / L"in.txt")); });
}

TEST_F(DamagedFileTrial, ImportedSpreadsheet) {
    // The quoted fields hold a comma, doubled quotes and a line break: the first reads as 纸鸢,"沙漏"
    // and the second spans two lines.
    for_each_damage(L"in.csv", "1,610002,1,\"纸鸢,\"\"沙漏\"\"\",0\r\n0,010001,2,\"两\n行\",億\r\n",
                    [&] { expect_sound_export(read_quoted_csv_file(folder / L"in.csv")); });
}

TEST_F(DamagedFileTrial, ItemList) {
    const wchar_t* const name = L"数据号.txt";
    // The sound text is read once, as the argument, before the loop starts to overwrite this same
    // file.
    for_each_damage(name, folder.read(name), [&] {
        Result<std::string> text = read_item_list_text(folder.path());
        if (refused_as_unicode(text)) return;
        const auto number = read_item_data_number(folder.path(), some_item());
        // Damage may take the number away, but one that is found must consist of digits.
        EXPECT_TRUE(!number || is_digits(*number));
        // Every row gets a new number, and keeps its name.
        const std::vector<DataItem> items = item_list_of(*text);
        // Takes one number for each row read. The blanks round the 9 may or may not be kept, so
        // the comparison below trims them.
        ASSERT_TRUE(write_item_numbers(folder.path(), *text,
                                       std::vector<std::string>(items.size(), " 9 ")));
        const std::vector<DataItem> written = *read_item_list(folder.path());
        ASSERT_EQ(written.size(), items.size());
        for (std::size_t row = 0; row < items.size(); ++row) {
            EXPECT_EQ(written[row].name, items[row].name);
            EXPECT_EQ(trim_blanks(written[row].stored_number), "9");
        }
    });
}

TEST_F(DamagedFileTrial, Settings) {
    const ItemSettings chosen{{1}, {RecordColumn::code, RecordColumn::text}};
    for_each_damage(L"sc.ini", folder.read(L"sc.ini"), [&] {
        const Item item = some_item();
        const Result<ItemSettings> settings = read_item_settings(folder.path(), item);
        if (refused_as_unicode(settings)) return;
        EXPECT_NE(Services(*read_ini_file(folder / L"sc.ini"), 0).quote_list_token(), "");
        // Items without fields have no such choice to store, so their round trip is skipped.
        if (item_info(item).fields.empty()) return;
        ASSERT_TRUE(write_item_settings(folder.path(), item, chosen));
        // The settings are written into the damaged file, not a fresh one, and must still read
        // back exactly as chosen.
        EXPECT_TRUE(*read_item_settings(folder.path(), item) == chosen);
    });
}

}  // namespace
}  // namespace corvanta
