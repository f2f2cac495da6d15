/*
 * Drives collection runs for the tests and reads back what they left behind. open() has to come
 * first: it creates the market, prepares the settings and the old lines, starts the program and
 * only then hooks the main window. at_request() and after_notice() store a routine in one shared
 * slot, and a message posted to the main window makes run_posted() run it, so only one routine can
 * wait at a time.
 */
#include "support/collection_fixture.h"

#include <commctrl.h>

#include <utility>

#include "collect/collector.h"
#include "data/item_list.h"

namespace corvanta {
namespace {

constexpr UINT routine_message = WM_APP + 77;
constexpr int stop_entry = 3;

}  // namespace

testing::AssertionResult says(std::string_view text, std::string_view wanted) {
    if (contains_text(text, wanted)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << utf16_to_text(text_to_utf16(text), CP_UTF8);
}

// A routine still stored here was never run, which fails the test. The subclass holds a pointer to
// this object, so it has to go before the object does; `program` is tested because a test may end
// before the program exists.
CollectionTest::~CollectionTest() {
    EXPECT_FALSE(routine_) << "The moment for the routine never came.";
    if (program) RemoveWindowSubclass(program->main_hwnd(), run_posted, 0);
}

void CollectionTest::open(std::vector<MadeUpStock> stocks, MarketOptions options) {
    market.emplace(std::move(stocks), std::move(options));
    replace_in_settings("[services]", market->services_section());
    for (const MadeUpStock& stock : market->stocks()) {
        // Each line has five fields, such as "0|code|7|old|0", and the "old" at index 3 is what
        // ages() looks for later.
        for (const int number : old_numbers)
            old_text += "0|" + stock.code + "|" + std::to_string(number) + "|old|0\r\n";
    }
    folder.write(L"extern_user.txt", old_text);

    start();
    SetWindowSubclass(program->main_hwnd(), run_posted, 0, reinterpret_cast<DWORD_PTR>(this));
    collection().timing = {.settle_ms = 0, .pause_ms = 0};
    collection().show_notice = [this](std::string_view text) {
        notices.emplace_back(text);
        // The exchange clears the flag, so that only the first notice after after_notice() posts
        // the routine.
        if (std::exchange(post_after_notice_, false)) post_routine();
    };
    user().click(collection().AutoUpdateBox);
}

void CollectionTest::replace_in_settings(std::string_view wanted,
                                         std::string_view replacement) const {
    const std::string settings = folder.read(L"sc.ini");
    // A replacement that finds nothing would leave the file as it was, so a missing text is made a
    // failure.
    ASSERT_TRUE(contains_text(settings, wanted));
    folder.write(L"sc.ini", replace_text(settings, wanted, replacement));
}

std::string CollectionTest::collect(std::initializer_list<Item> items) {
    ListView& list = program->data.ItemList;
    // Rows count from 1, and each one is set either way, so ticks from an earlier run do not
    // linger.
    for (int row = 1; row <= list.listview_row_count(); ++row)
        list.listview_set_row_checked(row, std::ranges::count(items, Item{row}) > 0);
    user().click(collection().StartButton);
    return boxes.take_texts();
}

std::string CollectionTest::collect(Item item, int entry) {
    if (entry != any_entry) source_box(collection(), item)->combo_current_index(entry);
    return collect({item});
}

void CollectionTest::choose_stop() const {
    choose_from_menu(stop_entry, [&] { right_click_item(1); });
}

void CollectionTest::at_request(Service service, int number, std::function<void()> routine) {
    routine_ = std::move(routine);
    // With number 3, two requests pass untouched and the third posts the routine.
    market->tamper(service, [this](HttpReply&) { post_routine(); },
                   {.after = number - 1, .times = 1});
}

void CollectionTest::after_notice(std::function<void()> routine) {
    routine_ = std::move(routine);
    post_after_notice_ = true;
}

void CollectionTest::post_routine() const {
    PostMessageW(program->main_hwnd(), routine_message, 0, 0);
}

LRESULT CollectionTest::run_posted(HWND window, UINT message, WPARAM wparam, LPARAM lparam,
                                   UINT_PTR, DWORD_PTR test) {
    if (message != routine_message) return DefSubclassProc(window, message, wparam, lparam);
    // The slot is emptied before the call, so the routine may itself store a new one.
    std::exchange(reinterpret_cast<CollectionTest*>(test)->routine_, nullptr)();
    return 0;
}

std::string CollectionTest::status(Item item) const {
    return program->data.ItemList.listview_get_cell_text(item_row(item), item_status_column);
}

std::string CollectionTest::labels() const {
    return collection().DoneCountLabel.label_text() + collection().PercentLabel.label_text();
}

std::vector<Texts> CollectionTest::extern_lines(int number) const {
    std::vector<Texts> found;
    for (const std::string& line : split_text(extern_text(), crlf)) {
        // split_text drops an empty last member, so the added "|" keeps an empty last field: "a|"
        // alone gives one field, "a||" gives two.
        const Texts fields = split_text(line + "|", "|");
        if (fields.size() > 2 && fields[2] == std::to_string(number)) found.push_back(fields);
    }
    return found;
}

std::string CollectionTest::ages(int number) const {
    std::string marks;
    for (const Texts& fields : extern_lines(number))
        marks += fields.at(3) == "old" ? 'o' : 'n';
    return marks;
}

}  // namespace corvanta
