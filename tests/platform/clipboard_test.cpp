#include "platform/clipboard.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/owned.h"

namespace corvanta {
namespace {

class ClipboardTest : public testing::Test {
protected:
    // As another program would.
    void put_block(UINT format, std::wstring_view units) {
        const HGLOBAL memory = GlobalAlloc(GHND, units.size() * sizeof(wchar_t));
        std::ranges::copy(units, static_cast<wchar_t*>(GlobalLock(memory)));
        GlobalUnlock(memory);
        ASSERT_TRUE(OpenClipboard(window.get()));
        EmptyClipboard();
        SetClipboardData(format, memory);
        CloseClipboard();
    }

    const Owned<HWND, DestroyWindow> window{
        CreateWindowW(L"STATIC", L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr)};
};

TEST_F(ClipboardTest, GivesBackTheTextThatItTook) {
    ASSERT_TRUE(set_clipboard_text(window.get(), "主营億\r\nX:=1;"));
    EXPECT_TRUE(clipboard_has_text());
    EXPECT_EQ(clipboard_text(), "主营億\r\nX:=1;");
}

TEST_F(ClipboardTest, ReadsOnlyTextAndOnlyUpToItsTerminator) {
    put_block(CF_UNICODETEXT, {L"股票\0rest\0", 8});
    EXPECT_EQ(clipboard_text(), "股票");

    put_block(RegisterClipboardFormatW(L"Corvanta test"), L"data");
    EXPECT_FALSE(clipboard_has_text());
    EXPECT_EQ(clipboard_text(), "");
}

}  // namespace
}  // namespace corvanta
