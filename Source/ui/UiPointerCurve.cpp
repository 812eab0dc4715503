/*
 * Turns raw mouse counts into pointer counts through a curve of straight segments. Loading reads
 * the x and y tables from the registry into g_curve and works out the line between neighbouring
 * points; the conversion then finds the segment that holds a movement's speed and evaluates its
 * line. Both share g_curve without a lock, so loading must be finished before movements are
 * converted.
 */
#include <cmath>
#include <cstdint>
#include <cstring>

#include "ui/UiPointer.h"
#include "xpl/Xpl.h"
#include "xpl/Xreg.h"

namespace {

constexpr int kLogModule = XLOG_MODULE_UI;
constexpr const char* kMouseKey = "Control Panel\\Mouse";
constexpr size_t kCurveBytes = 100;
constexpr size_t kEntryBytes = 8;  // 16.16 fixed point in the low 4 bytes of each 8
constexpr double kFixedOne = 65536.0;
constexpr double kMouseSpeedDivisor = 3.5;

std::vector<UiPointerCurvePoint> g_curve;

// Joins four bytes, lowest first, whatever the host's byte order. Bytes 00 80 01 00 give 0x18000 =
// 98304, and 98304 / 65536 = 1.5.
double fixedAt(const uint8_t* data, size_t offset) {
    uint32_t raw = static_cast<uint32_t>(data[offset]) | static_cast<uint32_t>(data[offset + 1]) << 8 |
                   static_cast<uint32_t>(data[offset + 2]) << 16 | static_cast<uint32_t>(data[offset + 3]) << 24;
    return raw / kFixedOne;
}

}  // namespace

void UiPointerCurve::initialize() {
    // Cleared before reading, so a failed load leaves no points of an earlier curve.
    g_curve.clear();
    // Zeroed and a few bytes longer than offered, so that an entry cut short by the
    // value's end reads zeros rather than whatever followed.
    uint8_t xData[kCurveBytes + kEntryBytes] = {};
    uint8_t yData[kCurveBytes + kEntryBytes] = {};
    size_t xSize = kCurveBytes;
    int err = xregGetValue(WIN_HKEY_CURRENT_USER, kMouseKey, "SmoothMouseXCurve", xData, &xSize);
    if (err != 0) {
        XLOGW(kLogModule, "SmoothXCurve reg val failed with error %d", err);
        return;
    }
    // Offers the y value only as much room as the x value filled, so that the two tables pair up
    // entry by entry.
    size_t ySize = xSize;
    err = xregGetValue(WIN_HKEY_CURRENT_USER, kMouseKey, "SmoothMouseYCurve", yData, &ySize);
    if (err != 0) {
        XLOGW(kLogModule, "Get Reg val failed with error %d", err);
        return;
    }
    XLOGD(kLogModule, "InflectionPoints ->");
    // A 40-byte value gives 5 points.
    for (size_t i = 0; i < ySize; i += kEntryBytes) {
        UiPointerCurvePoint p;
        p.x = fixedAt(xData, i);
        p.y = fixedAt(yData, i);
        XLOGD(kLogModule, "%lf, %lf", p.x, p.y);
        if (!g_curve.empty()) {
            const UiPointerCurvePoint& prev = g_curve.back();
            // Two points with equal x have no finite slope, but no speed fits a.x < v <= b.x
            // between them, so the lookup never uses that line.
            p.slope = (p.y - prev.y) / (p.x - prev.x);
            p.intercept = p.y - p.slope * p.x;
        }
        g_curve.push_back(p);
    }
}

const std::vector<UiPointerCurvePoint>& UiPointerCurve::points() { return g_curve; }

void getPointerFromMouseData(int delta, int& result) {
    result = 0;
    // The curve is searched by magnitude and the sign is put back at the end, so both directions
    // behave alike. A delta of -7 gives v = 2.
    double v = std::abs(delta / kMouseSpeedDivisor);
    for (size_t i = 1; i < g_curve.size(); ++i) {
        const UiPointerCurvePoint& a = g_curve[i - 1];
        const UiPointerCurvePoint& b = g_curve[i];
        // A speed exactly on a point belongs to the segment ending there. One at or below the
        // first x, or above the last, matches no segment and leaves 0.
        if (!(a.x < v && v <= b.x)) continue;
        double p = b.slope * v + b.intercept;
        // Between points (1, 1) and (3, 5) the slope is 2 and the intercept -1, so v = 2 gives p =
        // 3; 3 * 96 / 150 = 1.92 rounds up to 2, and a delta of -7 yields -2.
        int c = static_cast<int>(std::ceil(p * 96.0 / 150.0));
        result = delta >= 0 ? c : -c;
        XLOGFD(kLogModule, "MouseVirtVel {}, MousePhysVel {}, Inflection Pt {}, vPointerPhys {}, vPointerVert {}",
               delta, v, b.x, p, result);
        return;
    }
}
