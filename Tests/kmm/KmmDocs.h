// Key-map documents written for the tests, and the fixture of the file and
// cloud cases: a fresh key-map folder and module state per test.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "KmmFakes.h"
#include "TestSupport.h"
#include "kmm/Kmm.h"
#include "xpl/Xpl.h"

namespace kmmtest {

// This package is in the installed-app list SetUp fills, so a foreground switch to it may reach
// the cloud request.
constexpr const char* kPkg = "com.example.game";

// Arguments are pasted in without escaping, so a key must already be valid inside a JSON string.
// std::to_string writes six decimals: tap(1) gives "X":1.000000.
inline std::string tap(double x, const std::string& key = "A", const std::string& alt = "") {
    return R"({"Type":"Tap","X":)" + std::to_string(x) + R"(,"Y":1,"Key":")" + key + R"(","Key_alt1":")" + alt + "\"}";
}

// Controls and images are comma-joined JSON objects, and an empty string gives an empty array.
inline std::string schemeText(const std::string& name, bool builtIn, bool selected, const std::string& controls,
                              const std::string& images = "") {
    return R"({"Name":")" + name + R"(","BuiltIn":)" + (builtIn ? "true" : "false") + R"(,"Selected":)" +
           (selected ? "true" : "false") + R"(,"GameControls":[)" + controls + R"(],"Images":[)" + images + "]}";
}

inline std::string image(const std::string& id) { return R"({"ImageId":")" + id + R"(","ImageType":"t"})"; }

// Both meta and tail are pasted straight after an existing member, so a non-empty one must start
// with a comma. The version is 16, which lets a test tell a stamped save, 17, from the text it
// wrote.
inline std::string cfgText(const std::string& schemes, const std::string& meta = "", const std::string& tail = "") {
    return R"({"MetaData":{"ParserVersion":"16")" + meta + R"(},"ControlSchemes":[)" + schemes + R"(],"Strings":{})" +
           tail + "}";
}

inline void writeUser(const std::string& text) { tvxtest::writeFile(kmmUserCfgPath(kPkg).string(), text); }
inline void writeEngine(const std::string& text) { tvxtest::writeFile(kmmEngineCfgPath(kPkg).string(), text); }

// The key map carries kPkg whatever file is read, so check its schemes here and not its package.
inline KmmCfg readBack(const std::filesystem::path& path) { return KmmCfg(kPkg, xjsonReadFromFile(path)); }

class KmmFiles : public testing::Test {
protected:
    void SetUp() override {
        xregSetString(WIN_HKEY_LOCAL_MACHINE, "SOFTWARE\\Tarvix_vrd", "UserDefinedDir", tvxtest::testRoot() + "/data");
        std::error_code ec;
        std::filesystem::remove_all(kmmCfgDir(), ec);
        std::filesystem::create_directories(kmmCfgDir() / "UserFiles");
        // The reset comes before the app list is filled, since it replaces the whole record and
        // would empty the list again.
        kmmtest::reset();
        kmmtest::record().installedUserApps = {kPkg, "com.other"};
        // g_kmm outlives a test, so what the last one left is cleared by hand. An activePackage
        // still set to kPkg would make the next kmmOnActivityDisplayed(kPkg) a repeat that does
        // nothing.
        XplLock lock(g_kmm->lock);
        g_kmm->activePackage.clear();
        g_kmm->activeCfg = KmmCfg();
        g_kmm->fetchedPackages.clear();
        g_kmm->gameControlsState.clear();
        g_kmm->gamepadConnected = false;
        g_kmm->effectImages.clear();
        g_kmm->recentDisplay = false;
        g_kmm->mainWindow = nullptr;
    }
    kmmtest::Record& rec() { return kmmtest::record(); }
};

}  // namespace kmmtest
