/*
 * Runs elements on a test window and checks them from three sides: the pixels shown, the element
 * that a hit test finds, and the messages that a Probe has logged. A Probe keeps what it receives
 * in its log, and an entry in its answers sets its reply to a message. The transition tests share
 * a fixture that sends the timer messages itself, so that single frames can be looked at.
 */
#include "ui/core/probe.h"

namespace corvanta {
namespace {

using ElementTest = CoreTest;

TEST_F(ElementTest, ZOrderDecidesWhatIsSeenAndWhatIsHit) {
    Probe lower(window, {10, 10, 50, 50}, red);
    Probe upper(window, {30, 30, 50, 50}, blue);
    // The two overlap from 30 to 60 each way, and the element created later starts on top.
    EXPECT_COLOUR(pixel(40, 40), blue);
    EXPECT_EQ(element_hit_test(host.elements(), 40, 40), upper.element_handle());

    upper.element_z_order(ZOrder::bottom);
    EXPECT_COLOUR(pixel(40, 40), red);
    EXPECT_EQ(element_hit_test(host.elements(), 40, 40), lower.element_handle());
    // Right edges do not belong to an element: x 60 is just past lower (10 + 50), and x 80 just
    // past upper (30 + 50).
    EXPECT_EQ(element_hit_test(host.elements(), 60, 40), upper.element_handle());
    EXPECT_EQ(element_hit_test(host.elements(), 80, 40), ElementHandle::none);

    lower.element_visible(false);
    EXPECT_COLOUR(pixel(40, 40), blue);
    EXPECT_COLOUR(pixel(15, 15), white);
}

TEST_F(ElementTest, AChildMovesWithItsParentAndIsCutAtItsEdges) {
    Probe parent(window, {10, 10, 50, 50}, red);
    // A child's rectangle counts from the window, not from its parent. The parent ends at 60, so
    // 59 is the last place where the child shows.
    Probe child(parent.element_handle(), {40, 40, 50, 50}, blue);
    EXPECT_COLOUR(pixel(59, 59), blue);
    EXPECT_COLOUR(pixel(60, 60), white);
    EXPECT_EQ(element_hit_test(host.elements(), 45, 45), child.element_handle());

    parent.log.clear();
    parent.element_move({.x = 110, .y = 15});
    // The parent went from (10, 10) to (110, 15), and the same 100 and 5 are added to the child's
    // place.
    EXPECT_EQ(child.element_rect(), (RectF{140, 45, 50, 50}));
    EXPECT_COLOUR(pixel(45, 45), white);
    EXPECT_COLOUR(pixel(145, 50), blue);
    // A move without a change of size asks the parent for no new painting; the change of width
    // below does.
    EXPECT_EQ(parent.take({EVENT_RESIZED, WM_PAINT}), Events{});

    parent.element_width(100);
    EXPECT_EQ(parent.take({EVENT_RESIZED, WM_PAINT}), (Events{EVENT_RESIZED, WM_PAINT}));
    EXPECT_COLOUR(pixel(205, 20), red);

    parent.element_disabled(true);
    // The child itself is not disabled; its parent's state alone keeps it from being hit.
    EXPECT_EQ(element_hit_test(host.elements(), 145, 50), ElementHandle::none);
}

TEST_F(ElementTest, RelinksButNeverIntoItsOwnSubtree) {
    Probe first(window, {0, 0, 9, 9});
    Probe second(window, {0, 0, 9, 9});
    Probe label;
    label.element_create(window, {0, 0, 9, 9}, ElementType::text_label);
    EXPECT_EQ(next_host_element(window, {.previous = first.element_handle()}),
              second.element_handle());
    EXPECT_EQ(next_host_element(window, {.type = ElementType::text_label}), label.element_handle());
    EXPECT_EQ(next_host_element(window, {.type = ElementType::list_view}), ElementHandle::none);

    second.element_set_parent(first.element_handle());
    // Here first would become the child of its own child, a ring cut off from the window. The call
    // has to change nothing, so first stays in the top-level list with second below it.
    first.element_set_parent(second.element_handle());
    EXPECT_EQ(host.elements(), (ElementList{first.element_handle(), label.element_handle()}));
    EXPECT_EQ(next_host_element(window, {.parent = first.element_handle()}),
              second.element_handle());

    // Unlinked, label is in no list that the window could walk, yet it must still go when the
    // window is destroyed.
    label.element_unlink();
    user.click(second);
    EXPECT_TRUE(second.element_has_focus());
    // Destroying a parent takes its child along, and the focus that the child held is cleared with
    // it.
    first.element_destroy();
    EXPECT_TRUE(second.got(WM_DESTROY));
    EXPECT_EQ(host.input().focused, ElementHandle::none);
    DestroyWindow(window);
    EXPECT_FALSE(label.element_created());
}

TEST_F(ElementTest, AlphaAndTheDisabledLookMixWithTheBackground) {
    Probe probe(window, {10, 10, 50, 50}, 0xFF000000);
    probe.element_alpha(128);
    // Black at alpha 128 over white leaves 255 - 128 = 127, or 0x7F. The disabled look then mixes
    // this half and half with the white background: (127 + 255) / 2 = 191, or 0xBF.
    EXPECT_COLOUR(pixel(20, 20), 0xFF7F7F7F);
    probe.element_disabled(true);
    EXPECT_COLOUR(pixel(20, 20), 0xFFBFBFBF);
    probe.answers[EVENT_QUERY_OWN_DISABLED_LOOK] = 1;
    // Changing an answer tells the host nothing, so the element has to be invalidated before the
    // new look can show.
    probe.element_invalidate();
    EXPECT_COLOUR(pixel(20, 20), 0xFF7F7F7F);

    probe.repaint(transparent);
    EXPECT_COLOUR(pixel(20, 20), white);
}

TEST_F(ElementTest, DropsWhatIsMeantForAnElementThatIsGone) {
    Probe probe(window, {10, 10, 50, 50});
    const ElementHandle old = probe.element_handle();
    probe.set_element_timer(1);
    ASSERT_TRUE(pump_until([&] { return probe.got(WM_TIMER); }));
    // This event may still be waiting when the element goes and its successor is made. It must not
    // reach the successor, whose log is checked at the end.
    probe.element_post_event({EVENT_CLICKED});
    probe.element_destroy();
    probe.element_create(window, {10, 10, 50, 50}, ElementType::text_button);
    probe.log.clear();

    // Tries a small number, the old handle, the transition timer's id derived from it (one higher)
    // and the largest value. The lparam of WM_TIMER is the address of a timer routine, so it stays
    // 0.
    for (const WPARAM word :
         {WPARAM{1}, WPARAM(to_word(old)), WPARAM(to_word(old) + 1), ~WPARAM{}}) {
        for (const UINT message : {UINT{WM_TIMER}, HOST_MSG_DELIVER_EVENT, HOST_MSG_INVALIDATE_RECT,
                                   HOST_MSG_ELEMENT_MOVED, HOST_MSG_REQUEST_FOCUS}) {
            SendMessageW(window, message, word, message == WM_TIMER ? 0 : word);
        }
    }
    process_messages();
    EXPECT_TRUE(probe.log.empty());
    // KillTimer fails for a timer that does not exist, which shows that destroying the element
    // stopped it.
    EXPECT_FALSE(KillTimer(window, to_word(old)));
}

TEST_F(ElementTest, AnElementWithoutWindowOrAreaIsHarmless) {
    Probe never;
    // The desktop window has no host here, so creation is refused and the Probe stays without an
    // element for all the calls below.
    EXPECT_EQ(never.element_create(GetDesktopWindow(), {0, 0, 9, 9}, ElementType::text_button),
              ElementHandle::none);
    Probe flat(window, {10, 10, 0, -5});
    for (Probe* probe : {&never, &flat}) {
        probe->element_visible(true);
        probe->element_disabled(true);
        probe->element_alpha(9);
        probe->element_move({.width = -3});
        probe->element_z_order();
        probe->element_title("提示", true);
        // In the second round this makes flat its own parent, which must be harmless too.
        probe->element_set_parent(flat.element_handle());
        probe->element_post_event({EVENT_CLICKED});
        probe->element_redraw();
        EXPECT_FALSE(probe->element_has_focus());
    }
    EXPECT_TRUE(never.log.empty());
    EXPECT_EQ(pixels_unlike(white, {0, 0, 50, 50}), 0);
}

// Each frame's tick is sent by hand, so that the test sees every one of them.
class TransitionTest : public CoreTest {
protected:
    // Shows red at once with transitions off, then arms four frames an hour apart and repaints in
    // blue. The real timer thus never fires during a test, and the log holds only what the blue
    // repaint and the ticks bring.
    void start(TransitionKind kind) {
        probe.element_set_transition(0);
        probe.repaint(red);
        probe.element_transition_kind(kind);
        probe.element_set_transition(4, 3600 * 1000);
        probe.log.clear();
        probe.repaint(blue);
    }

    // An element's transition timer has the handle's word plus one as its id; the word itself
    // belongs to the element's own timer.
    void tick() { SendMessageW(window, WM_TIMER, to_word(probe.element_handle()) + 1, 0); }

    Probe probe{window, {20, 20, 40, 40}};
};

TEST_F(TransitionTest, FadesFrameByFrameAndEndsOnTheNewLook) {
    start(TransitionKind::fade);
    EXPECT_COLOUR(pixel(30, 30), red);
    // Each of the four frames moves a quarter of the way: after the first, red is down to 0xC0 and
    // blue is up to 0x3F.
    for (const Argb expected : {0xFFC0003F, 0xFF80007F, 0xFF4000BF, blue}) {
        tick();
        EXPECT_COLOUR(pixel(30, 30), expected);
    }
    const Events framing = {EVENT_TRANSITION_STARTED, EVENT_TRANSITION_FINISHED};
    EXPECT_EQ(probe.take(framing), framing);

    // Still armed, and still to be seen.
    probe.element_invalidate();
    EXPECT_COLOUR(pixel(30, 30), blue);

    // At one millisecond the real timer drives the frames, so the messages have to be pumped
    // instead of sent.
    probe.element_transition_interval(1);
    probe.repaint(red);
    ASSERT_TRUE(pump_until([&] { return probe.got(EVENT_TRANSITION_FINISHED); }));
    EXPECT_COLOUR(pixel(30, 30), red);
}

TEST_F(TransitionTest, SlidesTheNewLookInFromEachSide) {
    const std::pair<TransitionKind, RectF> strips[] = {
        {TransitionKind::slide_down, {20, 20, 40, 10}},
        {TransitionKind::slide_up, {20, 50, 40, 10}},
        {TransitionKind::slide_right, {20, 20, 10, 40}},
        {TransitionKind::slide_left, {50, 20, 10, 40}}};
    for (const auto& [kind, strip] : strips) {
        start(kind);
        // One of four frames uncovers 40 / 4 = 10 pixels, a strip of 10 by 40. Hence 400 pixels of
        // the element are no longer red, and 1600, its whole area, differ from the white around
        // it.
        tick();
        EXPECT_EQ(pixels_unlike(blue, strip), 0);
        EXPECT_EQ(pixels_unlike(red, probe.element_rect()), 400);
        EXPECT_EQ(pixels_unlike(white, {0, 0, 80, 80}), 1600);
    }
}

TEST_F(TransitionTest, AClassMayDrawTheFramesItself) {
    probe.answers[EVENT_DRAW_TRANSITION_FRAME] = 1;
    probe.element_bind_callback(EVENT_DRAW_TRANSITION_FRAME, [](const ElementEvent& event) {
        const auto& frame = *reinterpret_cast<const TransitionFrame*>(event.message.lparam);
        // Clears all of the composite, yet the window outside the element stays white. In the
        // first frame the colour is 100, or 0x64, in blue.
        GdipGraphicsClear(frame.composite.graphics(), 0xFF000000 + 100 * frame.frame);
    });
    start(TransitionKind::fade);
    tick();
    EXPECT_COLOUR(pixel(30, 30), 0xFF000064);
    EXPECT_COLOUR(pixel(10, 10), white);
}

TEST_F(ElementTest, RepaintsAskedForDuringABatchJoinItInOrder) {
    Probe trigger(window, {0, 0, 9, 9}), appended(window, {20, 0, 9, 9}),
        urgent(window, {40, 0, 9, 9});
    std::vector<Probe*> composed;
    for (Probe* probe : {&trigger, &appended, &urgent}) {
        probe->element_disabled(true);
        // Lets the repaint caused by disabling finish before the routine is bound, so that
        // composed records only the batch started below.
        process_messages();
        probe->element_bind_callback(
            EVENT_QUERY_OWN_DISABLED_LOOK, [&, probe](const ElementEvent&) {
                // The disabled look is asked for while an element is being composed, so these two
                // requests arrive in the middle of the batch. The one queued as first overtakes
                // the one appended before it.
                if (probe == &trigger) {
                    host.host_invalidate_element(appended.element_rect(), QueueKind::append);
                    host.host_invalidate_element(urgent.element_rect(), QueueKind::first);
                }
                composed.push_back(probe);
            });
    }
    trigger.element_redraw();
    EXPECT_EQ(composed, (std::vector{&trigger, &urgent, &appended}));
}

}  // namespace
}  // namespace corvanta
