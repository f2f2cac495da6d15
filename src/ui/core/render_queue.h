// The rectangles of a host window that wait to be composed anew. Those that are asked for while a
// batch runs join it, and a layered window is presented once for the whole batch.
#pragma once

#include <deque>

#include "ui/core/geometry.h"

namespace corvanta {

class HostWindowRecord;

enum class QueueKind { append = 0, at_once = 1, first = 2 };

class RenderQueue {
public:
    explicit RenderQueue(HostWindowRecord& host) : host_(host) {}

    void render_queue_clear();
    void render_queue_add(const RectF& rect, QueueKind kind);
    bool render_queue_idle() const { return !busy_; }
    void render_queue_drain();

private:
    HostWindowRecord& host_;
    std::deque<RectF> entries_;
    bool busy_ = false;
};

}  // namespace corvanta
