// The effects played on detected game events.
#pragma once

#include <string>

class QObject;

// Starts the effect module on the QML root; 0 on success.
int effectInit(QObject* root);
// Loads the package's effects.
void effectOnActivityDisplayed(const std::string& package, bool force);
