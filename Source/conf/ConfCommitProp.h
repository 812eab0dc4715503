// Committing one key alone, for a change that must reach the file while the user's other edits stay
// unsaved (a custom resolution added from the settings).
#pragma once

#include <string>

// As confCommit for one key's pending change alone; the other changes stay pending. 0 when that key
// has nothing pending.
int confCommitProp(const std::string& key);
