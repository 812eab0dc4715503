// The macro metadata file "MetaData.json" in the macro folder, shared by every
// instance: the macros' settings ("Macros"), the folder tree ("Organization"),
// the next default macro number ("NextMacroId") and the manager's last tab
// ("TabIndex"). Read into the macro list, written whole after every change of
// the list (each full save ends with player IPC 2018 to the other instances,
// which reload), and the macro-level file steps of delete and rename.
//
// A file that is there but cannot be read whole is never written over in this
// run (until a later load of it succeeds): saves leave it and say so.
#pragma once

#include <QJsonArray>
#include <QString>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "mns/MnsMacroInfo.h"

class MnsMacroViewModel;

std::filesystem::path mnsMetaDataPath();

// The records of "Macros" in file order; *result 0, or -1 (no records) when
// the file cannot be opened or its top level is not understood. A record or
// an Organization entry that is refused is left out alone, with its error
// line. With addToModel the tree entries are added to the list (the current
// one, or `model`); organizationMissing, when given, tells the file has no
// Organization. GUI thread.
std::vector<std::unique_ptr<MnsMacroInfo>> mnsLoadMacroMetadata(bool addToModel, int* result,
                                                                bool* organizationMissing);
std::vector<std::unique_ptr<MnsMacroInfo>> mnsLoadMacroMetadataInto(MnsMacroViewModel* model, bool addToModel,
                                                                    int* result, bool* organizationMissing);

// Takes the snapshot of the current list now and queues the write on the GUI
// thread. `newMacro` (or null) is written last, once. The write holds the
// folder's lock file against other instances' saves and first takes in the
// macros that another instance wrote since this one last read the file.
void mnsSaveToMacroMetaData(std::shared_ptr<MnsMacroInfo> newMacro);
QJsonArray mnsToOrganizationJson(const MnsMacroViewModel& model);
// Rewrites only "TabIndex" (the manager window closes), then the
// "macro_folder" statistic. GUI thread.
void mnsSaveTabIndex();

// "IsOpen" and "IsVisible" by "ID" as the file holds them; none when the file
// does not open.
using MnsStoredTreeFlags = std::map<int, std::pair<bool, bool>>;
std::optional<MnsStoredTreeFlags> mnsReadStoredTreeFlags();
// The file is there but could not be read: saves leave it alone.
bool mnsMetaDataReadOnly();

// Deletes "<name>.json" and the macro's schedules.
void mnsRemoveMacro(const QString& name);
// Clears "tvx.startup_macro" when it names the macro (committed at once).
void mnsRemoveStartupMacro(const QString& name);
// Renames the macro at list row `index`: its event file, the start-up
// setting, its schedules, the row, then saves. -1, with nothing changed, when
// "<newName>.json" exists or the event file cannot be renamed (a missing one
// is logged and the rename goes on); 0 otherwise. GUI thread.
int mnsRenameMacro(const std::string& newName, int index);
// A default name's "Macro" in the language of the windows.
std::string mnsTranslateMacroName(const std::string& name);

// The schedules of a removed or renamed macro (MnsScheduler.cpp).
void mnsRemoveMacroSchedules(const QString& name);
void mnsRenameMacroSchedules(const QString& oldName, const QString& newName);
