// The key-map module: the key map of the app in the foreground, its files
// (engine copy and user copy), loading, saving, activation and scheme choice.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include <QString>
#include <QStringList>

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
// the active one (-1, nothing changed).
int kmmSetActiveCfg(KmmCfg& cfg, bool save);
// Queues a redraw of the key-map overlay on the GUI thread.
void kmmPostOverlayUpdate();
// Hands the selected scheme of the active key map to the runtime and image
// detection. The caller holds g_kmm->lock.
void kmmApplyActiveScheme();
// The user copy, else the engine copy, else an empty configuration; always of `package`.
KmmCfg kmmCfgLoadForPackage(const std::string& package);
// The user copy (stamped), else the engine copy (stamped). 0 or -1.
int kmmCfgSaveForPackage(KmmCfg& cfg, const std::string& package);
// Replaces the file whole (a crash leaves the old one). Never creates the
// folder. `stamp` overwrites cfg's parser version first. 0 or -1 (logged).
int kmmCfgSaveToFile(KmmCfg& cfg, const std::filesystem::path& path, bool stamp);
KmmCfg kmmCopyActiveCfg();
// The selected scheme's name of the package's key map on disk, or "".
std::string kmmGetSelectedSchemeName(const std::string& package);
// Selects by name in the active key map, saves and applies it.
int kmmSetActiveScheme(const std::string& name);
// Switches to the first scheme of this name, only while a built-in scheme is selected.
void kmmSwitchBuiltInScheme(const std::string& name);
// Re-applies (and re-reads the effect images) after an effect upgrade.
int kmmOnUpgradeEffect(const std::string& package);

// <data>/Engine/UserData/DiderOvozar and the two copies of a package's key map.
std::filesystem::path kmmCfgDir();
std::filesystem::path kmmEngineCfgPath(const std::string& package);
std::filesystem::path kmmUserCfgPath(const std::string& package);
// Whether the name can be a file name in the key-map folder: not empty, not "."
// or "..", no '/', '\\' or NUL. Paths are never built from other names.
bool kmmIsSafePackageName(const std::string& package);
// "yyyy-MM-dd HH:mm:ss" as UTC, in seconds since 1970; 0 for a text that is
// empty or not of that form.
int64_t kmmParseCloudTime(const QString& text);

// --- Not built yet (Source/PENDING.md)

// Asks the cloud for a newer key map of the package; the result is the cloud call's.
int kmmFetchCfgForPackage(const std::string& package, bool quiet, int64_t knownUpdateTime);
// The key-controls overlay and the key-map editor, made on the GUI thread.
void kmmOverlayInit(QWindow* mainWindow, std::function<void()> relayout);
void kmmEditorInit(QWindow* mainWindow);
// The host clipboard's text, for the editor's paste (UTF-8).
void kmmSetClipboardText(const std::string& text);
// Creates the editor's QML backend and publishes it as "kmmBackend".
void kmmRegisterBackend();
// `name` when no listed name starts with it (letters compared without case),
// else "name (N + 1)" with N the largest number of the listed "name (N)", or 0.
QString kmmMakeUniqueSchemeName(const QStringList& names, const QString& name);

// The display text of the selected scheme's first look-around key; false when there is none.
bool kmmGetPanToggleKeyText(std::string& text);
// Sets the key-controls overlay's enabled flag (with `persist` also in the configuration) and shows it.
void kmmOverlaySetEnabled(bool enable, bool persist);
// Flips the key-mapping state, applies it to the input map and returns the new state.
bool kmmToggleKeyMapping();
// GUI thread: shows the key-controls overlay when allowed, else hides it.
void kmmOverlayShow(bool show);

// --- What the player window's input path asks of the editor (not built yet).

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
void kmmSetGamepadConnectedState(bool connected);
bool kmmIsGamepadConnected();
// Closes the key-map editor.
void kmmEditorClose();
// The key-controls overlay window, or null.
QQuickWindow* kmmOverlayGetWindow();

// --- What the player backend's window state asks of the overlay and the editor (not built yet).

// Sets or clears the key-controls overlay window's stay-on-top flag when it exists.
void kmmOverlaySetPinToTop(bool pin);
// When the editor window is open: its geometry follows the player window
// (with `refreshItems` its items are rebuilt too).
void kmmOnPlayerWindowResized(bool fromUser, bool refreshItems);
// The key-map editor's developer mode.
bool kmmIsDevModeEnabled();
