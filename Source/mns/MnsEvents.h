// A macro's timed input events, their JSON objects, the per-macro event file
// and the single-file form that export writes.
//
// Event file "<name>.json" in the macro folder: {"Events": [event, ...]} in
// playback order, written indented through a save file, so a reader sees the
// old or the new file and a failed write leaves the old one. Every event
// object has "Timestamp" (ms from the start of the macro) and "EventType".
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "mns/MnsMacroInfo.h"

// Takes an event's members one by one, in the order of their keys' bytes (the
// order a JSON object keeps): one member list serves the object and the file text.
class MnsMemberSink {
public:
    virtual ~MnsMemberSink() = default;
    virtual void integer(const char* key, int64_t value) = 0;
    virtual void number(const char* key, double value) = 0;
    virtual void boolean(const char* key, bool value) = 0;
    virtual void text(const char* key, std::string_view utf8) = 0;
};

class MnsInputEvent {
public:
    MnsInputEvent() = default;
    explicit MnsInputEvent(int64_t timestamp) : timestamp(timestamp) {}
    virtual ~MnsInputEvent() = default;
    // Its object: the members writeMembers gives (none for the base event).
    QJsonObject toJson() const;
    virtual void writeMembers(MnsMemberSink& sink) const;
    // Performs the event: mirrored first to every synced peer while this
    // instance leads a sync (unless the event came from a sync), then injected
    // here. The playback thread calls it without the module mutex.
    virtual void play(bool fromSync);

    int64_t timestamp = 0;
};

class MnsKeyEvent : public MnsInputEvent {
public:
    MnsKeyEvent() = default;
    MnsKeyEvent(int64_t timestamp, int keyCode, int action)
        : MnsInputEvent(timestamp), keyCode(keyCode), action(action) {}
    void writeMembers(MnsMemberSink& sink) const override;
    void play(bool fromSync) override;

    int keyCode = 1;  // a UiKeyCode; 1 Undefined
    int action = 2;   // 1 down, 2 up
};

class MnsMouseEvent : public MnsInputEvent {
public:
    MnsMouseEvent() = default;
    MnsMouseEvent(int64_t timestamp, int type, double x, double y, int delta)
        : MnsInputEvent(timestamp), type(type), x(x), y(y), delta(delta) {}
    void writeMembers(MnsMemberSink& sink) const override;
    void play(bool fromSync) override;

    int type = 0;   // a mouse event type: 3 move .. 14 wheel
    double x = 0;   // percent of the guest display's width
    double y = 0;   // and height
    int delta = 0;  // the wheel's delta for 14 (its sign is the direction)
};

class MnsImeEvent : public MnsInputEvent {
public:
    MnsImeEvent() = default;
    MnsImeEvent(int64_t timestamp, std::string text) : MnsInputEvent(timestamp), text(std::move(text)) {}
    void writeMembers(MnsMemberSink& sink) const override;
    void play(bool fromSync) override;

    std::string text;  // UTF-8
};

class MnsUiEvent : public MnsInputEvent {
public:
    MnsUiEvent() = default;
    MnsUiEvent(int64_t timestamp, std::string name) : MnsInputEvent(timestamp), name(std::move(name)) {}
    void writeMembers(MnsMemberSink& sink) const override;
    void play(bool fromSync) override;

    std::string name;  // "UiBack", "UiHome", ...
};

// The volume set to a level of a scale; its inherited name stays empty.
class MnsUiVolumeSetEvent : public MnsUiEvent {
public:
    MnsUiVolumeSetEvent() = default;
    MnsUiVolumeSetEvent(int64_t timestamp, bool mute, int level, int maxLevel)
        : MnsUiEvent(timestamp, {}), mute(mute), level(level), maxLevel(maxLevel) {}
    void writeMembers(MnsMemberSink& sink) const override;
    void play(bool fromSync) override;

    bool mute = false;
    int level = -1;
    int maxLevel = -1;
};

// One gamepad state: kept in files, never mirrored or played.
class MnsGamepadAnalogEvent : public MnsInputEvent {
public:
    void writeMembers(MnsMemberSink& sink) const override;
    void play(bool) override {}

    int packetNumber = 0;
    int buttons = 0;
    int leftTrigger = 0;
    int rightTrigger = 0;
    int leftStickX = 0;
    int leftStickY = 0;
    int rightStickX = 0;
    int rightStickY = 0;
};

using MnsEventList = std::vector<std::unique_ptr<MnsInputEvent>>;

// One macro in memory: its settings record and its events.
struct MnsMacro {
    std::unique_ptr<MnsMacroInfo> settings = std::make_unique<MnsMacroInfo>();
    MnsEventList events;
};

// 3 "MouseMove", 4 "MouseDown", 5 "MouseUp" (the left button), 6/7 middle,
// 8/9 right, 10..13 the extra buttons, 14 "MouseWheel"; empty otherwise.
std::string mnsMouseEventName(int type);
// The reverse, exact and case-sensitive; 0 for any other text.
int mnsMouseEventType(const std::string& name);
// 0 "UiBack", 1 "UiHome", 2 "UiRecentApps", 3 "UiVolumeUp", 4 "UiVolumeDown",
// 5 "UiShake"; empty otherwise.
std::string mnsUiEventName(int code);
// The reverse, exact and case-sensitive; 0 for any other text.
int mnsUiEventType(const std::string& name);

// One event object; null (after an error line) when a member is missing or
// of the wrong type, the key name is unknown or the type is no event's.
std::unique_ptr<MnsInputEvent> mnsConvertJsonObjToEvent(const QJsonObject& object);
// The same for an object whose "EventType" string the caller has read already.
std::unique_ptr<MnsInputEvent> mnsConvertJsonObjToEventOfType(const QJsonObject& object, const QString& type);
// The "Events" array of an event file's text; the events it could read, in
// order (a bad element is dropped alone).
MnsEventList mnsParseMacroEvents(const QByteArray& text);
QJsonArray mnsEventsToJson(const MnsEventList& events);
// The event file's text, {"Events": [...]}, byte for byte as the indented
// QJsonDocument of mnsEventsToJson, written without building the objects.
QByteArray mnsEventFileText(const MnsEventList& events);

// The events of the macro's event file; empty when it is missing or unreadable.
MnsEventList mnsLoadMacroEvents(const std::string& macroName);
// Writes the macro's events over its event file (creating the macro folder
// when needed); logs what failed, and then the old file stays.
void mnsSaveMacroToFile(const std::unique_ptr<MnsMacro>& macro, const std::string& macroName);
// The single-file form of the macro (merged parts expanded, no merge steps,
// no name) at filePath; 0, or -1 when the file could not be written.
int mnsConvertMacroToSingleFile(const std::string& macroName, const std::string& filePath);
// The text of the single-file form.
QByteArray mnsSingleFileText(const MnsMacro& macro);

// A plain macro of the named one: its settings without merge steps, every
// merged part expanded and re-timed. The list of macros provides it.
std::unique_ptr<MnsMacro> mnsUnifyMacro(const QString& macroName);
