// The animations with which a host's window opens and closes.

#include <algorithm>

#include "platform/message_pump.h"
#include "ui/core/host_frame.h"
#include "ui/core/host_window.h"

namespace corvanta {
namespace {

constexpr int opening_frames = 10;
constexpr int opening_alpha_step = 25;
constexpr int closing_frames = 15;
constexpr int closing_alpha_step = 17;
constexpr int swelling_frames = 20;
constexpr int swelling_alpha_step = 12;

// The width of a slide's soft edge, in lines.
constexpr int soft_edge = 100;

// The rows or columns of a window, counted from the edge that a slide starts at.
class SlideLines {
public:
    SlideLines(WindowAnimation slide, SIZE size)
        : size_(size),
          columns_(slide == WindowAnimation::from_left || slide == WindowAnimation::from_right),
          backward_(slide != WindowAnimation::from_left && slide != WindowAnimation::from_top) {}

    int count() const { return columns_ ? size_.cx : size_.cy; }

    RectF band(int first, int lines) const {
        const int start = backward_ ? count() - first - lines : first;
        return columns_ ? make_rectf(start, 0, lines, size_.cy)
                        : make_rectf(0, start, size_.cx, lines);
    }

private:
    SIZE size_;
    bool columns_;
    bool backward_;
};

}  // namespace

// One run of frames, each made from the composed window on a surface of its own. Messages run
// between the frames; once they have ended the attachment or the program, the remaining frames are
// skipped.
class HostWindowRecord::Animation {
public:
    explicit Animation(HostWindowRecord& host)
        : host_(host.handle()),
          window_(host.window()),
          source_(host.composite()),
          frame_(source_->size()),
          lock_(host) {}

    void open(WindowAnimation kind, int duration_ms) {
        present();
        if (running()) ShowWindow(window_, SW_SHOWNORMAL);
        blur({});
        for (int n = 1; n <= opening_frames && running(); ++n) {
            const int alpha = (n - 1) * opening_alpha_step;
            if (kind == WindowAnimation::zoom) {
                draw_zoomed(opening_frames - n, opening_frames, alpha);
            } else if (kind == WindowAnimation::fade) {
                draw_whole(alpha);
            } else {
                show_slide_step(SlideLines(kind, size()), n - 1, alpha);
            }
            finish_frame(kind == WindowAnimation::zoom ? 11 - n : duration_ms / opening_frames);
        }
        draw_whole(255);
        present();
        blur(blur_rect(size()));
    }

    void close(WindowAnimation kind) {
        draw_whole(255);
        present();
        const bool swell = kind == WindowAnimation::swell;
        const bool slide = !swell && kind != WindowAnimation::fade && kind != WindowAnimation::zoom;
        if (!slide) blur({});
        for (int n = 1; n <= (swell ? swelling_frames : closing_frames) && running(); ++n) {
            const int alpha = 255 - n * (swell ? swelling_alpha_step : closing_alpha_step);
            if (swell) {
                draw_inset(n <= 3 ? -0.75f * n : n - 8, n <= 3 ? -0.75f * n : n - 8, alpha);
                finish_frame(std::max(16 - n, 10));
            } else if (slide) {
                close_slide_step(SlideLines(kind, size()), n, alpha);
                finish_frame(8);
            } else if (kind == WindowAnimation::zoom) {
                draw_zoomed(n - 1, closing_frames, alpha);
                finish_frame(std::max(13 - n, 1));
            } else {
                draw_whole(alpha);
                finish_frame(10);
            }
        }
        present();
    }

private:
    SIZE size() const { return source_->size(); }
    bool running() const { return !quitting_ && find_host(host_); }

    void present() {
        if (const HostWindowRecord* host = find_host(host_)) host->present_frame(frame_);
        frame_.clear();
    }

    void finish_frame(int pause_ms) {
        present();
        Sleep(std::max(pause_ms, 0));
        quitting_ = !process_messages();
    }

    void blur(const RECT& area) const {
        if (const HostWindowRecord* host = find_host(host_)) host->enable_blur_behind(area);
    }

    void draw_whole(int alpha) { frame_.alpha_blend_layer(*source_, frame_.bounds(), alpha); }

    void draw_inset(float dx, float dy, int alpha) {
        const RectF whole = frame_.bounds();
        source_->blend_to(frame_.dc(), whole_pixels(adjust_rectf(whole, dx, dy, -2 * dx, -2 * dy)),
                          whole, alpha);
    }

    // All the steps together move each side in by a tenth of the window.
    void draw_zoomed(int step, int steps, int alpha) {
        draw_inset(size().cx / (10 * steps) * step, size().cy / (10 * steps) * step, alpha);
    }

    void show_slide_step(const SlideLines& lines, int step, int alpha) {
        const int revealed = step * (lines.count() / opening_frames);
        frame_.alpha_blend_layer(*source_, lines.band(0, revealed), alpha);
        for (int line = 0; line < soft_edge; ++line) {
            frame_.alpha_blend_layer(*source_, lines.band(revealed + line, 1),
                                     alpha * (soft_edge - line) / soft_edge);
        }
    }

    void close_slide_step(const SlideLines& lines, int step, int alpha) {
        const int wiped = step * (lines.count() / closing_frames);
        const RectF solid = lines.band(wiped + soft_edge, lines.count() - wiped - soft_edge);
        const RectF glass = intersection(solid, rect_to_rectf(blur_rect(size())));
        blur(glass.empty() ? RECT{} : rectf_to_rect(glass));
        frame_.alpha_blend_layer(*source_, solid, alpha);
        for (int line = 0; line < soft_edge; ++line)
            frame_.alpha_blend_layer(*source_, lines.band(wiped + line, 1),
                                     alpha * line / soft_edge);
    }

    HostHandle host_;
    HWND window_;
    SharedSurface source_;
    Surface frame_;
    PaintLock lock_;
    bool quitting_ = false;
};

void HostWindowRecord::host_show(WindowAnimation animation, int duration_ms) {
    const HostHandle self = state_.handle;
    const HWND window = state_.window;
    if (window) process_messages();
    if (!find_host(self)) return;
    if (animation == WindowAnimation::none) {
        enable_blur_behind(blur_rect(state_.size));
        ShowWindow(window, SW_SHOWNORMAL);
        return;
    }
    host_show_animation(animation, duration_ms);
    if (find_host(self)) host_redraw_background();
    if (!find_host(self)) return;
    RedrawWindow(window, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

void HostWindowRecord::host_show_animation(WindowAnimation kind, int duration_ms) {
    const HostHandle self = state_.handle;
    Animation animation(*this);
    set_style_bits(state_.window, WS_EX_LAYERED, StyleWord::extended);
    animation.open(kind, duration_ms);
    if (find_host(self) && !layered()) {
        clear_style_bits(state_.window, WS_EX_LAYERED, StyleWord::extended);
    }
}

void HostWindowRecord::host_close_animation() {
    const HostHandle self = state_.handle;
    const WindowAnimation kind = state_.close_animation;
    if (kind == WindowAnimation::none) return;
    Animation animation(*this);
    set_style_bits(state_.window, WS_EX_LAYERED, StyleWord::extended);
    animation.close(kind);
    // While the lock still holds, or what changed meanwhile would flash up.
    if (find_host(self)) ShowWindow(state_.window, SW_HIDE);
}

}  // namespace corvanta
