// Sensitivity curves: a natural cubic spline through sample points, and a grid
// of such curves (one per row, one per column) that maps a point to a point.
#pragma once

#include <cstddef>
#include <map>
#include <utility>
#include <vector>

// The cubic that starts at one sample: a + b·t + c·t² + d·t³ with t the
// distance from the sample's input value.
struct ImapSplineSegment {
    double a = 0;
    double b = 0;
    double c = 0;
    double d = 0;
};

// Sample input value to the segment that starts there; the last sample
// carries the last segment's coefficients, so the curve goes on past it.
using ImapSpline = std::map<double, ImapSplineSegment>;

// Fills the curve with the natural cubic spline through (xs[i], ys[i]); lists
// of different lengths or of fewer than 2 values leave it unchanged. Entries
// already in the curve are kept.
void setData(ImapSpline& curve, const std::vector<double>& xs, const std::vector<double>& ys);
// The segment with the greatest key <= x (the first below every key). An
// empty curve has no value: 0.
double imapSplineValue(const ImapSpline& curve, double x);

// The sample lists a grid is built from, one list per row and per column.
struct ImapBicubicTable {
    std::vector<std::vector<double>> rowInputs;
    std::vector<std::vector<double>> columnInputs;
    std::vector<std::vector<double>> rowOutputs;
    std::vector<std::vector<double>> columnOutputs;

    void resizeRows(size_t count);
    void resizeColumns(size_t count);
    // The row or column must exist (resize first).
    void addRowPoint(double input, double output, size_t row);
    void addColumnPoint(double input, double output, size_t column);
};

struct ImapBicubic {
    std::map<double, ImapSpline> rows;
    std::map<double, ImapSpline> columns;

    // A key already present keeps its curve.
    void addCurve(double key, const std::vector<double>& xs, const std::vector<double>& ys, bool toRows);
    // x' from the row curve chosen by y, y' from the column curve chosen by x.
    std::pair<double, double> operator()(double x, double y) const;
};
