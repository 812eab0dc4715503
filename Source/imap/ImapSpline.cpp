/*
 * Fits natural cubic splines through sample points and evaluates them, alone or as a pair of curve
 * families over two inputs. setData turns samples into one polynomial per starting x, and
 * imapSplineValue picks the polynomial by floor lookup. ImapBicubic keeps such curves by key and
 * picks one per axis in the same way.
 */
#include "imap/ImapSpline.h"

#include "imap/ImapExpr.h"
#include "xpl/Xpl.h"

namespace {

constexpr int kLogModule = XLOG_MODULE_IMAP;

// The entry with the greatest key <= key, else the first one.
template <typename Map>
typename Map::const_iterator floorEntry(const Map& map, double key) {
    // With keys 0, 10 and 20, a key of 15 or 10 finds 10, and -5 falls back to 0. The map must not
    // be empty.
    auto it = map.upper_bound(key);
    return it == map.begin() ? it : std::prev(it);
}

}  // namespace

void setData(ImapSpline& curve, const std::vector<double>& xs, const std::vector<double>& ys) {
    // On bad input the curve is left as it was. The xs must also be strictly increasing, since
    // their differences are divisors below.
    if (xs.size() != ys.size() || xs.size() < 2) {
        XLOGI(kLogModule, "Cannot find cubic spline because data is missing ");
        return;
    }
    const size_t n = xs.size() - 1;
    std::vector<double> h(n), dy(n), l(n + 1), mu(n + 1), z(n + 1), b(n), c(n + 1), d(n);
    for (size_t i = 0; i < n; ++i) {
        h[i] = xs[i + 1] - xs[i];
        dy[i] = ys[i + 1] - ys[i];
    }
    l[0] = 1, mu[0] = 0, z[0] = 0;
    // Forward sweep of the tridiagonal system for c; the loop below solves it backwards, so c[j +
    // 1] is ready before c[j].
    for (size_t i = 1; i < n; ++i) {
        l[i] = 2 * (xs[i + 1] - xs[i - 1]) - h[i - 1] * mu[i - 1];
        mu[i] = h[i] / l[i];
        z[i] = (3 * (dy[i] / h[i] - dy[i - 1] / h[i - 1]) - h[i - 1] * z[i - 1]) / l[i];
    }
    c[n] = 0;
    for (size_t j = n; j-- > 0;) {
        c[j] = z[j] - mu[j] * c[j + 1];
        b[j] = dy[j] / h[j] - h[j] * (c[j + 1] + 2 * c[j]) / 3;
        d[j] = (c[j + 1] - c[j]) / (3 * h[j]);
        curve.emplace(xs[j], ImapSplineSegment{ys[j], b[j], c[j], d[j]});
    }
    // Serves x past the last point, using the last segment's coefficients: (0,0) and (10,20) give
    // 24 at x = 12.
    curve.emplace(xs[n], ImapSplineSegment{ys[n], b[n - 1], c[n - 1], d[n - 1]});
}

double imapSplineValue(const ImapSpline& curve, double x) {
    if (curve.empty()) return 0;
    auto it = floorEntry(curve, x);
    const ImapSplineSegment& s = it->second;
    const double t = x - it->first;
    return s.a + s.b * t + s.c * t * t + s.d * t * t * t;
}

void ImapBicubicTable::resizeRows(size_t count) {
    rowInputs.resize(count);
    rowOutputs.resize(count);
}

void ImapBicubicTable::resizeColumns(size_t count) {
    columnInputs.resize(count);
    columnOutputs.resize(count);
}

void ImapBicubicTable::addRowPoint(double input, double output, size_t row) {
    // at() throws std::out_of_range unless resizeRows has made room for the row.
    rowInputs.at(row).push_back(input);
    rowOutputs.at(row).push_back(output);
}

void ImapBicubicTable::addColumnPoint(double input, double output, size_t column) {
    columnInputs.at(column).push_back(input);
    columnOutputs.at(column).push_back(output);
}

void ImapBicubic::addCurve(double key, const std::vector<double>& xs, const std::vector<double>& ys, bool toRows) {
    std::map<double, ImapSpline>& target = toRows ? rows : columns;
    // The first curve for a key wins.
    if (target.count(key)) return;
    ImapSpline curve;
    setData(curve, xs, ys);
    target.emplace(key, std::move(curve));
}

std::pair<double, double> ImapBicubic::operator()(double x, double y) const {
    // There is no blending between curves: with rows at 0 and 10, y = 9 uses row 0.
    const double outX = rows.empty() ? 0 : imapSplineValue(floorEntry(rows, y)->second, x);
    const double outY = columns.empty() ? 0 : imapSplineValue(floorEntry(columns, x)->second, y);
    // Formatted here so the log shows C-locale numbers whatever the process locale.
    XLOGD(kLogModule, "XValue->%s", imapFormatFixed(outX).c_str());
    XLOGD(kLogModule, "YValue->%s", imapFormatFixed(outY).c_str());
    return {outX, outY};
}
