// What the cache's units share.
#pragma once

#include <QJsonArray>

#include <filesystem>

#include "xpl/Xmutex.h"

// Holds the named mutex when it could be made; the cache's files are touched
// only while it is held.
class AppcFolderLock {
public:
    AppcFolderLock(XmutexNamed& mutex, bool ready) : mutex_(ready ? &mutex : nullptr) {
        if (mutex_) mutex_->lock();
    }
    ~AppcFolderLock() {
        if (mutex_) mutex_->unlock();
    }
    AppcFolderLock(const AppcFolderLock&) = delete;
    AppcFolderLock& operator=(const AppcFolderLock&) = delete;

private:
    XmutexNamed* mutex_;
};

// Deletes the file; a deletion that removes nothing is logged.
void appcRemoveLogged(const std::filesystem::path& path);
// The folder shared with the guest.
std::filesystem::path appcSharedFolder();

struct AppcJsonList;
// The records a load or a sync reads: the cache's own reading of the text
// when it took it, else Qt's array.
struct AppcRecordList {
    const QJsonArray* qt = nullptr;
    const AppcJsonList* json = nullptr;
};
