#include "data/stand_in_excel.h"

#include <algorithm>

#include "platform/file.h"
#include "platform/text.h"

namespace corvanta {
namespace {

constexpr const wchar_t* program_name = L"Excel.Application";
constexpr std::wstring_view own_class_id = L"{5B1F6C52-7A0D-4E39-9C41-2D8E3F6A7B10}";
constexpr int csv_format = 6;

std::string describe(const VARIANT& value) {
    switch (value.vt) {
    case VT_ERROR: return "";
    case VT_BOOL: return value.boolVal ? "true" : "false";
    case VT_I4: return std::to_string(value.lVal);
    case VT_BSTR: {
        const std::wstring text = value.bstrVal;
        return utf16_to_text(text.find(L'\\') == not_found ? text : text.substr(text.rfind(L'.')));
    }
    case VT_ARRAY | VT_VARIANT: {
        std::vector<std::string> elements;
        for (ULONG index = 0; index < value.parray->rgsabound[0].cElements; ++index)
            elements.push_back(describe(static_cast<VARIANT*>(value.parray->pvData)[index]));
        return "[" + join_text(elements, " ") + "]";
    }
    default: return "?";
    }
}

std::string csv_cell(const std::string& cell) {
    if (cell.find_first_of(",\"\v") == not_found) return cell;
    return '"' + replace_text(replace_text(cell, "\"", "\"\""), "\v", "\n") + '"';
}

// What Excel makes of a text that it is not told to take as one.
std::string general_cell(const std::string& text) {
    return is_digits(text) ? std::to_string(std::stoll(text)) : text;
}

}  // namespace

// Whatever is read of an object is another object, which knows the way by which it was reached.
class StandInExcel::Object final : public IDispatch {
public:
    Object(StandInExcel& excel, std::string way) : excel_(excel), way_(std::move(way)) {
        ++excel_.live_objects;
    }

    HRESULT WINAPI QueryInterface(REFIID wanted, void** object) override {
        *object = wanted == IID_IUnknown || wanted == IID_IDispatch ? this : nullptr;
        if (!*object) return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }

    ULONG WINAPI AddRef() override { return ++references_; }

    ULONG WINAPI Release() override {
        const ULONG left = --references_;
        if (left == 0) {
            --excel_.live_objects;
            const std::unique_ptr<Object> last_owner(this);
        }
        return left;
    }

    HRESULT WINAPI GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    HRESULT WINAPI GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }

    HRESULT WINAPI GetIDsOfNames(REFIID, LPOLESTR* names, UINT, LCID, DISPID* id) override {
        *id = static_cast<DISPID>(excel_.member_names_.size());
        excel_.member_names_.push_back(utf16_to_text(names[0]));
        return S_OK;
    }

    HRESULT WINAPI Invoke(DISPID id, REFIID, LCID, WORD kind, DISPPARAMS* parameters,
                          VARIANT* result, EXCEPINFO*, UINT*) override {
        const std::string member = excel_.member_names_[id];
        std::vector<VARIANT> arguments(parameters->rgvarg, parameters->rgvarg + parameters->cArgs);
        std::ranges::reverse(arguments);
        std::vector<std::string> texts;
        std::ranges::transform(arguments, std::back_inserter(texts), describe);

        std::string call = way_ + member;
        if (kind == DISPATCH_PROPERTYPUT) {
            excel_.calls.push_back(call + "=" + texts[0]);
        } else if (member == "Range") {
            call += "(" + texts[0] + ")";
        } else if (!texts.empty() || member == "Close" || member == "Quit") {
            excel_.calls.push_back(call + "(" + join_text(texts, ",") + ")");
        }
        if (!excel_.perform(member, arguments) || member == excel_.failing_member) return E_FAIL;
        result->vt = VT_DISPATCH;
        result->pdispVal = std::make_unique<Object>(excel_, call + ".").release();
        return S_OK;
    }

private:
    StandInExcel& excel_;
    const std::string way_;
    ULONG references_ = 1;
};

// Where an Excel is installed its registration is left alone: a class object of this process comes
// before it.
StandInExcel::StandInExcel() {
    CLSID class_id;
    if (FAILED(CLSIDFromProgID(program_name, &class_id))) {
        const std::wstring key = std::wstring(program_name) + L"\\CLSID";
        registered_name_ = RegSetValueW(HKEY_CLASSES_ROOT, key.c_str(), REG_SZ, own_class_id.data(),
                                        own_class_id.size()) == ERROR_SUCCESS;
        CLSIDFromString(own_class_id.data(), &class_id);
    }
    CoRegisterClassObject(class_id, this, CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &registration_);
}

StandInExcel::~StandInExcel() {
    CoRevokeClassObject(registration_);
    if (registered_name_) RegDeleteTreeW(HKEY_CLASSES_ROOT, program_name);
}

bool StandInExcel::perform(const std::string& member, const std::vector<VARIANT>& arguments) {
    if (member == "Open") return open(arguments[0].bstrVal, arguments.size() == 4);
    if (member == "SaveAs") return save_as(arguments[0].bstrVal, arguments[1].lVal);
    if (member == "TextToColumns") text_to_columns(describe(arguments[9]), arguments[3].lVal != 0);
    return true;
}

bool StandInExcel::open(const std::wstring& path, bool as_lines) {
    const Result<std::string> text = read_file(path);
    if (!text || (!as_lines && !text->starts_with("workbook"))) return false;
    sheet_.clear();
    for (const std::string& line : split_text(*text, as_lines ? crlf : "\n"))
        sheet_.push_back(as_lines ? Row{general_cell(line)} : split_text(line, "\t"));
    if (!as_lines) sheet_.erase(sheet_.begin());
    return true;
}

void StandInExcel::text_to_columns(const std::string& separator, bool merge_separators) {
    for (Row& row : sheet_) {
        row = split_text(row[0], separator);
        if (merge_separators) std::erase(row, "");
    }
}

bool StandInExcel::save_as(const std::wstring& path, int format) const {
    const bool csv = format == csv_format;
    std::string text = csv ? "" : "workbook " + std::to_string(format) + "\n";
    for (Row row : sheet_) {
        if (csv) std::ranges::transform(row, row.begin(), csv_cell);
        text += csv ? join_text(row, ",") + "\r\n" : join_text(row, "\t") + "\n";
    }
    if (failing_member == "SaveAs") text.resize(text.size() / 2);
    return static_cast<bool>(replace_file(path, text));
}

HRESULT WINAPI StandInExcel::QueryInterface(REFIID wanted, void** object) {
    const bool known = wanted == IID_IUnknown || wanted == IID_IClassFactory;
    *object = known ? static_cast<IClassFactory*>(this) : nullptr;
    return known ? S_OK : E_NOINTERFACE;
}

HRESULT WINAPI StandInExcel::CreateInstance(IUnknown*, REFIID wanted, void** object) {
    if (failing_member == "Application") return E_FAIL;
    Object* const application = std::make_unique<Object>(*this, "").release();
    const HRESULT outcome = application->QueryInterface(wanted, object);
    application->Release();
    return outcome;
}

}  // namespace corvanta
