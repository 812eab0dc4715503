/*
 * Turns the bytes of a macro file into an MnsMacro, or into null when a member is refused.
 * mnsConvertAllMacroFileVersions reads the file and mnsConvertMacroFileText picks the reader by
 * the "MacroSchemaVersion" key: loadSingleFile for the current form, mnsLoadPreviousMacro for the
 * older one. An older merged macro is flattened by mnsUnifyPreviousMerged, which calls itself for
 * nested merged sources and mnsUnifyPreviousSingle for plain ones. One running offset in
 * milliseconds passes by reference through these calls and places each event after the earlier
 * ones, while MnsPreviousSources carries the sources, the nesting path and the run count.
 */
#include "mns/MnsConvert.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

#include <atomic>

#include "mns/MnsJson.h"
#include "xpl/Xpl.h"

namespace {
constexpr int kLogModule = XLOG_MODULE_MNS;

// Atomic because the limits can be set on one thread while another flattens. They are two separate
// values, so a reader may see one changed before the other.
std::atomic<int64_t> g_maxEvents{MNS_PREVIOUS_MAX_EVENTS};
std::atomic<int64_t> g_maxRuns{MNS_PREVIOUS_MAX_EVENTS};

// The form export writes: the settings object without "Name", "Events", and
// "MacroSchemaVersion".
std::unique_ptr<MnsMacro> loadSingleFile(const QJsonObject& root, const MnsShortcutCheck& isShortcutFree) {
    static constexpr const char* kFn = "mnsConvertAllMacroFileVersions";
    auto macro = std::make_unique<MnsMacro>();
    macro->settings = mnsConvertJsonObjToMacroInfo(root);
    if (!macro->settings) return nullptr;
    if (!macro->settings->mergeConfigurations.empty()) {
        // Export expands the parts into the events; steps here would run
        // macros of this list by name, the imported one itself among them.
        XLOGW(kLogModule, "%s: %zu merge steps of a single-file macro dropped", kFn,
              macro->settings->mergeConfigurations.size());
        macro->settings->mergeConfigurations.clear();
    }
    QString& shortcut = macro->settings->shortcut;
    // An empty check function tests false, so without a check the shortcut is kept as the file
    // gives it.
    if (!shortcut.isEmpty() && isShortcutFree && !isShortcutFree(shortcut)) shortcut.clear();
    QJsonArray events;
    if (!mnsJsonArray(root, "Events", kFn, __LINE__, &events)) return nullptr;
    macro->events.reserve(static_cast<size_t>(events.size()));
    for (const QJsonValue& element : events) {
        // An element that is no object reaches the event reader as an empty object. One null event
        // drops the whole macro, including the events already read.
        std::unique_ptr<MnsInputEvent> e = mnsConvertJsonObjToEvent(element.toObject());
        if (!e) return nullptr;
        macro->events.push_back(std::move(e));
    }
    return macro;
}

// The "IME" text of the previous notation in the current one.
std::string rewriteIme(std::string s) {
    // The npos test is needed: std::string::replace throws out_of_range for a position past the
    // end, and a text may lack any of the four words.
    auto replace = [&s](size_t at, size_t length, const char* with) {
        if (at != std::string::npos) s.replace(at, length, with);
    };
    // Each position is searched just before its own replacement, so the earlier shortening cannot
    // leave it stale. The first "start" and the last of each other word are changed: "start 1 end
    // 3 del 0 enter 1" becomes "s 1 e 3 dl 0 en 1 cp=0".
    replace(s.find("start"), 5, "s");
    replace(s.rfind("end"), 3, "e");
    replace(s.rfind("del"), 3, "dl");
    replace(s.rfind("enter"), 5, "en");
    return s + " cp=0";
}

// Moves the offset on by a pause that the file states in seconds: 0.25 with an offset of 100 gives
// 350. A pause that cannot be read leaves the offset as it was.
bool addSeconds(const QJsonObject& config, const char* key, const char* function, int line, int64_t& offset) {
    double seconds = 0;
    if (!mnsJsonDouble(config, key, function, line, &seconds)) return false;
    offset = mnsTruncToInt64(seconds * 1000 + static_cast<double>(offset));
    return true;
}

// One loop or one source run more. Runs of sources without events cost time,
// not memory: they are bounded too.
bool spend(MnsPreviousSources& sources) {
    // Read once, so that the comparison and the log line use the same number even if the limit is
    // changed in between.
    const int64_t limit = g_maxRuns;
    // Counts first and compares afterwards: with a limit of 3 the third call still passes and the
    // fourth fails. The count lives in the sources, so it runs on through nested merged macros.
    if (++sources.runs <= limit) return true;
    XLOGE(kLogModule, "%s: Not a valid merged macro: more than %lld loops and source runs", "mnsUnifyPreviousMerged",
          static_cast<long long>(limit));
    return false;
}

}  // namespace

namespace {

// The checks of a previous-generation event: its object, type and, for "IME", its text.
bool checkPrevious(const QJsonValue& element, QJsonObject& object, QString& type, QString& imeText) {
    static constexpr const char* kFn = "mnsCheckPreviousEvents";
    if (!element.isObject()) {
        XLOGE(kLogModule, "Invalid type %d for Events", static_cast<int>(element.type()));
        return false;
    }
    object = element.toObject();
    if (!mnsJsonString(object, "EventType", kFn, __LINE__, &type)) return false;
    if (type == QLatin1String("Client")) {
        XLOGE(kLogModule, "Invalid EventType: Client");
        return false;
    }
    // "Msg" is required of "IME" events alone; for other types imeText stays empty and the callers
    // do not use it.
    return type != QLatin1String("IME") || mnsJsonString(object, "Msg", kFn, __LINE__, &imeText);
}

// One previous-generation event as the reader of the current form takes it,
// without copying its object to rewrite the IME text.
std::unique_ptr<MnsInputEvent> convertPrevious(const QJsonValue& element, QJsonObject& object) {
    QString type;
    QString imeText;
    if (!checkPrevious(element, object, type, imeText)) return nullptr;
    // The object is handed back through the parameter because mnsUnifyPreviousSingle still reads
    // "Timestamp" from it.
    std::unique_ptr<MnsInputEvent> e = mnsConvertJsonObjToEventOfType(object, type);
    // The cast relies on the reader building an MnsImeEvent for the type "IME". The text is set
    // after the reading, so it replaces whatever the reader took from the unchanged "Msg".
    if (e && type == QLatin1String("IME")) static_cast<MnsImeEvent&>(*e).text = rewriteIme(imeText.toStdString());
    return e;
}

}  // namespace

// Each argument is judged by itself: (10, 0) caps events at 10 and puts runs back to the default.
// Flattening reads the limits again at each event and run, so a change also reaches a conversion
// under way.
void mnsSetFlattenLimits(int64_t events, int64_t runs) {
    g_maxEvents = events > 0 ? events : MNS_PREVIOUS_MAX_EVENTS;
    g_maxRuns = runs > 0 ? runs : MNS_PREVIOUS_MAX_EVENTS;
}

int64_t mnsFlattenEventLimit() { return g_maxEvents; }

int64_t mnsFlattenRunLimit() { return g_maxRuns; }

std::unique_ptr<MnsMacro> mnsConvertMacroFileText(const QByteArray& bytes, const QString& name,
                                                  const MnsShortcutCheck& isShortcutFree) {
    const QJsonObject root = QJsonDocument::fromJson(bytes).object();  // not JSON or no object: empty
    // The presence of the key decides, not its value. Text that is no JSON object gives an empty
    // root without the key and so goes to the older reader.
    std::unique_ptr<MnsMacro> macro = root.contains(QLatin1String("MacroSchemaVersion"))
                                          ? loadSingleFile(root, isShortcutFree)
                                          : mnsLoadPreviousMacro(root);
    // Set last, so the given name wins over any name the readers put into the settings.
    if (macro) macro->settings->name = name;
    return macro;
}

std::unique_ptr<MnsMacro> mnsConvertAllMacroFileVersions(const std::string& filePath,
                                                         const MnsShortcutCheck& isShortcutFree) {
    const QString path = QString::fromStdString(filePath);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return nullptr;
    std::unique_ptr<MnsMacro> macro =
        mnsConvertMacroFileText(file.readAll(), QFileInfo(path).completeBaseName(), isShortcutFree);
    if (!macro) XLOGE(kLogModule, "Failed to parse macro file %s", filePath.c_str());
    return macro;
}

std::unique_ptr<MnsMacro> mnsLoadPreviousMacro(const QJsonObject& object) {
    static constexpr const char* kFn = "mnsLoadPreviousMacro";
    auto macro = std::make_unique<MnsMacro>();
    MnsMacroInfo& info = *macro->settings;
    QString timeCreated;
    QString loopType;
    double acceleration = 1.0;
    // The chain stops at the first member that cannot be read. The texts and the acceleration go
    // to locals first and are converted once all members have passed.
    if (!mnsJsonString(object, "TimeCreated", kFn, __LINE__, &timeCreated) ||
        !mnsJsonString(object, "LoopType", kFn, __LINE__, &loopType) ||
        !mnsJsonRounded(object, "LoopNumber", kFn, __LINE__, &info.loopIterations) ||
        !mnsJsonRounded(object, "LoopTime", kFn, __LINE__, &info.loopDuration) ||
        !mnsJsonRounded(object, "LoopInterval", kFn, __LINE__, &info.loopInterval) ||
        !mnsJsonBool(object, "DonotShowWindowOnFinish", kFn, __LINE__, &info.doNotShowWindowOnFinish) ||
        !mnsJsonDouble(object, "Acceleration", kFn, __LINE__, &acceleration) ||
        !mnsJsonBool(object, "RestartPlayer", kFn, __LINE__, &info.restartPlayer) ||
        !mnsJsonRounded(object, "RestartPlayerAfterMinutes", kFn, __LINE__, &info.restartPlayerAfterMinutes))
        return nullptr;
    info.creationTime = mnsCreationTimeFromText(timeCreated);
    info.loopType = mnsLoopTypeFromText(loopType);
    info.acceleration = mnsUsableAcceleration(acceleration, kFn, "Acceleration");

    // The key alone makes the macro a merged one. Its own "Events" are then not read: the event
    // list comes wholly from the sources.
    if (object.contains(QLatin1String("MergedMacroConfigurations"))) {
        if (!object.contains(QLatin1String("SourceRecordings"))) {
            XLOGE(kLogModule, "Not a valid merged macro: SourceRecordings source recording is missing");
            return nullptr;
        }
        QJsonArray recordings;
        if (!mnsJsonArray(object, "SourceRecordings", kFn, __LINE__, &recordings)) return nullptr;
        MnsPreviousSources sources;
        for (const QJsonValue& element : recordings) {
            // A source is the JSON text of its object; another type is the empty text.
            const QJsonObject source = QJsonDocument::fromJson(element.toString().toUtf8()).object();
            QString name;
            // A source without a readable "Name" fails the file even if no step would run it,
            // because the steps find sources by name.
            if (!mnsJsonString(source, "Name", kFn, __LINE__, &name)) return nullptr;
            sources.byName.insert(name, source);
        }
        // Time starts at 0 for the outermost macro and is carried on through all its sources. The
        // path starts empty, since the outermost macro is not itself a named source.
        int64_t offset = 0;
        if (!mnsUnifyPreviousMerged(object, *macro, offset, sources)) return nullptr;
        return macro;
    }
    QJsonArray events;
    if (!mnsJsonArray(object, "Events", kFn, __LINE__, &events)) return nullptr;
    macro->events.reserve(static_cast<size_t>(events.size()));
    for (const QJsonValue& element : events) {
        QJsonObject eventObject;
        std::unique_ptr<MnsInputEvent> e = convertPrevious(element, eventObject);
        if (!e) return nullptr;
        macro->events.push_back(std::move(e));
    }
    return macro;
}

bool mnsCheckPreviousEvents(const QJsonValue& element, QJsonObject& checked) {
    QString type;
    QString imeText;
    if (!checkPrevious(element, checked, type, imeText)) return false;
    // Overwrites "Msg" in the caller's object, so a second pass over the same object would rewrite
    // text that is already in the current notation.
    if (type == QLatin1String("IME")) checked.insert("Msg", QString::fromStdString(rewriteIme(imeText.toStdString())));
    return true;
}

bool mnsUnifyPreviousMerged(const QJsonObject& merged, MnsMacro& target, int64_t& offset, MnsPreviousSources& sources) {
    static constexpr const char* kFn = "mnsUnifyPreviousMerged";
    QJsonArray configs;
    if (!mnsJsonArray(merged, "MergedMacroConfigurations", kFn, __LINE__, &configs)) return false;
    for (const QJsonValue& element : configs) {
        const QJsonObject config = element.toObject();
        int loops = 0;
        if (!mnsJsonRounded(config, "LoopCount", kFn, __LINE__, &loops)) return false;
        // A count of zero or less runs nothing, and "MacrosToRun" of that step is then not read at
        // all.
        for (int loop = 0; loop < loops; ++loop) {
            QJsonArray names;
            if (!mnsJsonArray(config, "MacrosToRun", kFn, __LINE__, &names)) return false;
            // A loop is charged even when its name list is empty; otherwise a huge "LoopCount"
            // over no names would spin unbounded. Two loops over three plain sources cost 2 + 6 =
            // 8.
            if (!spend(sources)) return false;
            for (const QJsonValue& n : names) {
                if (!spend(sources)) return false;
                const QString name = n.toString();
                const QJsonObject source = sources.byName.value(name);  // empty for a name no source carries
                if (source.contains(QLatin1String("MergedMacroConfigurations"))) {
                    // The path holds just the merged sources still open, so a source may run many
                    // times in a row but not inside itself. Without this test a cycle would
                    // recurse until the depth limit and be reported as too deep.
                    if (sources.path.contains(name)) {
                        XLOGE(kLogModule, "%s: Not a valid merged macro: %s runs itself (%s)", kFn,
                              name.toStdString().c_str(), sources.path.join(" > ").toStdString().c_str());
                        return false;
                    }
                    // Tested before the append, so with a limit of 8 eight nested merged sources
                    // are accepted and a ninth is refused.
                    if (sources.path.size() >= MNS_PREVIOUS_MAX_DEPTH) {
                        XLOGE(kLogModule, "%s: Not a valid merged macro: merged sources nested deeper than %d", kFn,
                              MNS_PREVIOUS_MAX_DEPTH);
                        return false;
                    }
                    sources.path.append(name);
                    const bool ok = mnsUnifyPreviousMerged(source, target, offset, sources);
                    // Removed before the result is looked at, so the path is back to its former
                    // state on success and on failure.
                    sources.path.removeLast();
                    if (!ok) return false;
                } else {
                    // Read for plain sources alone: a nested merged source is timed by the
                    // "Acceleration" of its own steps, and this step's value does not scale it.
                    double acceleration = 1.0;
                    if (!mnsJsonDouble(config, "Acceleration", kFn, __LINE__, &acceleration)) return false;
                    acceleration = mnsUsableAcceleration(acceleration, kFn, "Acceleration");
                    if (!mnsUnifyPreviousSingle(source, target, acceleration, offset)) return false;
                }
                // The interval follows each source, the last one included, and "DelayNextScript"
                // then follows each loop. For one source whose last event is at 400 ms, at
                // acceleration 1, with an interval of 1 s and a delay of 2 s, the offset goes 400,
                // 1400, 3400, and the second loop starts at 3400.
                if (!addSeconds(config, "LoopInterval", kFn, __LINE__, offset)) return false;
            }
            if (!addSeconds(config, "DelayNextScript", kFn, __LINE__, offset)) return false;
        }
    }
    return true;
}

bool mnsUnifyPreviousSingle(const QJsonObject& source, MnsMacro& target, double acceleration, int64_t& offset) {
    static constexpr const char* kFn = "mnsUnifyPreviousSingle";
    QJsonArray events;
    if (!mnsJsonArray(source, "Events", kFn, __LINE__, &events)) return false;
    for (const QJsonValue& element : events) {
        QJsonObject eventObject;
        std::unique_ptr<MnsInputEvent> e = convertPrevious(element, eventObject);
        if (!e) return false;
        // The source's own time is divided by the acceleration and then shifted: 1000 at
        // acceleration 2 with an offset of 300 gives 800. The offset stays fixed during the loop,
        // as each timestamp counts from the start of the source.
        double timestamp = 0;
        if (!mnsJsonDouble(eventObject, "Timestamp", kFn, __LINE__, &timestamp)) return false;
        // Set on the event rather than written back into the object: the same
        // time without copying every event's object.
        e->timestamp = mnsTruncToInt64(timestamp / acceleration + static_cast<double>(offset));
        const int64_t limit = g_maxEvents;
        // Tested before the append and against the whole target, so the limit covers the events of
        // all sources together and the list never grows past it.
        if (static_cast<int64_t>(target.events.size()) >= limit) {
            XLOGE(kLogModule, "%s: Not a valid merged macro: more than %lld events", kFn,
                  static_cast<long long>(limit));
            return false;
        }
        target.events.push_back(std::move(e));
    }
    if (!target.events.empty()) offset = target.events.back()->timestamp;
    return true;
}
