// The test side of the RTC engine stand-in: every call recorded with its
// arguments, scripted return codes and capture sources, and the handler's
// events fired on the engine's event thread.
#pragma once

#include <string>
#include <vector>

#include "agora/AgoraRtc.h"

namespace agora::sim {

// The calls so far, one line each: the name, then its arguments
// ("joinChannel token=t channel=c info=null uid=1").
std::vector<std::string> calls();
void clearCalls();
// The next factory calls give no engine.
void setFactoryGivesNone(bool none);
// What the named call returns from now on (initialize, queryInterface,
// joinChannel, startScreenCaptureByWindowId, updateScreenCaptureRegion);
// 0 by default.
void setResult(const std::string& call, int code);
// Capture sources given instead of the display's windows; `noList` makes the
// listing give none.
void setSources(const std::vector<rtc::view_t>& windowIds);
void setNoSourceList(bool noList);
// queryInterface gives no interface (its code stays the scripted one).
void setNoMediaEngine(bool none);
enum class Event { JoinChannelSuccess, LeaveChannel, UserJoined, UserOffline };
// Queued to the event thread; nothing without an initialised engine.
void fire(Event event);
// Waits until the event thread has run everything queued so far.
void waitIdle();
// How many media-engine interfaces were released; whether an engine exists.
int mediaEnginesReleased();
bool engineExists();
// Back to the start: no engine, no scripted codes or sources, no calls.
void reset();

}  // namespace agora::sim
