// The media gallery's readings of outside text; the first byte picks, the rest is the text:
//  even: a video's "comment" tag as the recorder's probe gives it (the probe is this
//    program's: the tags come from the input), read by the start-up scan. A video is
//    listed only for a JSON object with a string "mode", and its flags follow the
//    members;
//  odd: a new name typed for a video. A name the check passes renames the video to
//    exactly that name with ".mp4" inside its own folder (and back again).
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <boost/json.hpp>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "FuzzCloud.h"
#include "FuzzSupport.h"
#include "conf/Conf.h"
#include "plr/PlrGlobal.h"
#include "plr/PlrMedia.h"
#include "plr/PlrMediaGallery.h"
#include "plr/PlrRecord.h"
#include "win/WinRegistry.h"
#include "xpl/Xreg.h"

namespace fs = std::filesystem;

namespace {
std::string g_comment;
}

// The probe without ffmpeg: every video carries the input as its comment.
PlrMetadata PlrScreenRecord::getMetadatas(const std::string&) { return {{"comment", g_comment}}; }
void PlrScreenRecord::setMetadatas(const QString&, const PlrMetadata&) {}

namespace {

PlrScreenRecord* g_recorder = nullptr;
QString g_folder;

using tvxfuzz::check;

QString clipPath() { return g_folder + QStringLiteral("/clip.mp4"); }

void scan(const std::string& comment) {
    g_comment = comment;
    auto backend = std::make_unique<MediaGalleryBackend>();
    backend->startScan(g_recorder);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!backend->scanDone() && std::chrono::steady_clock::now() < until) {
        QCoreApplication::sendPostedEvents();
        std::this_thread::yield();
    }
    check(backend->scanDone(), "the scan did not end");
    PlrMediaGalleryViewModel& model = *backend->model();
    boost::system::error_code ec;
    const boost::json::value v = boost::json::parse(comment, ec);
    const boost::json::object* o = ec ? nullptr : v.if_object();
    const boost::json::value* mode = o ? o->if_contains("mode") : nullptr;
    const bool listable = mode && mode->is_string();
    check(model.rowCount() <= 1, "one video listed twice");
    if (model.rowCount() == 0) return;
    check(listable, "a video listed without a comment object holding a string mode");
    const QModelIndex row = model.index(0, 0);
    check(model.data(row, PlrMediaGalleryViewModel::NameRole).toString() == QStringLiteral("clip"), "another name");
    check(model.data(row, PlrMediaGalleryViewModel::IsMomentRole).toBool() == (mode->get_string() == "moments"),
          "the moment flag does not follow the mode");
    const boost::json::value* status = o->if_contains("uploadStatus");
    check(model.data(row, PlrMediaGalleryViewModel::SyncedRole).toBool() ==
              (status && status->is_string() && status->get_string() == "true"),
          "the synced flag does not follow the upload status");
}

void renameTo(const QString& name) {
    MediaGalleryBackend backend;
    backend.model()->addItem(std::make_shared<PlrMediaGalleryItemInfo>(), -1);
    const int code = backend.isVideoNameValid(name, clipPath());
    check(code >= 0 && code <= 4, "an unknown name check code");
    if (code != 0) return;
    check(!name.isEmpty(), "an empty name passed");
    if (name == QStringLiteral("clip") || !backend.onRenameVideo(name, clipPath())) return;
    const std::string expected = name.toStdString() + ".mp4";
    std::error_code ec;
    fs::path renamed;
    for (const auto& e : fs::directory_iterator(g_folder.toStdString(), ec)) {
        check(e.path().filename() == expected, "a renamed video is not its name with .mp4 in its own folder");
        renamed = e.path();
    }
    check(!renamed.empty(), "the renamed video left its folder");
    fs::rename(renamed, clipPath().toStdString(), ec);
    check(!ec, "the video cannot be moved back");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const std::string dir = tvxfuzz::startUp("plr-gallery");
    setenv("HOME", (dir + "/home").c_str(), 1);
    tvxfuzz::startPlayer(dir, argc, argv);
    g_plr->instanceName = "Fuzz";
    plrRecordSetMediaFolders("Fuzz");
    g_folder = QString::fromStdString(plrMediaGlobal().recordingsFolder);
    QDir().mkpath(g_folder);
    tvxfuzz::writeFile(clipPath().toStdString(), nullptr, 0);
    g_recorder = new PlrScreenRecord();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] % 2 == 0)
        scan(rest);
    else
        renameTo(QString::fromStdString(rest));
    return 0;
}
