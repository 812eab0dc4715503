// The rule folder of this test process and the documents the cases store and serve.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "GrmFake.h"
#include "TestSupport.h"
#include "grm/GrmInt.h"
#include "xpl/Xreg.h"

namespace grmcloud {

// The data folder of the process (read once by the rule engine). A child
// process of a two-process case is handed its parent's through TVX_GRM_TEST_DATA.
inline const std::string& dataDir() {
    static const std::string dir = [] {
        const char* inherited = std::getenv("TVX_GRM_TEST_DATA");
        std::string d = inherited ? inherited : tvxtest::testRoot() + "/grmdata";
        std::filesystem::create_directories(d);
        xregSetString(WIN_HKEY_LOCAL_MACHINE, "SOFTWARE\\Tarvix_vrd", "UserDefinedDir", d);
        return d;
    }();
    return dir;
}

inline std::string engineFile(const std::string& name) {
    dataDir();
    return grmRuleFile(name.c_str()).string();
}

inline std::string translations(const std::string& marker) { return R"({"en-US": {"k": ")" + marker + R"("}})"; }

inline std::string requirements(const std::string& ruleId) {
    return "[" +
           grmtest::package("com.a", grmtest::ruleSet(ruleId, grmtest::expression("Gpu", "Contains", "simulated"))) +
           "]";
}

// The marker of a stored translations file, or "" when it is absent or not one.
inline std::string storedTranslation(const std::string& name = "translations.json") {
    QFile f(QString::fromStdString(engineFile(name)));
    if (!f.open(QIODevice::ReadOnly)) return "";
    return QJsonDocument::fromJson(f.readAll()).object()["en-US"].toObject()["k"].toString().toStdString();
}

inline std::string storedRuleId(const std::string& name = "requirements.json") {
    QFile f(QString::fromStdString(engineFile(name)));
    if (!f.open(QIODevice::ReadOnly)) return "";
    const QJsonArray a = QJsonDocument::fromJson(f.readAll()).array();
    if (a.isEmpty()) return "";
    return a[0].toObject()["RuleSets"].toArray()[0].toObject()["ruleId"].toString().toStdString();
}

// The installed rule data: the text of "k" and the id of com.a's matching rule set.
inline std::string installedText() {
    std::string out;
    grmGetTranslatedString("k", out);
    return out;
}

inline std::string installedRuleId() {
    auto w = grmEvaluateRules("com.a", "0");
    return w ? w->ruleId : "";
}

// Clears the rule folder and the installed data.
inline void resetRules() {
    std::filesystem::remove_all(std::filesystem::path(engineFile("x")).parent_path());
    std::filesystem::create_directories(std::filesystem::path(engineFile("x")).parent_path());
    GrmGlobal& g = grmGlobal();
    std::lock_guard lock(g.mutex);
    grmSwapRuleData(nullptr);
    g.translationsDocument.reset();
    g.requirementsDocument.reset();
}

// Runs one start-up fetch to its end; false when it did not end within the bound.
inline bool runFetch(std::chrono::seconds bound = std::chrono::seconds(20)) {
    const int before = grmGlobal().fetchesDone.load();
    grmGetFromCloudAsync();
    const auto until = std::chrono::steady_clock::now() + bound;
    while (grmGlobal().fetchesDone.load() == before) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

}  // namespace grmcloud
