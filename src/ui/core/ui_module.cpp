#include "ui/core/ui_module.h"

#include <algorithm>

#include "platform/resource.h"
#include "platform/text.h"
#include "ui/core/image.h"
#include "ui/core/text_drawing.h"

// GetVersionEx reports an older version to a program whose manifest does not know the newer one.
extern "C" LONG WINAPI RtlGetVersion(OSVERSIONINFOW* version);

namespace corvanta {
namespace {

constexpr const char* chinese_face = "宋体";

unsigned read_os_major_version() {
    OSVERSIONINFOW version{sizeof version};
    RtlGetVersion(&version);
    return version.dwMajorVersion;
}

const LOGFONTW& system_font(const NONCLIENTMETRICSW& metrics, SystemFont kind) {
    switch (kind) {
    case SystemFont::menu: return metrics.lfMenuFont;
    case SystemFont::message: return metrics.lfMessageFont;
    default: return metrics.lfCaptionFont;
    }
}

}  // namespace

ULONG_PTR start_gdiplus() {
    const GdiplusStartupInput input;
    ULONG_PTR token = 0;
    GdiplusStartup(&token, &input, nullptr);
    return token;
}

void UiModule::ui_module_startup() {
    gdiplus_token_ = start_gdiplus();
    os_major_version_ = read_os_major_version();
    default_font_ = pick_default_font();
    set_default_cursor(IDC_ARROW);
    caption_sprite_ = load_image_from_bytes(resource_bytes("caption_sprite"));
    // Fails for every module but the first, whose class serves them all.
    register_ui_window_class();
    fill_edit_context_menu();
}

bool UiModule::register_ui_window_class(const WindowClassOptions& options) {
    const HINSTANCE program = GetModuleHandleW(nullptr);
    class_icon_ =
        options.icon ? options.icon : LoadIconW(program, MAKEINTRESOURCEW(program_icon_id));
    const WNDCLASSEXW window_class{
        .cbSize = sizeof window_class,
        .style = options.style,
        .lpfnWndProc = options.procedure,
        .hInstance = program,
        .hIcon = class_icon_,
        .hCursor = options.cursor ? options.cursor : default_cursor_,
        .hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1),
        .lpszClassName = options.name,
    };
    return RegisterClassExW(&window_class);
}

void UiModule::set_default_cursor(const wchar_t* cursor_id) {
    default_cursor_ = LoadCursorW(nullptr, cursor_id);
}

Font UiModule::create_font_or_default(const FontChoice& choice) const {
    if (!choice.face && !choice.size && !choice.style) return default_font_;
    const auto create = [&](std::string_view face) {
        return create_font(face, choice.size.value_or(default_font_size),
                           choice.style.value_or(FontStyleRegular));
    };
    const Font chosen = choice.face ? create(*choice.face) : nullptr;
    return chosen ? chosen : create(font_family_name(default_font_.get()));
}

std::string UiModule::system_font_face(SystemFont kind) const {
    NONCLIENTMETRICSW metrics{sizeof metrics};
    if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) {
        return chinese_face;
    }
    // Tahoma has no Chinese characters.
    const std::string face = utf16_to_text(system_font(metrics, kind).lfFaceName);
    return face != "Tahoma" && create_font_or_default({face}) ? face : chinese_face;
}

void UiModule::ensure_scratch_buffer(SIZE size) {
    const SIZE present = scratch_ ? scratch_->size() : SIZE{};
    if (scratch_ && present.cx >= size.cx && present.cy >= size.cy) return;
    scratch_ = std::make_shared<Surface>(
        SIZE{std::max(present.cx, size.cx), std::max(present.cy, size.cy)});
}

std::string UiModule::window_title_text(HWND window) const {
    std::wstring title(GetWindowTextLengthW(window) + 1, L'\0');
    title.resize(GetWindowTextW(window, title.data(), static_cast<int>(title.size())));
    return utf16_to_text(title);
}

Font UiModule::pick_default_font() const {
    const Font font = create_font(chinese_face, default_font_size, FontStyleRegular);
    return font ? font : create_font(system_font_face(), default_font_size, FontStyleRegular);
}

}  // namespace corvanta
