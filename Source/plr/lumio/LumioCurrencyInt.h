// What the currency's units share: the request pattern of every enciphered
// currency request to the product's cloud (install age, payload, the reply's
// failure handling) and the checks of what a reply may make the player do.
#pragma once

#include <QString>

#include <boost/json/fwd.hpp>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

// Days since "tvx.install_date" ("dd/MM/yyyy"; negative when ahead, 0 when not a date); an empty
// setting is set to today (committed with the next commit) and gives 0.
int64_t lumioPlayerInstallAge();
// The payload written on one line and enciphered; empty when it cannot be enciphered (logged).
std::string lumioCurrencyPayload(const boost::json::value& payload);
// The currency's requests carry the account's token: only an https cloud gets them.
bool lumioCurrencyCloudAllowed(const char* operation);
// A failed currency request. A first 401 with a service client refreshes the currency token and
// later runs exactly one of `retry` (which must send its request as retried) and `onRefreshFailed`
// (after logging `refreshFailureText`, by default `failureText`): true. Any other failure, a 401 of
// a retried request included, logs `failureText`: false, and the caller ends the request failed.
bool lumioCurrencyRequestFailed(int status, bool retried, const char* failureText, std::function<void()> retry,
                                std::function<void()> onRefreshFailed = {}, const char* refreshFailureText = nullptr);
// The one answer of a request a window waits for: whichever of its reply, its failure and its
// bound comes first takes it; the others are dropped.
class LumioOnce {
public:
    bool take() { return !taken_.exchange(true); }
    bool taken() const { return taken_.load(); }

private:
    std::atomic<bool> taken_{false};
};
// A new answer for a request about to go out: unless it is taken first, `fail` runs (on a thread of
// its own) once the request bound has passed, and takes it through the request's failure path. The
// cloud client has no time-out of its own.
std::shared_ptr<LumioOnce> lumioBoundedAnswer(const char* operation,
                                              std::function<void(const std::shared_ptr<LumioOnce>&)> fail);
// The request bound in ms (25 s, inside the windows' own 30 s).
void lumioSetCurrencyRequestBound(int ms);
// The cache file's name for an image: `name` when it is one plain path component, else a
// hash of the URL (so that a reply cannot place a file outside the currency folder).
std::filesystem::path lumioPebcoinImagePath(const std::filesystem::path& folder, const std::string& url,
                                            const std::string& name);
// The last path segment of a URL, fully decoded.
std::string lumioUrlFileName(const std::string& url);
// A member as text: absent, or of another kind, reads as empty.
QString lumioJsonText(const boost::json::value& object, const char* key);
// "file:///" and the path, as the prepared data carries a cached image.
std::string lumioFileUrl(const std::string& path);
// Whole numbers past 32 bits saturate; anything else is `fallback`.
int lumioSaturatedInt(const boost::json::value& number, int fallback);
