// What the live-stream module needs of its host, the player: the live-stream
// backend's channel calls and the chat window's QML functions. The player
// defines them (Source/plr/lsg); tests of the module define their own.
#pragma once

#include <QString>

#include <string>

// Hands the RTC channel settings of the connect reply to the backend (the
// certificate and the token are credentials: passed on, never logged).
void plrLsgSetChannelConfig(const std::string& channelId, const std::string& rtcAppId,
                            const std::string& appCertificate, const std::string& rtcToken,
                            const std::string& shareUrl);
// The backend leaves the RTC channel (at exit).
void plrLsgLeaveStreamingChannel();
// The backend ends the stream (the live status says it is over); called on a
// Firestore thread, must not wait for the module.
void plrLsgStopLiveLsg();
// The chat window's "fGameRoomChatPublish" (sender, type, value; its texts are
// made where the document is read, off the GUI thread) and
// "fGameRoomViewerPublish" ("added"/"removed", name).
void plrGameRoomChatPublish(const QString& sender, const QString& type, const QString& value);
void plrGameRoomViewerPublish(const std::string& kind, const std::string& name);
