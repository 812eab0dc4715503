// Import's reading of one macro file: the single-file form that export writes,
// or a macro of the previous product generation, whose merged macros carry
// copies of their sources and are flattened here into one timed event list.
// Nothing is imported in part: any bad member fails the whole file.
#pragma once

#include <QHash>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "mns/MnsEvents.h"

// Whether no macro of the list uses the shortcut yet. The caller decides on
// which thread it runs (the list is the GUI thread's).
using MnsShortcutCheck = std::function<bool(const QString& shortcut)>;

// The macro of the file, named after the file without its last extension;
// null, after "Failed to parse macro file", when it cannot be converted (and
// silently when it cannot be opened). A shortcut the check refuses is dropped.
std::unique_ptr<MnsMacro> mnsConvertAllMacroFileVersions(const std::string& filePath,
                                                         const MnsShortcutCheck& isShortcutFree);
// The same on the file's bytes, for a macro named `name`.
std::unique_ptr<MnsMacro> mnsConvertMacroFileText(const QByteArray& bytes, const QString& name,
                                                  const MnsShortcutCheck& isShortcutFree);

// The limits of flattening: nested merged sources, and events (as well as
// loops and source runs), past which a file is refused rather than exhaust
// memory or time.
inline constexpr int MNS_PREVIOUS_MAX_DEPTH = 8;
inline constexpr int64_t MNS_PREVIOUS_MAX_EVENTS = 5'000'000;
// Tests: other limits of events and of loops plus runs (0 restores both).
void mnsSetFlattenLimits(int64_t events, int64_t runs);
// The limits in force; the macro list's flattening of merged macros keeps them too.
int64_t mnsFlattenEventLimit();
int64_t mnsFlattenRunLimit();

// One conversion's sources by name (a later one replaces an earlier one) and
// where flattening stands: the merged sources being flattened, outermost
// first, and the loops and source runs so far.
struct MnsPreviousSources {
    QHash<QString, QJsonObject> byName;
    QStringList path;
    int64_t runs = 0;
};

// A previous-generation macro object, or null.
std::unique_ptr<MnsMacro> mnsLoadPreviousMacro(const QJsonObject& macroObject);
// Checks one previous-generation event and gives the object the event reader
// takes (its IME text in the current notation); false for a "Client" event.
bool mnsCheckPreviousEvents(const QJsonValue& element, QJsonObject& checkedEvent);
// Appends the flattened events of a merged macro, from `offset` (ms) on.
bool mnsUnifyPreviousMerged(const QJsonObject& mergedMacro, MnsMacro& target, int64_t& offset,
                            MnsPreviousSources& sources);
// Appends a plain source's events divided by `acceleration`, from `offset` on;
// the offset becomes the last event's time.
bool mnsUnifyPreviousSingle(const QJsonObject& sourceMacro, MnsMacro& target, double acceleration, int64_t& offset);
