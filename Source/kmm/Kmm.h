// The key-map module: the key map of the app in the foreground, its files
// (engine copy and user copy), loading, saving, activation and scheme choice.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "kmm/KmmOverlay.h"
#include "kmm/KmmPrivate.h"

class QWindow;

// The parser version written into the user's copies.
inline constexpr const char* kKmmParserVersion = "17";

// Start-up: keeps the window, reads the key-mapping switch and posts the
// overlay's and the editor's creation to the GUI thread. 0.
int kmmInit(QWindow* mainWindow, void (*relayout)());
// A foreground switch: loads and applies the package's key map and may ask the
// cloud for a newer one. A repeated report of the active package does nothing. 0.
int kmmOnActivityDisplayed(const std::string& package);
// Saves first when `save` is set; makes a copy active unless its package is not
// the active one (-1, nothing changed). A requested save that fails is logged and
// the copy is made active all the same (0). The save and the activation happen
// under the module lock, so the user copy and the active key map never disagree.
int kmmSetActiveCfg(KmmCfg& cfg, bool save);
// The same for a key map the caller is done with: taken over, not copied (when it
// is not applied, it is left as it was).
int kmmSetActiveCfg(KmmCfg&& cfg, bool save);
// Posts to the GUI thread, each run there later under the module lock: a
// rebuild of the overlay from the active key map, the crosshair shown or
// hidden, the smart-scroll popup. Any thread; they take no lock themselves.
void kmmPostOverlayUpdate();
void kmmPostShowCrosshair(bool show);
void kmmPostSmartScrollPopup(const std::vector<int>& entries, int index);
// Hands the selected scheme of the active key map to the runtime and image
// detection. The caller holds g_kmm->lock.
void kmmApplyActiveScheme();
// The user copy, else the engine copy, else an empty configuration; always of `package`.
KmmCfg kmmCfgLoadForPackage(const std::string& package);
// The user copy (stamped), making its UserFiles folder when the key-map folder
// exists; never the engine copy, which the next download replaces. 0 or -1.
int kmmCfgSaveForPackage(KmmCfg& cfg, const std::string& package);
// Replaces the file whole (a crash leaves the old one). Never creates the
// folder. `stamp` overwrites cfg's parser version first. 0 or -1 (logged).
int kmmCfgSaveToFile(KmmCfg& cfg, const std::filesystem::path& path, bool stamp);
KmmCfg kmmCopyActiveCfg();
// The selected scheme's name of the package's key map on disk, or "".
std::string kmmGetSelectedSchemeName(const std::string& package);
// Selects by name in the active key map, saves and applies it. A name that no
// scheme has changes nothing: -1.
int kmmSetActiveScheme(const std::string& name);
// Switches to the first scheme of this name, only while a built-in scheme is selected.
void kmmSwitchBuiltInScheme(const std::string& name);
// Re-applies (and re-reads the effect images) after an effect upgrade.
int kmmOnUpgradeEffect(const std::string& package);

// <data>/Engine/UserData/DiderOvozar and the two copies of a package's key map.
std::filesystem::path kmmCfgDir();
std::filesystem::path kmmEngineCfgPath(const std::string& package);
std::filesystem::path kmmUserCfgPath(const std::string& package);
// An Android package name: dot-separated, non-empty segments of [A-Za-z0-9_],
// short enough for "<package>.cfg" to be a file name. Key-map paths are never
// built from other names.
bool kmmIsSafePackageName(const std::string& package);
// "yyyy-MM-dd HH:mm:ss" as UTC, in seconds since 1970; 0 for a text that is
// empty or not of that form.
int64_t kmmParseCloudTime(const QString& text);
// The same, false for a text that is empty or not of that form.
bool kmmParseCloudTime(const QString& text, int64_t* seconds);

// --- Key-map updates from the cloud

// The parser version the cloud is asked for.
inline constexpr int kKmmCloudParserVersion = 17;

// Asks the cloud for a newer key map of the package; the result is the cloud
// call's (-1 for a package name that is refused). The reply reaches kmmOnCfgFetched.
int kmmFetchCfgForPackage(const std::string& package, bool quiet, int64_t knownUpdateTime);
// The reply, on the cloud client's thread: a newer download becomes the engine
// copy and, when the user has a copy, is merged into it on the GUI thread.
void kmmOnCfgFetched(const std::string& package, bool quiet, int error, const QByteArray& body);
// Replaces the built-in schemes of the package's key map by the download's,
// keeps the user's schemes and carries the selection over; saves both copies
// and makes the result active. `download` is not changed. 0, or -1 when the
// package is no longer in front (or its user copy could not be written).
int kmmMergeAndSetActiveCfg(KmmCfg& download, const std::string& package, bool dropClashingUserSchemes);
// The merge itself, in memory: `base` takes the download's built-in schemes and
// cloud time (the key-map text's other tables stay its own).
void kmmMergeCfg(KmmCfg& base, const KmmCfg& download, bool dropClashingUserSchemes);
// The text by which the merge recognises equal image lists.
std::string kmmImagesSignature(const std::vector<KmmSchemeImage>& images);

// --- The key-map editor (kmm/KmmEditor.h)

// The key-map editor, made on the GUI thread after the overlay.
void kmmEditorInit(QWindow* mainWindow);
// The editor's side of the relays below.
void kmmEditorRelayout(bool fromUser, bool refreshItems);
void kmmEditorOnSchemeModified();
// While the editor waits for a gamepad button: the text for its field.
void kmmEditorAssignGamepadKey(const QString& text);

// --- Key capture and display texts (GUI thread unless said)

void kmmSetComboCaptureActive(bool on);
// The combination held so far: one key's name, else the last two keys' names,
// the older first, joined by " + "; "" for none.
QString kmmGetCurrentCombo();
// The editor's key capture: a gamepad key name pressed or released (ignored
// unless gamepad detection is on; never Start or Back). Hands the last one or
// two held names to the editor.
void kmmCaptureKey(const std::string& name, bool down);
// Short readable texts: gamepad keys by their labels, layout keys by the
// character they type, other names through the translation.
std::string kmmKeyDisplayName(const std::string& name);
// Each part of a "+"-joined combination by its display name, joined by " + ".
QString kmmComboToDisplayText(const QString& text);
// The display text of the selected scheme's first look-around key; false when
// there is none (any thread: takes the module lock).
bool kmmGetPanToggleKeyText(std::string& text);
// `name` when no listed name starts with it (letters compared without case),
// else "name (N + 1)" with N the largest number of the listed "name (N)", or 0.
QString kmmMakeUniqueSchemeName(const QStringList& names, const QString& name);
// The custom crosshair image of that file name, saved or just picked; "" when
// there is none or the name is not one plain file name.
std::string kmmGetCrosshairFolder(const std::string& fileName);

// --- Gamepad state and UI hand-offs

// The set of attached pads changed: switches the known packages' gamepad
// bindings (the one in front at its next switch) and, on a detach, the side bar.
void kmmSetGamepadConnectedState(bool connected);
bool kmmIsGamepadConnected();
// Flips the key-mapping state, applies it to the input map and returns the new state.
bool kmmToggleKeyMapping();
// Applies and keeps the key-mapping state.
void kmmSetKeyMappingState(bool on);
bool kmmIsDevModeEnabled();
// Points the runtime's overlay requests at the posts above.
void kmmInstallOverlayCalls();
// Creates the editor's QML backend and publishes it as "kmmBackend" (once).
void kmmRegisterBackend();
// Hands QML a text to copy to the clipboard (UTF-8).
void kmmSetClipboardText(const std::string& text);
// Relays to the editor (GUI thread). When the editor window is open its
// geometry follows the player window (with `refreshItems` its items are rebuilt too).
void kmmOnPlayerWindowResized(bool fromUser, bool refreshItems);
void kmmCloseEditor();
void kmmOnControlEdited();

// --- What the player window's input path asks of the editor.

class QQuickWindow;
struct UiMouseEvent;

// While the editor captures a combination a press adds the key, a release
// removes it; never consumes the key (always false).
bool kmmRecordComboKey(int type, int key, uint16_t flags);
// True when the event belongs to an editor window and was taken.
bool kmmEditorOnKeyEvent(uintptr_t window, int type, int key, uint16_t flags);
// Pointer tooltips and script areas of the editor windows; `inputRect` is the
// input window's rectangle (left, top, right, bottom, device pixels).
void kmmEditorOnMouseEvent(int type, const UiMouseEvent& event, double wheelDelta, const int inputRect[4],
                           double devicePixelRatio);
// On deactivation the keys held for a capture are forgotten.
void kmmEditorOnFocusChanged(bool active);
// The editor waits for a gamepad input to assign.
bool kmmEditorIsCapturingGamepadKey();
// Closes the key-map editor.
void kmmEditorClose();
