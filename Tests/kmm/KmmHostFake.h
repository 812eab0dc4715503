// The key-map editor's host (kmm/KmmHost.h) for the module's own tests: a
// recorder of the player window calls.
#pragma once

#include <QRect>
#include <QWindow>

#include <string>
#include <vector>

namespace kmmhost {

struct Record {
    std::vector<std::string> calls;  // names in call order
    std::vector<QRect> geometries;   // plrSetMainWindowGeometryKmm, in order
    std::vector<std::string> folders;
    bool maximized = false;     // what plrLeaveMaximizedKmm answers (and then clears)
    QWindow* window = nullptr;  // given the geometry when set
};

Record& record();

}  // namespace kmmhost
