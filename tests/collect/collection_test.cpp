// Runs in which the services behave.
#include "collect/collector.h"
#include "data/item_list.h"
#include "data/record_lists.h"
#include "data/windows/content_settings_window.h"
#include "support/collection_fixture.h"

namespace corvanta {
namespace {

TEST_F(CollectionTest, AnItemShowsItsWorkAndReplacesOnlyItsOwnLines) {
    open(7);
    // Set up before collect(), which returns when the run is over. The checks inside see the state
    // during the first request: the source box hidden and the start button renamed.
    at_request(Service::data_centre, 1, [&] {
        EXPECT_EQ(status(Item::main_cost), "下载中");
        EXPECT_FALSE(collection().MainCostChoice.element_visible());
        EXPECT_EQ(collection().StartButton.text_button_text(), "运 行");
    });
    EXPECT_EQ(collect({Item::main_cost}), "");
    save_screenshot(program->MainHost, L"collected");

    EXPECT_EQ(notices, Texts{"主控成本数据更新完毕"});
    EXPECT_EQ(labels(), "[7/7]已完成：100%");
    EXPECT_EQ(status(Item::main_cost), "");
    EXPECT_TRUE(collection().MainCostChoice.element_visible());
    EXPECT_EQ(collection().MainCostChoice.combo_current_index(), 1);
    EXPECT_EQ(collection().StartButton.text_button_text(), "开 始");
    EXPECT_EQ(checked_items(), "00000000");
    // One letter stands for each stock: n for a new line, o for an old one. All seven lines of
    // number 3 are replaced, while number 99 keeps its own.
    EXPECT_EQ(ages(3), "nnnnnnn");
    EXPECT_EQ(ages(99), "ooooooo");
    // New lines go to the end of the file, exactly as they stand in the item's own file.
    EXPECT_TRUE(extern_text().ends_with(folder.read(L"主控成本.txt")));
}

TEST_F(CollectionTest, RunAfterRunTheFileGrowsByNoEmptyLine) {
    open();
    std::string kept;
    for (const std::string& line : split_text(old_text, crlf)) {
        // Keeps what the update must keep. The bars on both sides matter: |233| does not match
        // |3|.
        if (!line.empty() && !contains_text(line, "|3|")) kept += line + "\r\n";
    }
    for (int run = 1; run <= 3; ++run) {
        EXPECT_EQ(collect({Item::main_cost}), "");
        // Exact equality after each run shows that the item's former lines are gone, the others
        // are in their old order, and no blank line has crept in between.
        EXPECT_EQ(extern_text(), kept + folder.read(L"主控成本.txt")) << run;
    }
}

TEST_F(CollectionTest, TheBoxTheSettingsAndTheRowCountDecideWhatIsWritten) {
    open();
    replace_in_settings("数据号=真", "数据号=假");
    EXPECT_TRUE(says(collect({Item::main_cost}), "保存内容缺少数据号"));
    // Turns the automatic update off. The data number is still missing from the settings, but a
    // run that updates nothing has no need of it.
    user().click(collection().AutoUpdateBox);
    EXPECT_EQ(collect({Item::eps_forecast}), "");
    // With one row chosen and the update off, not even the item's own file is written.
    EXPECT_EQ(folder.read(L"主控成本.txt") + folder.read(L"盈利预测.txt"), "(missing)(missing)");

    // A source box on its formula entry runs nothing, but its row counts.
    EXPECT_EQ(collect({Item::concepts, Item::main_cost}),
              "概念题材：没有选择数据来源，此项未采集。");
    // Two chosen rows are enough to write the item's own file, one line for each of three stocks,
    // although extern_user.txt stays as it was. The concepts row keeps its check mark because it
    // did not run.
    EXPECT_EQ(split_text(folder.read(L"主控成本.txt"), crlf).size(), 3u);
    EXPECT_EQ(checked_items(), "01000000");
    EXPECT_EQ(extern_text(), old_text);
}

TEST_F(CollectionTest, AnUpdateThatTheSavedContentForbidsSaysWhatIsMissing) {
    open();
    const std::pair<Texts, const char*> cases[] = {
        {{"编号"}, "主控成本：保存内容缺少编号，extern_user.txt 未改动。"},
        {{"股票代码"}, "主控成本：保存内容缺少股票代码，extern_user.txt 未改动。"},
        {{"数据号"}, "主控成本：保存内容缺少数据号，extern_user.txt 未改动。"},
        {{"数据号", "编号"}, "主控成本：保存内容缺少编号、数据号，extern_user.txt 未改动。"},
    };
    // Of two equal keys the first holds.
    for (const auto& [keys, message] : cases) {
        // Each key is put directly below the section name, ahead of the one already there, and
        // taken out again afterwards so that the next case starts from the same settings.
        for (const std::string& key : keys)
            replace_in_settings("[主控成本]\r\n", "[主控成本]\r\n" + key + "=假\r\n");
        EXPECT_EQ(collect({Item::main_cost}), message);
        // The notice has come, so the collection itself succeeded and just the update was refused.
        EXPECT_EQ(notices.back(), "主控成本数据更新完毕");
        for (const std::string& key : keys)
            replace_in_settings(key + "=假\r\n", "");
    }
    EXPECT_EQ(extern_text(), old_text);

    // Renaming the section makes the item's settings absent as a whole, which gets a message of
    // its own.
    replace_in_settings("[股东户数]", "[另一项]");
    EXPECT_EQ(collect({Item::holder_numbers}),
              "股东户数：sc.ini 中没有此项的设置，extern_user.txt 未改动。");
    EXPECT_EQ(extern_text(), old_text);
}

TEST_F(CollectionTest, TheShareholderStagesChainOnlyWithSelectAll) {
    open();
    const ComboBox& stages = program->data.FloatHoldersChoice;
    // Without select all, one stage runs: three stocks in two passes make 6 steps. It writes 201
    // to 220, leaves 221 old, and moves the box on to the next stage.
    EXPECT_EQ(collect({Item::float_holders}), "");
    EXPECT_EQ(labels(), "[6/6]已完成：100%");
    EXPECT_EQ(stages.combo_current_index(), 2);
    EXPECT_EQ(ages(201) + ages(220) + ages(221), "nnnnnnooo");

    // Notices add up over runs, so the first run's must go before the four stages are compared.
    notices.clear();
    user().click(collection().SelectAllBox);
    EXPECT_EQ(collect({Item::float_holders}), "");
    EXPECT_EQ(notices, (Texts{"流通股东数据更新完毕", "限售解禁数据更新完毕",
                              "机构持股数据更新完毕", "股东人数数据更新完毕"}));
    EXPECT_EQ(stages.combo_current_index(), 1);
    EXPECT_EQ(checked_items(), "00000000");
    // The four stages together cover 201 to 232, each with a new line for all three stocks.
    for (int number = 201; number <= 232; ++number)
        EXPECT_EQ(ages(number), "nnn") << number;
    EXPECT_EQ(market->rejected(), Texts{});
}

TEST_F(CollectionTest, LinesCarryBothTheTextAndTheValueOfTheirRecord) {
    open();
    // Each entry holds a row, the source entry to choose, and the number whose lines are read. Row
    // 4 writes many numbers, of which 201 is taken.
    const std::array<int, 3> runs[] = {{1, 2, 1}, {2, 2, 2}, {4, 0, 201}, {6, 0, 233}};
    for (const auto& [row, entry, number] : runs) {
        EXPECT_EQ(collect(Item{row}, entry), "");
        const DataRecord first = data_record_at(program->data, 1);
        // Two empty fields would also compare equal, so the date has to be filled before the line
        // is checked against the record.
        EXPECT_NE(first.date, "");
        EXPECT_EQ(extern_lines(number).at(0),
                  (Texts{first.market, code(0), std::to_string(number), first.date, first.text}));
    }
}

TEST_F(CollectionTest, PagingEndsAtTheTotal) {
    open(120);
    EXPECT_EQ(collect({Item::eps_forecast}), "");
    // 120 stocks counted three times make 360. The 9 requests come to three for every 120, so a
    // further request after the last page would show up in the count.
    EXPECT_EQ(labels(), "[360/360]已完成：100%");
    EXPECT_EQ(market->targets(Service::analyst_forecast).size(), 9u);

    EXPECT_EQ(collect(Item::main_business, 3), "");
    // Here 120 stocks take three requests in all.
    EXPECT_EQ(market->targets(Service::stock_search).size(), 3u);

    EXPECT_EQ(collect({Item::profit_gap, Item::earnings_preview, Item::holder_numbers}), "");
    EXPECT_EQ(status(Item::holder_numbers), "已完成");
    EXPECT_EQ(split_text(folder.read(L"利润断层.txt"), crlf).size(), 120u);
    // Among them are codes of neither exchange.
    for (const int number : {1, 7, 8, 233, 235})
        EXPECT_EQ(ages(number), std::string(120, 'n')) << number;
    EXPECT_EQ(market->rejected(), Texts{});
}

TEST_F(CollectionTest, AServiceWithoutRecordsChangesNothing) {
    std::vector<MadeUpStock> stocks = made_up_market(2);
    // Leaves the stocks in place but without these records, so the services answer properly and
    // have nothing to give.
    for (MadeUpStock& stock : stocks)
        stock.forecast = stock.holder_count = "";
    open(stocks, {.pages_when_empty = 0});
    collection().EarningsPreviewChoice.combo_current_index(1);

    // A notice is gone in a few seconds.
    const std::string message = collect(
        {Item::profit_gap, Item::eps_forecast, Item::earnings_preview, Item::holder_numbers});
    // An empty answer must not pass for an update with no lines, which would delete the old ones.
    // The box names all four items, while the notices come to three.
    EXPECT_EQ(split_text(message, crlf),
              (Texts{"利润断层：服务没有给出 2020-12-31 的数据，原有数据未改动。",
                     "盈利预测：服务没有记录，原有数据未改动。",
                     "业绩预告：服务没有给出 2020-12-31 的数据，原有数据未改动。",
                     "股东户数：服务没有记录，原有数据未改动。"}));
    EXPECT_EQ(notices,
              (Texts{"没有相关业绩预告数据", "没有相关业绩预告数据", "没有相关股东户数数据"}));
    EXPECT_TRUE(says(market->targets(Service::data_centre).at(0), "^2020年12月31日^"));
    EXPECT_TRUE(collection().EarningsPreviewChoice.element_visible());
    // The item's own file is not created either, not even empty.
    EXPECT_EQ(folder.read(L"业绩预告.txt"), "(missing)");
    EXPECT_EQ(extern_text(), old_text);
}

TEST_F(CollectionTest, SettingsAreReadAtEachRunAndTokensAreNeverShown) {
    open(made_up_market(2),
         {.quote_list_token = "first-secret", .data_centre_token = "second-secret"});
    // Takes the semicolon away as well, which turns the comment line into a setting.
    replace_in_settings(";quote_list_token=", "quote_list_token=first-secret");
    replace_in_settings("data_centre=", "elsewhere=");
    EXPECT_TRUE(says(collect({Item::main_cost}), "没有设置 data_centre"));
    // A missing address is found before anything is sent, even to the services whose address is
    // present.
    EXPECT_EQ(market->request_count(), 0u);

    replace_in_settings("elsewhere=", "data_centre=");
    // The address is back and the program is still open, so the run now gets as far as the
    // service, which refuses the wrong token.
    replace_in_settings(";data_centre_token=", "data_centre_token=wrong-secret");
    const std::string message = collect({Item::main_cost});
    EXPECT_TRUE(says(message, "data_centre 返回状态 404"));
    // Each token used here contains this word, so one search covers them all.
    EXPECT_FALSE(says(message, "secret"));

    replace_in_settings("wrong-secret", "second-secret");
    EXPECT_EQ(collect({Item::main_cost}), "");
}

TEST_F(CollectionTest, ADataNumberNeedsNoBlanksButMustBeDigits) {
    open();
    ListView& items = program->data.ItemList;
    // A letter among the digits makes the number invalid, and the item is refused before its first
    // request.
    items.listview_set_cell_text(3, item_number_column, "[ 3x ]");
    EXPECT_TRUE(says(collect({Item::main_cost}), "数据号缺失或不是数字"));
    EXPECT_EQ(market->request_count(), 0u);

    items.listview_set_cell_text(3, item_number_column, "[301]");
    EXPECT_EQ(collect({Item::main_cost}), "");
    // The number comes from the cell at the time of the run: the new lines carry 301, and those of
    // number 3 stay old.
    EXPECT_EQ(ages(301) + ages(3), "nnnooo");
}

TEST_F(CollectionTest, AnItemThatSharesItsNumberDoesNotRun) {
    open();
    ListView& items = program->data.ItemList;
    // The main cost row takes a number that another item writes, and either of the two may be the
    // one that runs. Numbers are compared by value, so 008 equals 8. An item with several numbers
    // claims them all, as with 235 for the forecast and 220 for the shareholders.
    const std::tuple<const char*, Item, const char*> cases[] = {
        {"[ 008 ]", Item::holder_numbers, "股东户数采集失败：数据号 8 也被主控成本使用"},
        {"[ 01 ]", Item::main_cost, "主控成本采集失败：数据号 01 也被主营业务使用"},
        {"[ 235 ]", Item::main_cost, "主控成本采集失败：数据号 235 也被盈利预测使用"},
        {"[ 220 ]", Item::float_holders, "流通股东采集失败：数据号 220 也被主控成本使用"},
    };
    for (const auto& [cell, item, message] : cases) {
        items.listview_set_cell_text(3, item_number_column, cell);
        EXPECT_TRUE(says(collect({item}), message));
    }
    // The clash is found before anything is requested.
    EXPECT_EQ(market->request_count(), 0u);

    // The update is off when the run starts and is turned on at the first request. The row still
    // shows 220 from the last case, so the clash has to be found again before the file is written.
    user().click(collection().AutoUpdateBox);
    at_request(Service::data_centre, 1, [&] { user().click(collection().AutoUpdateBox); });
    EXPECT_TRUE(says(collect({Item::main_cost}), "也被流通股东使用"));
    EXPECT_EQ(extern_text(), old_text);

    // The profit gap's row shows this number, but it writes none.
    items.listview_set_cell_text(3, item_number_column, "[ 5 ]");
    EXPECT_EQ(collect({Item::main_cost}), "");
}

TEST_F(CollectionTest, ACollectorKeepsTheFieldsThatItStartedWith) {
    open();
    // Leaves the other item a single field, number 11, so that a mix-up with the fields of the
    // main cost would be visible.
    replace_in_settings("GDHS=1,2,3,4,5,6,7,8,9,10,11", "GDHS=11");
    // Confirming another item's settings in mid-run must not touch the fields the collector is
    // using. If the two shared one choice, the lines would lose the text checked below.
    at_request(Service::data_centre, 1, [&] {
        ContentSettingsWindow& window = *program->data.content_settings_window;
        ASSERT_TRUE(window.open(Item::holder_numbers));
        UserInput(window.window()).click(window.OkButton);
    });
    EXPECT_EQ(collect({Item::main_cost}), "");
    EXPECT_TRUE(says(extern_lines(3).at(0).at(3), "最近60日成本"));
}

TEST_F(CollectionTest, ARunningItemUpdatesAsItsSettingsWereAtItsStart) {
    open();
    const auto confirm_data_number = [&](Item item, bool saved) {
        ContentSettingsWindow& window = *program->data.content_settings_window;
        ASSERT_TRUE(window.open(item));
        const UserInput input(window.window());
        // A click toggles the box, so it is made only when the box differs from the wanted state.
        if (window.box_of(RecordColumn::data_number).checkbox_checked() != saved)
            input.click(window.box_of(RecordColumn::data_number));
        input.click(window.OkButton);
    };
    // The data number is switched off after the item has started. The settings file takes the
    // change at once, yet this run still updates.
    at_request(Service::stock_search, 1, [&] { confirm_data_number(Item::main_business, false); });
    EXPECT_EQ(collect(Item::main_business, 3), "");
    EXPECT_TRUE(says(folder.read(L"sc.ini"),
                     "[主营业务]\r\nZYYW=1\r\n编号=真\r\n股票代码=真\r\n数据号=假"));
    EXPECT_EQ(ages(1), "nnn");

    // The first run did change the file, so its new content is the one to compare with from here
    // on.
    const std::string updated = extern_text();
    // The reverse: switched on during the run, which still refuses because the number was off when
    // it began.
    at_request(Service::stock_search, 1, [&] { confirm_data_number(Item::main_business, true); });
    EXPECT_TRUE(says(collect(Item::main_business, 3), "保存内容缺少数据号"));
    EXPECT_TRUE(says(folder.read(L"sc.ini"),
                     "[主营业务]\r\nZYYW=1\r\n编号=真\r\n股票代码=真\r\n数据号=真"));
    EXPECT_EQ(extern_text(), updated);
}

TEST_F(CollectionTest, LinesWithNothingBehindTheNumberReplaceNone) {
    open();
    // With no field chosen, a line would end behind its number. Written all the same, such lines
    // would replace the old texts with nothing.
    replace_in_settings("ZKCB=1,2,3,4,5,6", "ZKCB=");
    EXPECT_TRUE(says(collect({Item::main_cost}), "没有选择保存内容"));
    replace_in_settings("主题=真", "主题=假");
    EXPECT_TRUE(says(collect(Item::concepts, 3), "没有选择保存内容"));
    EXPECT_EQ(extern_text(), old_text);
}

TEST_F(CollectionTest, SettingsNeedOnlyBeReadableButInTheRightEncoding) {
    open();
    const Path path = folder / L"sc.ini";
    // A run reads the settings without writing them, so a read-only file must do. The attribute is
    // removed again because the loop below overwrites the file.
    SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_READONLY);
    EXPECT_EQ(collect({Item::main_cost}), "");
    EXPECT_EQ(ages(3), "nnn");
    SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);

    const std::wstring wide = text_to_utf16(folder.read(L"sc.ini"));
    // The byte count is twice the length, since a wide character takes two bytes on Windows.
    const std::string utf16(reinterpret_cast<const char*>(wide.data()), 2 * wide.size());
    // UTF-16 with its mark, UTF-16 without it, and UTF-8. Each is refused both for reading and for
    // saving, and saving must leave the bytes as they are: a rewrite in another encoding would
    // spoil the user's file.
    for (const std::string& bytes : {"\xFF\xFE" + utf16, utf16, utf16_to_text(wide, CP_UTF8)}) {
        folder.write(L"sc.ini", bytes);
        EXPECT_TRUE(says(collect({Item::main_cost}), "GBK"));
        EXPECT_FALSE(write_item_settings(folder.path(), Item::main_cost, {}));
        EXPECT_TRUE(folder.read(L"sc.ini") == bytes);
    }
}

// An item without fields has fixed columns and numbers, and takes nothing from its section.
TEST_F(CollectionTest, AnItemWithoutFieldsNeedsNoSettingsOnceTheRunHasBegun) {
    open();
    const std::wstring wide = text_to_utf16(folder.read(L"sc.ini"));
    // The settings become unreadable while the first item is running. That item has read its
    // fields already, and the forecast after it has none to read, so both still update.
    at_request(Service::data_centre, 1, [&] {
        folder.write(L"sc.ini",
                     std::string(reinterpret_cast<const char*>(wide.data()), 2 * wide.size()));
    });
    EXPECT_EQ(collect({Item::main_cost, Item::eps_forecast}), "");
    EXPECT_EQ(ages(3) + ages(233), "nnnnnn");
}

TEST_F(CollectionTest, TheProfitGapAndTheForecastEmptyTheListsBeforeTheyAsk) {
    open();
    for (const auto& [item, service] : {std::pair{Item::profit_gap, Service::data_centre},
                                        {Item::eps_forecast, Service::analyst_forecast}}) {
        // The added row makes the check below mean something: the request fails, so just an
        // earlier clearing can bring the count to 0.
        add_data_record(program->data, {});
        market->misbehave(service, Misbehaviour::server_error);
        EXPECT_TRUE(says(collect({item}), "采集失败"));
        EXPECT_EQ(rows(), 0);
    }
}

TEST_F(CollectionTest, AnUpdateThatCannotBeMadeChangesNothingAndSaysWhy) {
    open();
    const std::string stale = "0|000001|3|stale\r\n";
    // The item's own file has to exist before it can be locked.
    folder.write(L"主控成本.txt", stale);
    for (const wchar_t* name : {L"主控成本.txt", L"extern_user.txt"}) {
        // Other programs may still read the file but not write it. The lock ends with each pass,
        // so one file is held at a time.
        const auto lock = folder.lock(name, FILE_SHARE_READ);
        EXPECT_TRUE(says(collect({Item::main_cost}), "无法写入 " + utf16_to_text(name)));
    }
    // A folder of that name is no file that another program holds.
    for (const auto& [name, item] : {std::pair{L"主控成本.txt", Item::main_cost},
                                     {L"extern_user.txt", Item::main_cost},
                                     {L"利润断层.txt", Item::profit_gap}}) {
        const Path path = folder / name;
        // The file is moved aside and a folder takes its name. Both steps are undone after the
        // check, since later passes and the final comparison need the real files.
        const Path aside = path + L".aside";
        MoveFileW(path.c_str(), aside.c_str());
        CreateDirectoryW(path.c_str(), nullptr);
        EXPECT_TRUE(
            says(collect({item}), "无法写入 " + utf16_to_text(name) + "（这是一个文件夹）"));
        RemoveDirectoryW(path.c_str());
        MoveFileW(aside.c_str(), path.c_str());
    }
    // A refusal that comes from the settings, with all files writable again, leaves the old lines
    // too.
    replace_in_settings("股票代码=真", "股票代码=假");
    EXPECT_TRUE(says(collect({Item::main_cost}), "extern_user.txt 未改动"));
    EXPECT_EQ(extern_text(), old_text);
}

TEST_F(CollectionTest, ARowIsCollectedOnlyUnderTheNameOfItsItem) {
    // Blanks and tabs round a name or a number are no part of it, but a full-width bar is.
    folder.write(L"数据号.txt", replace_text(replace_text(folder.read(L"数据号.txt"),
                                                          "主控成本| 3 ", "主控成本 |\t3"),
                                             "概念题材|", "概念题材｜"));
    open();
    // The tab and the missing blank are gone from the cell, although the file still has them.
    EXPECT_EQ(program->data.ItemList.listview_get_cell_text(3, item_number_column), "[ 3 ]");
    EXPECT_EQ(collect({Item::concepts, Item::main_cost}),
              "数据号.txt 的第 2 行是“概念题材｜ 2”，这里应是概念题材，此项未采集。");
    // The row that was not recognised is skipped alone. The main cost in the same run is collected
    // as usual.
    EXPECT_EQ(ages(2) + ages(3), "ooonnn");
    EXPECT_EQ(checked_items(), "01000000");
    // The file is left as the user wrote it.
    EXPECT_TRUE(says(folder.read(L"数据号.txt"), "主控成本 |\t3\r\n"));

    // An empty name gets its own wording, as there is no text to quote.
    program->data.ItemList.listview_set_cell_text(1, item_name_column, "");
    EXPECT_EQ(collect({Item::main_business}),
              "数据号.txt 的第 1 行没有项目名称，这里应是主营业务，此项未采集。");
}

TEST_F(CollectionTest, AnExtraFirstLineMovesNoItemOntoAnotherRow) {
    // The added line pushes each item down by one, so row 3 now holds the concepts and row 5 the
    // shareholders. Running by position would store one item's data under another's number.
    folder.write(L"数据号.txt", "说明\r\n" + folder.read(L"数据号.txt"));
    open();
    const std::string misplaced =
        "数据号.txt 的第 3 行是概念题材，这里应是主控成本（各项须按原有顺序排列），此项未采集。\r\n"
        "数据号.txt 的第 5 行是流通股东，这里应是利润断层（各项须按原有顺序排列），此项未采集。";
    EXPECT_EQ(collect({Item::main_cost, Item::profit_gap}), misplaced);
    EXPECT_EQ(checked_items(), "001010000");
    // Row 9 belongs to no item and is checked directly. Rows 3 and 5 are still checked from the
    // run before, so their messages come first again.
    program->data.ItemList.listview_set_row_checked(9, true);
    user().click(collection().StartButton);
    EXPECT_EQ(boxes.take_texts(), misplaced + "\r\n数据号.txt 的第 9 行是多余的一行，此项未采集。");
    EXPECT_EQ(market->request_count(), 0u);
    EXPECT_EQ(extern_text(), old_text);
}

TEST_F(CollectionTest, AnEditOfTheItemListWhileTheProgramIsOpenIsNeverUndone) {
    open();
    const std::string stored = folder.read(L"数据号.txt");
    const std::string edited = replace_text(stored, "主控成本| 3 ", "主控成本| 9 ");
    // A changed number, an added blank line and an emptied file: even an edit that alters no item
    // stops the whole run, and the bytes are left alone.
    for (const std::string& bytes : {edited, stored + "\r\n", std::string()}) {
        folder.write(L"数据号.txt", bytes);
        EXPECT_EQ(collect({Item::main_cost}),
                  "数据号.txt 在本程序打开后被改动过，程序没有改写它，请重新打开程序。"
                  "本次未采集任何项目。");
        EXPECT_TRUE(folder.read(L"数据号.txt") == bytes);
    }
    DeleteFileW((folder / L"数据号.txt").c_str());
    EXPECT_TRUE(says(collect({Item::main_cost}), "被改动过"));
    // A deleted list is not written anew, since that too would undo what the user did.
    EXPECT_EQ(folder.read(L"数据号.txt"), "(missing)");
    EXPECT_EQ(market->request_count(), 0u);
    EXPECT_EQ(extern_text(), old_text);

    // Put back as it was, it is the program's again.
    folder.write(L"数据号.txt", stored);
    // The file has been written again with equal content and is accepted, so it is the content
    // that counts and not the time of writing.
    EXPECT_EQ(collect({Item::main_cost}), "");
    EXPECT_EQ(ages(3), "nnn");
}

TEST_F(CollectionTest, StopEndsTheRunningItemAndTheRunGoesOn) {
    open();
    // Before the first row, and in the middle of the second pass.
    for (const auto& [service, request] :
         {std::pair{Service::quote_list, 1}, {Service::shareholder_research, 5}}) {
        // Requests add up over the whole test, so each pass counts from here. The total must then
        // grow by exactly the number at which the stop came.
        const std::size_t before = market->targets(service).size();
        at_request(service, request, [&] { choose_stop(); });
        EXPECT_EQ(collect({Item::float_holders}), "");
        EXPECT_EQ(market->targets(service).size(), before + request);
        EXPECT_EQ(status(Item::float_holders), "已删除");
        // The counters go back to zero and the rows are emptied, so nothing of the half-finished
        // item is left to be written.
        EXPECT_EQ(labels(), "[0/0]已完成：0%");
        EXPECT_EQ(rows(), 0);
        EXPECT_EQ(checked_items(), "00000000");
        EXPECT_EQ(collection().StartButton.text_button_text(), "开 始");
    }
    EXPECT_EQ(notices, Texts{});
    EXPECT_EQ(extern_text(), old_text);

    collection().ConceptsChoice.combo_current_index(3);
    // The stop ends the concepts in mid-run. The main cost behind it still runs and updates, which
    // gives three old lines and then three new ones.
    at_request(Service::stock_search, 2, [&] { choose_stop(); });
    EXPECT_EQ(collect({Item::concepts, Item::main_cost}), "");
    EXPECT_TRUE(collection().ConceptsChoice.element_visible());
    EXPECT_EQ(ages(2) + ages(3), "ooonnn");

    // With no run going on, the same entry simply empties the list.
    choose_stop();
    EXPECT_EQ(rows(), 0);
}

TEST_F(CollectionTest, AStoppedItemCanBeChosenAndCollectedAgain) {
    open();
    for (const auto& [item, service] : {std::pair{Item::main_business, Service::company_profile},
                                        {Item::concepts, Service::company_profile},
                                        {Item::main_cost, Service::data_centre}}) {
        ComboBox& box = *source_box(collection(), item);
        at_request(service, 2, [&] { choose_stop(); });
        EXPECT_EQ(collect(item, first_source_entry), "");
        EXPECT_EQ(status(item), "已删除");
        // The source box is hidden while its item runs and must come back after a stop, still on
        // the entry that was chosen.
        EXPECT_TRUE(box.element_visible()) << item_row(item);
        EXPECT_EQ(box.combo_current_index(), first_source_entry);

        // No source is named this time, so the run depends on the entry that the box has kept.
        EXPECT_EQ(collect({item}), "");
        EXPECT_EQ(ages(item_row(item)), "nnn");
    }
}

TEST_F(CollectionTest, NeitherAStopNorTheEndWaitsForARequestThatHangs) {
    open();
    // Longer than a test may take.
    collection().timing.request_timeout_seconds = 3600;
    market->misbehave(Service::quote_list, Misbehaviour::hang);
    // The request gets no answer and its limit is an hour, so the test finishes only if the stop
    // breaks off the waiting itself.
    at_request(Service::quote_list, 1, [&] { choose_stop(); });
    EXPECT_EQ(collect({Item::float_holders}), "");
    EXPECT_EQ(status(Item::float_holders), "已删除");

    // Ending the program has to break off the same kind of waiting, and without a message.
    at_request(Service::quote_list, 1, [] { PostQuitMessage(0); });
    EXPECT_EQ(collect({Item::float_holders}), "");
    EXPECT_TRUE(quit_was_posted());
    EXPECT_EQ(extern_text(), old_text);
}

TEST_F(CollectionTest, ListsEmptiedByTheUserNeverLeadToAnUpdate) {
    open();
    user().click(collection().SelectAllBox);
    // Select all would chain four stages. A stop at the first notice ends the item there, so a
    // single notice is counted.
    after_notice([&] { choose_stop(); });
    EXPECT_EQ(collect({Item::float_holders}), "");
    EXPECT_EQ(status(Item::float_holders), "已删除");
    EXPECT_EQ(notices.size(), 1u);

    // The rows are complete but cleared before the update. Updating from an empty list would
    // delete the old lines and add none, so the run reports the clearing instead.
    after_notice([&] { clear_all_data(program->data); });
    EXPECT_TRUE(says(collect({Item::main_cost}), "清空"));
    // Here the clearing comes in mid-collection. Rows that arrive later would make a partial list,
    // which must not be written either.
    at_request(Service::shareholder_research, 3, [&] { clear_all_data(program->data); });
    EXPECT_TRUE(says(collect({Item::float_holders}), "清空"));
    EXPECT_EQ(extern_text(), old_text);
}

TEST_F(CollectionTest, WhatTheUserDoesDuringARunDoesNotDisturbIt) {
    open();
    at_request(Service::shareholder_research, 3, [&] {
        user().click(collection().StartButton);
        user().click(program->ImportButton);
        // Changes the columns for exporting to three. The update has its own, so its lines still
        // have five fields.
        program->data.ExportColumnSpec.edit_box_text("编号|股票代码|数据号");
    });
    EXPECT_EQ(collect({Item::float_holders}), "");
    EXPECT_EQ(market->targets(Service::shareholder_research).size(), 6u);
    // Three stocks with the 20 numbers from 201 to 220 make 60 rows, and two passes over them make
    // the 6 requests. A second start or an import would alter one of these.
    EXPECT_EQ(rows(), 60);
    EXPECT_EQ(extern_lines(201).at(0).size(), 5u);
}

TEST_F(CollectionTest, EndingTheProgramChangesNoFileAndShowsNothing) {
    open();
    // The concepts fail before the program ends, so there is a message waiting that must not be
    // shown.
    market->misbehave(Service::stock_search, Misbehaviour::server_error);
    collection().ConceptsChoice.combo_current_index(3);
    const auto expect_quiet_end = [&] {
        EXPECT_EQ(collect({Item::concepts, Item::float_holders, Item::eps_forecast}), "");
        EXPECT_TRUE(quit_was_posted());
        // The forecast is last in the run, and no request to its service means that the run did
        // not go on after the end.
        EXPECT_EQ(market->targets(Service::analyst_forecast), Texts{});
        EXPECT_EQ(folder.read(L"流通股东(指标).txt"), "(missing)");
        EXPECT_EQ(extern_text(), old_text);
    };
    at_request(Service::shareholder_research, 2, [] { PostQuitMessage(0); });
    expect_quiet_end();
    // The run broke off at the request during which the program ended; a full one would have made
    // 6.
    EXPECT_EQ(market->targets(Service::shareholder_research).size(), 2u);
    // Now the end comes after all rows are in but before the update, the last point at which the
    // files could still be changed.
    after_notice([] { PostQuitMessage(0); });
    expect_quiet_end();
}

}  // namespace
}  // namespace corvanta
