#include "platform/ini.h"

#include <gtest/gtest.h>

#include "support/scratch_folder.h"

namespace corvanta {
namespace {

TEST(IniTest, ReadsAsTheProfileRoutinesDo) {
    const IniFile file(
        "before=any section\r\n"
        " [ Services ] ; a remark\r\n"
        ";hidden=1\r\n"
        "\tAddress = http://127.0.0.1/?a=b \n"
        "address=second\r\n"
        "stray=carriage return\r\r\n"
        "quoted=\" x \"\r\n"
        "[其他]\r\n"
        "only_here=真\r\n"
        "[乚]\r\n"  // its second byte is "]"
        "key=last");
    const struct {
        const char *section, *key, *value;
    } cases[] = {{"services", "ADDRESS", "http://127.0.0.1/?a=b"},
                 {"services", "stray", "carriage return"},
                 {"services", "quoted", " x "},
                 {"services", ";hidden", ""},
                 {"services", "before", ""},
                 {"services", "only_here", ""},
                 {"其他", "only_here", "真"},
                 {"乚", "key", "last"},
                 {"none", "key", ""}};
    for (const auto& [section, key, value] : cases)
        EXPECT_EQ(file.value(section, key), value) << key;
    EXPECT_TRUE(file.has_section("其他"));
    EXPECT_TRUE(file.has_section("乚"));
    EXPECT_FALSE(file.has_section("none"));

    const IniFile old_mac("[a]\rk=1\r[b]\rk=2\r");
    EXPECT_EQ(old_mac.value("a", "k"), "1");
    EXPECT_EQ(old_mac.value("b", "k"), "2");
}

TEST(IniTest, SettingAValueLeavesEveryOtherByte) {
    const struct {
        const char *before, *after;
    } cases[] = {
        {"", "[节]\r\nk=新\r\n"},
        {"[a]\nk=1", "[a]\nk=1\r\n[节]\r\nk=新\r\n"},
        {"[节]\n K = old \nk=2\n\xFF junk", "[节]\n K = 新 \nk=2\n\xFF junk"},
        {"[节]\r\nk=\r\nx=1\r\n", "[节]\r\nk=新\r\nx=1\r\n"},
        {"[节]\r\nx=1\r\n\r\n; of b\r\n[b]\r\nk=2",
         "[节]\r\nx=1\r\nk=新\r\n\r\n; of b\r\n[b]\r\nk=2"},
        {"[节]", "[节]\r\nk=新\r\n"},
        {"[节]\rk=1\rx=1\r", "[节]\rk=新\rx=1\r"},
        {"[节]\rx=1\r[b]\r", "[节]\rx=1\rk=新\r\n[b]\r"},
    };
    for (const auto& [before, after] : cases) {
        IniFile file(before);
        file.set_value("节", "k", "新");
        EXPECT_EQ(file.text(), after);
    }
}

TEST(IniTest, AFileThatCannotBeReadIsNotAnEmptyOne) {
    const ScratchFolder folder;
    const Path path = folder / L"sc.ini";
    const IniEntry entries[] = {{"a", "1"}, {"b", "2"}};
    EXPECT_EQ(read_ini_file(path)->value("s", "a"), "");
    ASSERT_TRUE(write_ini_values(path, "s", entries));
    EXPECT_EQ(read_ini_file(path)->value("s", "b"), "2");
    {
        const auto lock = folder.lock(L"sc.ini", FILE_SHARE_DELETE);
        EXPECT_FALSE(read_ini_file(path));
        EXPECT_FALSE(write_ini_values(path, "t", entries));
    }
    EXPECT_EQ(folder.read(L"sc.ini"), "[s]\r\na=1\r\nb=2\r\n");
}

}  // namespace
}  // namespace corvanta
