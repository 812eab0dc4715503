// What the units of the file and desktop services share.
#pragma once

#include <QString>

// Posts the low-disk-space dialog with this description (Exit stops the player).
void plrShowLowDiskDialog(const QString& description);
// Invokes the main window's QML function without arguments (queued from another
// thread); nothing when there is no main window.
void plrInvokeMainWindow(const char* function);
