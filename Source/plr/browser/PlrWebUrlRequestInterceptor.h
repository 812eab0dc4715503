// The User-Agent of every request of the in-player browser's web views: the
// rule of the first table host that the request's host contains, else the
// default. The interceptor itself is the web module's (plr/PlrWeb.h).
#pragma once

#include <string>
#include <utility>
#include <vector>

// Host text -> user agent, in the order of the boot-time data.
using PlrUserAgentRules = std::vector<std::pair<std::string, std::string>>;
// The User-Agent for a request host: that of the first entry whose host text the host contains
// (case-sensitive); without one, `defaultAgent`.
std::string plrUserAgentForHost(const std::string& host, const PlrUserAgentRules& table,
                                const std::string& defaultAgent);
// Replaces the host table (the boot-time data's "user-agents"); any thread.
void plrSetUserAgentRules(PlrUserAgentRules rules);
// The agent the interceptor sets for a request to `host`: the table's, else the
// browser's default (pBrowserUserAgent); empty leaves the request as it is. GUI thread,
// where the web engine calls its interceptor; the table is read under its lock.
std::string plrBrowserAgentForHost(const std::string& host);
