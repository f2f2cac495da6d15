#include "platform/com.h"

#include <oleauto.h>

#include <charconv>
#include <new>
#include <utility>
#include <vector>

#include "platform/owned.h"
#include "platform/text.h"

namespace corvanta {
namespace {

using SystemText = Owned<BSTR, SysFreeString>;

template <typename Block>
Block* allocated(Block* block) {
    if (!block) throw std::bad_alloc();
    return block;
}

std::string describe(HRESULT error) {
    char digits[8];
    char* end = std::to_chars(digits, std::end(digits), static_cast<ULONG>(error), 16).ptr;
    return "（错误 0x" + std::string(digits, end) + "）。";
}

Failure call_failure(const wchar_t* member, HRESULT error) {
    return {"调用 " + utf16_to_text(member) + " 失败" + describe(error)};
}

// An object that raises an exception gives its own error code in it.
HRESULT take_error(HRESULT error, EXCEPINFO& exception) {
    const SystemText texts[] = {SystemText(exception.bstrSource),
                                SystemText(exception.bstrDescription),
                                SystemText(exception.bstrHelpFile)};
    return error == DISP_E_EXCEPTION && FAILED(exception.scode) ? exception.scode : error;
}

}  // namespace

bool com_initialize() {
    return SUCCEEDED(CoInitialize(nullptr));
}

void com_uninitialize() {
    CoUninitialize();
}

ComScope::~ComScope() {
    if (initialised_) com_uninitialize();
}

Variant::Variant(Omitted) {
    value_.vt = VT_ERROR;
    value_.scode = DISP_E_PARAMNOTFOUND;
}

Variant::Variant(bool flag) {
    value_.vt = VT_BOOL;
    value_.boolVal = flag ? VARIANT_TRUE : VARIANT_FALSE;
}

Variant::Variant(int number) {
    value_.vt = VT_I4;
    value_.lVal = number;
}

Variant::Variant(double number) {
    value_.vt = VT_R8;
    value_.dblVal = number;
}

Variant::Variant(std::wstring_view text) {
    value_.bstrVal = allocated(SysAllocStringLen(text.data(), static_cast<UINT>(text.size())));
    value_.vt = VT_BSTR;
}

Variant::Variant(std::string_view text) : Variant(text_to_utf16(text)) {}

Variant Variant::array(std::span<const Variant> elements) {
    Variant array;
    array.value_.parray =
        allocated(SafeArrayCreateVector(VT_VARIANT, 0, static_cast<ULONG>(elements.size())));
    array.value_.vt = VT_ARRAY | VT_VARIANT;
    auto* slot = static_cast<VARIANT*>(array.value_.parray->pvData);
    for (Variant element : elements)
        *slot++ = std::exchange(element.value_, {});
    return array;
}

Variant Variant::bytes(std::string_view bytes) {
    Variant array;
    array.value_.parray =
        allocated(SafeArrayCreateVector(VT_UI1, 0, static_cast<ULONG>(bytes.size())));
    array.value_.vt = VT_ARRAY | VT_UI1;
    bytes.copy(static_cast<char*>(array.value_.parray->pvData), bytes.size());
    return array;
}

Variant::Variant(const Variant& other) {
    if (FAILED(VariantCopy(&value_, const_cast<VARIANT*>(&other.value_)))) throw std::bad_alloc();
}

Variant::Variant(Variant&& other) noexcept : value_(std::exchange(other.value_, {})) {}

Variant& Variant::operator=(Variant other) noexcept {
    std::swap(value_, other.value_);
    return *this;
}

Variant::~Variant() {
    VariantClear(&value_);
}

Variant Variant::converted(VARTYPE type) const {
    Variant result;
    VariantChangeTypeEx(&result.value_, const_cast<VARIANT*>(&value_), LOCALE_INVARIANT, 0, type);
    return result.value_.vt == type ? std::move(result) : Variant();
}

std::wstring Variant::as_utf16() const {
    const Variant text = converted(VT_BSTR);
    const BSTR characters = text.value_.bstrVal;
    return characters ? std::wstring(characters, SysStringLen(characters)) : std::wstring();
}

std::string Variant::as_text() const {
    return utf16_to_text(as_utf16());
}

int Variant::as_integer() const {
    return converted(VT_I4).value_.lVal;
}

std::string Variant::as_bytes() const {
    const SAFEARRAY* array = value_.vt == (VT_ARRAY | VT_UI1) ? value_.parray : nullptr;
    if (!array || array->cDims != 1 || !array->pvData) return {};
    return std::string(static_cast<const char*>(array->pvData), array->rgsabound[0].cElements);
}

ComObject Variant::as_object() const {
    return ComObject(converted(VT_DISPATCH).value_.pdispVal);
}

ComObject::ComObject(IDispatch* dispatch) {
    if (!dispatch) return;
    dispatch->AddRef();
    dispatch_.reset(dispatch, [](IDispatch* owned) { owned->Release(); });
}

Result<ComObject> ComObject::create(const wchar_t* prog_id) {
    CLSID class_id;
    IDispatch* dispatch = nullptr;
    HRESULT error = CLSIDFromProgID(prog_id, &class_id);
    if (SUCCEEDED(error)) {
        error = CoCreateInstance(class_id, nullptr, CLSCTX_SERVER, IID_IDispatch,
                                 reinterpret_cast<void**>(&dispatch));
    }
    if (FAILED(error)) return Failure{"无法启动 " + utf16_to_text(prog_id) + describe(error)};
    const ScopeExit release([dispatch] { dispatch->Release(); });
    return ComObject(dispatch);
}

Result<Variant> ComObject::call(const wchar_t* member, Arguments arguments) const {
    return invoke(member, DISPATCH_METHOD | DISPATCH_PROPERTYGET, arguments);
}

HRESULT ComObject::run(const wchar_t* member, Arguments arguments) const {
    Variant ignored;
    return invoke(member, DISPATCH_METHOD | DISPATCH_PROPERTYGET, arguments, ignored);
}

Variant ComObject::get(const wchar_t* member, Arguments arguments) const {
    Result<Variant> value = call(member, arguments);
    return value ? std::move(*value) : Variant();
}

ComObject ComObject::child(const wchar_t* member, Arguments arguments) const {
    return get(member, arguments).as_object();
}

Result<> ComObject::put(const wchar_t* member, const Variant& value) const {
    return write(member, {value});
}

Result<> ComObject::put(const wchar_t* member, const Variant& index, const Variant& value) const {
    return write(member, {index, value});
}

Result<> ComObject::write(const wchar_t* member, Arguments arguments) const {
    const Result<Variant> outcome = invoke(member, DISPATCH_PROPERTYPUT, arguments);
    if (!outcome) return outcome.failure();
    return {};
}

Result<Variant> ComObject::invoke(const wchar_t* member, WORD kind, Arguments arguments) const {
    Variant result;
    const HRESULT error = invoke(member, kind, arguments, result);
    if (FAILED(error)) return call_failure(member, error);
    return result;
}

HRESULT ComObject::invoke(const wchar_t* member, WORD kind, Arguments arguments,
                          Variant& result) const {
    if (!dispatch_) return E_POINTER;
    auto* name = const_cast<wchar_t*>(member);
    DISPID id = 0;
    const HRESULT error = dispatch_->GetIDsOfNames(IID_NULL, &name, 1, LOCALE_USER_DEFAULT, &id);
    if (FAILED(error)) return error;

    // The callee takes the last argument first, and only borrows them.
    std::vector<VARIANT> reversed;
    for (auto argument = std::rbegin(arguments); argument != std::rend(arguments); ++argument)
        reversed.push_back(argument->value_);
    const bool writing = kind == DISPATCH_PROPERTYPUT;
    DISPID new_value = DISPID_PROPERTYPUT;
    DISPPARAMS parameters{reversed.data(), writing ? &new_value : nullptr,
                          static_cast<UINT>(reversed.size()), writing ? 1u : 0u};

    EXCEPINFO exception{};
    UINT bad_argument = 0;
    return take_error(dispatch_->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, kind, &parameters,
                                        &result.value_, &exception, &bad_argument),
                      exception);
}

}  // namespace corvanta
