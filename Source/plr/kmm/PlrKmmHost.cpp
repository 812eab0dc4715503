// The key-map editor's host functions: the player window's own state calls.
#include "kmm/KmmHost.h"
#include "plr/PlrBackend.h"
#include "plr/PlrWindow.h"
#include "plr/window/PlrUi.h"

bool plrLeaveMaximizedKmm() { return plrLeaveMaximized(); }

void plrShowMaximizedKmm() { plrShowMaximized(); }

void plrSetMainWindowGeometryKmm(int x, int y, int width, int height) { plrSetMainWindowGeometry(x, y, width, height); }

void plrShowFolderKmm(const std::string& folder) { plrShowInFileManager(QString::fromStdString(folder), false); }
