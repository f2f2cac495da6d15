// Late-bound calls on automation objects.
//
//     const ComScope com;
//     const Result<ComObject> excel = ComObject::create(L"Excel.Application");
//     if (!excel) return excel.failure();
//     const Result<Variant> book = excel->child(L"Workbooks").call(L"Open", {path, omitted, 5});
//
// Every call on an empty object fails, so a chain of children needs one test, at its end.
#pragma once

#include <windows.h>

#include <oaidl.h>

#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/result.h"

namespace corvanta {

// Whether COM must be released again.
bool com_initialize();
void com_uninitialize();

// Keeps COM initialised for its thread. Declare it before the objects that need it.
class ComScope {
public:
    ComScope() = default;
    ComScope(const ComScope&) : ComScope() {}
    ComScope& operator=(const ComScope&) { return *this; }
    ~ComScope();

private:
    bool initialised_ = com_initialize();
};

class ComObject;

// Stands for an optional argument that is left out before one that is given.
inline constexpr struct Omitted {
} omitted;

// An argument or the result of a call.
class Variant {
public:
    Variant() = default;
    Variant(Omitted);
    Variant(bool flag);
    Variant(int number);
    Variant(double number);
    Variant(std::wstring_view text);
    Variant(const std::wstring& text) : Variant(std::wstring_view(text)) {}
    Variant(const wchar_t* text) : Variant(std::wstring_view(text)) {}
    Variant(std::string_view text);
    Variant(const std::string& text) : Variant(std::string_view(text)) {}
    Variant(const char* text) : Variant(std::string_view(text)) {}

    // An array whose elements, counted from 0, may be arrays themselves.
    static Variant array(std::span<const Variant> elements);
    static Variant bytes(std::string_view bytes);

    Variant(const Variant& other);
    Variant(Variant&& other) noexcept;
    Variant& operator=(Variant other) noexcept;
    ~Variant();

    // A value that does not convert gives the empty text, 0 or an empty object.
    std::wstring as_utf16() const;
    std::string as_text() const;
    int as_integer() const;
    std::string as_bytes() const;
    ComObject as_object() const;

private:
    friend class ComObject;

    Variant converted(VARTYPE type) const;

    VARIANT value_{};
};

// A shared reference to an automation object. Member names are matched in any letter case.
class ComObject {
public:
    using Arguments = std::initializer_list<Variant>;

    ComObject() = default;
    // Takes a reference of its own.
    explicit ComObject(IDispatch* dispatch);
    static Result<ComObject> create(const wchar_t* prog_id);

    explicit operator bool() const { return dispatch_ != nullptr; }
    IDispatch* dispatch() const { return dispatch_.get(); }

    // Runs a method or reads a property.
    Result<Variant> call(const wchar_t* member, Arguments arguments = {}) const;
    // Runs a method for its effect alone, and gives the error code, by which an object tells its
    // failures apart: the object's own where it raised an exception.
    HRESULT run(const wchar_t* member, Arguments arguments = {}) const;
    // As `call`, with an empty value in place of a failure.
    Variant get(const wchar_t* member, Arguments arguments = {}) const;
    ComObject child(const wchar_t* member, Arguments arguments = {}) const;

    // Writes a property.
    Result<> put(const wchar_t* member, const Variant& value) const;
    Result<> put(const wchar_t* member, const Variant& index, const Variant& value) const;

private:
    Result<Variant> invoke(const wchar_t* member, WORD kind, Arguments arguments) const;
    HRESULT invoke(const wchar_t* member, WORD kind, Arguments arguments, Variant& result) const;
    Result<> write(const wchar_t* member, Arguments arguments) const;

    std::shared_ptr<IDispatch> dispatch_;
};

}  // namespace corvanta
