#include "ui/core/render_queue.h"

#include "ui/core/host_window.h"

namespace corvanta {

void RenderQueue::render_queue_clear() {
    entries_.clear();
    busy_ = false;
}

void RenderQueue::render_queue_add(const RectF& rect, QueueKind kind) {
    if (kind == QueueKind::at_once) return host_.host_repaint_area(rect);
    entries_.insert(kind == QueueKind::first ? entries_.begin() : entries_.end(), rect);
    if (render_queue_idle()) render_queue_drain();
}

void RenderQueue::render_queue_drain() {
    const HostHandle host = host_.handle();
    const bool present_each = !host_.layered();
    busy_ = true;
    while (!entries_.empty()) {
        const RectF rect = entries_.front();
        entries_.pop_front();
        host_.host_repaint_area(rect, present_each);
        if (!find_host(host)) return;
    }
    busy_ = false;
    if (!present_each) host_.host_redraw_background();
}

}  // namespace corvanta
