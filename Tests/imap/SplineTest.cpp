// Sensitivity curves at their breakpoints and the grid lookup.
#include <gtest/gtest.h>

#include "LogCapture.h"
#include "imap/ImapSpline.h"
#include "xpl/Xlog.h"

namespace {

TEST(Spline, TwoSamplesMakeAStraightLineBeyondBothEnds) {
    ImapSpline line;
    // The samples lie on y = 2x, and the end segments carry on outside them, so 15 gives 30 and -5
    // gives -10. There is one entry per sample, not per interval.
    setData(line, {0, 10}, {0, 20});
    ASSERT_EQ(line.size(), 2u);
    EXPECT_DOUBLE_EQ(imapSplineValue(line, 0), 0);
    EXPECT_DOUBLE_EQ(imapSplineValue(line, 5), 10);
    EXPECT_DOUBLE_EQ(imapSplineValue(line, 10), 20);
    EXPECT_DOUBLE_EQ(imapSplineValue(line, 15), 30);
    EXPECT_DOUBLE_EQ(imapSplineValue(line, -5), -10);
}

TEST(Spline, ThreeSamplesAtTheirBreakpoints) {
    ImapSpline curve;
    // Each entry is a + b*t + c*t^2 + d*t^3, with t measured from its own sample. At 0.5 the first
    // gives 0.75 - 0.0625 = 0.6875; at 1.5 the second gives 1 - 0.375 + 0.0625, the same value.
    setData(curve, {0, 1, 2}, {0, 1, 0});
    ASSERT_EQ(curve.size(), 3u);
    const ImapSplineSegment& first = curve.at(0);
    EXPECT_DOUBLE_EQ(first.b, 1.5);
    EXPECT_DOUBLE_EQ(first.c, 0);
    EXPECT_DOUBLE_EQ(first.d, -0.5);
    const ImapSplineSegment& second = curve.at(1);
    EXPECT_DOUBLE_EQ(second.a, 1);
    EXPECT_DOUBLE_EQ(second.b, 0);
    EXPECT_DOUBLE_EQ(second.c, -1.5);
    EXPECT_DOUBLE_EQ(second.d, 0.5);
    const ImapSplineSegment& last = curve.at(2);
    EXPECT_DOUBLE_EQ(last.a, 0);
    EXPECT_DOUBLE_EQ(last.c, -1.5) << "the last sample carries the last segment";
    const struct { double x, y; } points[] = {{0, 0}, {0.5, 0.6875}, {1, 1}, {1.5, 0.6875}, {2, 0}, {-1, -1}};
    for (const auto& p : points) EXPECT_DOUBLE_EQ(imapSplineValue(curve, p.x), p.y) << p.x;
}

TEST(Spline, BadSamplesLeaveTheCurve) {
    ImapSpline curve;
    setData(curve, {0, 10}, {0, 20});
    tvxtest::LogCapture log;
    // Two kinds of bad input, x and y lists of different lengths and a single sample, both leave
    // the two entries in place.
    setData(curve, {0, 1, 2}, {5, 5});
    setData(curve, {3}, {3});
    EXPECT_TRUE(log.contains(XLOG_MODULE_IMAP, "Cannot find cubic spline because data is missing"));
    EXPECT_EQ(curve.size(), 2u);
    setData(curve, {0, 5}, {100, 100});
    EXPECT_DOUBLE_EQ(curve.at(0).a, 0) << "existing entries are kept";
    EXPECT_EQ(imapSplineValue(ImapSpline{}, 3), 0);
}

TEST(Spline, GridLooksUpRowsAndColumnsByTheirKeys) {
    ImapBicubicTable table;
    // The rows must exist before points are added, since the last argument of addRowPoint selects
    // one by index.
    table.resizeRows(2);
    table.addRowPoint(0, 0, 0);
    table.addRowPoint(10, 10, 0);  // row 0: x' = x
    table.addRowPoint(0, 0, 1);
    table.addRowPoint(10, 30, 1);  // row 1: x' = 3x
    table.resizeColumns(1);
    table.addColumnPoint(0, 5, 0);
    table.addColumnPoint(10, 25, 0);  // y' = 2y + 5
    ImapBicubic grid;
    // Row curves are chosen by y and map x; column curves are chosen by x and map y. The greatest
    // key not above the value wins, so 4, 50 takes row 1 and gives 3 * 4 = 12 and 2 * 50 + 5 =
    // 105.
    grid.addCurve(0, table.rowInputs[0], table.rowOutputs[0], true);
    grid.addCurve(50, table.rowInputs[1], table.rowOutputs[1], true);
    grid.addCurve(50, {0, 1}, {0, 100}, true);  // a present key keeps its curve
    grid.addCurve(0, table.columnInputs[0], table.columnOutputs[0], false);
    const struct {
        double x, y, outX, outY;
    } cases[] = {
        {4, 10, 4, 25},    // y between the keys: row 0
        {4, -20, 4, -35},  // below every key: the first row
        {4, 50, 12, 105},  // on a key
        {4, 90, 12, 185},  // above every key: the last row
        {-3, 1, -3, 7},    // x below every column key: the first column
    };
    for (const auto& c : cases) {
        auto [x, y] = grid(c.x, c.y);
        EXPECT_DOUBLE_EQ(x, c.outX) << c.x << "," << c.y;
        EXPECT_DOUBLE_EQ(y, c.outY) << c.x << "," << c.y;
    }
    // Shrinking drops the second row only; the first keeps both of its points.
    table.resizeRows(1);
    EXPECT_EQ(table.rowInputs.size(), 1u);
    EXPECT_EQ(table.rowOutputs[0].size(), 2u) << "existing lists stay";
}

}  // namespace
