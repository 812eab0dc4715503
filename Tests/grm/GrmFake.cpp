/*
 * Keeps one replaceable fake context for the test program, builds rule documents as JSON text and
 * stands in for the host functions that the player would provide. A test calls resetContext, fills
 * the fields of context(), joins text from the builder functions and passes it to install, which
 * parses it and hands it to grmUpdate. Host calls do nothing but record themselves in hostCalls(),
 * under its mutex, for a test to read afterwards.
 */
#include "GrmFake.h"

#include <QJsonObject>

#include "grm/GrmHost.h"

namespace grmtest {

namespace {
FakeContext* g_fake = new FakeContext;
}

FakeContext& context() { return *g_fake; }

void resetContext() {
    // The old one may still be read by nothing: tests reset between cases only.
    FakeContext* old = g_fake;
    // The new context is installed before the old one is deleted, so the pointer held by the
    // evaluator never refers to freed memory. References taken from context() earlier are invalid
    // afterwards.
    g_fake = new FakeContext;
    grmSetContext(g_fake);
    delete old;
}

// Text that cannot be parsed gives a null document and no error; tests use this to install bad
// input.
QJsonDocument json(const std::string& text) { return QJsonDocument::fromJson(QByteArray::fromStdString(text)); }

int install(const std::string& requirements, const std::string& translations) {
    QJsonDocument r = json(requirements), t = json(translations);
    // grmUpdate takes the translations first, the reverse of the order of install's own
    // parameters.
    return grmUpdate(&t, &r);
}

std::string window(const std::string& header) {
    // The header is pasted in unescaped, so it must not contain quotes or backslashes.
    return R"({"headerStringKey": ")" + header +
           R"(", "messageStringKey": "msg", "messageType": "Info", "dontShowOption": true, "buttons": [{"buttonColor": "Blue", "buttonStringKey": "ok", "actions": [{"actionType": "ContinueAnyway", "actionDictionary": {"actionValue": "x"}}]}]})";
}

std::string ruleSet(const std::string& ruleId, const std::string& expressions, const std::string& evaluation,
                    const std::string& windowText) {
    // expressions is pasted as a ready list of JSON objects joined by commas; an empty string
    // gives an empty array, which is a rule that matches without conditions.
    return R"({"description": "d", "ruleId": ")" + ruleId + R"(", "grmEvaluation": ")" + evaluation +
           R"(", "rules": [{"expressions": [)" + expressions + R"(]}], "messageWindow": )" +
           (windowText.empty() ? window(ruleId) : windowText) + "}";
}

std::string package(const std::string& name, const std::string& ruleSets) {
    return R"({"pkgName": ")" + name + R"(", "RuleSets": [)" + ruleSets + "]}";
}

std::string expression(const std::string& left, const std::string& op, const std::string& right,
                       const std::string& contextJson) {
    // Built through QJsonObject because contextJson may itself contain quotes, as in
    // "\"tvx.big\"", and these have to be escaped.
    QJsonObject o{{"contextJson", QString::fromStdString(contextJson)},
                  {"leftOperand", QString::fromStdString(left)},
                  {"rightOperand", QString::fromStdString(right)},
                  {"operator", QString::fromStdString(op)}};
    return QJsonDocument(o).toJson(QJsonDocument::Compact).toStdString();
}

HostCalls& hostCalls() {
    static HostCalls* calls = new HostCalls;
    return *calls;
}

void resetHostCalls() {
    HostCalls& h = hostCalls();
    std::lock_guard lock(h.mutex);
    // Fields are reset one by one because a struct with a mutex cannot be assigned.
    h.restarts = h.notifications = 0;
    h.launcherArguments.clear();
    h.openedUrls.clear();
    h.launcherInstalled = true;
}

}  // namespace grmtest

GrmContext& grmHostContext() { return grmtest::context(); }

void grmHostRestartPlayer() {
    std::lock_guard lock(grmtest::hostCalls().mutex);
    ++grmtest::hostCalls().restarts;
}

void grmHostNotifyInstanceConfigurationChanged() {
    std::lock_guard lock(grmtest::hostCalls().mutex);
    ++grmtest::hostCalls().notifications;
}

bool grmHostLaunchQlo(const std::string& argument) {
    std::lock_guard lock(grmtest::hostCalls().mutex);
    grmtest::hostCalls().launcherArguments.push_back(argument);
    // The argument is recorded even when launcherInstalled is false, so a test can check the
    // attempt and the failure together.
    return grmtest::hostCalls().launcherInstalled;
}

bool grmHostOpenUrl(const std::string& url) {
    std::lock_guard lock(grmtest::hostCalls().mutex);
    grmtest::hostCalls().openedUrls.push_back(url);
    return true;
}
