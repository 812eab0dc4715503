#include "mns/MnsGlobal.h"

#include "mns/MnsEvents.h"
#include "mns/MnsSync.h"
#include "utl/UtlDirs.h"

namespace {

struct FolderState {
    std::mutex mutex;
    std::filesystem::path folder;  // empty until found or set
};

FolderState& folderState() {
    static FolderState* s = new FolderState;  // never freed: detached writers of the log ask for it at exit
    return *s;
}

}  // namespace

MnsGlobal::MnsGlobal() = default;

MnsGlobal::~MnsGlobal() = default;

// Never freed: threads of the module may run until the process ends.
MnsGlobal* const g_mns = new MnsGlobal;

std::filesystem::path mnsMacroFolder() {
    FolderState& s = folderState();
    std::lock_guard lock(s.mutex);
    if (s.folder.empty()) s.folder = utlDataDir() / "Engine" / "UserData" / "DiderOvozar" / "UserScripts";
    return s.folder;
}

void mnsSetMacroFolder(const std::filesystem::path& folder) {
    FolderState& s = folderState();
    std::lock_guard lock(s.mutex);
    s.folder = folder;
}
