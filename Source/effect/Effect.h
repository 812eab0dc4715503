// Effects played on detected game events, and their resource files.
#pragma once

#include <boost/json/value.hpp>

#include <string>

// The package's events document for the key-map module (its "Images" are
// tracked with the key map's), or null.
boost::json::value effectResLoadImages(const std::string& package);

class QObject;

// Starts the effect module on the QML root; 0 on success.
int effectInit(QObject* root);
// Loads the package's effects.
void effectOnActivityDisplayed(const std::string& package, bool force);

// The player window was activated or deactivated (not built yet).
void effectOnWindowActivate(bool active);
