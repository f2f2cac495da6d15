// The thin scroll bar of the list view and the edit box: a rounded thumb in a track, with an arrow
// at each end. Its owner places it, gives it a range, and hears of every move that the user makes.
#pragma once

#include <functional>

#include "ui/core/element.h"

namespace corvanta {

inline constexpr int scroll_bar_thickness = 10;

enum class ScrollOrientation { horizontal = 1, vertical = 2 };

struct ScrollBarOptions {
    int minimum = 0;
    int maximum = 100;   // 0 or less: nothing to scroll
    int page_step = 10;  // kept for the owner
    int small_step = 1;
    bool track_notify = true;  // report all through a drag, not only at its end
    ScrollOrientation orientation = ScrollOrientation::horizontal;
    bool auto_hide = true;  // show only a faint thumb while the mouse is elsewhere
    bool visible = true;
};

using ScrollRoutine = std::function<void(int position)>;

class ScrollBar : public UiElement {
public:
    ElementHandle scroll_bar_create(const ElementTarget& target, const RectF& rect,
                                    const ScrollBarOptions& options = {});

    // None of the setters calls the change routine.
    int scroll_bar_position() const { return position_; }
    void scroll_bar_position(int position);
    int scroll_bar_min() const { return options_.minimum; }
    void scroll_bar_min(int minimum);
    int scroll_bar_max() const { return options_.maximum; }
    void scroll_bar_max(int maximum);
    int scroll_bar_page_step() const { return options_.page_step; }
    void scroll_bar_page_step(int step) { options_.page_step = step; }
    int scroll_bar_small_step() const { return options_.small_step; }
    void scroll_bar_small_step(int step) { options_.small_step = step; }
    bool scroll_bar_track_notify() const { return options_.track_notify; }
    void scroll_bar_track_notify(bool notify) { options_.track_notify = notify; }
    bool scroll_bar_auto_hide() const { return options_.auto_hide; }
    void scroll_bar_auto_hide(bool hide) { options_.auto_hide = hide; }
    // Forgotten when the element is destroyed.
    void scroll_bar_change_routine(ScrollRoutine routine) { change_routine_ = std::move(routine); }

    // Along the bar, in its own coordinates. The length is 0 when there is nothing to scroll.
    int scroll_bar_thumb_length() const;
    int scroll_bar_thumb_offset() const;
    int scroll_bar_position_at(int thumb_offset) const;

protected:
    LRESULT element_proc(const Message& message) override { return scroll_bar_proc(message); }

private:
    enum class Part { none = 0, first_arrow = 1, second_arrow = 2, thumb = 3, track = 4 };

    LRESULT scroll_bar_proc(const Message& message);
    void on_hover(bool inside);
    void on_shown();
    void on_move(const Message& message);
    void on_press(const Message& message);
    void on_release();
    void on_repeat();
    void on_destroy();
    void move_to(int position, bool notify);
    void scroll_bar_notify();

    bool horizontal() const { return options_.orientation == ScrollOrientation::horizontal; }
    int in_range(long long position) const;
    int track_length() const;
    int thumb_travel() const;
    RectF part_rect(Part part) const;
    POINT mouse_point(const Message& message) const;
    int along(POINT point) const { return horizontal() ? point.x : point.y; }
    Part part_at(POINT point) const;

    void scroll_bar_update();
    void draw_arrow(GpGraphics* graphics, Part arrow) const;

    ScrollBarOptions options_;
    int position_ = 0;
    ScrollRoutine change_routine_;
    bool mouse_inside_ = false;
    Part pressed_part_ = Part::none;
    Part shown_part_ = Part::none;
    int grab_offset_ = 0;
};

}  // namespace corvanta
