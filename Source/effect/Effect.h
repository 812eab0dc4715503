// Effects played on detected game events, and their resource files.
#pragma once

#include <boost/json/value.hpp>

#include <string>

// The package's events document for the key-map module (its "Images" are
// tracked with the key map's), or null.
boost::json::value effectResLoadImages(const std::string& package);
