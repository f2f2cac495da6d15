/*
 * Checks how lines of extern_user.txt are removed by their data number, the third field, and how
 * an update puts the lines of an item file in their place. All other bytes of the file must come
 * through unchanged, whatever they are. An operation either succeeds as a whole or leaves the old
 * contents, which the tests show with bad input, failing file operations and a locked file. Each
 * test starts with the same two files in its own folder.
 */
#include "data/extern_user.h"

#include <gtest/gtest.h>

#include "platform/text.h"
#include "support/file_fault.h"
#include "support/scratch_folder.h"

namespace corvanta {
namespace {

constexpr const wchar_t* extern_file = L"extern_user.txt";
constexpr const wchar_t* item_file = L"主营业务.txt";

const std::string old_lines = "1|600000|1|旧|0\r\n1|600000|9|自己的|1\r\n0|000001|1|旧|0\r\n";
const std::string item_lines = "1|600000|1|新\r\n|830001|1|新\r\n";
// The result of an update for |1|: of the old lines only the one numbered 9 is left, and the
// item's lines follow it. Must stay below item_lines, as these strings are initialised in the
// order they stand in.
const std::string new_lines = "1|600000|9|自己的|1\r\n" + item_lines;

class ExternUserTest : public testing::Test {
protected:
    ExternUserTest() {
        folder.write(extern_file, old_lines);
        folder.write(item_file, item_lines);
    }

    Result<> update(const ExternUpdate& update = {"|1|"}) const {
        return update_extern_file(folder.path(), folder / item_file, update);
    }

    ScratchFolder folder;
};

TEST_F(ExternUserTest, RemovesALineOnlyByItsThirdField) {
    // Numbers are compared as text, so neither 11 nor 01 counts as 1. In 億|1|5 a bar is the second
    // byte of the character; taken for a separator, it would make 1 the third field and the line
    // would go. The line with a zero byte needs its length, 11 + 5 = 16, or the string would end
    // at that byte.
    const struct {
        std::string line;
        bool goes;
    } lines[] = {{"1|600000|1|text|0\r\n", true},
                 {"1|600000|7|1|1|\r\n", false},
                 {"0|000001|2|line feed\n", true},
                 {"1|600000|11|x\n", false},
                 {"1|600000|01|x\r\n", false},
                 {"\r\n", false},
                 {"|830001|2\r\n", true},
                 {"1|1|\r\n", false},
                 {"億|1|5|its second byte is a bar\r\n", false},
                 {"1|60000000000|2|third bar at the sixteenth byte\r\n", true},
                 {"1|600000000000|2|third bar beyond it\r\n", true},
                 {"1|0000000000000000億|2|a bar as second byte beyond it\r\n", true},
                 {"1|億|2|a character before the third bar\r\n", true},
                 {std::string("1|600000|5|\0\x1A\xFF\x81\n", 16), false},
                 {"1|600000|1|carriage return\r", true},
                 {"1|600000|9|the user's own\r", false},
                 {"1|600000|2\r", true},
                 {"\r\n", false},
                 {"1|600000|2|x\r\n", true},
                 {"1|600000|3|no line end", false}};
    // All cases share one file, so the splitting is tested as well: a lone carriage return ends a
    // line, and the line break after it is an empty line of its own. The case without a line end
    // has to stay last.
    std::string before, after;
    for (const auto& [line, goes] : lines) {
        before += line;
        if (!goes) after += line;
    }
    folder.write(extern_file, before);
    ASSERT_TRUE(remove_extern_lines(folder.path(), " |1|  |2| "));
    EXPECT_EQ(folder.read(extern_file), after);
}

TEST_F(ExternUserTest, AWordThatIsNotDigitsBetweenBarsChangesNothing) {
    // Among these are words without digits, with a bar missing, with no space between them and
    // with something after the last bar. One bad word spoils the list even when |1| is in it.
    for (const char* words : {"", " ", "|", "||", "1", "|1", "11|", "|1||2|", "|1| x", "|1|\r\n"}) {
        EXPECT_FALSE(remove_extern_lines(folder.path(), words)) << words;
        EXPECT_FALSE(update({words})) << words;
    }
    EXPECT_EQ(folder.read(extern_file), old_lines);
    EXPECT_EQ(word_list_of({"233", "234", "235"}), "|233| |234| |235|");
}

TEST_F(ExternUserTest, AppendsOnALineOfItsOwn) {
    // Without a line break added here, the first item line would run on from this one.
    folder.write(extern_file, old_lines + "0|000002|8|no line end");
    ASSERT_TRUE(update());
    EXPECT_EQ(folder.read(extern_file),
              "1|600000|9|自己的|1\r\n0|000002|8|no line end\r\n" + item_lines);
    EXPECT_EQ(folder.read(L"temp.txt"), "\r\n");
}

TEST_F(ExternUserTest, CreatesAMissingFile) {
    // A missing file counts as an empty one, unlike a file that exists but cannot be read.
    DeleteFileW((folder / extern_file).c_str());
    ASSERT_TRUE(update());
    EXPECT_EQ(folder.read(extern_file), item_lines);
}

TEST_F(ExternUserTest, UpdatesAddNoEmptyLines) {
    const struct {
        std::string before;
        std::string kept;
    } files[] = {{old_lines, "1|600000|9|自己的|1\r\n"},
                 {"0|000002|8|line feed\n", "0|000002|8|line feed\n"},
                 {"0|000002|8|carriage return\r", "0|000002|8|carriage return\r"},
                 {"0|000002|8|no line end", "0|000002|8|no line end\r\n"},
                 {"0|000002|8|own empty line\r\n\r\n", "0|000002|8|own empty line\r\n\r\n"},
                 {"\r\n", "\r\n"},
                 {"1|600000|1|only the item's", ""},
                 {"", ""}};
    for (const auto& [before, kept] : files) {
        folder.write(extern_file, before);
        // Repeating the update must change nothing more: the item's lines are replaced, not
        // doubled, and a line end that was added once is not added again.
        for (int count = 1; count <= 3; ++count) {
            ASSERT_TRUE(update());
            EXPECT_EQ(folder.read(extern_file), kept + item_lines) << before << " " << count;
        }
    }
    EXPECT_EQ(folder.read(L"temp.txt"), "\r\n");
}

TEST_F(ExternUserTest, KeepsTheOldLinesOfStocksThatFailed) {
    // The predicate is asked about the stock code, so of the two old lines numbered 1 only that of
    // 000001 stays.
    ASSERT_TRUE(update({.word_list = "|1|", .keeps = [](auto code) { return code == "000001"; }}));
    EXPECT_EQ(folder.read(extern_file), "1|600000|9|自己的|1\r\n0|000001|1|旧|0\r\n" + item_lines);
}

TEST_F(ExternUserTest, RefusesAnItemFileWhoseLinesCouldNotBeFoundAgain) {
    // A line that |1| does not match would survive the next update and pile up. The last case
    // starts with a good line, so one bad line is enough to refuse the file.
    for (const char* lines :
         {"", "\r\n", "1|600000|2|other number\r\n", "600000|1|no market\r\n", "600000|1|1\r\n",
          "1||1|no code\r\n", "1|600000|1|x\r\n1|600001\r\n"}) {
        folder.write(item_file, lines);
        const Result<> outcome = update();
        ASSERT_FALSE(outcome) << lines;
        EXPECT_TRUE(contains_text(outcome.reason(), "主营业务.txt"));
    }
    DeleteFileW((folder / item_file).c_str());
    EXPECT_FALSE(update());
    EXPECT_EQ(folder.read(extern_file), old_lines);
}

TEST_F(ExternUserTest, AFailureAtAnyFileOperationLeavesTheFileWhollyOld) {
    for (const FileOperation operation : all_file_operations) {
        bool struck = true;
        // Lets 0, 1, 2 and more calls of the operation succeed before one fails. Once the fault no
        // longer strikes, the update has run to its end and every point of failure has been tried.
        for (int successes = 0; struck; ++successes) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(operation) << "/" << successes);
            folder.write(extern_file, old_lines);
            std::optional<FileFault> fault(std::in_place, operation, successes);
            const bool done = static_cast<bool>(update());
            struck = fault->struck();
            // Lifted before the checks, which read the folder themselves.
            fault.reset();

            // Fails if the operation is not used by an update at all, for then nothing would have
            // been tested.
            EXPECT_TRUE(struck || successes > 0);
            EXPECT_NE(done, struck);
            EXPECT_EQ(folder.read(extern_file), done ? new_lines : old_lines);
            // No working file with another extension may be left behind, even after a failure.
            for (const std::wstring& name : folder.names())
                EXPECT_TRUE(name.ends_with(L".txt")) << name;
        }
    }
}

TEST_F(ExternUserTest, AFileThatMayBeReplacedButNotReadIsNotTakenForEmpty) {
    {
        // Others may write or delete the file but not read it. Taking it for empty would let the
        // update replace it and lose the user's lines.
        const auto lock = folder.lock(extern_file, FILE_SHARE_DELETE | FILE_SHARE_WRITE);
        EXPECT_FALSE(update());
    }
    EXPECT_EQ(folder.read(extern_file), old_lines);
}

}  // namespace
}  // namespace corvanta
