// The macro manager's editing rules: name codes, the start-up macro, local
// times of the schedule editor. The slots that use them are MnsBackend's.
#pragma once

#include <QString>

#include <cstdint>

class MnsMacroViewModel;

// Message codes of the manager and import windows.
enum MnsNameCode : int {
    MNS_NAME_VALID = 0,
    MNS_NAME_EMPTY = 1,
    MNS_NAME_MACRO_EXISTS = 2,
    MNS_NAME_MACRO_CHARS = 4,
    MNS_NAME_RESERVED = 10,
    MNS_NAME_FOLDER_EXISTS = 13,
    MNS_NAME_FOLDER_CHARS = 15,
};

// A device name Windows reserves, "Metadata", "MacroLogs" or a name ending in
// "_scheduleMacro" (any case): its event file would be another file of the folder.
bool mnsIsReservedMacroName(const QString& name);
// One of < > \ / | ? * : and the double quote.
bool mnsHasForbiddenNameChar(const QString& name);
// The code of a name for the entry at `index` of the list (-1: a new entry,
// compared with every row).
int mnsMacroNameCode(const MnsMacroViewModel* model, const QString& name, int index);
// The local date and time in milliseconds since 1970 UTC, daylight saving of
// that date included; fields out of range carry over; -1000 when it cannot be represented.
int64_t mnsMSecsFromEpochUTC(int year, int month, int day, int hour, int minute, int second);
// The macro becomes the one that plays at start: the previous one's flag is
// cleared and "tvx.startup_macro" committed.
void mnsApplyStartupRule(MnsMacroViewModel& model, const QString& name);
// A name that may become "<name>.json" in the macro folder: not empty, no
// path separator or other forbidden or control character, not "." or "..",
// not reserved.
bool mnsIsSafeMacroFileName(const QString& name);
