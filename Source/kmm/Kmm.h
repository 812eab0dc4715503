// The key-map module: per-app key-map files, their schemes and the overlay.
#pragma once

#include <functional>
#include <string>

class QQuickWindow;

// Starts the module (the overlay is made on the GUI thread); 0 on success.
int kmmInit(QQuickWindow* mainWindow, std::function<void()> relayout);
// Loads and applies the package's key-map file.
void kmmOnActivityDisplayed(const std::string& package);
// The display text of the selected scheme's first look-around key; false when there is none.
bool kmmGetPanToggleKeyText(std::string& text);
// Asks the cloud for the package's key-map file.
int kmmFetchCfgForPackage(const std::string& package, bool flag, int argument);
// With a built-in scheme active, switches to the built-in scheme of that name.
void kmmSwitchBuiltInScheme(const std::string& scheme);
void kmmOverlaySetEnabled(bool enable, bool persist);
void kmmOverlayShow(bool show);
