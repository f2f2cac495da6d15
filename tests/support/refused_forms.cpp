#include "support/refused_forms.h"

#include <cwchar>

namespace corvanta {
namespace {

LRESULT CALLBACK refuse_forms(int code, WPARAM wparam, LPARAM lparam) {
    if (code == HCBT_CREATEWND) {
        const wchar_t* const class_name =
            reinterpret_cast<CBT_CREATEWNDW*>(lparam)->lpcs->lpszClass;
        if (!IS_INTRESOURCE(class_name) && std::wcscmp(class_name, L"CorvantaForm") == 0) return 1;
    }
    return CallNextHookEx(nullptr, code, wparam, lparam);
}

}  // namespace

RefusedForms::RefusedForms()
    : hook_(SetWindowsHookExW(WH_CBT, refuse_forms, nullptr, GetCurrentThreadId())) {}

}  // namespace corvanta
