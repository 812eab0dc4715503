// The live stream's viewer side: the cloud's connect, package switch and
// disconnect, the stream's Firestore with its four listeners, and the
// streamer's chat. Strings are UTF-8.
#pragma once

#include <QString>

#include <functional>
#include <string>

// Once, at the UI's start-up.
void lsgSetInstanceName(const std::string& name);
// Asks the cloud for a stream of `appPackage` and starts its Firestore; the
// completion gets true once Firestore is ready (it runs with the module mutex
// held, on the cloud or a Firestore thread, and must not call into this
// module). A later start or a stop cancels it: its completion never runs.
void lsgStartStreaming(const std::string& userName, const std::string& appPackage,
                       std::function<void(bool)> completion);
// Attaches the events, chat, viewers and live-status listeners (GUI thread,
// after the completion reported true).
void lsgAttachEventListener();
// Writes the streamer's chat message into the stream's chat (GUI thread).
void lsgAddToDocument(std::string message);
// Tells the cloud the stream now shows another app; only while streaming.
void lsgSwitchStreamingPackage(const std::string& package);
// Ends the viewer connection (any thread but the GUI thread may wait on it).
void lsgStopStreaming();
bool lsgIsStreaming();
QString lsgGetUserName();
QString lsgGetChannelId();
// At exit, after the cloud client stopped.
void lsgFini();
