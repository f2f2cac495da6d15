#include "support/examples.h"

#include <gtest/gtest.h>

namespace corvanta {

void copy_examples(const ScratchFolder& folder) {
    // The test programs lie in build/.
    const Path examples = join_path(program_directory(), L"..\\examples");
    for (const wchar_t* name : {L"数据号.txt", L"sc.ini"})
        ASSERT_TRUE(CopyFileW(join_path(examples, name).c_str(), (folder / name).c_str(), FALSE));
}

}  // namespace corvanta
