// The apps that need another Android image than the instance's: the cloud's
// table, its cache file, the guest's list and the window that offers the app.
#pragma once

#include <boost/json/value.hpp>

#include <memory>
#include <string>
#include <vector>

class QQuickWindow;

// One app of the table, shared between the table and its readers.
struct PlrAppImagePreferenceApp {
    std::string package;     // "app_package"
    std::string name;        // "app_name", the window's title
    std::string websiteUrl;  // "website_url", the download page
};

// Sets the instance's image (the instance name up to its first "_") and ABI
// mask and loads the table from the cache file, if there is one.
void plrLoadAppImagePreference(const std::string& imageName, int abi);
// plrLoadAppImagePreference for the instance: its image and its ABI list's mask
// (the boot-time data worker calls it after its request).
void plrLoadInstanceAppImagePreference(const std::string& instanceName);
// Replaces the table by the apps of the elements that do not name the current
// image, writes the guest's list and tells the guest. False (nothing changed,
// logged) when the value is not an array of such elements.
bool plrParseAppImagePreferenceData(const boost::json::value& value);
// The packages of the table, ascending.
std::vector<std::string> plrAppImagePreferencePackages();
// GUI thread: the "Additional files required" window of a package in the table.
void plrShowAppImagePreferenceWindow(const std::string& package, QQuickWindow* parent);
