// The text-edit and key-mapping switches of the key path, apart from the entry
// points for the same reason.
#include "imap/ImapRuntime.h"

using Lock = std::lock_guard<std::recursive_mutex>;

void imapSetTextEditMode(bool on) {
    Lock lock(g_imap->imapMutex);
    g_imap->textEditMode = on;
    imapGenerateFakeKeyUps();
    imapReleaseAllControls();
}

void imapSetKeyMappingState(bool on) { g_imap->keyMappingEnabled = on; }
