// The gallery backend: the start-up scan, new videos, tabs and paging, the name
// check, rename, delete and play, and the gallery's start in the player.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QUrl>
#include <QVariant>

#include <fcntl.h>
#include <boost/json.hpp>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <system_error>
#include <thread>

#include "conf/Conf.h"
#include "plr/PlrBackend.h"
#include "plr/PlrGlobal.h"
#include "plr/PlrGui.h"
#include "plr/PlrLumio.h"
#include "plr/PlrLumioCommunication.h"
#include "plr/PlrMedia.h"
#include "plr/PlrMediaGallery.h"
#include "plr/PlrRecord.h"
#include "ui/Ui.h"
#include "ui/UiLinks.h"
#include "utl/Utl.h"
#include "xpl/Xpl.h"

namespace {
constexpr int kLogModule = XLOG_MODULE_PLR;

std::string u8(const QString& text) { return text.toStdString(); }

// A plain path, not a URL: callers pass it through imageUrl. The file name is appended without a
// separator, so the assets directory string has to end with one.
QString fallbackThumbnail() {
    return QString::fromStdString(utlGetClientAssetsDir()) + QStringLiteral("VideoThumbnail.png");
}

QString imageUrl(const QString& path) { return QUrl::fromLocalFile(path).toString(); }

// The same name in the same folder, with another extension.
QString besideWithSuffix(const QString& path, const char* suffix) {
    const QFileInfo info(path);
    // completeBaseName cuts only the last extension: "a.b.mp4" with ".jpg" gives "a.b.jpg", where
    // baseName would give "a.jpg" and miss the thumbnail.
    return info.path() + '/' + info.completeBaseName() + QLatin1String(suffix);
}

// Moves a file without replacing one already at the target (POSIX rename would, silently).
std::error_code moveNoReplace(const QString& from, const QString& to) {
    const QByteArray a = QFile::encodeName(from), b = QFile::encodeName(to);
    // The kernel checks for the target and moves in one step, so an existing target comes back as
    // EEXIST and both files stay as they were.
    if (::renameat2(AT_FDCWD, a.constData(), AT_FDCWD, b.constData(), RENAME_NOREPLACE) == 0) return {};
    // Only EINVAL and ENOSYS mean that the flag itself is not supported. Any other errno is the
    // real result of the move and must not reach the plain rename below, which would replace an
    // existing target.
    if (errno != EINVAL && errno != ENOSYS) return {errno, std::generic_category()};
    // A file system without the flag: check, then move.
    if (QFileInfo::exists(to)) return std::make_error_code(std::errc::file_exists);
    if (::rename(a.constData(), b.constData()) == 0) return {};
    return {errno, std::generic_category()};
}

// A video's item from its tags; throws with the reason when they do not describe one.
PlrMediaGalleryItem itemFromTags(const PlrMetadata& tags, const QString& path, const QString& stem,
                                 const QString& thumbnail) {
    // The item is described by the JSON object in the "comment" tag: "mode" is required,
    // "uploadStatus" and "videoId" are optional. Each throw here makes startScan log the reason,
    // skip this one video and go on with the next.
    const auto comment = tags.find("comment");
    if (comment == tags.end()) throw std::runtime_error("no comment tag");
    boost::json::error_code ec;
    const boost::json::value parsed = boost::json::parse(comment->second, ec);
    if (ec) throw std::runtime_error("comment is not JSON: " + ec.message());
    const boost::json::object* o = parsed.if_object();
    if (!o) throw std::runtime_error("comment is not a JSON object");
    const boost::json::value* mode = o->if_contains("mode");
    if (!mode || !mode->is_string()) throw std::runtime_error("no string member mode");
    // A missing member gives an empty string, but a member of another type throws and so rejects
    // the whole video.
    auto optionalString = [o](const char* name) {
        const boost::json::value* v = o->if_contains(name);
        if (!v) return std::string();
        if (!v->is_string()) throw std::runtime_error(std::string("member ") + name + " is not a string");
        return std::string(v->get_string());
    };
    const std::string uploadStatus = optionalString("uploadStatus");
    const std::string videoId = optionalString("videoId");
    auto item = std::make_shared<PlrMediaGalleryItemInfo>();
    item->name = stem;
    // Any string other than "moments" makes the video a recording, for example "fullRecording",
    // which the sign-out writes.
    item->isMoment = mode->get_string() == "moments";
    // The status is the JSON string "true", as uploadedComment writes it. A JSON boolean would
    // already have been refused by optionalString.
    item->synced = uploadStatus == "true";
    // Provisional: handleTabSwitch sets the visibility again for the chosen tab, and finishScan
    // repeats that once a tab has been selected.
    item->isVisible = true;
    item->videoId = QString::fromStdString(videoId);
    item->filePath = path;
    const QDateTime born = QFileInfo(path).birthTime();
    // birthTime is invalid where the file system keeps no creation time. The item then takes the
    // time of the scan.
    item->createdAt = born.isValid() ? born : QDateTime::currentDateTime();
    item->thumbnail = imageUrl(thumbnail.isEmpty() ? fallbackThumbnail() : thumbnail);
    return item;
}

// stem -> full path of the folder's plain files with exactly this extension.
void listFolder(const QString& folder, std::map<std::string, QString>& videos,
                std::map<std::string, QString>& thumbnails) {
    // The maps are filled, not cleared, so startScan can call this for two folders in turn. A stem
    // found in both keeps the path of the later call. Because the key is the stem, clip.mp4 and
    // clip.jpg meet under "clip" even when they come from different folders.
    std::error_code ec;
    const std::filesystem::path dir = folder.toStdString();
    if (folder.isEmpty() || !std::filesystem::is_directory(dir, ec)) return;
    // The error_code forms of the constructor and of increment do not throw. After an error the
    // loop ends, what was read so far stays in the maps, and the warning below is logged.
    for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        // A separate error variable, so that one entry whose type cannot be read is skipped
        // without ending the whole listing through ec.
        std::error_code typeError;
        if (!it->is_regular_file(typeError)) continue;
        const std::string extension = it->path().extension().string();
        const std::string stem = it->path().stem().string();
        // The comparison is exact: "clip.MP4" is not listed.
        if (extension == ".mp4")
            videos[stem] = QString::fromStdString(it->path().string());
        else if (extension == ".jpg")
            thumbnails[stem] = QString::fromStdString(it->path().string());
    }
    if (ec) XLOGFW(kLogModule, "{}: listing {} stopped: {}", "populateModel", u8(folder), ec.message());
}

}  // namespace

// ---- The host: the main window's QML functions and the desktop's opener ----

void PlrMediaGalleryHost::callQml(const char* child, const char* function, const QVariantList& a) {
    // Calls a function on the main window itself when child is null, otherwise on the descendant
    // with that objectName. Without a window or a matching child it does nothing, so callers need
    // not check whether the player's window is up.
    XPL_ASSERT_GUI_THREAD();
    if (!g_plr || !g_plr->mainWindow) return;
    QObject* target = g_plr->mainWindow;
    if (child) target = target->findChild<QObject*>(QString::fromUtf8(child), Qt::FindChildrenRecursively);
    if (!target) return;
    bool ok = false;
    // invokeMethod takes its arguments one by one, so each list length needs its own case. Lengths
    // 0, 1, 2 and 4 are handled; a list of 3 falls to the default, leaves ok false and is only
    // logged. A new QML function with another number of arguments needs a new case here.
    switch (a.size()) {
        case 0: ok = QMetaObject::invokeMethod(target, function); break;
        case 1: ok = QMetaObject::invokeMethod(target, function, Q_ARG(QVariant, a[0])); break;
        case 2: ok = QMetaObject::invokeMethod(target, function, Q_ARG(QVariant, a[0]), Q_ARG(QVariant, a[1])); break;
        case 4:
            ok = QMetaObject::invokeMethod(target, function, Q_ARG(QVariant, a[0]), Q_ARG(QVariant, a[1]),
                                           Q_ARG(QVariant, a[2]), Q_ARG(QVariant, a[3]));
            break;
        default: break;
    }
    if (!ok) XLOGD(kLogModule, "%s: %s not invoked", __func__, function);
}

bool PlrMediaGalleryHost::galleryWindowOpen() {
    if (!g_plr || !g_plr->mainWindow) return false;
    // A missing property, or one that holds no object, converts to a null pointer and so counts as
    // closed.
    return g_plr->mainWindow->property("pMediaGalleryWindow").value<QObject*>() != nullptr;
}

// A file or folder that no program opens is said in a toast, as a link is.
void PlrMediaGalleryHost::openUrl(const QUrl& url) { uiOpenUrl(url); }

// invokeMethod returns false when the backend has no invokable method of this name and signature,
// and control then falls through to the log line, just as it does without a backend.
void PlrMediaGalleryHost::signinToLumio() {
    // The browser sign-in belongs to the cloud-gaming backend; called by name so that the gallery
    // does not link its account part.
    if (g_plr && g_plr->lumioBackend &&
        QMetaObject::invokeMethod(g_plr->lumioBackend, "signinToLumio", Q_ARG(bool, false)))
        return;
    XLOGI(kLogModule, "%s: no browser sign-in in this player", __func__);
}

void PlrMediaGalleryHost::setLinkAccountSource(const QString& source) {
    if (g_plr && g_plr->lumioBackend)
        QMetaObject::invokeMethod(g_plr->lumioBackend, "setLinkAccountSource", Q_ARG(QString, source));
}

void PlrMediaGalleryHost::reloadConfInAllInstances() {
    if (g_plr && g_plr->plrBackend)
        QMetaObject::invokeMethod(static_cast<QObject*>(g_plr->plrBackend), "reloadConfInAllInstances",
                                  Q_ARG(bool, false));
}

// ---- The backend ----

MediaGalleryBackend::MediaGalleryBackend()
    : model_(std::make_shared<PlrMediaGalleryViewModel>()),
      filterModel_(std::make_shared<PlrMediaItemsFilterModel>()),
      sortModel_(std::make_shared<PlrMediaItemsSortModel>()),
      host_(std::make_shared<PlrMediaGalleryHost>()) {
    // Both models get this object's address, so they must not be used after the backend is gone.
    // The destructor therefore unhooks the proxies while the members still exist.
    model_->setBackend(this);
    filterModel_->setBackend(this);
    // Owned here, never by QML's garbage collector.
    QQmlEngine::setObjectOwnership(filterModel_.get(), QQmlEngine::CppOwnership);
    QQmlEngine::setObjectOwnership(model_.get(), QQmlEngine::CppOwnership);
}

MediaGalleryBackend::~MediaGalleryBackend() {
    *scanStop_ = true;
    // The stop flag is set first and the scan looks at it before each video, so this waits for the
    // video in hand, not for all that remain. Destroying a thread that is still joinable would end
    // the process.
    if (scanThread_.joinable()) scanThread_.join();
    // The proxies first: they refer to the models below them.
    filterModel_->setSourceModel(nullptr);
    sortModel_->setSourceModel(nullptr);
}

void MediaGalleryBackend::setHost(std::shared_ptr<PlrMediaGalleryHost> host) {
    // A null host restores the default one, so host() can dereference host_ without a check.
    host_ = host ? std::move(host) : std::make_shared<PlrMediaGalleryHost>();
}

PlrMediaGalleryHost& MediaGalleryBackend::host() { return *host_; }

// Runs work later on the GUI thread, and only if the backend still exists then. This is why the
// callers' lambdas may capture a plain this.
void MediaGalleryBackend::onGui(std::function<void()> work) {
    QPointer<MediaGalleryBackend> self(this);
    plrPostToGui([self, work = std::move(work)] {
        if (self) work();
    });
}

PlrScreenRecord* MediaGalleryBackend::recorder() const {
    if (PlrScreenRecord* r = plrRecorder()) return r;
    // No cloud-gaming backend (a test of the gallery alone): the tag operations need no recorder state.
    static PlrScreenRecord* own = new PlrScreenRecord();
    // Made on first use and kept until the process ends, so threads that hold the pointer do not
    // lose it.
    return own;
}

// The property setter signals only a real change. setVisibleItemCount, used inside the class,
// signals on every call.
void MediaGalleryBackend::setPVisibleItemCount(int count) {
    if (count != visibleItemCount_) setVisibleItemCount(count);
}
void MediaGalleryBackend::setPSelectedTabIndex(int tab) {
    // Only stores the index and signals it. The items' visibility and the filter are left as they
    // are: a real change of tab goes through handleTabSwitch.
    if (tab == selectedTab_) return;
    selectedTab_ = tab;
    emit selectedTabIndexChanged();
}
void MediaGalleryBackend::setPLoadMoreBtnVisible(bool on) { setLoadMoreBtnVisible(on); }
void MediaGalleryBackend::setPCloudFolderBtnVisible(bool on) {
    if (on == cloudFolderBtnVisible_) return;
    cloudFolderBtnVisible_ = on;
    emit cloudFolderBtnVisibleChanged();
}
void MediaGalleryBackend::setPIsLumioAccountSignIn(bool on) {
    if (on == signedIn_) return;
    signedIn_ = on;
    emit lumioAccountSignInChanged();
}

void MediaGalleryBackend::setVisibleItemCount(int count) {
    visibleItemCount_ = count;
    emit visibleItemCountChanged();
}

void MediaGalleryBackend::setLoadMoreBtnVisible(bool on) {
    if (on == loadMoreBtnVisible_) return;
    loadMoreBtnVisible_ = on;
    emit loadMoreBtnVisibleChanged();
}

void MediaGalleryBackend::wireModels() {
    // Guards the chain against being built twice, as startScan may be called more than once. The
    // chain runs from the model through the sort proxy to the filter proxy, so the filter gets its
    // rows already in order.
    if (wired_) return;
    wired_ = true;
    sortModel_->setSourceModel(model_.get());
    sortModel_->sort(0, Qt::AscendingOrder);
    filterModel_->setSourceModel(sortModel_.get());
}

// ---- The start-up scan ----

void MediaGalleryBackend::startScan(PlrScreenRecord* rec) {
    XPL_ASSERT_GUI_THREAD();
    // The proxies are wired first, so that a window opened during the scan shows the items as they come.
    wireModels();
    // A joinable thread means that a scan is under way or that its finishScan has not run yet; the
    // call is then ignored. finishScan joins the thread, after which a new scan may start.
    if (scanThread_.joinable()) return;
    scanDone_ = false;
    const PlrMediaGlobal& media = plrMediaGlobal();
    // The folder names are copied here on the GUI thread, so the scan thread does not read the
    // shared media settings.
    const QString recordings = QString::fromStdString(media.recordingsFolder);
    const QString moments = QString::fromStdString(media.momentsFolder);
    QPointer<MediaGalleryBackend> self(this);
    // The thread holds its own reference to the stop flag and a guarded pointer to the backend. It
    // touches the model only through work posted to the GUI thread.
    std::shared_ptr<std::atomic<bool>> stop = scanStop_;
    scanThread_ = std::thread([self, stop, rec, recordings, moments] {
        std::map<std::string, QString> videos, thumbnails;
        listFolder(recordings, videos, thumbnails);
        listFolder(moments, videos, thumbnails);
        // Both folders are listed before the first video is read. The map hands the videos over in
        // the order of their stems. A stop leaves the loop early but still posts the closing step
        // below.
        for (auto it = videos.begin(); it != videos.end() && !*stop; ++it) {
            const QString stem = QString::fromStdString(it->first);
            const auto thumb = thumbnails.find(it->first);
            PlrMediaGalleryItem item;
            try {
                // getMetadatas runs here, on the scan thread, because reading tags for many videos
                // would hold up the window.
                item = itemFromTags(rec->getMetadatas(u8(it->second)), it->second, stem,
                                    thumb == thumbnails.end() ? QString() : thumb->second);
            } catch (const std::exception& e) {
                XLOGFE(kLogModule, "{} : Failed to create media gallery item, exc {}", "populateModel",
                       std::string(e.what()) + " (" + u8(it->second) + ")");
                continue;
            }
            // One item a time: each hand-over is a short step of the GUI thread.
            plrPostToGui([self, item] {
                if (self) self->model_->addItem(item, -1);
            });
        }
        // Posted last and from the same thread as the items, so finishScan finds all of them in
        // the model.
        plrPostToGui([self] {
            if (self) self->finishScan();
        });
    });
}

void MediaGalleryBackend::finishScan() {
    XPL_ASSERT_GUI_THREAD();
    // The thread posts this call as its last act, so the join is short. It also makes the thread
    // no longer joinable, which lets startScan run again.
    if (scanThread_.joinable()) scanThread_.join();
    scanDone_ = true;
    // A window opened during the scan counted what had arrived by then.
    if (tabSelected_) handleTabSwitch(selectedTab_);
    emit scanCompleted();
}

void populateModel(MediaGalleryBackend* backend) {
    if (backend) backend->startScan(backend->recorderForScan());
}

PlrScreenRecord* MediaGalleryBackend::recorderForScan() const { return recorder(); }

// ---- New videos, tabs and paging ----

void MediaGalleryBackend::addMediaItem(const std::string& path, bool isMoment) {
    // Adds one freshly saved video without a new scan. The thumbnail is looked up by stem beside
    // the video, so it has to be written before this call, otherwise the item gets the fallback
    // picture.
    XPL_ASSERT_GUI_THREAD();
    const QString video = QString::fromStdString(path);
    const QString thumb = besideWithSuffix(video, ".jpg");
    auto item = std::make_shared<PlrMediaGalleryItemInfo>();
    item->isMoment = isMoment;
    item->name = QFileInfo(video).completeBaseName();
    item->synced = false;
    item->thumbnail = imageUrl(QFileInfo::exists(thumb) ? thumb : fallbackThumbnail());
    // Shown and counted only on its own tab, so that the other tab's page and count stay right.
    item->isVisible = isMoment ? selectedTab_ == 0 : selectedTab_ == 1;
    item->filePath = video;
    item->createdAt = QDateTime::currentDateTime();
    // Read before the move below, which leaves item empty.
    const bool visible = item->isVisible;
    model_->addItem(std::move(item), 0);
    if (visible) setVisibleItemCount(visibleItemCount_ + 1);
    filterModel_->refreshFilter();
}

void MediaGalleryBackend::toggleMediaLoaderState(bool on) {
    // The text is translated at once and the QML call is posted, so this may be called from any
    // thread. The text goes along for both states.
    const QString text = QCoreApplication::translate("QObject", "Your moment is saved.");
    onGui([this, on, text] { host().callQml("sidebar", "fToggleMediaLoaderState", {on, text}); });
}

void MediaGalleryBackend::handleTabSwitch(int tab) {
    XPL_ASSERT_GUI_THREAD();
    // The model marks the items for the new tab first and the filter is refreshed last, so that it
    // judges the new marks. Unlike the property setter, this works for the current tab too:
    // finishScan and clearAccountState call it with selectedTab_ to bring the list up to date.
    model_->updateVisibilityForTab(tab);
    selectedTab_ = tab;
    // From now on the end of a scan or a sign-out repeats the tab switch. Before the first
    // selection there is no page to bring up to date.
    tabSelected_ = true;
    emit selectedTabIndexChanged();
    filterModel_->refreshFilter();
}

void MediaGalleryBackend::setSelectedTabIndexOnInit() {
    PlrMediaGlobal& media = plrMediaGlobal();
    // Tab 0 shows moments and tab 1 recordings. With moments switched off an opening tab of 0
    // becomes 1, and the change is kept in the shared settings for later openings.
    if (!confGetBool("tvx.feature.show_moments") && media.openingTab == 0) media.openingTab = 1;
    handleTabSwitch(media.openingTab);
}

void MediaGalleryBackend::updateMaxVisibleItemCount() {
    // Each call raises the limit of the current tab only, by 12 items: two calls on the moments
    // tab add 24 there and nothing to the recordings.
    if (selectedTab_ == 0)
        maxVisibleMoments += 12;
    else if (selectedTab_ == 1)
        maxVisibleRecordings += 12;
    filterModel_->refreshFilter();
}

bool MediaGalleryBackend::isAnyMediaInPublishingState(bool isMoment) { return model_->isAnyItemPublishing(isMoment); }

void MediaGalleryBackend::setVideoNameEditMode(const QString& filePath, bool on) { model_->setEditMode(filePath, on); }

// ---- Names, rename, delete, play ----

int plrMediaGalleryCheckName(const QString& name, const QString& filePath) {
    // Returns 0 for a usable name, 1 for an empty one, 2 for a forbidden character, 3 for a
    // reserved name and 4 for a name already taken. The first failing check decides, so the order
    // settles which code is reported.
    if (name.isEmpty()) return 1;
    // The whole name is compared without regard to case; a name that merely contains a reserved
    // word passes.
    for (const std::string& reserved : utlGetReservedFileNames())
        if (name.compare(QString::fromStdString(reserved), Qt::CaseInsensitive) == 0) return 3;
    for (QChar c : QStringLiteral("<>\\/|?*:\""))
        if (name.contains(c)) return 2;
    // A control character cannot be typed into the field, and a NUL would cut the file name
    // short of its ".mp4" (the video would leave the gallery): refused as those are.
    for (QChar c : name)
        if (c.unicode() < 0x20) return 2;
    const QFileInfo other(QFileInfo(filePath).path() + '/' + name + QStringLiteral(".mp4"));
    if (other.exists()) {
        const QFileInfo self(filePath);
        const QString a = other.canonicalFilePath();
        // Canonical paths resolve links, so keeping the current name is no clash: "clip" for
        // clip.mp4 finds the video itself and gives 0. canonicalFilePath is empty for a file that
        // does not exist, hence the absolute path in that case.
        const QString b = self.exists() ? self.canonicalFilePath() : self.absoluteFilePath();
        if (a != b) return 4;
    }
    return 0;
}

int MediaGalleryBackend::isVideoNameValid(const QString& name, const QString& filePath) {
    return plrMediaGalleryCheckName(name, filePath);
}

bool MediaGalleryBackend::onRenameVideo(const QString& newName, const QString& filePath) {
    // Renames the video, then its thumbnail, then the model's item, and last the title at the
    // service. The name is used as given, so isVideoNameValid has to be asked beforehand. A false
    // result means that the model was not touched.
    XPL_ASSERT_GUI_THREAD();
    const QFileInfo info(filePath);
    const QString folder = info.path() + '/';
    const QString oldThumb = folder + info.completeBaseName() + QStringLiteral(".jpg");
    const QString newVideo = folder + newName + QStringLiteral(".mp4");
    const QString newThumb = folder + newName + QStringLiteral(".jpg");
    // Moving a file onto itself would be refused because the target exists, so an unchanged name
    // skips the moves and only refreshes the item. Cleaning makes "a//b.mp4" equal to "a/b.mp4".
    const bool same = QDir::cleanPath(newVideo) == QDir::cleanPath(filePath);
    if (!same) {
        if (std::error_code ec = moveNoReplace(filePath, newVideo)) {
            XLOGFE(kLogModule, "Failed to rename video file {}, error_code {}", u8(newVideo), ec.message());
            return false;
        }
    }
    QString thumbnail = fallbackThumbnail();
    if (QFileInfo::exists(oldThumb)) {
        thumbnail = newThumb;
        if (!same) {
            if (std::error_code ec = moveNoReplace(oldThumb, newThumb)) {
                XLOGFE(kLogModule, "Failed to rename video thumbnail file {}, error_code {}", u8(newThumb),
                       ec.message());
                // Video and thumbnail belong together only by their common stem. If the thumbnail
                // cannot follow, the video goes back to its old name, so that the pair is not
                // split.
                if (std::error_code back = moveNoReplace(newVideo, filePath))
                    XLOGFE(kLogModule, "Failed to rename video file {}, error_code {}", u8(filePath), back.message());
                return false;
            }
        }
    }
    // The item is still known by its old path here; the lookup after this needs the new one.
    model_->renameItem(newName, imageUrl(thumbnail), filePath);
    const PlrMediaGalleryItem item = model_->getItemByFilePath(newVideo);
    LumioCommunication* comm = g_plr ? g_plr->lumioCommunication : nullptr;
    // Only a video marked as synced has a title at the service to change. The local rename stands
    // whatever the service answers.
    if (item && item->synced && comm)
        comm->updateVideo(u8(item->videoId), "Published", u8(newName),
                          [] { XLOGI(kLogModule, "Title updated for video in portal"); });
    return true;
}

void MediaGalleryBackend::deleteVideoFile(const QString& filePath, const QString& videoId) {
    XPL_ASSERT_GUI_THREAD();
    XLOGFI(kLogModule, "in deleteVideoFile, filepath: {} and id: {}", u8(filePath), u8(videoId));
    std::error_code ec;
    const std::filesystem::path video = filePath.toStdString();
    // The disk comes first: if the video cannot be removed, the item stays in the gallery. A file
    // that is already gone is no error, and its item is still taken out.
    if (std::filesystem::exists(video, ec) && !std::filesystem::remove(video, ec)) {
        XLOGFE(kLogModule, "File {} not removed, Error code {}", u8(filePath), ec.message());
        return;
    }
    // Reached with an error when the existence check itself failed, for example for lack of access
    // to the folder. Whether the file is there is then unknown, so the item stays.
    if (ec) {
        XLOGFE(kLogModule, "File {} not removed, Error code {}", u8(filePath), ec.message());
        return;
    }
    const std::filesystem::path thumb = besideWithSuffix(filePath, ".jpg").toStdString();
    // A thumbnail that stays behind is only logged: the video is already gone, so the item must go
    // as well.
    if (std::filesystem::exists(thumb, ec) && !std::filesystem::remove(thumb, ec))
        XLOGFW(kLogModule, "File {} not removed, Error code {}", thumb.string(), ec.message());
    const PlrMediaGalleryItem item = model_->getItemByFilePath(filePath);
    // Noted before the removal, because only an item shown on the current tab is part of the
    // visible count.
    const bool counted = item && item->isVisible;
    model_->removeItemByFilePath(filePath);
    if (counted) setVisibleItemCount(visibleItemCount_ - 1);
    filterModel_->refreshFilter();
    LumioCommunication* comm = g_plr ? g_plr->lumioCommunication : nullptr;
    // An empty id means that the caller knows of no upload, so the service is not told.
    if (!videoId.isEmpty() && comm)
        comm->updateVideo(u8(videoId), "Deleted", "", [] { XLOGI(kLogModule, "File deleted from portal"); });
}

void MediaGalleryBackend::playVideoFile(const QString& filePath) {
    const QString path = QDir::cleanPath(filePath);
    XLOGFI(kLogModule, "launching video : {}", u8(path));
    host().openUrl(QUrl::fromLocalFile(path));
}

// ---- The gallery in the player ----

void plrInitMediaGallery(const std::string& instanceName) {
    XPL_ASSERT_GUI_THREAD();
    if (!g_plr) return;
    // Must come before populateModel below, since the scan copies the folder names when it starts.
    plrRecordSetMediaFolders(instanceName);
    qmlRegisterType<PlrMediaGalleryViewModel>("MediaGalleryViewModel", 1, 0, "MediaGalleryViewModel");
    // A second call keeps the existing backend and sets the callbacks anew. Each callback looks up
    // g_plr and the gallery when it runs, so it does nothing once they are gone.
    if (!g_plr->mediaGallery) g_plr->mediaGallery = new MediaGalleryBackend();
    MediaGalleryBackend* backend = g_plr->mediaGallery;
    PlrMediaGlobal& media = plrMediaGlobal();
    // The cloud-gaming backend reports saved videos through these (it sits below the gallery).
    media.addToGallery = [](const std::string& path, bool isMoment) {
        // addMediaItem insists on the GUI thread, so the call is posted. The upload, loader,
        // sign-in and video list callbacks need no such step, as their methods move to the GUI
        // thread themselves.
        plrPostToGui([path, isMoment] {
            if (g_plr && g_plr->mediaGallery) g_plr->mediaGallery->addMediaItem(path, isMoment);
        });
    };
    media.uploadMoment = [](const std::string& path) {
        // The last argument is false: a failed upload started this way does not open the browser
        // sign-in, whereas one started through uploadMoments does.
        if (g_plr && g_plr->mediaGallery) g_plr->mediaGallery->uploadLumioMoment(path, true, false);
    };
    media.toggleLoader = [](bool on) {
        if (g_plr && g_plr->mediaGallery) g_plr->mediaGallery->toggleMediaLoaderState(on);
    };
    media.setSignedIn = [](bool on) {
        if (g_plr && g_plr->mediaGallery) g_plr->mediaGallery->setLumioAccountSignIn(on);
    };
    media.getChannelHandle = [](bool openChannel, bool announceGuest) {
        if (g_plr && g_plr->mediaGallery) g_plr->mediaGallery->getLumioChannelHandle(openChannel, announceGuest);
    };
    media.getVideoList = [](const std::string& cursor) {
        if (g_plr && g_plr->mediaGallery) g_plr->mediaGallery->getLumioVideoList(cursor);
    };
    media.signOut = [] {
        // Called directly: signOutLumioAccount asserts the GUI thread, so the caller has to be on
        // it.
        if (g_plr && g_plr->mediaGallery) g_plr->mediaGallery->signOutLumioAccount();
    };
    populateModel(backend);
    uiSetContextProperty(QStringLiteral("mediaBackend"), backend);
    // Restores the state of the last session. A full sign-in wins over a guest login. A guest gets
    // only the cloud folder button, and the signed-in flag stays false.
    if (confGetBool("tvx.lumio_signin_completed")) {
        backend->setLumioAccountSignIn(true);
    } else if (confGetBool("tvx.guest_login_completed")) {
        backend->setPCloudFolderBtnVisible(true);
    }
}

// Without a gallery the answer is 1, the recordings tab.
int plrMediaGallerySelectedTab() { return g_plr && g_plr->mediaGallery ? g_plr->mediaGallery->pSelectedTabIndex() : 1; }
