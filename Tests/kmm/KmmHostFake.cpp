/*
 * Answers the editor's player-window calls by appending them to one static record and keeping a
 * maximized flag that showing sets and leaving clears. The record carries over between tests in
 * one process unless a test assigns a new one.
 */
#include "KmmHostFake.h"

#include "kmm/KmmHost.h"

namespace kmmhost {

Record& record() {
    static Record r;
    return r;
}

}  // namespace kmmhost

using kmmhost::record;

bool plrLeaveMaximizedKmm() {
    record().calls.push_back("plrLeaveMaximized");
    // Read before it is cleared, so a second call in a row answers false.
    const bool was = record().maximized;
    record().maximized = false;
    return was;
}

void plrShowMaximizedKmm() {
    record().calls.push_back("plrShowMaximized");
    record().maximized = true;
}

void plrSetMainWindowGeometryKmm(int x, int y, int width, int height) {
    record().calls.push_back("plrSetMainWindowGeometry");
    record().geometries.emplace_back(x, y, width, height);
    if (record().window != nullptr) record().window->setGeometry(x, y, width, height);
}

void plrAdsOnEditorWindowClosed() { record().calls.push_back("plrAdsOnEditorWindowClosed"); }

void plrShowFolderKmm(const std::string& folder) {
    record().calls.push_back("plrShowFolder");
    record().folders.push_back(folder);
}
