// The cloud client's tests run against a scripted HTTPS server of their own on
// 127.0.0.1 (cld_server.py), trusted through a test CA made with openssl at
// start. One environment per test process: the server, the configuration with
// the service and CDN URLs pointing at it, and the started client.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

#include <boost/json.hpp>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cld/Cld.h"

namespace cldtest {

struct Recorded {
    std::string method;
    std::string target;
    std::vector<std::pair<std::string, std::string>> headers;
    QByteArray body;

    // The first header of that name (case-insensitive), or none.
    std::optional<std::string> header(const std::string& name) const;
    std::string path() const { return target.substr(0, target.find('?')); }
};

struct Rule {
    int status = 200;
    QByteArray body = "ok";
    std::vector<std::pair<std::string, std::string>> headers;
    int delayMs = 0;
    std::string mode;  // "", "hang", "drop", "stall", "close"
};

// The server of this process.
int port();
// "https://127.0.0.1:<port>"; the same server as the CDN ("localhost", an allowed
// CDN host) and as a host that is not the product's (127.0.0.2).
std::string base();
std::string cdnBase();
std::string foreignBase();
// The PEM file of the server's CA (the players of a test trust it through "tvx.cloud_ca_file").
std::string caFile();
// A loopback port where nothing listens.
int closedPort();
void setRule(const std::string& path, const Rule& rule);
// The n-th request to the path gets the n-th rule, the last one from then on (counted anew per call).
void setRuleSequence(const std::string& path, const std::vector<Rule>& rules);
void clearRules();
// Every request the server has seen so far, in order.
std::vector<Recorded> requests();
// How many of them went to a path that starts with `prefix` (the cloud's own start-up
// requests may reach the server at any time: a test that expects no call counts its own).
size_t requestsUnder(const std::string& prefix);
// Waits (generously) until the server has seen more than `count` requests; the requests then.
std::vector<Recorded> waitRequests(size_t count, std::chrono::milliseconds timeout = std::chrono::seconds(20));
// The requests seen after `from` whose path is `path`; waits until there is one.
Recorded waitRequestTo(size_t from, const std::string& path);

// The decoded items of an x-www-form-urlencoded text, in order.
std::vector<std::pair<std::string, std::string>> formItems(const QByteArray& text);
// The items of a form set as the test configuration fills them, in order.
std::vector<std::pair<std::string, std::string>> commonSetItems();
std::vector<std::pair<std::string, std::string>> legacySetItems(bool withInstance);
std::vector<std::pair<std::string, std::string>> launcherSetItems();

QByteArray gzip(const QByteArray& data);
QByteArray zlibWrap(const QByteArray& data);
QByteArray brotli(const QByteArray& data);

// One reply handed to a callback, waited for on the test thread.
class Reply {
public:
    Reply();
    CldResponseCallback callback();
    // Waits until the callback ran; false when it did not within the bound.
    bool wait(std::chrono::milliseconds timeout = std::chrono::seconds(20));
    int error() const;
    QByteArray body() const;
    // cldGetLastHttpStatusCode as the callback saw it.
    int status() const;
    int calls() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace cldtest
