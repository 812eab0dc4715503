// The exit pop-up's promotions: the list from the cloud (or the boot-time data),
// one picture per promotion into the instance's promotions folder, and the model
// filled on the GUI thread as the pictures arrive.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

#include <boost/json.hpp>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <system_error>
#include <vector>

#include "appc/Appc.h"
#include "cld/Cld.h"
#include "plr/PlrExitPromotionViewModel.h"
#include "plr/PlrWindow.h"
#include "plr/window/PlrUi.h"
#include "utl/UtlDirs.h"
#include "xpl/Xpl.h"

namespace {
constexpr int kLogModule = XLOG_MODULE_PLR;

// Each clear and each parse starts a new generation; the model steps of an older one are
// dropped, so two lists that overlap cannot mix their rows or readiness.
std::atomic<uint64_t> g_generation{0};

using Model = std::shared_ptr<PlrExitPromotionViewModel>;

Model model() { return g_plr ? g_plr->exitPromotionModel : Model(); }

// One model step for the GUI thread, dropped when a newer list has begun.
template <typename F>
void postStep(uint64_t generation, F step) {
    Model m = model();
    if (!m) return;
    plrPostToGui([m, generation, step] {
        if (generation == g_generation.load()) step(*m);
    });
}

bool isPackageName(const std::string& package) {
    if (package.empty()) return false;
    for (unsigned char c : package)
        if (!std::isalnum(c) && c != '.' && c != '_') return false;
    return true;
}

QString text(const boost::json::object& object, const char* key) {
    const boost::json::value* value = object.if_contains(key);
    if (!value || !value->is_string()) return {};
    const boost::json::string& s = value->get_string();
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

void writePicture(uint64_t generation, const std::filesystem::path& file, std::shared_ptr<PlrExitPromotionInfo> info,
                  int index, int walked, int error, const QByteArray& body) {
    bool ok = false;
    if (error == 0) {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        if (!out) {
            XLOGFE(kLogModule, "Cannot open exit promotion image file {} for writing", utlPathToUtf8(file));
        } else {
            out.write(body.constData(), body.size());
            out.close();
            ok = bool(out);
            if (!ok) XLOGFE(kLogModule, "Write to exit promotion image file {} failed", utlPathToUtf8(file));
        }
    }
    if (!ok && !file.empty()) {
        std::error_code ec;
        std::filesystem::remove(file, ec);
        if (ec) XLOGFW(kLogModule, "{}: cannot remove {}: {}", __func__, utlPathToUtf8(file), ec.message());
    }
    postStep(generation, [info, index, walked, ok](PlrExitPromotionViewModel& m) {
        m.incrementProcessedImageCount();
        if (ok) m.setItem(info, index);
        if (m.processedImageCount() == walked && m.itemCount() > 0) m.setPReady(true);
    });
}
}  // namespace

std::filesystem::path plrExitPromotionsFolder() {
    if (!g_plr || g_plr->instanceName.empty()) return {};
    return utlDataDir() / "Engine" / g_plr->instanceName / "Promotions";
}

std::string plrInstalledAppsJson() {
    boost::json::array apps;
    if (AppcInstance* cache = appcGetInstance())
        for (const auto& [package, info] : cache->getUserApps())
            apps.push_back(boost::json::object{{package, info.appLabel}});
    return boost::json::serialize(apps);
}

int plrParseExitPromotionsData(const std::string& title, const boost::json::array& promotions) {
    const uint64_t generation = ++g_generation;
    const std::filesystem::path folder = plrExitPromotionsFolder();
    std::error_code ec;
    if (folder.empty() ||
        (!std::filesystem::is_directory(folder, ec) && !std::filesystem::create_directory(folder, ec))) {
        XLOGFE(kLogModule, "{}: no promotions folder {}: {}", __func__, utlPathToUtf8(folder), ec.message());
        return -1;
    }
    const QString titleText = QString::fromStdString(title);
    // A list that overlaps an earlier one starts from an empty model, its counts included.
    postStep(generation, [titleText](PlrExitPromotionViewModel& m) {
        m.clear();
        m.setPTitleString(titleText);
    });

    struct Job {
        std::shared_ptr<PlrExitPromotionInfo> info;
        std::filesystem::path file;  // empty: no picture can be stored for this package
        std::string url;
    };
    std::vector<Job> jobs;
    for (const boost::json::value& element : promotions) {
        // One record per object: a bad element costs only itself.
        if (!element.is_object()) {
            XLOGFW(kLogModule, "{}: a promotion that is not an object is skipped", __func__);
            continue;
        }
        const boost::json::object& o = element.get_object();
        auto info = std::make_shared<PlrExitPromotionInfo>();
        info->appLabel = text(o, "app_label");
        info->description = text(o, "app_category");
        if (const QString d = text(o, "description"); !d.isEmpty()) info->description = d;
        info->action = text(o, "action");
        info->appPackage = text(o, "app_package");
        info->actionValue = text(o, "action_value");
        info->appIcon = text(o, "app_icon");
        info->hashTags = text(o, "hash_tags");
        info->order = text(o, "order");
        info->typeId = text(o, "type_id");
        Job job{info, {}, info->appIcon.toStdString()};
        const std::string package = info->appPackage.toStdString();
        if (isPackageName(package)) {
            job.file = folder / ("ExitPromotion_" + package + ".png");
            info->imagePath = QUrl::fromLocalFile(QString::fromStdString(utlPathToUtf8(job.file))).toString();
        } else {
            XLOGFW(kLogModule, "{}: no picture for the package name {}", __func__, package);
        }
        jobs.push_back(std::move(job));
    }
    // Readiness waits for the promotions walked, known before any picture can arrive.
    const int walked = int(jobs.size());
    postStep(generation, [walked](PlrExitPromotionViewModel& m) { m.resizeItems(walked); });
    for (int index = 0; index < walked; ++index) {
        Job& job = jobs[size_t(index)];
        if (job.file.empty()) {
            writePicture(generation, {}, job.info, index, walked, -1, {});
            continue;
        }
        cldGetUrlAsync(job.url, [generation, job, index, walked](int error, const QByteArray& body) {
            writePicture(generation, job.file, job.info, index, walked, error, body);
        });
    }
    return 0;
}

void plrGetAppExitPromotions() {
    // The clear drops the rows of any earlier list at once; it needs no generation.
    ++g_generation;
    if (Model m = model()) plrPostToGui([m] { m->clear(); });
    cldGetExitPopupApps(plrInstalledAppsJson(), [](int error, const QByteArray& body) {
        if (error != 0) return;
        boost::json::value reply;
        boost::system::error_code ec;
        reply = boost::json::parse(std::string_view(body.constData(), size_t(body.size())), ec);
        std::string title;
        boost::json::array apps;
        if (!ec && reply.is_object()) {
            const boost::json::object& o = reply.get_object();
            if (const auto* t = o.if_contains("title_string"); t && t->is_string())
                title = std::string(t->get_string());
            if (const auto* a = o.if_contains("exit_popup_apps"); a && a->is_array()) apps = a->get_array();
        } else {
            XLOGW(kLogModule, "plrGetAppExitPromotions: the reply is not a JSON object");
        }
        std::ostringstream pretty;
        xjsonWritePretty(reply, pretty);
        XLOGFD(kLogModule, "Exit app promotions : {}", pretty.str());
        plrParseExitPromotionsData(title, apps);
    });
}
