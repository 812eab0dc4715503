// The gallery's cloud side: uploads and their publication poll, the channel and
// its video list, the account flags, and the sign-out here and in the other
// instances. Replies of the service client and of the upload arrive on the
// cloud client's thread and are carried to the GUI thread in order.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThreadPool>
#include <QTimer>

#include <atomic>
#include <boost/json.hpp>
#include <filesystem>
#include <memory>
#include <thread>

#include "cld/Cld.h"
#include "conf/Conf.h"
#include "csm/Csm.h"
#include "ipc/Ipc.h"
#include "plr/PlrGlobal.h"
#include "plr/PlrGui.h"
#include "plr/PlrLumioCommunication.h"
#include "plr/PlrMedia.h"
#include "plr/PlrMediaGallery.h"
#include "plr/PlrRecord.h"
#include "plr/client/PlrClient.h"
#include "utl/Utl.h"
#include "xpl/Xpl.h"

namespace {
constexpr int kLogModule = XLOG_MODULE_PLR;

std::string u8(const QString& text) { return text.toStdString(); }

// Null before the player is set up and when there is no cloud client. It is asked anew for each
// operation, and callers must handle null.
LumioCommunication* service() { return g_plr ? g_plr->lumioCommunication : nullptr; }

std::string foregroundPackage() { return plrForegroundPackage(); }

bool accountOrGuest() { return confGetBool("tvx.lumio_signin_completed") || confGetBool("tvx.guest_login_completed"); }

// The video states after which the service never publishes it.
bool finalFailure(const std::string& state) {
    // Any state not named here, and other than "Published", counts as still in progress and keeps
    // the poll going.
    return state == "Failed" || state == "Error" || state == "Deleted" || state == "Rejected";
}

// The "comment" object with the upload members set; empty when the tag holds no object.
std::string uploadedComment(const PlrMetadata& tags, const std::string& videoId) {
    const auto comment = tags.find("comment");
    if (comment == tags.end()) return {};
    boost::json::error_code ec;
    boost::json::value parsed = boost::json::parse(comment->second, ec);
    // An empty result tells transferDone to leave the tags alone rather than write a comment that
    // has lost its "mode".
    if (ec || !parsed.is_object()) return {};
    boost::json::object& o = parsed.as_object();
    // The parsed object is changed in place, so its other members survive: {"mode":"moments"}
    // becomes {"mode":"moments","uploadStatus":"true","videoId":"v1"}. Both values are strings
    // because itemFromTags throws on any other type.
    o["uploadStatus"] = "true";
    o["videoId"] = videoId;
    return boost::json::serialize(o);
}

QString instanceRecordingsFolder(const std::string& instance) {
    // For an instance "one" this gives the folder "Tarvix-one" under the user's movies folder. Its
    // moments are in the subfolder "Moments".
    return QStandardPaths::writableLocation(QStandardPaths::MoviesLocation) + "/Tarvix-" +
           QString::fromStdString(instance);
}

// Every plain ".mp4" directly in the folder gets this one "comment" tag.
void retagFolder(PlrScreenRecord* rec, const QString& folder, const std::string& comment) {
    std::error_code ec;
    const std::filesystem::path dir = folder.toStdString();
    if (!std::filesystem::is_directory(dir, ec)) return;
    // The listing does not descend into subfolders, so the moments folder needs a call of its own.
    // As in the start-up scan, an entry whose type cannot be read is skipped and only a failing
    // listing ends the loop.
    for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        if (!it->is_regular_file(typeError) || it->path().extension() != ".mp4") continue;
        rec->setMetadatas(QString::fromStdString(it->path().string()), {{"comment", comment}});
    }
    if (ec) XLOGFW(kLogModule, "{}: listing {} stopped: {}", "signOutLumioAccount", u8(folder), ec.message());
}

}  // namespace

// One upload waiting for publication. The timers and the service's replies share it through a
// shared_ptr, and its fields are read and changed on the GUI thread only, so it needs no lock.
struct MediaGalleryBackend::Poll {
    std::string videoId;
    bool isMoment = false;
    QString filePath;
    QElapsedTimer started;
    int intervalMs = 0;
    // Once set, timers and replies that are still on their way do nothing.
    bool ended = false;
};

void MediaGalleryBackend::setPollTiming(int firstMs, int maxIntervalMs, int deadlineMs) {
    // The first interval and the deadline timer are taken when a poll starts; the largest interval
    // is read again at each answer.
    pollFirstMs_ = firstMs;
    pollMaxIntervalMs_ = maxIntervalMs;
    pollDeadlineMs_ = deadlineMs;
}

void MediaGalleryBackend::setAccountFlags(bool signedIn, bool folderVisible) {
    // Both flags are set before either signal goes out, so a handler that reads both sees a
    // matching pair.
    signedIn_ = signedIn;
    cloudFolderBtnVisible_ = folderVisible;
    emit cloudFolderBtnVisibleChanged();
    emit lumioAccountSignInChanged();
}

void MediaGalleryBackend::setLumioAccountSignIn(bool on) {
    onGui([this, on] { setAccountFlags(on, on); });
}

void MediaGalleryBackend::statusText(const QString& text, const char* image, bool loader, bool imageShown) {
    // Four arguments, one of the list lengths callQml can pass on. While the gallery window does
    // not exist the text is simply dropped.
    host().callQml("mediaGalleryWindow", "fSetStatusText", {text, QString::fromLatin1(image), loader, imageShown});
}

// ---- Uploads ----

void MediaGalleryBackend::uploadMoments(const QString& filePath, bool isMoment) {
    XLOGI(kLogModule, "uploading moments");
    if (!service()) return;
    if (isMoment) {
        // Moments skip the duration check, which applies to recordings only.
        uploadLumioMoment(u8(filePath), isMoment, true);
        return;
    }
    // The duration probe runs ffmpeg: on a pool thread, the verdict back on the GUI thread.
    PlrScreenRecord* rec = recorder();
    QPointer<MediaGalleryBackend> self(this);
    QThreadPool::globalInstance()->start([self, rec, filePath] {
        const int seconds = rec->getVideoDuration(filePath);
        plrPostToGui([self, filePath, seconds] {
            if (self) self->uploadMeasured(filePath, seconds);
        });
    });
}

void MediaGalleryBackend::uploadMeasured(const QString& filePath, int seconds) {
    XPL_ASSERT_GUI_THREAD();
    // A duration of 0 or less is not held against the limit, and the upload goes ahead. With a
    // limit of 900 a recording of 900 seconds passes and one of 901 is refused, with a message
    // naming 900 / 60 = 15 minutes.
    const int limit = plrMediaGlobal().maxUploadSeconds;
    if (seconds > 0) XLOGFI(kLogModule, "max seconds: {}", limit);
    if (seconds > 0 && seconds > limit) {
        statusText(
            QCoreApplication::translate(
                "QObject", "Video upload failed: The uploaded video exceeds the %1-minute maximum duration limit.")
                .arg(limit / 60),
            "ErrorSmall", false, true);
        return;
    }
    uploadLumioMoment(u8(filePath), false, true);
}

void MediaGalleryBackend::uploadLumioMoment(const std::string& filePath, bool isMoment, bool signInOnFailure) {
    // Called from another thread, it posts itself to the GUI thread and returns. What follows uses
    // the model and QML and needs that thread.
    if (!xplIsGuiThread()) {
        onGui([this, filePath, isMoment, signInOnFailure] { uploadLumioMoment(filePath, isMoment, signInOnFailure); });
        return;
    }
    LumioCommunication* comm = service();
    if (!comm) {
        // Offline (no cloud-gaming client): the moment stays saved locally, and the side bar says so.
        XLOGW(kLogModule, "%s: no cloud-gaming client, %s is not uploaded", __func__, filePath.c_str());
        if (isMoment) toggleMediaLoaderState(false);
        return;
    }
    const auto [package, appName] = recorder()->getAppInfo();
    const QString path = QString::fromStdString(filePath);
    // Marks the item as busy before the request goes out. Each way of failing has to clear the
    // mark again: uploadFailed, the failed callback below and endPoll.
    model_->setPublishing(path, true);
    statusText(QCoreApplication::translate("QObject", "Uploading %1 to your Lumio account")
                   .arg(isMoment ? QCoreApplication::translate("QObject", "Moment")
                                 : QCoreApplication::translate("QObject", "Recording")),
               "Loader_bright", true, false);
    QPointer<MediaGalleryBackend> self(this);
    // The upload ends once: by the service's answer, or as failed when none comes in time.
    auto answered = std::make_shared<std::atomic<bool>>(false);
    // This bounds the wait for the upload address only. Once the service has answered, the flag is
    // set and the timer does nothing, however long the transfer itself takes.
    QTimer::singleShot(createAnswerBoundMs_, this, [this, path, isMoment, answered] {
        if (answered->exchange(true)) return;
        XLOGE(kLogModule, "%s: no usable answer to the upload of %s in %d ms", "uploadLumioMoment",
              path.toUtf8().constData(), createAnswerBoundMs_);
        uploadFailed(path, isMoment);
    });
    auto created = [self, path, isMoment, answered](const std::string& uploadUrl, const std::string& videoId) {
        // The timer runs on the GUI thread and the replies on the client's thread, so the flag is
        // atomic. exchange returns the old value: the first to arrive gets false and goes on, each
        // later one gets true and stops.
        if (answered->exchange(true)) return;
        auto done = [self, path, isMoment, videoId](int error, const QByteArray&) {
            if (self) self->transferDone(path, isMoment, videoId, error);
        };
        // A transfer that cannot even start is reported through the same callback with error -1,
        // so the item does not stay marked as publishing.
        if (cldUploadFile(uploadUrl, u8(path), done) != 0) done(-1, QByteArray());
        // With no channel handle stored, it is fetched now. That request also loads the list of
        // uploaded videos once a handle arrives.
        if (confGetString("tvx.channel_handle").empty() && self)
            self->onGui([self] { self->getLumioChannelHandle(false, false); });
    };
    auto failed = [self, path, isMoment, signInOnFailure, answered] {
        if (answered->exchange(true) || !self) return;
        self->onGui([self, path, isMoment, signInOnFailure] {
            // A refused upload request is treated as a lost sign-in: the account flags are cleared
            // and, if the caller asked for it, the browser sign-in opens. uploadFailed, for
            // timeouts and broken transfers, leaves the account alone.
            self->setAccountFlags(false, false);
            self->model_->setPublishing(path, false);
            self->statusText(
                QCoreApplication::translate("QObject", "An error occurred while uploading your file, Please try again"),
                "ErrorSmall", false, true);
            if (isMoment) self->toggleMediaLoaderState(false);
            if (signInOnFailure) self->host().signinToLumio();
        });
    };
    comm->getMomentUploadUrl(package, appName, filePath, isMoment, signInOnFailure, created, failed);
}

// Touches the model and QML, so it has to run on the GUI thread: the timer in uploadLumioMoment
// already does, and transferDone posts the call.
void MediaGalleryBackend::uploadFailed(const QString& filePath, bool isMoment) {
    XLOGE(kLogModule, "Moments uploaded failed");
    host().callQml("sidebar", "fShowToast", {QCoreApplication::translate("QObject", "Moments upload failed")});
    statusText(QCoreApplication::translate("QObject", "An error occurred while uploading your file, Please try again"),
               "ErrorSmall", false, true);
    model_->setPublishing(filePath, false);
    if (isMoment) toggleMediaLoaderState(false);
}

void MediaGalleryBackend::transferDone(const QString& filePath, bool isMoment, const std::string& videoId, int error) {
    if (error != 0) {
        onGui([this, filePath, isMoment] { uploadFailed(filePath, isMoment); });
        return;
    }
    XLOGI(kLogModule, "Moments uploaded");
    // Two encoder runs: off the cloud client's thread, then the rest on the GUI thread.
    PlrScreenRecord* rec = recorder();
    QPointer<MediaGalleryBackend> self(this);
    QThreadPool::globalInstance()->start([self, rec, filePath, isMoment, videoId] {
        // The upload is recorded in the video file itself, so that a later start-up scan shows the
        // item as synced and knows its id. If there is no comment object to extend, the poll below
        // starts all the same.
        const std::string comment = uploadedComment(rec->getMetadatas(u8(filePath)), videoId);
        if (comment.empty()) {
            XLOGFW(kLogModule, "{}: {} has no comment object; its tags are left as they are", "uploadLumioMoment",
                   u8(filePath));
        } else {
            // The whole set of tags is read and written back with only the comment replaced, so
            // the other tags are handed on unchanged.
            PlrMetadata tags = rec->getMetadatas(u8(filePath));
            tags["comment"] = comment;
            rec->setMetadatas(filePath, tags);
        }
        plrPostToGui([self, filePath, isMoment, videoId] {
            if (!self) return;
            // The id has to be in the model before the poll starts, because endPoll finds the item
            // by its video id.
            self->model_->setVideoId(filePath, QString::fromStdString(videoId));
            cldSendMomentsStats(isMoment ? "moments_uploaded" : "recording_uploaded", foregroundPackage(), "", videoId);
            self->startPoll(videoId, isMoment, filePath);
        });
    });
}

// ---- The publication poll: every 2 s at first, slower as it goes on, for 15 minutes at most ----

void MediaGalleryBackend::startPoll(const std::string& videoId, bool isMoment, const QString& filePath) {
    auto poll = std::make_shared<Poll>();
    poll->videoId = videoId;
    poll->isMoment = isMoment;
    poll->filePath = filePath;
    // Two timers run side by side: one for the first request and one for the deadline. Later
    // requests are set up by pollAnswered, one after each answer, so there is at most one request
    // of a poll under way at a time.
    poll->intervalMs = pollFirstMs_;
    poll->started.start();
    // Also ends a poll whose request failed (the service then answers nothing).
    QTimer::singleShot(pollDeadlineMs_, this, [this, poll] {
        if (!poll->ended) endPoll(poll, false);
    });
    QTimer::singleShot(poll->intervalMs, this, [this, poll] { pollOnce(poll); });
}

void MediaGalleryBackend::getVideoInfo(const std::string& videoId, bool isMoment) {
    // One request outside a poll (the poll's own requests go through pollOnce).
    LumioCommunication* comm = service();
    if (!comm) return;
    QPointer<MediaGalleryBackend> self(this);
    comm->getVideoInfo(videoId, [self, videoId, isMoment](const std::string& state) {
        if (state != "Published" || !self) return;
        self->onGui([self, videoId, isMoment] {
            // A stand-alone poll object serves only to reuse endPoll. Its clock is never started
            // and its path stays empty, as the published branch needs just the id and the kind.
            // Any state other than "Published" is ignored.
            auto poll = std::make_shared<Poll>();
            poll->videoId = videoId;
            poll->isMoment = isMoment;
            self->endPoll(poll, true);
        });
    });
}

void MediaGalleryBackend::pollOnce(std::shared_ptr<Poll> poll) {
    if (poll->ended) return;
    LumioCommunication* comm = service();
    // Without a client, or without an answer, nothing is scheduled after this, and the deadline
    // timer from startPoll ends the poll.
    if (!comm) return;
    QPointer<MediaGalleryBackend> self(this);
    comm->getVideoInfo(poll->videoId, [self, poll](const std::string& state) {
        if (self) self->onGui([self, poll, state] { self->pollAnswered(poll, state); });
    });
}

void MediaGalleryBackend::pollAnswered(std::shared_ptr<Poll> poll, const std::string& state) {
    // The deadline may have passed while the request was under way; a late answer must not end the
    // poll a second time.
    if (poll->ended) return;
    if (state == "Published") {
        endPoll(poll, true);
        return;
    }
    if (finalFailure(state)) {
        XLOGFW(kLogModule, "Video {} ended in state {}", poll->videoId, state);
        endPoll(poll, false);
        return;
    }
    // Each interval is one and a half times the last, up to the maximum. Starting from 2000 ms:
    // 3000, 4500, 6750, 10125.
    poll->intervalMs = std::min(pollMaxIntervalMs_, poll->intervalMs * 3 / 2);
    // A request that would fall on or after the deadline is not scheduled. With a deadline of
    // 900000 ms, 896000 elapsed and an interval of 5000, the sum is 901000, so the poll just waits
    // for its deadline timer.
    if (poll->started.elapsed() + poll->intervalMs >= pollDeadlineMs_) return;  // the deadline ends it
    QTimer::singleShot(poll->intervalMs, this, [this, poll] { pollOnce(poll); });
}

void MediaGalleryBackend::endPoll(std::shared_ptr<Poll> poll, bool published) {
    // Set first, so that a timer or reply that runs later finds the poll closed.
    poll->ended = true;
    const QString id = QString::fromStdString(poll->videoId);
    if (published) {
        XLOGFI(kLogModule, "Video published : {}", poll->videoId);
        model_->markSyncedByVideoId(id);
        statusText(QCoreApplication::translate("QObject", "%1 uploaded to your Lumio account")
                       .arg(poll->isMoment ? QCoreApplication::translate("QObject", "Moments")
                                           : QCoreApplication::translate("QObject", "Recording")),
                   "SuccessOutline", false, true);
    } else {
        XLOGFW(kLogModule, "Video {} was not published; the upload stops", poll->videoId);
        // The item is looked up by id, not by the path kept in the poll, because the video may
        // have been renamed since. If it was deleted there is no item and nothing to clear.
        if (PlrMediaGalleryItem item = model_->itemByVideoId(id)) model_->setPublishing(item->filePath, false);
        statusText(
            QCoreApplication::translate("QObject", "An error occurred while uploading your file, Please try again"),
            "ErrorSmall", false, true);
    }
    if (poll->isMoment) toggleMediaLoaderState(false);
}

// ---- The channel and its video list ----

void MediaGalleryBackend::getLumioChannelHandle(bool openChannelAfter, bool sendGuestStats) {
    LumioCommunication* comm = service();
    if (!comm) return;
    QPointer<MediaGalleryBackend> self(this);
    comm->getChannelHandle(
        [self, openChannelAfter, sendGuestStats](const std::string& handle) {
            // The statistics go out on a thread of their own with a copy of the handle, so neither
            // the reply nor the window waits for them. They are sent before the check on self and
            // so do not depend on the gallery.
            if (sendGuestStats)
                std::thread([handle] {
                    cldSendMomentsStats("moments_signin_guest_sign_in_complete", foregroundPackage(), handle, "");
                }).detach();
            if (!self) return;
            self->onGui([self, handle, openChannelAfter] {
                // Only the folder button follows the handle. signedIn_ is left as it is, since a
                // guest can have a channel too.
                self->cloudFolderBtnVisible_ = !handle.empty();
                emit self->cloudFolderBtnVisibleChanged();
                if (handle.empty()) return;
                // openLumioChannel takes the handle from the configuration, not from this reply,
                // so the handle has to be stored there by now.
                if (openChannelAfter) self->openLumioChannel();
                self->getLumioVideoList("");
            });
        },
        [self] {
            // The request failed, as opposed to an empty handle: both account flags are cleared.
            if (self) self->onGui([self] { self->setAccountFlags(false, false); });
        });
}

void MediaGalleryBackend::getLumioVideoList(const std::string& cursor) {
    if (!xplIsGuiThread()) {
        onGui([this, cursor] { getLumioVideoList(cursor); });
        return;
    }
    // With neither an account nor a guest login nothing counts as uploaded: the set is emptied,
    // the sync marks are worked out again, the moments leave the model and the current tab is
    // brought up to date.
    if (!accountOrGuest()) {
        uploadedVideos.clear();
        model_->refreshSyncState();
        model_->removeMomentItems();
        if (tabSelected_) handleTabSwitch(selectedTab_);
        return;
    }
    LumioCommunication* comm = service();
    if (!comm) return;
    // An empty cursor starts a new walk through the pages. Calls with a cursor continue one and
    // must keep the ids collected so far.
    if (cursor.empty()) uploadedVideos.clear();
    QPointer<MediaGalleryBackend> self(this);
    // Remembered by value for this page. clearAccountState raises the counter, which is how a
    // reply recognises that a sign-out came in between.
    const int generation = listGeneration_;
    comm->getVideoList(cursor, [self, generation](const boost::json::value* videos, const std::string& next) {
        // The page is read here: it lives only during the call.
        QStringList ids;
        // A null or non-array page adds no ids, but the next cursor is still followed.
        if (videos && videos->is_array())
            for (const boost::json::value& v : videos->get_array()) {
                const boost::json::object* o = v.if_object();
                const boost::json::value* id = o ? o->if_contains("videoId") : nullptr;
                ids.push_back(id && id->is_string()
                                  ? QString::fromUtf8(id->get_string().data(), int(id->get_string().size()))
                                  : QString());
            }
        if (!self) return;
        self->onGui([self, generation, ids, next] {
            // Returning here ends the whole walk, since the next page is requested only below.
            // Otherwise ids of the account just signed out would fill the cleared set again.
            if (generation != self->listGeneration_) {
                XLOGFI(kLogModule, "{}: a page of a walk begun before the sign-out is dropped", "getLumioVideoList");
                return;
            }
            for (const QString& id : ids) self->uploadedVideos.insert(id);
            // The items' sync marks are refreshed only after the last page. Doing it earlier would
            // judge videos on later pages by an incomplete set.
            if (!next.empty())
                self->getLumioVideoList(next);
            else
                self->model_->refreshSyncState();
        });
    });
}

void MediaGalleryBackend::openLumioChannel() {
    LumioCommunication* comm = service();
    if (!comm) return;
    if (!accountOrGuest()) {
        host().callQml(nullptr, "fShowSigninRequiredDialog", {});
        return;
    }
    const std::string handle = confGetString("tvx.channel_handle");
    // With no stored handle the channel is requested first, and its reply calls this method again.
    // An empty handle or a failure ends there without opening anything.
    if (handle.empty())
        getLumioChannelHandle(true, false);
    else
        comm->openChannel(handle, signedIn_);
}

void MediaGalleryBackend::playMoments(const QString& videoId, bool showLinkAccountPopup) {
    LumioCommunication* comm = service();
    if (!comm) return;
    // The popup appears only when the caller allows it, the user has not turned it off and no
    // account is signed in. The method then returns without playing: the video id goes to the
    // dialog.
    if (showLinkAccountPopup && !confGetBool("tvx.do_not_show_link_account_popup") && !signedIn_) {
        host().setLinkAccountSource(QStringLiteral("moments_thumbnail"));
        host().callQml(nullptr, "fShowLinkLumioAccountDialog", {videoId, true});
        return;
    }
    comm->playMomentsVideo(u8(videoId), signedIn_);
}

// ---- Sign-out ----

void MediaGalleryBackend::clearAccountState() {
    // Shared by the sign-out started here and the one reported by another instance. It resets only
    // what is in memory; configuration and files are the business of signOutLumioAccount.
    XPL_ASSERT_GUI_THREAD();
    // Raised together with the clearing below, on the GUI thread, so that page replies still under
    // way are dropped by getLumioVideoList.
    ++listGeneration_;
    // Emptied before refreshSyncState, the step that brings the items in line with this set.
    uploadedVideos.clear();
    model_->refreshSyncState();
    model_->removeMomentItems();
    if (tabSelected_) handleTabSwitch(selectedTab_);
    setAccountFlags(false, false);
}

void MediaGalleryBackend::signOutLumioAccount() {
    // The window is closed and recording stopped first, then the stored account is erased, then
    // the state in memory, and last the other players and the video files, which take longest.
    XPL_ASSERT_GUI_THREAD();
    host().callQml(nullptr, "fCloseMediaGalleryWindow", {});
    plrRecordStop();
    host().callQml("sidebar", "fToggleMediaLoaderState", {false, QString()});
    confSetBool("tvx.lumio_signin_completed", false);
    for (const char* key : {"tvx.refresh_token", "tvx.token", "tvx.channel_handle", "tvx.lumio_username",
                            "tvx.lumio_email", "tvx.lumio_userId"})
        confSetString(key, "");
    confSetBool("tvx.guest_login_completed", false);
    confSetBool("tvx.do_not_show_link_account_popup", false);
    // The configuration is written out before the other instances are told to reload it, otherwise
    // they would read the old account again.
    confCommit();
    host().reloadConfInAllInstances();
    clearAccountState();

    const std::string self = g_plr ? g_plr->instanceName : std::string();
    std::vector<std::string> instances;
    // This instance is left out here and appended afterwards, so it appears once and its own
    // folders are done last.
    for (const auto& [name, state] : csmGetInstanceStates())
        if (name != self) instances.push_back(name);
    instances.push_back(self);
    PlrScreenRecord* rec = recorder();
    std::vector<std::pair<std::string, QString>> folders;
    // The folder names are worked out here, so the pool thread works on copies and needs nothing
    // from this object.
    for (const std::string& name : instances) folders.emplace_back(name, instanceRecordingsFolder(name));
    // One ffmpeg run per video of every instance: on a pool thread, the window goes on answering.
    QThreadPool::globalInstance()->start([self, rec, folders] {
        for (const auto& [name, recordings] : folders) {
            if (name != self) {
                IpcClient client;
                // A player that cannot be reached is only logged. Its video files are still
                // retagged below, so its next scan finds no upload marks.
                if (client.ipcClientInit(utlGetObjectName("plr_" + name)) == 0)
                    plrOnLumioAccountSignedOutRpc(&client);
                else
                    XLOGFW(kLogModule, "{}: the player of {} cannot be reached", "signOutLumioAccount", name);
            }
            XLOGFI(kLogModule, "Clearing video metadata for instance : {}", name);
            // Replacing the comment drops "uploadStatus" and "videoId". The "mode" stays, so
            // itemFromTags still accepts the file, as a recording that is not synced.
            retagFolder(rec, recordings, "{\"mode\":\"fullRecording\"}");
            retagFolder(rec, recordings + "/Moments", "");
        }
    });
}

void plrUpdateMediaGalleryOnSignOut() {
    XLOGFI(kLogModule, "{}", "plrUpdateMediaGalleryOnSignOut");
    // Queued even when called on the GUI thread, so the caller returns before the window is
    // closed. g_plr and the gallery are looked up only when the work runs.
    plrPostToGui(
        [] {
            MediaGalleryBackend* backend = g_plr ? g_plr->mediaGallery : nullptr;
            if (!backend) return;
            PlrMediaGalleryHost& host = backend->host();
            // Asked before the close below, which would change the answer. A gallery that was open
            // is opened again at the end, when the account state has been cleared.
            const bool wasOpen = host.galleryWindowOpen();
            host.callQml(nullptr, "fCloseMediaGalleryWindow", {});
            plrRecordStop();
            host.callQml("sidebar", "fToggleMediaLoaderState", {false, QString()});
            backend->clearAccountState();
            if (wasOpen) host.callQml(nullptr, "fOpenMediaGalleryWindow", {});
        },
        Qt::QueuedConnection);
}
