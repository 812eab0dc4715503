// The player's Qt WebEngine calls live in a module of their own (QV-PlayerWeb.so
// beside QV-Player), which the player loads at run time: the engine's libraries
// are large, and loading them on a helper thread keeps them off the start-up's
// path. Nothing else in the player links Qt WebEngine; the QML windows that use
// it import its QML plugin, which finds the libraries the module loaded.
#pragma once

#include <QString>

#include <cstdint>
#include <string>

class QObject;

// The User-Agent for a request's host, or empty to leave the request's own;
// called on the engine's IO thread.
using PlrWebAgentForHost = std::string (*)(const std::string& host);

// What the backend sets on a browser profile.
struct PlrWebProfileSettings {
    QString acceptLanguage;  // empty: the engine's own
    QString storageName;
    QString folder;  // cache and persistent storage
    QString userAgent;
    QObject* interceptor = nullptr;  // from makeInterceptor, or none
};

// The module's function table; `size` is sizeof(PlrWebApi) of the module's build.
struct PlrWebApi {
    uint32_t size;
    // QtWebEngineQuick::initialize(), on the GUI thread.
    void (*initialize)();
    // A request interceptor that sets the User-Agent `agentFor` gives (owned by the caller).
    QObject* (*makeInterceptor)(PlrWebAgentForHost agentFor);
    // Applies `settings` to a WebEngineProfile given as its QObject; false when
    // `profile` is not one.
    bool (*configureProfile)(QObject* profile, const PlrWebProfileSettings& settings);
};

// The module's one entry point.
extern "C" const PlrWebApi* plrWebGetApi();
using PlrWebGetApiFn = const PlrWebApi* (*)();
constexpr char kPlrWebModuleName[] = "QV-PlayerWeb.so";
constexpr char kPlrWebEntryName[] = "plrWebGetApi";

// Starts loading the module at `path` (dlopen, every symbol bound) on a helper
// thread; a second call while one load is known does nothing.
void plrWebStartLoading(const std::string& path);
// The module's table once loaded, waiting for the load that is under way; null
// (logged once) when the module could not be loaded or no load was started.
const PlrWebApi* plrWebApi();
