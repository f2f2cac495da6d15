// Stands in for Excel.Application in the test's own process, and does with the files what the
// program expects of Excel.
//
// Its workbook files are text: a line "workbook" and the format's number, then one line to a row
// with tabs between the cells. A "\v" in a cell stands for a line break.
#pragma once

#include <windows.h>

#include <objbase.h>

#include <string>
#include <vector>

#include "platform/com.h"

namespace corvanta {

class StandInExcel : private IClassFactory {
public:
    StandInExcel();
    StandInExcel(const StandInExcel&) = delete;
    StandInExcel& operator=(const StandInExcel&) = delete;
    virtual ~StandInExcel();

    // Like "Cells.Font.Size=11" and "Workbooks.Open.Close()". A path shows as its extension, and an
    // omitted argument as nothing.
    std::vector<std::string> calls;
    // The member of this name fails; "SaveAs" does so after it has written half a file.
    std::string failing_member;
    int live_objects = 0;

private:
    class Object;
    using Row = std::vector<std::string>;

    bool perform(const std::string& member, const std::vector<VARIANT>& arguments);
    bool open(const std::wstring& path, bool as_lines);
    void text_to_columns(const std::string& separator, bool merge_separators);
    bool save_as(const std::wstring& path, int format) const;

    HRESULT WINAPI QueryInterface(REFIID wanted, void** object) override;
    ULONG WINAPI AddRef() override { return 2; }
    ULONG WINAPI Release() override { return 1; }
    HRESULT WINAPI CreateInstance(IUnknown*, REFIID wanted, void** object) override;
    HRESULT WINAPI LockServer(BOOL) override { return S_OK; }

    ComScope com_;
    bool registered_name_ = false;
    DWORD registration_ = 0;
    std::vector<std::string> member_names_;
    std::vector<Row> sheet_;
};

}  // namespace corvanta
