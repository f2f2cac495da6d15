// A host's caption made of a picture box, a label and caption buttons.
#pragma once

#include <map>

#include "ui/controls/caption_button.h"
#include "ui/controls/picture_box.h"
#include "ui/controls/text_label.h"
#include "ui/core/caption.h"

namespace corvanta {

class StandardCaption : public CaptionParts {
public:
    ElementHandle create_icon(HWND window, const RectF& rect, HICON icon) override;
    ElementHandle create_title(HWND window, const RectF& rect, std::string_view title) override;
    ElementHandle create_button(HWND window, const RectF& rect, CaptionFlags kind) override;
    void set_title(std::wstring_view title) override { title_label_.label_text_utf16(title); }

private:
    PictureBox icon_picture_;
    TextLabel title_label_;
    std::map<CaptionFlags, CaptionButton> buttons_;
};

}  // namespace corvanta
