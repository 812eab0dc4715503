// The pointer-acceleration curve of the user's mouse settings, which shapes raw
// mouse movements the way the system shapes the visible cursor.
#pragma once

#include <vector>

// One point of the curve; slope and intercept are those of the line from the
// previous point to this one (both 0 for the first).
struct UiPointerCurvePoint {
    double x = 0;  // mouse speed
    double y = 0;  // pointer speed
    double slope = 0;
    double intercept = 0;
};

class UiPointerCurve {
public:
    // Loads the curve from the registry ("SmoothMouseXCurve" and "SmoothMouseYCurve"
    // under HKEY_CURRENT_USER "Control Panel\Mouse"); a missing value leaves it empty.
    // Once at the UI start-up, on the GUI thread; read without a lock afterwards.
    static void initialize();
    static const std::vector<UiPointerCurvePoint>& points();
};

// One axis of one raw movement in mouse counts to pointer counts; 0 when the
// curve is empty or the speed lies outside it.
void getPointerFromMouseData(int delta, int& result);
