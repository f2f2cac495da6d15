// Owner of one GDI+ string format: alignment, trimming, hot-key prefix and format flags.
#pragma once

#include "ui/core/gdi_objects.h"

namespace corvanta {

class TextFormat {
public:
    // Replaces the format by a new one with these `StringFormatFlags`.
    bool text_format_create(int flags = 0, LANGID language = LANG_NEUTRAL);
    void text_format_free() { format_.reset(); }

    StringAlignment text_format_align() const;
    void text_format_align(StringAlignment alignment);
    StringTrimming text_format_trimming() const;
    void text_format_trimming(StringTrimming trimming);
    HotkeyPrefix text_format_hotkey_prefix() const;
    void text_format_hotkey_prefix(HotkeyPrefix prefix);
    int text_format_flags() const;
    void text_format_flags(int flags);

    // Null until created.
    GpStringFormat* text_format_handle() const { return format_.get(); }

private:
    Owned<GpStringFormat, GdipDeleteStringFormat> format_;
};

}  // namespace corvanta
