// The data exchange in a small main window of the test's own, with the example files beside it.
#pragma once

#include <gtest/gtest.h>

#include "data/data_exchange.h"
#include "support/message_box_reader.h"
#include "support/scratch_folder.h"
#include "support/test_module.h"
#include "support/test_window.h"

namespace corvanta {

class ExchangeTest : public testing::Test {
protected:
    ExchangeTest();

    // Makes the row the current one, and checks it.
    void choose(Item item);
    std::string column_text() const { return data.ExportColumnSpec.edit_box_text(); }

    ScratchFolder folder;
    DataExchange data{test_module(), folder.path()};
    TestWindow main_window{test_module()};
    MessageBoxReader message_boxes;
    std::vector<std::string> notices;
};

}  // namespace corvanta
