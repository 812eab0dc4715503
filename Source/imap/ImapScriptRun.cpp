// The runner of Script controls: the key section runs when the binding goes
// down, the mouse section while the pointer moves, the release section when
// the binding is let go; each runs on the tick until a command waits.
#include <cmath>
#include <limits>

#include "imap/ImapRtPan.h"
#include "imap/ImapScript.h"
#include "imap/ImapUtils.h"
#include "ui/UiKeyNames.h"
#include "vmsg/Inp.h"
#include "xpl/Xpl.h"

namespace {

// Module tag passed to the XLOG macros in this file.
constexpr int kLogModule = XLOG_MODULE_IMAP;
constexpr int64_t kMs = 1'000'000;
// Limit on the whole message built in textHandleCommand, wrapper included. The wrapper takes 19
// bytes, which leaves 106 for the script's own text.
constexpr size_t kMaxText = 125;
// Passes of completeReleaseSection before a section that never ends is cut off.
constexpr int kMaxReleasePasses = 1000;

// Looks at the first two combos of the binding; the size checks let a binding with one combo or
// none pass through without indexing past its end.
bool concerns(const ImapKeyBinding& b, int key, int type) {
    return (b.size() > 0 && keyMatches(b[0], key, type)) || (b.size() > 1 && keyMatches(b[1], key, type));
}

// Script x values lie right of the side area.
double xScreen(double x) {
    // Maps script 0..100 onto the part of the screen after the inset. With an inset of 10, x = 0
    // gives 10, x = 50 gives 10 + 50 * 90 / 100 = 55, and x = 100 stays 100.
    const double inset = g_imap->horizontalInsetPercent;
    return inset + x * (100 - inset) / 100;
}

// Puts the finger down at (x, y) screen percent; with the table full it stays up.
void down(ImapScriptTouch& f, double x, double y) {
    // A finger that already has a slot keeps it, so the same call serves to press a finger and to
    // move one that is down.
    if (f.touch.slot < 0) f.touch.slot = imapAllocTouchPoint();
    if (f.touch.slot < 0) return;
    const float p[2] = {static_cast<float>(x), static_cast<float>(y)};
    imapSetTouchPoint(f.touch.slot, p, false);
    f.touch.x = p[0], f.touch.y = p[1];
}

void up(ImapScriptTouch& f) {
    // Lifting a finger that is already up does nothing, so callers need not check first. The
    // section field is left as it was.
    if (f.touch.slot < 0) return;
    imapFreeTouchPoint(f.touch.slot);
    f.touch.slot = -1;
}

bool isUp(const ImapScriptTouch& f) { return f.touch.slot < 0; }

// The first finger that is up, or -1.
int firstUp(ImapRtScript& rt) {
    for (int i = 0; i < IMAP_TOUCH_SLOTS; ++i)
        if (isUp(rt.touches[i])) return i;
    return -1;
}

// The first finger record of section s, or -1.
int firstOfSection(ImapRtScript& rt, int s) {
    // The match is by section alone. Since a lift keeps the section, the record found may be up:
    // up() then does nothing, while down() claims a slot for it.
    for (int i = 0; i < IMAP_TOUCH_SLOTS; ++i)
        if (rt.touches[i].section == s) return i;
    return -1;
}

// Needs pc[s] to be a valid index. updateSection checks that before it calls a handler, and
// onTimerEvent relies on pc[s] resting on the tap or swipe for as long as the section is in that
// state.
const ImapScriptCmd& current(ImapRtScript& rt, int s) { return rt.cmds[static_cast<size_t>(rt.pc[s])]; }

}  // namespace

// --- Handlers

void ImapUtils::keyHandleCommand(ImapRtScript& rt, int s) {
    const ImapScriptCmd& cmd = current(rt, s);
    const int key = cmd.ints[0];
    switch (cmd.opcode) {
        // This pair goes through the key event handler like an input event. The second pair below
        // talks to the guest directly and so has to keep pressedKeys up to date itself.
        case IMAP_CMD_KEYDOWN: imapHandleEventKey(UI_KEY_EVENT_PRESS, key, 0); break;
        case IMAP_CMD_KEYUP: imapHandleEventKey(UI_KEY_EVENT_RELEASE, key, 0); break;
        case IMAP_CMD_KEYDOWN2:
            g_imap->pressedKeys.insert(key);
            imapSendKeyToGuest(key, true);
            break;
        case IMAP_CMD_KEYUP2:
            g_imap->pressedKeys.erase(key);
            imapSendKeyToGuest(key, false);
            break;
        default: break;
    }
}

void ImapUtils::mouseHandleCommand(ImapRtScript& rt, int s) {
    const ImapScriptCmd& cmd = current(rt, s);
    const ImapPoint p = cmd.points[0];
    switch (cmd.opcode) {
        case IMAP_CMD_MOUSEDOWN:
            // Claims a finger that is up and marks it with the section, which is how the later
            // mouse up and mouse move commands find it. With no finger left, the press is dropped
            // and the flush still runs.
            if (const int i = firstUp(rt); i >= 0) {
                rt.touches[i].section = s;
                down(rt.touches[i], xScreen(p.x), p.y);
            }
            imapFlushTouchPoints();
            break;
        case IMAP_CMD_MOUSEUP:
            if (const int i = firstOfSection(rt, s); i >= 0) up(rt.touches[i]);
            imapFlushTouchPoints();
            break;
        case IMAP_CMD_MOUSEMOVE:
            if (const int i = firstOfSection(rt, s); i >= 0) down(rt.touches[i], xScreen(p.x), p.y);
            imapFlushTouchPoints();
            break;
        case IMAP_CMD_MOUSEWHEEL: {
            const double x = xScreen(p.x);
            ImapMouseEvent e;
            // Percent to pixels of the GL area: x = 55 on a width of 1920 gives 1056. The percent
            // fields below carry the same position unscaled.
            e.windowX = static_cast<int32_t>(x / 100 * g_imap->glWidth);
            e.windowY = static_cast<int32_t>(p.y / 100 * g_imap->glHeight);
            e.xPercent = static_cast<float>(x), e.yPercent = static_cast<float>(p.y);
            // The wheel amount is the command's second argument, hence ints[1] beside points[0].
            // An amount of -2 is passed on as -240.
            imapProcessMouseEvent(14, &e, cmd.ints[1] * 120);
            break;
        }
        default: break;
    }
}

void ImapUtils::touchHandleCommand(ImapRtScript& rt, int s) {
    const std::vector<ImapPoint>& points = current(rt, s).pointLists[0];
    // held lists this section's touch fingers in point order: held[c] is the finger for points[c].
    // That lets a later touch command move the same fingers instead of pressing new ones.
    std::vector<int32_t>& held = rt.held[static_cast<size_t>(s)];
    // Starting at held.size() means new fingers are taken just for the points beyond those already
    // held. With two held and three points, one finger is added, for points[2].
    size_t k = held.size();
    for (int i = 0; i < IMAP_TOUCH_SLOTS && k < points.size(); ++i) {
        ImapScriptTouch& f = rt.touches[i];
        if (!isUp(f)) continue;
        f.section = s;
        down(f, xScreen(points[k].x), points[k].y);
        held.push_back(i);
        ++k;
    }
    // Brings the held fingers in line with the new list. With three held and one point, the first
    // moves, the other two are lifted, and the resize below cuts held to one entry so that it
    // keeps matching the points.
    for (size_t c = 0; c < held.size(); ++c) {
        ImapScriptTouch& f = rt.touches[static_cast<size_t>(held[c])];
        if (c < points.size())
            down(f, xScreen(points[c].x), points[c].y);
        else
            up(f);
    }
    if (held.size() > points.size()) held.resize(points.size());
}

void ImapUtils::textHandleCommand(ImapRtScript& rt, int s) {
    const std::string text = "s_" + current(rt, s).texts[0] + "_e dl=0 en=0 cp=0";
    XLOGD(kLogModule, "TEXT In Script: %s", text.c_str());
    // Measured after wrapping, because the whole string has to fit. A text that is too long is
    // dropped whole, not cut, and the script goes on with its next command.
    if (text.size() > kMaxText) {
        XLOGFW(kLogModule, "Script text of {} bytes does not fit a text message; not sent", text.size());
        return;
    }
    inpSendText(text);
}

void ImapUtils::tapHandleCommand(ImapRtScript& rt, int s) {
    const std::vector<ImapPoint>& points = current(rt, s).pointLists[0];
    size_t next = 0;
    // Gives each point its own finger that is up. Points left over when the fingers run out are
    // skipped.
    for (int i = 0; i < IMAP_TOUCH_SLOTS && next < points.size(); ++i) {
        ImapScriptTouch& f = rt.touches[i];
        if (!isUp(f)) continue;
        f.section = s;
        down(f, xScreen(points[next].x), points[next].y);
        ++next;
    }
    // One flush after the loop, so that the fingers of a multi-point tap go out together.
    imapFlushTouchPoints();
    // Only starts the tap. pc[s] stays on the command; onTimerEvent measures the hold time from
    // startNs, lifts the fingers and moves on.
    rt.sectionState[s] = ImapRtScript::TapDown;
    rt.startNs[s] = imapNowNs();
}

void ImapUtils::swipeHandleCommand(ImapRtScript& rt, int s) {
    const ImapScriptCmd& cmd = current(rt, s);
    const std::vector<ImapPoint>& points = cmd.pointLists[0];
    const int i = firstUp(rt);
    // May be -1 when no finger is up. The swipe then runs through its path and timing without
    // touching anything, and the script still advances.
    rt.swipeFinger[s] = i;
    rt.curX[s] = xScreen(points[0].x), rt.curY[s] = points[0].y;
    if (i >= 0) {
        rt.touches[i].section = s;
        down(rt.touches[i], rt.curX[s], rt.curY[s]);
    }
    // pointIndex is the point being moved towards. The finger starts on point 0, so the first
    // target is 1.
    rt.pointIndex[s] = 1;
    // Splits the total time evenly over the segments, whatever their lengths: 300 ms over 4 points
    // gives 3 segments of 100 ms. The list must hold at least two points, or this divides by zero.
    // The division drops any remainder.
    rt.segmentMs = cmd.ints[1] / static_cast<int32_t>(points.size() - 1);
    swipeSegmentSpeed(rt, s);
    rt.sectionState[s] = ImapRtScript::SwipeMove;
}

void ImapUtils::swipeSegmentSpeed(ImapRtScript& rt, int s) {
    const std::vector<ImapPoint>& points = current(rt, s).pointLists[0];
    const size_t k = static_cast<size_t>(rt.pointIndex[s]);
    // Both ends go through xScreen so that the length is in the same screen percent as curX. With
    // dx = 30, dy = 40 and 100 ms, the speed is 50 * 1000 / 100 = 500 percent per second.
    const double dx = xScreen(points[k].x) - xScreen(points[k - 1].x), dy = points[k].y - points[k - 1].y;
    // A segment of no time is crossed in one tick.
    rt.swipeSpeed =
        rt.segmentMs > 0 ? std::sqrt(dx * dx + dy * dy) * 1000 / rt.segmentMs : std::numeric_limits<double>::infinity();
}

void ImapUtils::swipeEnd(ImapRtScript& rt, int s) {
    rt.pointIndex[s] = 0;
    // The finger has to be lifted before swipeFinger is cleared, as that is the record of which
    // one it was. pc[s] is left to the caller.
    if (const int i = rt.swipeFinger[s]; i >= 0) up(rt.touches[i]);
    rt.swipeFinger[s] = -1;
    imapFlushTouchPoints();
    rt.sectionState[s] = ImapRtScript::Idle;
}

void ImapUtils::dtouchHandleCommand(ImapRtScript& rt, int s) {
    const std::vector<ImapExprPair>& pairs = current(rt, s).exprs[0];
    // The expressions see the last mouse position in percent as x and y, read afresh each time the
    // command runs.
    const std::map<std::string, double> vars = {{"x", g_imap->lastMouseEvent.xPercent},
                                                {"y", g_imap->lastMouseEvent.yPercent}};
    size_t next = 0;
    const auto value = [&](const ImapExprPair& p) {
        return std::pair{ImapExprTree::evalNumExprTree(p.first, vars), ImapExprTree::evalNumExprTree(p.second, vars)};
    };
    // On the first run after the mouse section is entered, fingers that are up are claimed, one
    // per pair. Later runs take the other branch and move them. Both loops go up the table, so
    // fingers meet the pairs in the same order.
    if (rt.mouseSectionEntered) {
        for (int i = 0; i < IMAP_TOUCH_SLOTS && next < pairs.size(); ++i) {
            ImapScriptTouch& f = rt.touches[i];
            if (!isUp(f)) continue;
            f.section = s;
            // The results are used as screen percent as they are; xScreen is not applied here,
            // unlike in the other handlers.
            const auto [x, y] = value(pairs[next++]);
            f.touch.set(static_cast<float>(x), static_cast<float>(y));
        }
        rt.mouseSectionEntered = false;
    } else {
        for (int i = 0; i < IMAP_TOUCH_SLOTS && next < pairs.size(); ++i) {
            ImapScriptTouch& f = rt.touches[i];
            if (isUp(f) || f.section != s) continue;
            const auto [x, y] = value(pairs[next++]);
            f.touch.set(static_cast<float>(x), static_cast<float>(y));
        }
    }
    if (!pairs.empty()) imapFlushTouchPoints();
}

void ImapUtils::panHandleCommand(ImapRtScript& rt, int s) {
    ImapRtPan* pan = ImapUtils::findActivePan();
    if (pan == nullptr) {
        XLOGI(kLogModule, "No pan config active or available!");
        return;
    }
    // Any state but Inactive counts as shooting, so entering twice or leaving twice has no effect.
    const bool shooting = pan->state != ImapRtPan::Inactive;
    // Bit 0x10 of the pan control's tweaks selects Nudge as the starting state instead of Active.
    const auto enter = [pan] { pan->start((pan->control->tweaks & 0x10) ? ImapRtPan::Nudge : ImapRtPan::Active); };
    switch (current(rt, s).opcode) {
        case IMAP_CMD_ENTERSHOOT:
            if (!shooting) enter();
            break;
        case IMAP_CMD_EXITSHOOT:
            if (shooting) pan->stop(ImapRtPan::Inactive);
            break;
        case IMAP_CMD_TOGGLESHOOT:
            if (shooting) {
                pan->stop(ImapRtPan::Inactive);
                // Applies when the script that toggles shooting off is itself bound to the right
                // mouse button; the plain exit command does not do this.
                if (bindingUsesKey(rt.control->key, UI_KEY_MOUSE_RBUTTON))
                    ImapUtils::releaseHostMouseButtons({UI_KEY_MOUSE_RBUTTON});
            } else {
                enter();
            }
            break;
        default: break;
    }
}

// --- Input

void ImapRtScript::onKeyEvent(int type, int key, uint16_t) {
    if (!concerns(control->key, key, type)) return;
    if (isBindingPressed(control->key)) {
        // A repeated press while the script runs is ignored, so holding the key does not restart
        // it.
        if (running) return;
        if (!control->exclusive) {
            triggered[0] = true;
            running = true;
            done = false;
            releasing = false;
        } else {
            // An exclusive script does not start here. It aborts the others and leaves a pending
            // mark, and onTimerEvent starts it once the delay is over.
            ImapUtils::abortOtherExclusive(this);
            pendingExclusive = true;
            lastActiveNs = imapNowNs();
        }
        return;
    }
    // The release is queued for the next update. Setting releasing stops further mouse events from
    // triggering the mouse section.
    if (running && !done) {
        triggered[2] = true;
        releasing = true;
    }
}

void ImapRtScript::onMouseEvent(int, const ImapMouseEvent*, int) {
    if (running && !releasing) triggered[1] = true;
}

// --- The tick

void ImapRtScript::onTimerEvent(const int64_t& now) {
    if (pendingExclusive) {
        lastActiveNs = now;
        // exclusiveDelay is in milliseconds and the clock in nanoseconds: a delay of 200 adds
        // 200,000,000 to the other controls' activity time.
        if (now >= ImapUtils::otherExclusiveActivity(this) + int64_t{control->exclusiveDelay} * kMs) {
            g_imap->exclusiveOwners.clear();
            running = true;
            done = releasing = pendingExclusive = false;
            triggered[0] = true;
            g_imap->exclusiveOwners.insert(this);
        }
        return;
    }
    // A frame wait started on an earlier tick: this tick is its frame.
    if (frameWait == 2) frameWait = 1;
    if (running) {
        lastActiveNs = now;
        for (int s = 0; s < 3; ++s) {
            if (sectionState[s] == TapDown) {
                // The second argument is the hold time in milliseconds. When it has passed, all
                // fingers of the section are lifted, and pc moves on so that update() below can
                // run the next command in this same tick.
                if (now > startNs[s] + int64_t{current(*this, s).ints[1]} * kMs) {
                    liftSection(s);
                    imapFlushTouchPoints();
                    sectionState[s] = Idle;
                    ++pc[s];
                }
            } else if (sectionState[s] == SwipeMove) {
                const std::vector<ImapPoint>& points = current(*this, s).pointLists[0];
                const size_t k = static_cast<size_t>(pointIndex[s]);
                const double tx = xScreen(points[k].x), ty = points[k].y;
                double dx = 0, dy = 0, distance = 0;
                ImapUtils::stepTowards(tx, ty, curX[s], curY[s], swipeSpeed, IMAP_TICK_MS, dx, dy, distance);
                // The segment ends when the target is reached or when the next step would pass it
                // on either axis. The position is not snapped to the point; the next segment goes
                // on from where the finger is.
                if (distance < 0.01 || std::fabs(dx) > std::fabs(tx - curX[s]) ||
                    std::fabs(dy) > std::fabs(ty - curY[s])) {
                    if (k + 1 < points.size()) {
                        ++pointIndex[s];
                        ImapUtils::swipeSegmentSpeed(*this, s);
                    } else {
                        ImapUtils::swipeEnd(*this, s);
                        ++pc[s];
                    }
                    // Leaves the whole tick, update() included, so the command after a finished
                    // swipe runs on a later tick.
                    return;
                }
                curX[s] += dx, curY[s] += dy;
                if (const int i = swipeFinger[s]; i >= 0) {
                    const float p[2] = {static_cast<float>(curX[s]), static_cast<float>(curY[s])};
                    touches[i].touch.set(p, false);
                }
                imapFlushTouchPoints();
            }
        }
    }
    update();
}

void ImapRtScript::update() {
    // The sections run in the order key, mouse, release, so a later one sees in the same tick that
    // an earlier one has ended.
    if (triggered[0]) {
        if (pc[0] < 0) pc[0] = 0;
        updateSection(0);
        XLOGFD(kLogModule, "KeyDown {}", pc[0]);
    }
    if (triggered[1]) {
        if (onMouseMoveIndex < 0) {
            triggered[1] = false;
        } else {
            if (pc[1] <= 0) {
                // The marker index points at the section's opening command, and the body starts
                // one after it: a marker at 4 gives pc 5. A pc of 0 stands for not started, which
                // is also when dtouch has to claim new fingers.
                pc[1] = onMouseMoveIndex + 1;
                mouseSectionEntered = true;
            }
            updateSection(1);
            XLOGFD(kLogModule, "MouseMove {}", pc[1]);
        }
    }
    if (triggered[2]) {
        if (onReleaseIndex < 0) {
            triggered[2] = false;
            // A script without a release section is finished as soon as the key is let go, and the
            // check at the end then aborts it once no section is triggered.
            done = true;
        } else {
            if (pc[2] <= 0) pc[2] = onReleaseIndex + 1;
            updateSection(2);
            XLOGFD(kLogModule, "KeyUp {}", pc[2]);
        }
    }
    if (!triggered[0] && !triggered[1] && !triggered[2] && running && done) abort();
}

// In the switch, break moves to the next command within this tick, return ends the turn with pc
// where the case left it, and continue follows a jump. A command that waits returns without moving
// pc and is met again on the next tick.
void ImapRtScript::updateSection(int s) {
    const int64_t now = imapNowNs();
    for (int ran = 0; triggered[s]; ++ran) {
        // A body that never waits would hold the lock for good.
        if (ran >= IMAP_SCRIPT_MAX_COMMANDS_PER_TICK) return;
        // Running off the end of the program ends the section. If the key section is still going,
        // the fingers stay down until it ends as well.
        if (pc[s] >= static_cast<int32_t>(cmds.size())) {
            pc[s] = 0;
            triggered[s] = false;
            done = true;
            if (!triggered[0]) stopRunning();
            return;
        }
        ImapScriptCmd& cmd = cmds[static_cast<size_t>(pc[s])];
        switch (cmd.opcode) {
            case IMAP_CMD_KEYDOWN:
            case IMAP_CMD_KEYDOWN2:
            case IMAP_CMD_KEYUP:
            case IMAP_CMD_KEYUP2: ImapUtils::keyHandleCommand(*this, s); break;
            case IMAP_CMD_MOUSEDOWN:
            case IMAP_CMD_MOUSEUP:
            case IMAP_CMD_MOUSEMOVE:
            case IMAP_CMD_MOUSEWHEEL: ImapUtils::mouseHandleCommand(*this, s); break;
            case IMAP_CMD_TOUCH: ImapUtils::touchHandleCommand(*this, s); break;
            case IMAP_CMD_TEXT: ImapUtils::textHandleCommand(*this, s); break;
            case IMAP_CMD_ENTERSHOOT:
            case IMAP_CMD_EXITSHOOT:
            case IMAP_CMD_TOGGLESHOOT: ImapUtils::panHandleCommand(*this, s); break;
            case IMAP_CMD_WAIT: {
                const std::string& word = cmd.texts[0];
                if (word.empty()) {
                    const int64_t ms = cmd.ints[0];
                    XLOGFD(kLogModule, "Got Wait, sleeping for {}", ms);
                    // The first visit notes the start time and returns, so even a wait of 0 gives
                    // up the turn. Later visits compare the clock until the time has passed.
                    if (sectionState[s] == WaitTimer && now > startNs[s] + ms * kMs) {
                        sectionState[s] = Idle;
                        break;
                    }
                    if (sectionState[s] != WaitTimer) {
                        startNs[s] = now;
                        sectionState[s] = WaitTimer;
                    }
                    return;
                }
                if (word == "onkeypressed" || word == "onmousemove") {
                    // Holds this section while the named one is triggered. When that one has
                    // ended, pc steps on but the turn still ends here.
                    if (!triggered[word == "onkeypressed" ? 0 : 1]) ++pc[s];
                    return;
                }
                // Any other word waits one frame. The first visit sets 2, the next onTimerEvent
                // lowers it to 1, and the visit in that tick clears it and goes on.
                if (frameWait == 1) {
                    frameWait = 0;
                    break;
                }
                frameWait = 2;
                return;
            }
            case IMAP_CMD_TAP:
                if (sectionState[s] != TapDown) ImapUtils::tapHandleCommand(*this, s);
                return;
            case IMAP_CMD_SWIPE:
                if (sectionState[s] != SwipeMove) ImapUtils::swipeHandleCommand(*this, s);
                return;
            // The counter is reloaded each time the loop command is reached, so an inner loop
            // starts afresh on each pass of the outer one.
            case IMAP_CMD_LOOP: cmd.loopCounter = cmd.argCount > 0 ? cmd.ints[0] : 0; break;
            case IMAP_CMD_LOOPEND: {
                const int32_t target = cmd.jumpTarget;
                // The target is the first body command, so the loop command sits at target - 1 and
                // must be at 0 or later. An empty body has its target at the loopend itself.
                if (target < 1 || target > pc[s]) {
                    if (!loggedBadLoopEnd) XLOGFW(kLogModule, "loopend at {} has no loop; it does nothing", pc[s]);
                    loggedBadLoopEnd = true;
                    break;
                }
                ImapScriptCmd& loop = cmds[static_cast<size_t>(target - 1)];
                if (loop.argCount == 0) {
                    // An endless loop ends the turn at each pass.
                    pc[s] = target;
                    return;
                }
                // The count is tested after the body. With 3, the counter goes to 2 and 1 with a
                // jump each time, then to 0 and falls out: three passes. A count of 0 still runs
                // the body once.
                if (loop.loopCounter > 0 && --loop.loopCounter > 0) {
                    pc[s] = target;
                    continue;
                }
                ++pc[s];
                return;
            }
            case IMAP_CMD_ONRELEASE:
            case IMAP_CMD_ONMOUSEMOVE:
                // The key section ends at the first marker. The script itself keeps running,
                // waiting for mouse events or the release, unless done shows that the release has
                // already been dealt with.
                if (s == 0) {
                    pc[0] = 0;
                    triggered[0] = false;
                    if (done && (cmd.opcode == IMAP_CMD_ONRELEASE || !triggered[1])) stopRunning();
                } else if (s == 1) {
                    // The mouse section starts over instead of ending. It stays triggered, and as
                    // pc does not return to 0, dtouch goes on moving the fingers it has.
                    pc[1] = onMouseMoveIndex + 1;
                } else {
                    // The release section ends where another section begins.
                    pc[2] = 0;
                    triggered[2] = false;
                    done = true;
                    if (!triggered[0]) stopRunning();
                }
                return;
            case IMAP_CMD_DTOUCH:
                ImapUtils::dtouchHandleCommand(*this, s);
                ++pc[s];
                return;
            case IMAP_CMD_ABORT: {
                const std::string& word = cmd.texts[0];
                const bool none = cmd.argCount == 0;
                // Without a word both the key and the mouse section are reset. The release section
                // is not touched, so it can abort the other two and carry on.
                if (none || word == "onkeypressed") resetSection(0);
                if (none || word == "onmousemove") resetSection(1);
                break;
            }
            default: break;  // a comment line
        }
        ++pc[s];
    }
}

void ImapRtScript::completeReleaseSection() {
    for (int pass = 0; triggered[2]; ++pass) {
        if (onReleaseIndex < 0) {
            triggered[2] = false;
            return;
        }
        if (pass >= kMaxReleasePasses) {
            XLOGW(kLogModule, "Release section did not end; stopped");
            triggered[2] = false;
            return;
        }
        // Same starting rule as in update(), as the section may be triggered here before a tick
        // has run it.
        if (pc[2] <= 0) pc[2] = onReleaseIndex + 1;
        const int32_t before = pc[2];
        updateSection(2);
        XLOGFD(kLogModule, "KeyUp {}", pc[2]);
        // Steps over a command that would wait. With pc at 7 and a wait at 8, the first pass stops
        // at 8, which is before + 1 and is left alone; the second stays at 8 and is pushed to 9.
        // After the section ends this leaves pc[2] at 1, so callers reset the sections afterwards.
        if (pc[2] != before + 1) ++pc[2];
    }
}

void ImapRtScript::liftSection(int s) {
    for (ImapScriptTouch& f : touches)
        if (s < 0 || f.section == s) up(f);
}

void ImapRtScript::resetSection(int s) {
    pc[s] = 0;
    pointIndex[s] = 0;
    triggered[s] = false;
    sectionState[s] = Idle;
    swipeFinger[s] = -1;
    liftSection(s);
    imapFlushTouchPoints();
    held[static_cast<size_t>(s)].clear();
    if (s == 1) {
        mouseSectionEntered = false;
        // Keeps onMouseEvent from triggering the mouse section again until a new start of the
        // script clears the flag.
        releasing = true;
    }
}

void ImapRtScript::stopRunning() {
    running = false;
    // Lifts the fingers of all sections, and held must be emptied with them, or a later touch
    // command would take them for fingers still in use. pc and triggered are not changed;
    // resetSection does that.
    liftSection(-1);
    for (auto& h : held) h.clear();
    imapFlushIfDirty();
}

void ImapRtScript::abort() {
    // A triggered release section has to run before the resets, which would clear its trigger and
    // lift the fingers it may act on.
    completeReleaseSection();
    for (int s = 0; s < 3; ++s) resetSection(s);
    stopRunning();
}

void imapScriptEnableCallback(ImapRt* runtime, bool enabled) {
    if (enabled) return;
    auto* rt = static_cast<ImapRtScript*>(runtime);
    for (const ImapKeyCombo& combo : rt->control->key) {
        for (UiKeyCode key : combo) {
            // The key is taken out of pressedKeys before the release is reported, so that the set
            // no longer holds it when onKeyEvent checks the binding.
            g_imap->pressedKeys.erase(key);
            rt->onKeyEvent(UI_KEY_EVENT_RELEASE, key, 0);
        }
    }
    rt->completeReleaseSection();
    for (int s = 0; s < 3; ++s) rt->resetSection(s);
    rt->stopRunning();
}

void imapRegisterScriptRtFactory() {
    // Registered for the Script type, which is what the cast to ImapControlScript relies on.
    imapSetRtFactory(ImapControlType::Script, [](ImapControl& c) -> std::unique_ptr<ImapRt> {
        return std::make_unique<ImapRtScript>(static_cast<ImapControlScript&>(c));
    });
}
