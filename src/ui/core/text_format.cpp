#include "ui/core/text_format.h"

namespace corvanta {
namespace {

template <typename Value>
Value read_setting(auto getter, GpStringFormat* format) {
    Value value{};
    getter(format, &value);
    return value;
}

}  // namespace

bool TextFormat::text_format_create(int flags, LANGID language) {
    format_ = gdip_make<decltype(format_)>(GdipCreateStringFormat, flags, language);
    return format_ != nullptr;
}

StringAlignment TextFormat::text_format_align() const {
    return read_setting<StringAlignment>(GdipGetStringFormatAlign, format_.get());
}

void TextFormat::text_format_align(StringAlignment alignment) {
    GdipSetStringFormatAlign(format_.get(), alignment);
}

StringTrimming TextFormat::text_format_trimming() const {
    return read_setting<StringTrimming>(GdipGetStringFormatTrimming, format_.get());
}

void TextFormat::text_format_trimming(StringTrimming trimming) {
    GdipSetStringFormatTrimming(format_.get(), trimming);
}

HotkeyPrefix TextFormat::text_format_hotkey_prefix() const {
    return HotkeyPrefix(read_setting<int>(GdipGetStringFormatHotkeyPrefix, format_.get()));
}

void TextFormat::text_format_hotkey_prefix(HotkeyPrefix prefix) {
    GdipSetStringFormatHotkeyPrefix(format_.get(), prefix);
}

int TextFormat::text_format_flags() const {
    return read_setting<int>(GdipGetStringFormatFlags, format_.get());
}

void TextFormat::text_format_flags(int flags) {
    GdipSetStringFormatFlags(format_.get(), flags);
}

}  // namespace corvanta
