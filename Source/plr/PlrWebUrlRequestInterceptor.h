// Sets the User-Agent of every request of the in-player browser's web views: the
// rule of the first table host that the request's host contains, else the default.
#pragma once

#include <QWebEngineUrlRequestInterceptor>

#include <string>
#include <unordered_map>

class PlrWebUrlRequestInterceptor : public QWebEngineUrlRequestInterceptor {
    Q_OBJECT
public:
    explicit PlrWebUrlRequestInterceptor(QObject* parent = nullptr) : QWebEngineUrlRequestInterceptor(parent) {}
    void interceptRequest(QWebEngineUrlRequestInfo& info) override;
};

// The User-Agent for a request host: every table entry whose host text the host contains
// (case-sensitive) applies, the last one visited winning; without one, `defaultAgent`.
std::string plrUserAgentForHost(const std::string& host, const std::unordered_map<std::string, std::string>& table,
                                const std::string& defaultAgent);
// Replaces the host table (the boot-time data's "user-agents"); any thread.
void plrSetUserAgentRules(std::unordered_map<std::string, std::string> rules);
