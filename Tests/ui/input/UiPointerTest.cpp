// The pointer-acceleration curve from the registry and the conversion over it.
#include <gtest/gtest.h>

#include <cmath>

#include "LogCapture.h"
#include "ui/UiPointer.h"
#include "win/WinRegistry.h"
#include "xpl/Xlog.h"

namespace {

constexpr const char* kKey = "Control Panel\\Mouse";

// Registry data: 16.16 values, each in the low 4 bytes of 8.
std::vector<uint8_t> curveData(const std::vector<double>& values) {
    std::vector<uint8_t> bytes;
    for (double v : values) {
        auto fixed = static_cast<uint32_t>(std::lround(v * 65536.0));
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(fixed >> (8 * i)));
        for (int i = 0; i < 4; ++i) bytes.push_back(0xEE);  // the high half is never read
    }
    return bytes;
}

void storeCurve(const std::vector<double>& xs, const std::vector<double>& ys) {
    ASSERT_EQ(winRegSetValue(WIN_HKEY_CURRENT_USER, kKey, "SmoothMouseXCurve", WinRegValue::binary(curveData(xs))), 0);
    ASSERT_EQ(winRegSetValue(WIN_HKEY_CURRENT_USER, kKey, "SmoothMouseYCurve", WinRegValue::binary(curveData(ys))), 0);
}

// Each case starts without a curve in the store.
class UiPointerCurveTest : public testing::Test {
protected:
    void SetUp() override {
        winRegDeleteValue(WIN_HKEY_CURRENT_USER, kKey, "SmoothMouseXCurve");
        winRegDeleteValue(WIN_HKEY_CURRENT_USER, kKey, "SmoothMouseYCurve");
    }
};

int convert(int delta) {
    int result = 12345;
    getPointerFromMouseData(delta, result);
    return result;
}

// The conversion as a reference: the segment (a, b] holding |delta| / 3.5, the line
// through its ends, scaled by 96 / 150 and rounded up, with the delta's sign.
int reference(const std::vector<double>& xs, const std::vector<double>& ys, int delta) {
    double v = std::abs(delta / 3.5);
    for (size_t i = 1; i < xs.size(); ++i)
        if (xs[i - 1] < v && v <= xs[i]) {
            double p = ys[i - 1] + (ys[i] - ys[i - 1]) * (v - xs[i - 1]) / (xs[i] - xs[i - 1]);
            int c = static_cast<int>(std::ceil(p * 96 / 150));
            return delta >= 0 ? c : -c;
        }
    return 0;
}

TEST_F(UiPointerCurveTest, ConvertsOverTheSegmentThatHoldsTheSpeed) {
    storeCurve({0, 1, 2}, {0, 2, 6});
    UiPointerCurve::initialize();
    ASSERT_EQ(UiPointerCurve::points().size(), 3u);
    const UiPointerCurvePoint& last = UiPointerCurve::points()[2];
    EXPECT_DOUBLE_EQ(last.slope, 4);
    EXPECT_DOUBLE_EQ(last.intercept, -2);
    EXPECT_EQ(UiPointerCurve::points()[0].slope, 0);
    EXPECT_EQ(convert(7), 4);  // v 2, p 6, ceil(3.84)
    EXPECT_EQ(convert(-7), -4);
    EXPECT_EQ(convert(0), 0);  // v 0 is not above the first point
    EXPECT_EQ(convert(8), 0);  // beyond the last point: not extended
    EXPECT_EQ(convert(-100), 0);
}

TEST_F(UiPointerCurveTest, MatchesTheFormulaAtTheBreakpointsOfTheSystemCurve) {
    // The system's default curve.
    const std::vector<double> xs = {0, 0x6E15 / 65536.0, 0x14000 / 65536.0, 0x3DC29 / 65536.0, 0x280000 / 65536.0};
    const std::vector<double> ys = {0, 0x15EE0 / 65536.0, 0x54CCC / 65536.0, 0x184CCC / 65536.0, 0x2380000 / 65536.0};
    storeCurve(xs, ys);
    UiPointerCurve::initialize();
    ASSERT_EQ(UiPointerCurve::points().size(), 5u);  // 40 bytes: five points
    for (size_t i = 0; i < xs.size(); ++i) {
        // At, just below and just above each breakpoint, both signs.
        int at = static_cast<int>(std::lround(xs[i] * 3.5));
        for (int d : {at - 1, at, at + 1, -at, -(at + 1)}) EXPECT_EQ(convert(d), reference(xs, ys, d)) << "delta " << d;
    }
    EXPECT_EQ(convert(140), reference(xs, ys, 140));  // the last point exactly: v 40
    EXPECT_EQ(convert(141), 0);
}

TEST_F(UiPointerCurveTest, AShorterYValueLimitsThePoints) {
    storeCurve({0, 1, 2, 3}, {0, 2, 6});
    UiPointerCurve::initialize();
    EXPECT_EQ(UiPointerCurve::points().size(), 3u);
}

TEST_F(UiPointerCurveTest, AMissingValueLeavesTheCurveEmptyAfterOneWarning) {
    {
        tvxtest::LogCapture log;
        UiPointerCurve::initialize();
        EXPECT_TRUE(UiPointerCurve::points().empty());
        EXPECT_EQ(log.texts(XLOG_MODULE_UI), std::vector<std::string>{"SmoothXCurve reg val failed with error 2"});
        for (int d : {-50, -1, 0, 1, 7, 50}) EXPECT_EQ(convert(d), 0);
    }
    ASSERT_EQ(winRegSetValue(WIN_HKEY_CURRENT_USER, kKey, "SmoothMouseXCurve", WinRegValue::binary(curveData({0, 1}))),
              0);
    tvxtest::LogCapture log;
    UiPointerCurve::initialize();
    EXPECT_TRUE(UiPointerCurve::points().empty());
    EXPECT_TRUE(log.contains(XLOG_MODULE_UI, "Get Reg val failed with error 2"));
}

}  // namespace
