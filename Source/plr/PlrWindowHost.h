// What the player window needs of the libraries above it: the shortcuts' and
// usage statistics' input hooks and the charger warning (plr/shortcuts), the
// browser's placement (plr/browser), and the backend's objects, geometry and
// device lists (plr/backend). plr_backend defines them (its link brings the
// shortcuts and the browser); a program that links the window without them says
// so with the target property TVX_OWN_WINDOW_HOST and brings its own.
#pragma once

#include <QString>

#include <cstdint>

#include "plr/PlrGlobal.h"

// ---- Input (the window's input callbacks, on the GUI thread) ----
// True when a shortcut took the key or button (the window then drops it).
bool plrShortcutsOnKeyEvent(PlrWindowHandle window, int type, int key, uint16_t flags);
bool plrShortcutsOnMouseEvent(PlrWindowHandle window, int mouseEventType);
bool plrShortcutsCheckBossKey(int type, int key, uint16_t flags);
void plrUsageStatsOnInput();
// Posts the power-status check that may show the charger warning.
void plrCheckChargerWarning();

// ---- The window's start-up and geometry (GUI thread) ----
// Once, from the UI init before the main window loads: makes the backend's
// objects (the backend, the ads backend, the exit-promotion and game-settings
// models), registers their QML types and names them to QML.
void plrUiMakeBackends(const QString& title);
// Once, at the end of the UI init: the browser's request interceptor, when the
// web module is there.
void plrUiMakeUrlInterceptor();
// The guest view's rectangle (`x`, `y`, `width`, `height` in device pixels, `dpr`
// the window's ratio) and the frame's insets, for the backend's QML properties.
void plrBackendSetWindowRects(int x, int y, int width, int height, double dpr);
// The split-screen ad strip's width in guest pixels; 0 without a backend.
int plrBackendAdsScreenWidth();
// After a move or resize of the main window: the split banner's width for its new size.
void plrBackendUpdateSplitBannerAdWidth();
// GUI thread: the browser over the guest view (in full screen or maximised: the main
// window less the guest view's insets).
void plrBrowserWindowReposition();
// GUI thread: a shown chat window taller than the guest view (`viewHeight`, logical pixels) is
// shrunk to one pixel less than it; it is never grown.
void plrChatShrinkToView(int viewHeight);
// Re-reads the audio and camera device lists on a detached thread.
void plrDevicesRefreshAsync(bool notify);
