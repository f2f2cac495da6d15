// One instance of the element library: the state that its hosts and elements share, and the few
// things that instances do differently. It outlives every host that refers to it.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ui/core/caption.h"
#include "ui/core/gdi_objects.h"
#include "ui/core/surface.h"
#include "ui/core/window_helpers.h"

namespace corvanta {

// Of the controls; the core only hands them on.
class MenuLook;
class PopupMenu;

inline constexpr float default_font_size = 12.0f;

// Vista to 8.1, the only Windows that blurs what lies behind a window.
inline constexpr unsigned glass_os_version = 6;

// What is left out is that of the default font.
struct FontChoice {
    std::optional<std::string> face;
    std::optional<float> size;  // pixels
    std::optional<int> style;   // FontStyleBold and its siblings
};

enum class SystemFont { menu = 1, caption = 2, message = 3 };

struct WindowClassOptions {
    const wchar_t* name = ui_window_class;
    UINT style = CS_DBLCLKS;
    HICON icon = nullptr;      // the program's when null
    HCURSOR cursor = nullptr;  // the module's when null
    WNDPROC procedure = DefWindowProcW;
};

// Starts GDI+ for the rest of the process, and gives its token.
ULONG_PTR start_gdiplus();

class UiModule {
public:
    UiModule(const UiModule&) = delete;
    UiModule& operator=(const UiModule&) = delete;
    virtual ~UiModule() = default;

    // Once, before the first host is attached.
    void ui_module_startup();
    bool register_ui_window_class(const WindowClassOptions& options = {});

    ULONG_PTR gdiplus_token() const { return gdiplus_token_; }
    unsigned os_major_version() const { return os_major_version_; }
    GpBitmap* caption_sprite() const { return caption_sprite_.get(); }
    HCURSOR default_cursor() const { return default_cursor_; }
    void set_default_cursor(HCURSOR cursor) { default_cursor_ = cursor; }
    void set_default_cursor(const wchar_t* cursor_id);

    // Empty on a system without any usable face.
    const Font& default_font() const { return default_font_; }
    // The default font itself when nothing is chosen; its face when GDI+ does not know the chosen
    // one.
    Font create_font_or_default(const FontChoice& choice) const;
    std::string system_font_face(SystemFont kind = SystemFont::caption) const;

    // Where fades are mixed. It grows to the largest window of the module and never shrinks.
    const SharedSurface& scratch_buffer() const { return scratch_; }
    void ensure_scratch_buffer(SIZE size);

    virtual PopupMenu& edit_context_menu() = 0;

    // The variations

    virtual std::unique_ptr<CaptionParts> make_caption_parts() = 0;
    virtual const MenuLook& menu_look() const = 0;
    virtual std::string window_title_text(HWND window) const;
    // Whether a picture box without an image still paints its background and border.
    virtual bool paints_empty_pictures() const { return true; }

protected:
    UiModule() = default;

    // The last step of the start-up.
    virtual void fill_edit_context_menu() = 0;

private:
    Font pick_default_font() const;

    ULONG_PTR gdiplus_token_ = 0;
    unsigned os_major_version_ = 0;
    Font default_font_;
    HCURSOR default_cursor_ = nullptr;
    Bitmap caption_sprite_;
    HICON class_icon_ = nullptr;
    SharedSurface scratch_;
};

}  // namespace corvanta
