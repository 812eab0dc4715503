// The cloud-gaming service client (g_plr->lumioCommunication): the calls the
// media gallery makes. Each handler runs on the cloud client's thread.
#pragma once

#include <boost/json/fwd.hpp>

#include <functional>
#include <string>

class LumioCommunication {
public:
    virtual ~LumioCommunication() = default;

    // Creates the video record (titled with the file's stem): exactly one handler runs, except that a
    // reply that cannot be parsed runs neither.
    virtual void getMomentUploadUrl(
        const std::string& appPackage, const std::string& appName, const std::string& videoFilePath, bool isMoment,
        bool signInOnFailure, std::function<void(const std::string& uploadUrl, const std::string& videoId)> created,
        std::function<void()> failed) = 0;
    // Stores the channel handle in "tvx.channel_handle" (empty when absent), then reports it.
    virtual void getChannelHandle(std::function<void(const std::string& handle)> handler,
                                  std::function<void()> failed) = 0;
    // One page of up to 100 videos of the stored channel: only a "Success" reply calls the handler, with
    // its "videos" (null when absent; valid only during the call) and the next cursor (empty on the last page).
    virtual void getVideoList(
        const std::string& cursor,
        std::function<void(const boost::json::value* videos, const std::string& cursor)> handler) = 0;
    // The video's "state"; a failed request calls nothing.
    virtual void getVideoInfo(const std::string& videoId, std::function<void(const std::string& state)> handler) = 0;
    // The new state and title of a video; the handler runs when it succeeded.
    virtual void updateVideo(const std::string& videoId, const std::string& state, const std::string& title,
                             std::function<void()> handler) = 0;
    virtual void openChannel(const std::string& channelHandle, bool signedIn) = 0;
    virtual void playMomentsVideo(const std::string& videoId, bool signedIn) = 0;
};
