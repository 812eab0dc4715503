// The currency's user data: the cloud's reply (first byte even) and the cached
// pebCoinUserData.json (odd), each taken through the backend's own steps as its
// reply thread and its file loader take them: the reply saved without "success",
// the intro and offer sections prepared (their icons fetched and answered with the
// input) and applied on the GUI thread. Every icon lies in the currency folder and
// none takes the cached reply's place; the file the reply saved reads back whole.
#include <QCoreApplication>

#include <boost/json.hpp>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "FuzzCloud.h"
#include "FuzzSupport.h"
#include "conf/Conf.h"
#include "plr/PlrLumio.h"
#include "plr/lumio/LumioInt.h"
#include "win/WinRegistry.h"
#include "xpl/Xjson.h"
#include "xpl/Xreg.h"

namespace fs = std::filesystem;

namespace {

LumioBackend* g_backend = nullptr;

using tvxfuzz::check;

// The sections as both loaders take them; the icons answered once the prepare steps stop waiting.
void prepare(const boost::json::value& data, const QByteArray& iconBytes) {
    const auto now = std::chrono::steady_clock::now();
    const boost::json::object& o = data.as_object();
    if (const boost::json::value* intro = o.if_contains("intro_data")) g_backend->preparePebcoinIntroData(*intro, now);
    if (const boost::json::value* offers = o.if_contains("data")) g_backend->preparePebcoinUserRewards(*offers, now);
    for (const tvxfuzz::CloudRequest& r : tvxfuzz::takeCloudRequests()) tvxfuzz::answer(r, iconBytes);
    for (int i = 0; i < 3; ++i) QCoreApplication::sendPostedEvents();
}

void checkFolder(const std::string& saved) {
    const fs::path folder = g_backend->pebcoinFolder();
    std::error_code ec;
    for (const auto& e : fs::recursive_directory_iterator(folder, ec))
        check(e.path().parent_path() == folder, "a file below the currency folder's own level");
    if (!saved.empty())
        check(tvxfuzz::readFile((folder / "pebCoinUserData.json").string()) == saved,
              "the cached reply was overwritten");
}

void reply(const QByteArray& body) {
    boost::json::value v;
    try {
        v = lumioParseReply(body);
    } catch (const std::exception&) {
        return;
    }
    g_backend->savePebcoinUserDataToFile(v);
    const std::string saved = tvxfuzz::readFile((g_backend->pebcoinFolder() / "pebCoinUserData.json").string());
    check(!saved.empty(), "the reply was not saved");
    // Whole, with the reply's members but "success" (a real number may read back a last bit apart).
    const boost::json::value back = xjsonReadFromFile(g_backend->pebcoinFolder() / "pebCoinUserData.json");
    check(back.is_object() && !back.as_object().contains("success"), "the saved reply is not the reply");
    for (const auto& member : v.as_object())
        check(member.key() == "success" || back.as_object().contains(member.key()), "a member of the reply is lost");
    try {
        prepare(v, body);
    } catch (const std::exception&) {
        // The reply thread logs a section that does not read.
    }
    checkFolder(saved);
}

void file(const uint8_t* data, size_t size) {
    const fs::path path = g_backend->pebcoinFolder() / "pebCoinUserData.json";
    fs::create_directories(path.parent_path());
    tvxfuzz::writeFile(path.string(), data, size);
    try {
        const boost::json::value cached = xjsonReadFromFile(path);
        prepare(cached, QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    } catch (const std::exception&) {}
    checkFolder(std::string(reinterpret_cast<const char*>(data), size));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const std::string dir = tvxfuzz::startUp("lumio-currency");
    tvxfuzz::startPlayer(dir, argc, argv);
    g_backend = new LumioBackend();
    QCoreApplication::sendPostedEvents();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    std::error_code ec;
    fs::remove_all(g_backend->pebcoinFolder(), ec);
    if (data[0] % 2 == 0)
        reply(QByteArray(reinterpret_cast<const char*>(data) + 1, static_cast<qsizetype>(size - 1)));
    else
        file(data + 1, size - 1);
    return 0;
}
