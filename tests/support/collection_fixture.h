// The whole program against the stand-in market, without the fixed waits, with 自动更新 checked and
// an extern_user.txt that already has lines.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/text.h"
#include "support/message_box_reader.h"
#include "support/program_fixture.h"
#include "support/stand_in_market.h"

namespace corvanta {

using Texts = std::vector<std::string>;

testing::AssertionResult says(std::string_view text, std::string_view wanted);

class CollectionTest : public ProgramTest {
protected:
    ~CollectionTest() override;

    // Every stock has an old line under each of `old_numbers`.
    void open(std::vector<MadeUpStock> stocks, MarketOptions options = {});
    void open(int size = 3) { open(made_up_market(size)); }
    void replace_in_settings(std::string_view wanted, std::string_view replacement) const;

    // Checks these rows alone, presses start and gives the closing message, if any.
    std::string collect(std::initializer_list<Item> items);
    // The same for one item, with its source box on that entry.
    std::string collect(Item item, int entry);
    void choose_stop() const;

    // The routine runs from the next pump after that request has arrived, or that notice has shown.
    void at_request(Service service, int number, std::function<void()> routine);
    void after_notice(std::function<void()> routine);

    Collection& collection() const { return program->collection; }
    const std::string& code(int stock) const { return market->stocks()[stock].code; }
    std::string status(Item item) const;
    int rows() const { return program->data.DataList.listview_row_count(); }
    std::string labels() const;
    std::string extern_text() const { return folder.read(L"extern_user.txt"); }
    // The lines with that data number, split into their fields.
    std::vector<Texts> extern_lines(int number) const;
    // "o" for each old line of that number and "n" for each new one, in the file's order.
    std::string ages(int number) const;

    static constexpr std::array old_numbers = {1, 2, 3, 7, 8, 99, 201, 211, 221, 233};

    std::optional<StandInMarket> market;
    std::string old_text;
    Texts notices;
    MessageBoxReader boxes;

private:
    static LRESULT CALLBACK run_posted(HWND, UINT, WPARAM, LPARAM, UINT_PTR, DWORD_PTR);
    void post_routine() const;

    std::function<void()> routine_;
    bool post_after_notice_ = false;
};

}  // namespace corvanta
