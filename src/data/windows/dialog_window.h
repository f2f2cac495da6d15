// What the windows of the data exchange have in common: a form with a host, the main window's grey,
// and their kind of button.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "data/colours.h"
#include "data/data_exchange.h"
#include "platform/form_window.h"
#include "ui/controls/text_button.h"
#include "ui/core/host_window.h"

namespace corvanta {

inline constexpr COLORREF dialog_field_colour = RGB(236, 236, 236);

class DialogWindow {
public:
    // Null while it is not open.
    HWND window() const { return form_.window(); }
    const HostWindowRecord& host() const { return host_; }

protected:
    DialogWindow(DataExchange& data, FormDefinition definition);
    ~DialogWindow() = default;

    // `picture` names the background among the program's resources.
    void attach_host(std::string_view picture = {});
    void create_button(TextButton& button, const RectF& rect, std::string_view text,
                       std::function<void()> clicked,
                       const ButtonOptions& options = {.text_colour = grey_text});
    // Releasing Tab in the box gives the focus to no element, the next time back to the box, and so
    // on.
    void bind_tab_key(EditBox& box);
    // Pumps messages, so it comes last in the building of a window.
    void show(WindowAnimation animation);
    // `failure` is what the user is told when the system makes no window.
    Result<> load(const LoadOptions& options, std::string_view failure);

    DataExchange& data_;
    HostWindowRecord host_;
    FormWindow form_;

private:
    void toggle_tab_focus(const ElementEvent& key_up);

    bool tab_leaves_box_ = true;
};

}  // namespace corvanta
