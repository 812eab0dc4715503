// The video portal's requests of the service client: the channel, a new video's
// upload address, a video's state, the channel's list and a video's update.
// Each one is authorised with the service account's token (the list needs
// none); a 401 refreshes that token once and repeats the same call.
#include <boost/json.hpp>

#include <filesystem>
#include <stdexcept>

#include "cld/Cld.h"
#include "conf/Conf.h"
#include "plr/PlrLumioCommunication.h"
#include "plr/lumio/LumioInt.h"
#include "xpl/Xpl.h"

namespace {
constexpr int kLogModule = XLOG_MODULE_PLR;
constexpr const char* kServiceAccount = "moments";

// Read anew at each request, so a repeated call, which runs the whole method again, sends the
// token stored by then and not the one that was refused.
std::string serviceToken() { return LumioTokenStore::get("tvx.token"); }

// A member that must be a text; `required` false reads an absent one as empty.
std::string textMember(const boost::json::object& o, const char* key, bool required) {
    // Absent and null differ here: with `required` false, {} gives an empty text, while
    // {"channelHandle": null} has the member but no text in it and throws. The callers run this
    // inside lumioParsing, so a throw ends the reading of that reply.
    const boost::json::value* v = o.if_contains(key);
    if (!v) {
        if (required) throw std::invalid_argument(std::string("no ") + key);
        return {};
    }
    if (!v->is_string()) throw std::invalid_argument(std::string(key) + " is not a text");
    return std::string(v->as_string());
}

// The stem of a file name as the portal's title: its last extension goes, but a name whose only
// dot is its first character (".hidden"), "." and ".." stay whole.
std::string videoTitle(const std::string& videoPath) { return std::filesystem::path(videoPath).stem().string(); }
}  // namespace

void LumioCommunication::getChannelHandle(LumioHandleCallback onHandle, LumioDoneCallback onFailed) {
    channelHandle(std::move(onHandle), std::move(onFailed), false);
}

// `retried` tells authorisedReply whether this is already the second try: the public method passes
// false, the retry below passes true. That bounds the repeats, so keep both values when changing
// the signature.
void LumioCommunication::channelHandle(LumioHandleCallback onHandle, LumioDoneCallback onFailed, bool retried) {
    // The callbacks are copied, not moved: the retry, the failure handler and the reply handler
    // each need their own. The retry also holds `this`, so the object has to outlive the request.
    auto retry = [this, onHandle, onFailed] { channelHandle(onHandle, onFailed, true); };
    auto failure = [onFailed] {
        if (onFailed) onFailed();
    };
    cldGetLumioChannel(ssoHost_, serviceToken(),
                       authorisedReply(kServiceAccount, retried, retry, failure, [onHandle](const QByteArray& body) {
                           std::string handle;
                           // Set as the last step of the parse, so a reply that throws partway
                           // leaves it false and the stored handle stays as it was.
                           bool read = false;
                           lumioParsing("Failed to parse lumio channel handle. exc {}", [&] {
                               const boost::json::value v = lumioParseReply(body);
                               // A reply without a handle is accepted: the stored handle becomes
                               // empty and onHandle gets an empty text.
                               handle = textMember(v.as_object(), "channelHandle", false);
                               read = true;
                           });
                           if (!read) return;
                           // Stored and committed before the callback, so onHandle already finds
                           // the new handle in the configuration.
                           confSetString("tvx.channel_handle", handle);
                           confCommit();
                           if (onHandle) onHandle(handle);
                       }));
}

// The unnamed fourth flag of the call, the second bool, is accepted but has no effect on the
// request.
void LumioCommunication::getMomentUploadUrl(const std::string& appPackage, const std::string& appName,
                                            const std::string& videoPath, bool isMoment, bool,
                                            LumioUploadUrlCallback onCreated, LumioDoneCallback onFailed) {
    momentUploadUrl(appPackage, appName, videoPath, isMoment, std::move(onCreated), std::move(onFailed), false);
}

void LumioCommunication::momentUploadUrl(const std::string& appPackage, const std::string& appName,
                                         const std::string& videoPath, bool isMoment, LumioUploadUrlCallback onCreated,
                                         LumioDoneCallback onFailed, bool retried) {
    // Capturing by value copies the texts behind the reference parameters. The caller's strings
    // may be gone when the reply arrives, so a capture by reference would dangle.
    auto retry = [=, this] { momentUploadUrl(appPackage, appName, videoPath, isMoment, onCreated, onFailed, true); };
    auto failure = [onFailed] {
        if (onFailed) onFailed();
    };
    // Only the title made from the path goes into the request, not the path: "/tmp/My.clip.mp4" is
    // sent as "My.clip".
    cldCreateLumioVideo(ssoHost_, serviceToken(), appPackage, appName, videoTitle(videoPath), isMoment,
                        authorisedReply(kServiceAccount, retried, retry, failure, [onCreated](const QByteArray& body) {
                            std::string uploadUrl, videoId;
                            bool read = false;
                            lumioParsing("Failed to parse lumio upload url. exc {}", [&] {
                                const boost::json::value v = lumioParseReply(body);
                                // Refers into `v`, which therefore has to stay a named local for
                                // as long as the members are read.
                                const boost::json::object& o = v.as_object();
                                uploadUrl = textMember(o, "uploadUrl", true);
                                videoId = textMember(o, "videoId", true);
                                // Used for the log line alone, yet required: a reply without it
                                // throws before `read` is set, and onCreated is not called even
                                // though the address and the id were found.
                                const std::string channelId = textMember(o, "channelId", true);
                                XLOGFI(kLogModule, "videoId: {}, channelId: {}", videoId, channelId);
                                read = true;
                            });
                            if (read && onCreated) onCreated(uploadUrl, videoId);
                        }));
}

void LumioCommunication::getVideoInfo(const std::string& videoId, LumioStateCallback onState) {
    videoInfo(videoId, std::move(onState), false);
}

// The caller hears only of a state that was read; a failed request is just logged, since there is
// no failure callback to tell.
void LumioCommunication::videoInfo(const std::string& videoId, LumioStateCallback onState, bool retried) {
    auto retry = [this, videoId, onState] { videoInfo(videoId, onState, true); };
    auto failure = [] { XLOGE(kLogModule, "Failed in get video info"); };
    cldGetLumioVideoInfo(ssoHost_, serviceToken(), videoId,
                         authorisedReply(kServiceAccount, retried, retry, failure, [onState](const QByteArray& body) {
                             std::string state;
                             bool read = false;
                             lumioParsing("Failed to parse videoinfo. exc {}", [&] {
                                 const boost::json::value v = lumioParseReply(body);
                                 const boost::json::value* video = v.as_object().if_contains("video");
                                 // A reply without a video ends the parse quietly, with `read`
                                 // still false and no exception; a video of the wrong type throws
                                 // instead. Either way onState is not called.
                                 if (!video) return;
                                 if (!video->is_object()) throw std::invalid_argument("video is not an object");
                                 state = textMember(video->as_object(), "state", true);
                                 read = true;
                             });
                             if (read && onState) onState(state);
                         }));
}

void LumioCommunication::getVideoList(const std::string& cursor, LumioVideoListCallback onList) {
    videoList(cursor, std::move(onList), false);
}

void LumioCommunication::videoList(const std::string& cursor, LumioVideoListCallback onList, bool retried) {
    auto retry = [this, cursor, onList] { videoList(cursor, onList, true); };
    auto failure = [] { XLOGE(kLogModule, "Failed to get video list"); };
    // No token is passed, but the reply still goes through authorisedReply with a retry, like the
    // other requests.
    cldGetLumioVideoList(ssoHost_, cursor,
                         authorisedReply(kServiceAccount, retried, retry, failure, [onList](const QByteArray& body) {
                             // Declared outside the parse lambda because `videos` points into it.
                             // That pointer is valid only during the onList call, so the callback
                             // must copy what it wants to keep.
                             boost::json::value v;
                             const boost::json::value* videos = nullptr;
                             std::string next;
                             bool success = false;
                             lumioParsing("Failed to parse GetLumioVideoList. exc {}", [&] {
                                 v = lumioParseReply(body);
                                 const boost::json::object& o = v.as_object();
                                 // An absent status reads as empty and so counts as no success;
                                 // the list callback is then skipped without an exception.
                                 if (textMember(o, "status", false) != "Success") return;
                                 // Null when the reply has no such member, and its type is not
                                 // checked here: onList has to handle both.
                                 videos = o.if_contains("videos");
                                 // Read leniently, unlike textMember: a cursor that is absent,
                                 // null or a number leaves `next` empty and the list is still
                                 // delivered.
                                 if (const boost::json::value* c = o.if_contains("cursor"); c && c->is_string())
                                     next = std::string(c->as_string());
                                 success = true;
                             });
                             // Outside the parse guard: the callback's own faults are not the reply's.
                             if (success && onList) onList(videos, next);
                         }));
}

void LumioCommunication::updateVideo(const std::string& videoId, const std::string& state, const std::string& title,
                                     LumioDoneCallback onDone) {
    updateVideoImpl(videoId, state, title, std::move(onDone), false);
}

void LumioCommunication::updateVideoImpl(const std::string& videoId, const std::string& state, const std::string& title,
                                         LumioDoneCallback onDone, bool retried) {
    auto retry = [=, this] { updateVideoImpl(videoId, state, title, onDone, true); };
    auto failure = [] { XLOGE(kLogModule, "Failed to update video details in portal"); };
    cldUpdateLumioVideo(ssoHost_, serviceToken(), videoId, state, title,
                        authorisedReply(kServiceAccount, retried, retry, failure, [onDone](const QByteArray&) {
                            if (onDone) onDone();
                        }));
}
