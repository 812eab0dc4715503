/*
 * Turns mouse, key, gamepad stick and timer events into the touches of two kinds of on-screen
 * control: a joystick that walks toward right clicks, and skill buttons that are pressed, dragged
 * to an aim and lifted. Event handlers mainly choose a state and a target; the timer then drags
 * the touch there at a set speed, and after arrival mouse moves place it directly. Positions are
 * percentages of the window. The controls coordinate through g_imap, which holds the active
 * joystick and skill, the mouse buttons, the exclusive owners and the claimed sticks. An exclusive
 * control first sits in WaitExclusive until the others have been quiet for its delay.
 */
#include "imap/ImapRtMoba.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "imap/ImapRtMove.h"
#include "ui/UiGamepad.h"
#include "xpl/Xpl.h"

namespace {

constexpr int kLogModule = XLOG_MODULE_IMAP;
constexpr int64_t kMs = 1'000'000;
// This mask and the next are bits tested in g_imap->mouseButtons, the held state; the kinds below
// them are single events passed to onMouseEvent.
constexpr uint32_t kLeftButton = 0x20;
constexpr uint32_t kRightButton = 0x80;
constexpr int kMouseMove = 3, kLeftDown = 4, kLeftUp = 5, kRightDown = 8, kRightUp = 9;
constexpr double kArrived = 0.01;
// Skill data larger than this many rows or columns is not a measured grid.
constexpr double kMaxGridSide = 1024;

// Only the first two keys of a binding are looked at, and an empty binding concerns no event.
bool concerns(const ImapKeyBinding& b, int key, int type) {
    return (b.size() > 0 && keyMatches(b[0], key, type)) || (b.size() > 1 && keyMatches(b[1], key, type));
}

// Speeds are per second, applied per nominal tick.
double perTick(double speed) { return speed * IMAP_TICK_MS / 1000; }

// A tick of an exclusive control waiting for the others: true once their
// delay has passed (the owners are cleared; the caller activates, then owns).
bool exclusiveWaitOver(ImapRt* rt, int32_t delayMs, int64_t now) {
    // Stamping the waiting control on each tick keeps its own activity time current, even before
    // it has placed a touch.
    rt->lastActiveNs = now;
    if (now < ImapUtils::otherExclusiveActivity(rt) + int64_t{delayMs} * kMs) return false;
    g_imap->exclusiveOwners.clear();
    return true;
}

// Pairs the set with the flush, so a caller needs no flush of its own; coordinates are kept as
// double and narrowed to float only here.
void setTouch(ImapTouch& t, double px, double py) {
    t.set(static_cast<float>(px), static_cast<float>(py));
    imapFlushTouchPoints();
}

void lift(ImapTouch& t) {
    t.release();
    imapFlushTouchPoints();
}

// One straight step of `speed` per tick from (cx, cy) toward (tx, ty): true
// once the point is there (also when the step would pass it, which snaps).
bool stepTo(double tx, double ty, double& cx, double& cy, double speed) {
    // Splits the step along the unit vector. From (0, 0) to (3, 4) the distance is 5, so a step of
    // 1 per tick moves by (0.6, 0.8), while a step of 10 would be (6, 8) and snaps to (3, 4).
    const double dx = tx - cx, dy = ty - cy;
    const double d = std::sqrt(dx * dx + dy * dy);
    // Returning here also keeps the division below away from a zero distance; the point is left
    // where it is, up to 0.01 short of the target.
    if (d < kArrived) return true;
    const double sx = dx / d * perTick(speed), sy = dy / d * perTick(speed);
    // Either axis is enough to detect the overshoot: on a purely horizontal move the y step is 0
    // and can never pass the target.
    if (std::fabs(sx) > std::fabs(dx) || std::fabs(sy) > std::fabs(dy)) {
        cx = tx, cy = ty;
        return true;
    }
    cx += sx, cy += sy;
    return false;
}

// n and m of a skill-data list whose layout holds: n, m, then n·m records of
// four numbers; false otherwise.
bool skillDataShape(const std::vector<double>& v, int& n, int& m) {
    if (v.size() < 2) return false;
    const double rn = v[0], rm = v[1];
    // The test is written as a negated range so that NaN fails it too. The upper bound keeps n * m
    // within int for the callers that multiply the two.
    if (!(rn >= 1 && rn <= kMaxGridSide && rm >= 1 && rm <= kMaxGridSide)) return false;
    if (rn != std::floor(rn) || rm != std::floor(rm)) return false;
    n = static_cast<int>(rn), m = static_cast<int>(rm);
    // For n = 3 and m = 2 the list must hold exactly 2 + 4 * 3 * 2 = 26 numbers.
    return v.size() == static_cast<size_t>(4) * n * m + 2;
}

double entryDistance(const ImapSkillEntry& a, const ImapSkillEntry& b) {
    return std::hypot(a.pointerDx - b.pointerDx, a.pointerDy - b.pointerDy);
}

// Nearest-neighbour descent: the side of the split that holds the point is searched first, so that
// bestDist is already small when the other side is considered. On equal distances the entry found
// first stays, because the comparison is strict.
void kdSearch(const ImapKdTree* node, const std::vector<ImapSkillEntry>& entries, double px, double py, int& best,
              double& bestDist) {
    if (node == nullptr || node->entry < 0) return;
    const ImapSkillEntry& e = entries[static_cast<size_t>(node->entry)];
    const double d = std::hypot(e.pointerDx - px, e.pointerDy - py);
    if (best < 0 || d < bestDist) best = node->entry, bestDist = d;
    const double delta = node->axis == 0 ? px - e.pointerDx : py - e.pointerDy;
    const ImapKdTree* nearSide = delta < 0 ? node->left.get() : node->right.get();
    const ImapKdTree* farSide = delta < 0 ? node->right.get() : node->left.get();
    kdSearch(nearSide, entries, px, py, best, bestDist);
    // The far side lies at least |delta| away along the split axis, so it can hold something
    // closer only while the best distance exceeds that. With a best of 2 and a delta of 3 the
    // whole subtree is skipped.
    if (bestDist > std::fabs(delta)) kdSearch(farSide, entries, px, py, best, bestDist);
}

}  // namespace

// Returns an index into entries, or -1 for a null tree. The -1 start makes kdSearch accept the
// first node it visits, whatever bestDist holds.
int imapKdNearest(const ImapKdTree* tree, const std::vector<ImapSkillEntry>& entries, double px, double py) {
    int best = -1;
    double bestDist = 0;
    kdSearch(tree, entries, px, py, best, bestDist);
    return best;
}

// --- MOBADpad

ImapRtMOBADpad::ImapRtMOBADpad(ImapControlMOBADpad& c)
    : x(c.x), y(c.y), originX(c.originX), originY(c.originY), control(&c) {
    imapParsePositionExpr(c.xExpr, xTerms);
    imapParsePositionExpr(c.yExpr, yTerms);
    imapParsePositionExpr(c.originXExpr, originXTerms);
    imapParsePositionExpr(c.originYExpr, originYTerms);
    ImapUtils::registerKeys(this, c.keyCancel);
}

void ImapRtMOBADpad::place(double px, double py) { setTouch(touch, px, py); }

// Besides lifting the touch this gives up the role of active joystick, which MOBASkill reads when
// it wants to stop the walk.
void ImapRtMOBADpad::release() {
    lift(touch);
    state = Idle;
    g_imap->activeMobaDpad = nullptr;
}

// The target lies on the joystick's rim however far the click is; only the direction from the
// origin counts. An offset of (3, 4) gives (0.6, 0.8), so with xRadius 10 the target is x + 6 and
// y + 8 times the screen aspect, which turns the horizontal percentage into a vertical one.
void ImapRtMOBADpad::updateTarget(double px, double py) {
    const double dx = px - originX, dy = py - originY;
    const double d = std::sqrt(dx * dx + dy * dy);
    // A click on the character itself gives no direction: the joystick rests.
    if (d == 0) {
        targetX = x, targetY = y;
        return;
    }
    const double sx = dx >= 0 ? 1 : -1, sy = dy >= 0 ? 1 : -1;
    targetX = x + control->xRadius * sx * std::fabs(dx) / d;
    targetY = y + control->xRadius * imapScreenAspect() * sy * std::fabs(dy) / d;
}

// Estimates how long the character needs to reach the click, so a short click can keep the
// joystick held that long. A distance of 30 at charSpeed 10 gives 3000 ms; a charSpeed of 0 or
// less gives 0, which expires at once.
void ImapRtMOBADpad::rButtonDown(double px, double py) {
    updateTarget(px, py);
    const double distance = std::hypot(px - originX, py - originY);
    const double ms = control->charSpeed > 0 ? distance * 1000 / control->charSpeed : 0;
    // A walk longer than a day is not a walk; the cap keeps the sum in range.
    const auto durationMs = static_cast<int64_t>(std::clamp(ms, 0.0, 86'400'000.0));
    XLOGFD(kLogModule, "MOBA: Got Dpad expiry duration of {} ms", durationMs);
    const int64_t now = imapNowNs();
    expiryNs = now + durationMs * kMs;
    pressNs = now;
}

void ImapRtMOBADpad::onMouseEvent(int kind, const ImapMouseEvent* event, int) {
    if (event == nullptr) return;
    const double ex = event->xPercent, ey = event->yPercent;
    const int64_t now = imapNowNs();
    const bool rightHeld = (g_imap->mouseButtons & kRightButton) != 0;
    switch (state) {
        case Idle:
            if (kind != kRightDown) return;
            curX = x, curY = y;
            stop = false;
            g_imap->activeMobaDpad = this;
            if (control->exclusive) {
                ImapUtils::abortOtherExclusive(this);
                // The click is remembered because the pointer may have moved by the time the wait
                // ends and the timer starts the walk.
                pressX = ex, pressY = ey;
                lastActiveNs = now;
                state = WaitExclusive;
                return;
            }
            place(curX, curY);
            rButtonDown(ex, ey);
            state = Walking;
            return;
        case Walking:
        case Holding:
            if (kind == kRightUp) {
                // A short click means "walk there": the touch stays down and the timer lifts it at
                // expiryNs. After a longer press, or once the walk time has run out, letting go of
                // the button stops the walk immediately.
                if (now - pressNs <= int64_t{shortClickMs} * kMs && now <= expiryNs) {
                    deferredRelease = true;
                } else {
                    release();
                }
            } else if (kind == kRightDown) {
                rButtonDown(ex, ey);
                // A new click replaces the walk, so a release still pending from the previous
                // click must not end this one.
                deferredRelease = false;
                state = Walking;
            } else if (kind == kMouseMove && rightHeld) {
                updateTarget(ex, ey);
                // In Holding the timer no longer moves the touch, so the move is applied here; in
                // Walking the new target is enough and the next tick steers toward it.
                if (state == Holding) place(targetX, targetY);
            }
            return;
        default: return;
    }
}

// Drives the states that need time: the end of an exclusive wait, the lift after a short click,
// and the drag toward the target. The pending release is checked before the drag, so an expired
// walk does not get one more step.
void ImapRtMOBADpad::onTimerEvent(const int64_t& now) {
    if (state == WaitExclusive) {
        if (!exclusiveWaitOver(this, control->exclusiveDelay, now)) return;
        place(curX, curY);
        rButtonDown(pressX, pressY);
        state = Walking;
        lastActiveNs = now;
        // Ownership is taken after exclusiveWaitOver has cleared the set; an earlier insert would
        // be wiped by that clear.
        g_imap->exclusiveOwners.insert(this);
        return;
    }
    if (state != Idle) lastActiveNs = now;
    // The stop flag, set by a skill with stopMOBADpad, ends a walk early, but only one whose
    // button is already up; while the button is held, deferredRelease is false and the flag has no
    // effect.
    if (deferredRelease && (stop || now > expiryNs)) {
        if (state != Idle) {
            XLOGD(kLogModule, "MOBA: Timer Expired...releasing TP");
            lift(touch);
            state = Idle;
        }
        deferredRelease = false;
        return;
    }
    if (state != Walking) return;
    // Within a hundredth of a percent the touch stays where it is.
    if (std::hypot(targetX - curX, targetY - curY) < kArrived) {
        state = Holding;
        return;
    }
    if (stepTo(targetX, targetY, curX, curY, control->dpadSpeed)) state = Holding;
    place(curX, curY);
}

void ImapRtMOBADpad::onKeyEvent(int type, int key, uint16_t) {
    const ImapKeyBinding& cancel = control->keyCancel;
    if (!concerns(cancel, key, type) || !isBindingPressed(cancel)) return;
    release();
}

void ImapRtMOBADpad::abort() {
    touch.release();
    state = Idle;
    deferredRelease = false;
}

// --- MOBASkill

void imapSetActiveSkill(ImapRtMOBASkill* skill) {
    g_imap->activeMobaSkill = skill;
    g_imap->mouseTouchEnabled = skill == nullptr;
}

// Disabling a skill in use lifts its touch and hands the mouse back; a resting skill is left
// alone, so that another skill's active state is not cleared.
void imapMobaSkillEnableCallback(ImapRt* runtime, bool enabled) {
    auto* skill = static_cast<ImapRtMOBASkill*>(runtime);
    if (enabled || skill->state == ImapRtMOBASkill::Idle) return;
    skill->releaseSkill();
    imapSetActiveSkill(nullptr);
}

ImapRtMOBASkill::ImapRtMOBASkill(ImapControlMOBASkill& c)
    : x(c.x), y(c.y), originX(c.originX), originY(c.originY), cancelX(c.cancelX), cancelY(c.cancelY), control(&c) {
    imapParsePositionExpr(c.xExpr, xTerms);
    imapParsePositionExpr(c.yExpr, yTerms);
    imapParsePositionExpr(c.cancelXExpr, cancelXTerms);
    imapParsePositionExpr(c.cancelYExpr, cancelYTerms);
    imapParsePositionExpr(c.originXExpr, originXTerms);
    imapParsePositionExpr(c.originYExpr, originYTerms);
    ImapUtils::parseGamepadStick(c.gamepadStick, stick);
    for (const ImapKeyBinding* b : {&c.keyActivate, &c.keyAutocastToggle, &c.keyCancel})
        ImapUtils::registerKeys(this, *b);
    enableCallback = imapMobaSkillEnableCallback;
    recomputeCastMode();
    if (!c.selectedSkillType.empty()) {
        auto it = g_imap->skillData.find(c.selectedSkillType);
        // A named type missing from skillData ends the setup here; extraData is consulted only
        // when no type is named.
        if (it == g_imap->skillData.end()) return;
        const std::vector<double>& v = it->second;
        int n = 0, m = 0;
        // Only a list of the right layout is read: the grid steps below read
        // records 1 and n, which a shorter list does not hold.
        if (!skillDataShape(v, n, m)) {
            XLOGFE(kLogModule, "Skill data \"{}\" is not n, m and n x m records of four numbers ({} values)",
                   c.selectedSkillType, v.size());
            return;
        }
        gridColumns = v[1];
        // Record r starts at index 2 + 4r, so v[6] and v[2] are the first numbers of records 1 and
        // 0, and their difference is the horizontal spacing of the grid. A single record has no
        // neighbour and leaves the step untouched.
        if (n * m > 1) gridStepX = v[6] - v[2];
        if (n < n * m) gridStepY = v[static_cast<size_t>(n) * 4 + 3] - v[3];
        loadSkillData(v);
    } else if (!c.extraData.empty()) {
        loadSkillData(c.extraData);
    }
}

// Yields 0 with both autocast and advanced mode on, 1 with exactly one of them, 2 with neither,
// and 3 for auto attack, which overrides the rest. The mode decides whether the skill follows the
// pointer and what ends it, so it must be recomputed whenever one of these settings changes.
void ImapRtMOBASkill::recomputeCastMode() {
    castMode = (control->autocastEnabled ? 0 : 1) + (control->advancedMode ? 0 : 1);
    if (control->autoAttack) castMode = 3;
}

// Bit 2 of tweaks selects interpolation over curves and wins over bit 4, which selects a
// nearest-record search. With neither bit nothing is read and the result is still true.
bool ImapRtMOBASkill::loadSkillData(const std::vector<double>& v) {
    if (control->tweaks & 2) {
        if (!readBicubicData(v)) return false;
        for (size_t i = 0; i < bicubicTable.rowInputs.size(); ++i)
            bicubic.addCurve(rowKeys[i], bicubicTable.rowOutputs[i], bicubicTable.rowInputs[i], true);
        for (size_t j = 0; j < bicubicTable.columnInputs.size(); ++j)
            bicubic.addCurve(columnKeys[j], bicubicTable.columnOutputs[j], bicubicTable.columnInputs[j], false);
        return true;
    }
    if (!(control->tweaks & 4)) return true;
    int n = 0, m = 0;
    if (!skillDataShape(v, n, m)) {
        XLOGFE(kLogModule, "Skill data is not n, m and n x m records of four numbers ({} values)", v.size());
        return false;
    }
    const size_t count = static_cast<size_t>(n) * m;
    entries.resize(count);
    for (size_t i = 0; i < count; ++i) entries[i] = {v[4 * i + 2], v[4 * i + 3], v[4 * i + 4], v[4 * i + 5]};
    // The tree refers to records by index, so entries must not be reordered or resized once it is
    // built.
    std::vector<int> indexes(count);
    std::iota(indexes.begin(), indexes.end(), 0);
    kdTree = ImapUtils::buildKdTree(entries, indexes.data(), static_cast<int>(count), 0);
    return true;
}

bool ImapRtMOBASkill::readBicubicData(const std::vector<double>& v) {
    // A one-element list is caught here as well: size - 2 wraps around as unsigned, and the
    // remainder by 4 is 3.
    if (v.empty() || (v.size() - 2) % 4 != 0) {
        XLOGFE(kLogModule, "{}: Incorrect bicubic data format", "readBicubicData");
        return false;
    }
    int n = 0, m = 0;
    if (!skillDataShape(v, n, m)) {
        XLOGFE(kLogModule, "{}: Not enough bicubic data", "readBicubicData");
        return false;
    }
    bicubicTable.resizeRows(static_cast<size_t>(n));
    bicubicTable.resizeColumns(static_cast<size_t>(m));
    // The keys are running maxima and need a start below the expected values; -100 is the lower
    // end for offsets measured in percent.
    rowKeys.assign(static_cast<size_t>(n), -100);
    columnKeys.assign(static_cast<size_t>(m), -100);
    // Records run row by row. With m = 3, row 1 and column 2 give record 1 * 3 + 2 = 5, whose four
    // numbers are v[22] to v[25].
    const auto rec = [&v](size_t r, size_t k) { return v[2 + 4 * r + k]; };
    for (size_t i = 0; i < static_cast<size_t>(n); ++i) {
        for (size_t j = 0; j < static_cast<size_t>(m); ++j) {
            const size_t r = i * m + j;
            bicubicTable.addRowPoint(rec(r, 0), rec(r, 2), i);
            rowKeys[i] = std::max(rowKeys[i], rec(r, 3));
        }
    }
    // The second pass walks the same records column by column, so that each column curve receives
    // its points in row order.
    for (size_t j = 0; j < static_cast<size_t>(m); ++j) {
        for (size_t i = 0; i < static_cast<size_t>(n); ++i) {
            const size_t r = i * m + j;
            bicubicTable.addColumnPoint(rec(r, 1), rec(r, 3), j);
            columnKeys[j] = std::max(columnKeys[j], rec(r, 2));
        }
    }
    return true;
}

void ImapRtMOBASkill::place(double px, double py) { setTouch(touch, px, py); }

bool ImapRtMOBASkill::leftHeld() const { return (g_imap->mouseButtons & kLeftButton) != 0; }

// Mode 1 follows the pointer only while the left button is down, modes 0 and 2 do so throughout,
// and mode 3 never aims.
bool ImapRtMOBASkill::aimsAtPointer() const { return castMode == 0 || castMode == 2 || (castMode == 1 && leftHeld()); }

// Maps a pointer position in window pixels to the touch position in percent. The offset from the
// character's origin goes through the skill data if there is any, otherwise through a scale by
// xRadius, and is then added to the button's position. With useDeadZone it may also set
// inDeadZone, which onTimerEvent reads later.
void ImapRtMOBASkill::getSkillCoords(int pixelX, int pixelY, bool useDeadZone, double& outX, double& outY) {
    const ImapControlMOBASkill& c = *control;
    const double W = g_imap->glWidth, H = g_imap->glHeight;
    // Before the first window size there is nothing to aim in: the button itself.
    if (W <= 0 || H <= 0) {
        outX = x, outY = y;
        return;
    }
    const double dx = pixelX - originX / 100 * W;
    const double dy = pixelY - originY / 100 * H;
    const double d = std::sqrt(dx * dx + dy * dy);
    double ox = 0, oy = 0;
    const bool dataMode = !c.extraData.empty() || !entries.empty() || !bicubic.rows.empty();
    if (dataMode) {
        const double gx = dx * 100 / W, gy = dy * 100 / H;
        if (c.tweaks & 2) {
            if (!bicubic.rows.empty()) std::tie(ox, oy) = bicubic(gx, gy);
        } else if ((c.tweaks & 4) && !entries.empty()) {
            const int count = static_cast<int>(entries.size());
            const int e = imapKdNearest(kdTree.get(), entries, gx, gy);
            const ImapSkillEntry& best = entries[static_cast<size_t>(e)];
            int nx = gx >= best.pointerDx ? e + 1 : e - 1;
            const int columns = static_cast<int>(gridColumns);
            // Neighbours in the grid are one record away horizontally and one row of gridColumns
            // records away vertically. An index outside the list falls back to the record itself,
            // which makes the distance 0 and drops that axis's correction below.
            int ny = best.pointerDy >= gy ? e - columns : e + columns;
            if (nx < 0 || nx >= count) nx = e;
            if (ny < 0 || ny >= count) ny = e;
            const double distX = entryDistance(best, entries[static_cast<size_t>(nx)]);
            const double distY = entryDistance(best, entries[static_cast<size_t>(ny)]);
            ox = distX == 0 ? 0 : (gx - best.pointerDx) * gridStepX / distX;
            oy = distY == 0 ? 0 : (gy - best.pointerDy) * gridStepY / distY;
            XLOGFD(kLogModule, "Xperc -> {}", gx);
            XLOGFD(kLogModule, "YPerc -> {}", gy);
            ox += best.touchDx, oy += best.touchDy;
        }
    } else {
        const double R = c.xRadius;
        // Pixels in, pixels out: with xRadius 10 a pointer 300 px from the origin drags the touch
        // 300 * 10 / 100 * 2 = 60 px, which is 3.125 percent of a 1920 px wide window.
        double mx = dx * R / 100 * 2, my = dy * R / 100 * 2;
        const double s2 = mx * mx + my * my;
        const double minR = c.minSwipeRadius / 100 * W;
        // Early in the press a short drag is stretched to the minimum radius with its direction
        // kept: at 5 percent of 1920 px, a 60 px drag becomes 96 px. The d > 0 test guards the
        // division when the pointer is exactly on the origin.
        if (imapNowNs() - pressNs < int64_t{c.minSkillHoldTime} * kMs && minR * minR > s2 && d > 0)
            mx = dx * minR / d, my = dy * minR / d;
        // The whole quotient (1 at 16:9, 2 at 21:9); a portrait window's is 0, which
        // would flatten every aim, so there the floating ratio serves.
        const double whole = std::floor(W / H);
        const double windowRatio = whole >= 1 ? whole : W / H;
        double ratio = 0;
        if (g_imap->isBrawlStarsPackage) {
            const double C = W * R / 100;
            // Bends the horizontal offset by the vertical one. With C = 192 and mx = 100, my = 96
            // gives 384 * 100 / 480 = 80 px and my = -96 gives about 133 px; a zero denominator
            // falls back to the plain offset.
            ox = 2 * C + my != 0 ? 2 * C * mx / (2 * C + my) * 100 / W : mx * 100 / W;
            ratio = c.yAxisRatio != 0 ? (1 - dy / W) * c.yAxisRatio : windowRatio;
        } else {
            ox = mx * 100 / W;
            ratio = c.yAxisRatio != 0 ? c.yAxisRatio : windowRatio;
        }
        oy = ratio * my * 100 / H;
        if (useDeadZone) {
            const double r = c.deadZoneRadius / 100 * W;
            // Compares the drag as it was before any stretching. Inside the dead zone the touch
            // goes to the zone's rim in the pointer's direction, and the flag lets the timer aim
            // again from there.
            if (r * r > s2) {
                inDeadZone = true;
                ox = d > 0 ? dx * r / d * 100 / W : 0;
                oy = d > 0 ? dy * r / d * 100 / H : 0;
            }
        }
    }
    outX = ox + x;
    outY = oy + y;
}

void ImapRtMOBASkill::startSkill() {
    ImapGlobal& g = *g_imap;
    // The ordinary mouse touch is lifted before the skill's own goes down, so the two are not held
    // together.
    if (g.mouseTouch && g.mouseTouch->slot >= 0) lift(*g.mouseTouch);
    place(x, y);
    pressNs = imapNowNs();
    if (aimsAtPointer()) {
        // A skill started from the gamepad has no meaningful pointer, so the touch rests on the
        // button until a stick or mouse event supplies a target.
        if (gamepadKey && castMode == 0) {
            targetX = x, targetY = y;
        } else {
            getSkillCoords(g.lastMouseEvent.windowX, g.lastMouseEvent.windowY, true, targetX, targetY);
        }
        curX = x, curY = y;
    }
    if (state == Idle) state = Moving;
    // Auto attacks leave this time alone, so they hold off only after a real skill and do not
    // block each other.
    if (!control->autoAttack) g.lastSkillStartNs = pressNs;
    pendingSkill = nullptr;
}

void ImapRtMOBASkill::releaseSkill() {
    lift(touch);
    state = Idle;
    pendingSkill = nullptr;
    inDeadZone = false;
    // Returns the stick claimed in onGamepadAnalogEvent; until then no skill can claim it afresh.
    if (imapStickIndexValid(stick)) g_imap->stickFree[static_cast<size_t>(stick)] = true;
}

// Decides what becomes of the skill already active. An auto attack is ignored within its
// noCancelTime after the last other skill began, and otherwise replaces the active one. Any other
// skill must wait out the active skill's own noCancelTime, unless that one is an auto attack.
void ImapRtMOBASkill::activate() {
    ImapGlobal& g = *g_imap;
    const int64_t now = imapNowNs();
    auto* active = static_cast<ImapRtMOBASkill*>(g.activeMobaSkill);
    if (control->autoAttack) {
        if (now < g.lastSkillStartNs + int64_t{control->noCancelTime} * kMs) return;
        if (active != nullptr) active->releaseSkill();
        startSkill();
        imapSetActiveSkill(this);
        return;
    }
    if (active == nullptr) {
        startSkill();
        imapSetActiveSkill(this);
        return;
    }
    if (now < active->pressNs + int64_t{active->control->noCancelTime} * kMs && !active->control->autoAttack) return;
    if (aimsAtPointer() && control->noCancelOnSwitch == 0) {
        // The old skill is dragged to its cancel spot first, so that it is not cast; this skill
        // waits as its pendingSkill and is started by cancelStep.
        active->state = Cancelling;
        active->cancelPosX = active->x, active->cancelPosY = active->y;
        active->pendingSkill = this;
        return;
    }
    active->releaseSkill();
    startSkill();
    imapSetActiveSkill(this);
}

void ImapRtMOBASkill::cancelStep() {
    // A cancel position of -1, -1 means there is no spot to drag to, so the touch is simply
    // lifted.
    if (cancelX == -1 && cancelY == -1) {
        releaseSkill();
        imapSetActiveSkill(nullptr);
        return;
    }
    if (stepTo(cancelX, cancelY, cancelPosX, cancelPosY, control->cancelSpeed)) {
        // Copied first because releaseSkill clears pendingSkill. The waiting skill starts only if
        // its key is still held; otherwise the press ended during the cancel drag.
        ImapRtMOBASkill* p = pendingSkill;
        releaseSkill();
        imapSetActiveSkill(nullptr);
        if (p != nullptr && isBindingPressed(p->control->keyActivate)) {
            p->startSkill();
            imapSetActiveSkill(p);
        }
        return;
    }
    place(cancelPosX, cancelPosY);
}

void ImapRtMOBASkill::onKeyEvent(int type, int key, uint16_t) {
    ImapControlMOBASkill& c = *control;
    const bool activateKey = bindingUsesKey(c.keyActivate, key);
    const bool cancelKey = bindingUsesKey(c.keyCancel, key);
    const bool toggleKey = bindingUsesKey(c.keyAutocastToggle, key);
    if (!activateKey && !cancelKey && !toggleKey) return;
    if (!concerns(c.keyActivate, key, type) && !concerns(c.keyCancel, key, type) &&
        !concerns(c.keyAutocastToggle, key, type))
        return;
    const bool down = type == UI_KEY_EVENT_PRESS;
    if (toggleKey && down) {
        c.autocastEnabled = !c.autocastEnabled;
        recomputeCastMode();
    }
    if (c.autoAttack) castMode = 3;
    const int64_t now = imapNowNs();
    switch (state) {
        case Idle:
        case ReleasePending:
            if (!activateKey || !down || !isBindingPressed(c.keyActivate)) return;
            // Key codes 138 to 233 count as gamepad keys; startSkill uses the flag to ignore the
            // pointer in mode 0.
            gamepadKey = key >= 138 && key <= 233;
            if (c.exclusive) {
                ImapUtils::abortOtherExclusive(this);
                state = WaitExclusive;
                lastActiveNs = now;
                return;
            }
            activate();
            return;
        case Moving:
        case Aiming:
        case StickAiming:
            if (activateKey && !down) {
                // What letting go of the key does depends on the mode: 1 and 3 lift at once, and 0
                // lets the timer finish the drag so the skill is cast at its target. In mode 2 the
                // skill stays up and waits for a left click or a second key press.
                if (castMode == 1 || castMode == 3) {
                    releaseSkill();
                    imapSetActiveSkill(nullptr);
                } else if (castMode == 0) {
                    if (state == StickAiming) {
                        releaseSkill();
                        imapSetActiveSkill(nullptr);
                    } else {
                        state = ReleasePending;
                    }
                    if (auto* dpad = static_cast<ImapRtMOBADpad*>(g_imap->activeMobaDpad); dpad && c.stopMOBADpad)
                        dpad->stop = true;
                }
                gamepadKey = false;
            } else if (cancelKey && down) {
                // A cancel within noCancelTime of the press is ignored. The drag to the cancel
                // spot starts from the button's position, and no other skill is to follow it.
                if (now > pressNs + int64_t{c.noCancelTime} * kMs) {
                    cancelPosX = x, cancelPosY = y;
                    state = Cancelling;
                    pendingSkill = nullptr;
                }
            } else if (activateKey && down) {
                auto* active = static_cast<ImapRtMOBASkill*>(g_imap->activeMobaSkill);
                if (active != nullptr && castMode == 2) {
                    active->releaseSkill();
                    startSkill();
                    imapSetActiveSkill(this);
                }
            }
            return;
        default: return;
    }
}

void ImapRtMOBASkill::onMouseEvent(int kind, const ImapMouseEvent* event, int) {
    if (event == nullptr) return;
    // While the touch is still travelling only the target changes and the timer keeps the speed;
    // once in Aiming the touch jumps straight to the pointer, and letting go of the left button
    // casts.
    if (state == Moving) {
        getSkillCoords(event->windowX, event->windowY, false, targetX, targetY);
    } else if (state == Aiming) {
        if (kind == kMouseMove || kind == kLeftDown) {
            if (!aimsAtPointer()) return;
            double ax = 0, ay = 0;
            getSkillCoords(event->windowX, event->windowY, false, ax, ay);
            place(ax, ay);
        } else if (kind == kLeftUp) {
            releaseSkill();
            imapSetActiveSkill(nullptr);
        }
    }
}

// Moves the touch toward its target after moveDelayMs and then picks the next state. Cancelling is
// handled ahead of the mode test, so that an auto attack can be cancelled too even though it never
// moves otherwise.
void ImapRtMOBASkill::onTimerEvent(const int64_t& now) {
    const ImapControlMOBASkill& c = *control;
    if (state == WaitExclusive) {
        if (!exclusiveWaitOver(this, c.exclusiveDelay, now)) return;
        activate();
        state = Moving;
        g_imap->exclusiveOwners.insert(this);
        return;
    }
    if (state != Idle) lastActiveNs = now;
    if (state == Cancelling) {
        cancelStep();
        return;
    }
    if (castMode == 3 || (state != Moving && state != ReleasePending && state != StickAiming)) return;
    // Without the left button mode 1 has nothing to follow yet, so it goes straight to Aiming and
    // waits for mouse events.
    if (castMode == 1 && !leftHeld()) {
        state = Aiming;
        return;
    }
    if (now - pressNs < int64_t{moveDelayMs} * kMs) return;
    const double dx = targetX - curX, dy = targetY - curY;
    const double d = std::sqrt(dx * dx + dy * dy);
    const bool stepped = d >= kArrived;
    if (stepped) {
        const double sx = dx / d * perTick(c.speed), sy = dy / d * perTick(c.speed);
        bool reached = false;
        curX += sx, curY += sy;
        if (std::fabs(sx) > std::fabs(dx)) curX = targetX, reached = true;
        if (std::fabs(sy) > std::fabs(dy)) curY = targetY, reached = true;
        place(curX, curY);
        // The release and the change to Aiming below have to wait for arrival; lifting halfway
        // would cast in the wrong place.
        if (!reached) return;
    }
    if (state == ReleasePending) {
        if (g_imap->isBrawlStarsPackage && now - pressNs < int64_t{c.minSkillTime} * kMs) return;
        releaseSkill();
        imapSetActiveSkill(nullptr);
        return;
    }
    // The first drag only went to the rim of the dead zone. Now the target becomes the real
    // pointer position, and clearing the flag keeps this second leg from repeating.
    if (stepped && c.advancedMode && inDeadZone) {
        const ImapMouseEvent& last = g_imap->lastMouseEvent;
        getSkillCoords(last.windowX, last.windowY, false, targetX, targetY);
        state = Moving;
        inDeadZone = false;
        return;
    }
    if (state != StickAiming) state = Aiming;
}

// Stick up is positive while screen y grows downward, hence the minus. The clamp keeps the touch
// on the screen: x = 90 with a radius of 15 at full deflection gives 105, which becomes 100.
void ImapRtMOBASkill::stickTarget(float ax, float ay) {
    const double r = control->xRadius;
    targetX = std::clamp(x + ax * r, 0.0, 100.0);
    targetY = std::clamp(y - ay * r * imapScreenAspect(), 0.0, 100.0);
}

void ImapRtMOBASkill::onGamepadAnalogEvent(int pad, const UiGamepadAnalogState* record) {
    if (stick == 0) return;
    float ax = 0, ay = 0;
    // Trigger-bound skills (9..16) take no analog aim.
    if (!imapReadStick(stick, pad, record, ax, ay)) return;
    const bool startsByStick = (control->tweaks & 1) != 0;
    if (state == Idle && !startsByStick) return;
    auto& free = g_imap->stickFree[static_cast<size_t>(stick)];
    if (ax == 0 && ay == 0) {
        // A centred stick that nobody has claimed carries no news, so idle reports end here.
        if (free) return;
        if (startsByStick) {
            releaseSkill();
            imapSetActiveSkill(nullptr);
        }
        // Zero deflection makes the button itself the target: the touch glides back but stays
        // down, and the stick remains claimed until releaseSkill.
        if (state == StickAiming) stickTarget(ax, ay);
        return;
    }
    // Only a free stick can begin stick aiming, and without tweak bit 1 only a skill already in
    // Aiming may claim it. Later reports from a claimed stick just move the target.
    if (!free || (state != Aiming && !startsByStick)) {
        if (state == StickAiming) stickTarget(ax, ay);
        return;
    }
    if (startsByStick) {
        curX = x, curY = y;
        place(curX, curY);
    }
    // The report that claims the stick sets no aim of its own; the target starts at the button and
    // the next deflected report moves it.
    free = false;
    targetX = x, targetY = y;
    state = StickAiming;
}

void ImapRtMOBASkill::onEnableChanged(bool enabled) {
    if (!enabled) abort();
}

void ImapRtMOBASkill::abort() {
    if (state == Aiming) cancelStep();
    // An aborted skill rests: left moving, the next tick would put its touch
    // back, and left active, the mouse touch would stay off.
    releaseSkill();
    if (g_imap->activeMobaSkill == this) imapSetActiveSkill(nullptr);
}

void ImapRtMOBASkill::reaim() {
    // A skill without a touch on the screen has nothing to move.
    if (touch.slot < 0) return;
    const ImapMouseEvent& last = g_imap->lastMouseEvent;
    double ax = 0, ay = 0;
    getSkillCoords(last.windowX, last.windowY, false, ax, ay);
    const float p[2] = {static_cast<float>(ax), static_cast<float>(ay)};
    imapSetTouchPoint(touch.slot, p, false);
    // The point was set by slot, past the touch object, so its stored coordinates are brought into
    // line by hand.
    touch.x = p[0], touch.y = p[1];
    imapFlushTouchPoints();
}

// --- Positions

void imapMobaUpdatePositions(ImapRt* rt) {
    if (auto* dpad = dynamic_cast<ImapRtMOBADpad*>(rt)) {
        ImapControlMOBADpad& c = *dpad->control;
        dpad->x = imapEvalPosition(c.x, dpad->xTerms, "X");
        dpad->y = imapEvalPosition(c.y, dpad->yTerms, "Y");
        dpad->originX = imapEvalPosition(c.originX, dpad->originXTerms, "X");
        dpad->originY = imapEvalPosition(c.originY, dpad->originYTerms, "Y");
    } else if (auto* skill = dynamic_cast<ImapRtMOBASkill*>(rt)) {
        ImapControlMOBASkill& c = *skill->control;
        skill->x = imapEvalPosition(c.x, skill->xTerms, "X");
        skill->y = imapEvalPosition(c.y, skill->yTerms, "Y");
        skill->cancelX = imapEvalPosition(c.cancelX, skill->cancelXTerms, "X");
        skill->cancelY = imapEvalPosition(c.cancelY, skill->cancelYTerms, "Y");
        // The old origin must be read before the evaluation, since the test at the end compares
        // the control's values from before and after it. Only a moved origin changes the aim and
        // needs reaim.
        const double oldX = c.originX, oldY = c.originY;
        skill->originX = imapEvalPosition(c.originX, skill->originXTerms, "X");
        skill->originY = imapEvalPosition(c.originY, skill->originYTerms, "Y");
        // An empty expression keeps the flag the file holds.
        if (!c.cancelShowOnOverlayExpr.empty()) {
            ImapExprNode* tree = ImapExprTree::createExprTree(c.cancelShowOnOverlayExpr);
            c.isCancelSkillEnabled = ImapExprTree::evalCondition(tree, g_imap->activeTags);
            // The tree is built for this one evaluation and freed here, so nothing of it outlives
            // the call.
            ImapExprTree::freeExprTree(tree);
        }
        if (c.originX != oldX || c.originY != oldY) skill->reaim();
    }
}

// Has to run before runtime objects of these two types are created through the factories. The
// casts are unchecked and rely on each type value being used with its own control class.
void imapRegisterMobaRtFactories() {
    imapSetRtFactory(ImapControlType::MOBADpad, [](ImapControl& c) -> std::unique_ptr<ImapRt> {
        return std::make_unique<ImapRtMOBADpad>(static_cast<ImapControlMOBADpad&>(c));
    });
    imapSetRtFactory(ImapControlType::MOBASkill, [](ImapControl& c) -> std::unique_ptr<ImapRt> {
        return std::make_unique<ImapRtMOBASkill>(static_cast<ImapControlMOBASkill&>(c));
    });
}
