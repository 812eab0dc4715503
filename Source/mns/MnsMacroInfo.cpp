/*
 * Converts macro records and merge steps to and from JSON, and carries the editable settings
 * between a record and the settings window. The two readers fill a fresh object and return it only
 * when the members they require could be read, so a caller never gets a half-read record. Creation
 * times and loop types go through the text helpers here in both directions. MnsMacroSettings is
 * built from a record, changed through its setters and written back by saveTo.
 */
#include "mns/MnsMacroInfo.h"

#include <QJsonArray>

#include <cmath>

#include "mns/MnsJson.h"

namespace {

// The T is quoted so that the format takes it as a letter of the text and not as a format
// character.
const QString kTimeFormat = QStringLiteral("yyyyMMdd'T'HHmmss");

// "Shortcut" and "Name": absent is none; present, it must be a string.
bool optionalString(const QJsonObject& object, const char* key, const char* function, int line, QString* out) {
    if (!object.contains(QLatin1String(key))) return true;
    return mnsJsonString(object, key, function, line, out);
}

}  // namespace

MnsMergeConfigration::MnsMergeConfigration(const QStringList& names, int loopIterations, int loopInterval,
                                           int delayNextScript, double acceleration)
    : macrosToRun(std::make_unique<QStringListModel>(names)),
      loopIterations(loopIterations),
      loopInterval(loopInterval),
      delayNextScript(delayNextScript),
      acceleration(acceleration) {}

QJsonObject MnsMergeConfigration::toJson() const {
    QJsonObject o;
    // The names come from the list model at this moment, so edits made through the model are in
    // the saved step.
    o.insert("MacrosToRun", QJsonArray::fromStringList(macrosToRun->stringList()));
    o.insert("LoopIterations", loopIterations);
    o.insert("LoopInterval", loopInterval);
    o.insert("DelayNextScript", delayNextScript);
    o.insert("Acceleration", acceleration);
    return o;
}

std::unique_ptr<MnsMergeConfigration> mnsConvertJsonObjToMergeConfigration(const QJsonObject& object) {
    static constexpr const char* kFn = "mnsConvertJsonObjToMergeConfigration";
    auto step = std::make_unique<MnsMergeConfigration>();
    // Read into a local first, since the number from the file must pass mnsUsableAcceleration
    // before it may enter the step.
    double acceleration = 1.0;
    QJsonArray names;
    // The chain stops at the first member that cannot be read; the partly filled step is freed
    // with its pointer.
    if (!mnsJsonRounded(object, "LoopIterations", kFn, __LINE__, &step->loopIterations) ||
        !mnsJsonRounded(object, "LoopInterval", kFn, __LINE__, &step->loopInterval) ||
        !mnsJsonRounded(object, "DelayNextScript", kFn, __LINE__, &step->delayNextScript) ||
        !mnsJsonDouble(object, "Acceleration", kFn, __LINE__, &acceleration) ||
        !mnsJsonArray(object, "MacrosToRun", kFn, __LINE__, &names))
        return nullptr;
    step->acceleration = mnsUsableAcceleration(acceleration, kFn, "Acceleration");
    QStringList list;
    list.reserve(names.size());
    for (const QJsonValue& n : names) list.append(n.toString());  // a non-string is the empty text
    step->macrosToRun->setStringList(list);
    return step;
}

// The comparison is case-sensitive: "tilltime" counts as any other text and gives the loop-number
// type.
int mnsLoopTypeFromText(const QString& text) {
    if (text == QLatin1String("TillTime")) return MNS_LOOP_TILL_TIME;
    if (text == QLatin1String("UntilStopped")) return MNS_LOOP_UNTIL_STOPPED;
    return MNS_LOOP_TILL_LOOP_NUMBER;
}

QString mnsLoopTypeText(int loopType) {
    switch (loopType) {
        case MNS_LOOP_TILL_TIME: return QStringLiteral("TillTime");
        case MNS_LOOP_UNTIL_STOPPED: return QStringLiteral("UntilStopped");
        default: return QStringLiteral("TillLoopNumber");
    }
}

QString mnsCreationTimeText(const QDateTime& time) {
    // The fixed form written directly, as it is read: the format engine costs a save more than the
    // rest of a record.
    int year = 0, month = 0, day = 0;
    time.date().getDate(&year, &month, &day);  // one calendar conversion, not one per field
    // The four year places hold 0 to 9999, so other years go to the format engine, as does an
    // invalid time, for which Qt gives an empty text.
    if (!time.isValid() || year < 0 || year > 9999) return time.toString(kTimeFormat);
    const QTime clock = time.time();
    char16_t text[15];
    // Writes the digits from the last place backwards, which fills short values with zeros: put(4,
    // 2, 7) stores '7' at 5, then '0' at 4.
    auto put = [&text](int at, int count, int value) {
        for (int i = at + count - 1; i >= at; --i, value /= 10) text[i] = char16_t(u'0' + value % 10);
    };
    put(0, 4, year);
    put(4, 2, month);
    put(6, 2, day);
    // With the T at 8, 5 March 2024 at 14:07:09 becomes "20240305T140709".
    text[8] = u'T';
    put(9, 2, clock.hour());
    put(11, 2, clock.minute());
    put(13, 2, clock.second());
    // The array has no terminating zero, so the length is passed; QString copies the characters
    // before the array goes out of scope.
    return QString(reinterpret_cast<const QChar*>(text), 15);
}

QDateTime mnsCreationTimeFromText(const QString& text) {
    // The fixed form read directly: the format parser costs more than the rest of a record.
    auto number = [&text](int from, int count) {
        int v = 0;
        for (int i = from; i < from + count; ++i) {
            const char16_t c = text[i].unicode();
            if (c < u'0' || c > u'9') return -1;
            v = v * 10 + (c - u'0');
        }
        return v;
    };
    // The size is checked first, which keeps the indexes used below, up to 14, inside the text.
    if (text.size() == 15 && text[8] == QLatin1Char('T')) {
        const QDate date(number(0, 4), number(4, 2), number(6, 2));
        const QTime time(number(9, 2), number(11, 2), number(13, 2));
        // Digits in the right places can still name no real day: "20240230T120000" fails here and
        // gets an invalid time from the parser below.
        if (date.isValid() && time.isValid()) return QDateTime(date, time);
    }
    return QDateTime::fromString(text, kTimeFormat);
}

QJsonObject MnsMacroInfo::toJson() const {
    QJsonObject o;
    o.insert("Name", name);
    o.insert("Shortcut", shortcut);
    o.insert("CreationTime", mnsCreationTimeText(creationTime));
    o.insert("LoopType", mnsLoopTypeText(loopType));
    o.insert("LoopIterations", loopIterations);
    o.insert("LoopDuration", loopDuration);
    o.insert("LoopInterval", loopInterval);
    o.insert("Acceleration", acceleration);
    o.insert("DoNotShowWindowOnFinish", doNotShowWindowOnFinish);
    o.insert("RestartPlayer", restartPlayer);
    o.insert("RestartPlayerAfterMinutes", restartPlayerAfterMinutes);
    QJsonArray steps;
    for (const auto& step : mergeConfigurations) steps.append(step->toJson());
    // Written for a plain macro too, as an empty array; the reader adds no steps for it.
    o.insert("MergeConfigurations", steps);
    o.insert("StopOnHomeScreen", stopOnHomeScreen);
    return o;
}

std::unique_ptr<MnsMacroInfo> mnsConvertJsonObjToMacroInfo(const QJsonObject& object) {
    static constexpr const char* kFn = "mnsConvertJsonObjToMacroInfo";
    auto info = std::make_unique<MnsMacroInfo>();
    QString creationTime;
    QString loopType;
    double acceleration = 1.0;
    // Members without a default handling must all be present. Shortcut and Name go through
    // optionalString, so an object without them still gives a record, with empty texts.
    if (!mnsJsonString(object, "CreationTime", kFn, __LINE__, &creationTime) ||
        !mnsJsonString(object, "LoopType", kFn, __LINE__, &loopType) ||
        !optionalString(object, "Shortcut", kFn, __LINE__, &info->shortcut) ||
        !optionalString(object, "Name", kFn, __LINE__, &info->name) ||
        !mnsJsonRounded(object, "LoopIterations", kFn, __LINE__, &info->loopIterations) ||
        !mnsJsonRounded(object, "LoopDuration", kFn, __LINE__, &info->loopDuration) ||
        !mnsJsonRounded(object, "LoopInterval", kFn, __LINE__, &info->loopInterval) ||
        !mnsJsonDouble(object, "Acceleration", kFn, __LINE__, &acceleration) ||
        !mnsJsonBool(object, "DoNotShowWindowOnFinish", kFn, __LINE__, &info->doNotShowWindowOnFinish) ||
        !mnsJsonBool(object, "RestartPlayer", kFn, __LINE__, &info->restartPlayer) ||
        !mnsJsonRounded(object, "RestartPlayerAfterMinutes", kFn, __LINE__, &info->restartPlayerAfterMinutes))
        return nullptr;
    // A creation time that is a string but cannot be parsed does not refuse the record; it leaves
    // an invalid time in it.
    info->creationTime = mnsCreationTimeFromText(creationTime);
    info->loopType = mnsLoopTypeFromText(loopType);
    info->acceleration = mnsUsableAcceleration(acceleration, kFn, "Acceleration");
    const QJsonValue stop = object.value(QLatin1String("StopOnHomeScreen"));
    // Absent or null keeps the record's default, false; a value of another type refuses the whole
    // record.
    if (!stop.isUndefined() && !stop.isNull()) {
        if (!stop.isBool()) {
            mnsJsonLogInvalidType(kFn, __LINE__, "StopOnHomeScreen", stop, "Bool");
            return nullptr;
        }
        info->stopOnHomeScreen = stop.toBool();
    }
    if (object.contains(QLatin1String("MergeConfigurations"))) {
        QJsonArray steps;
        if (!mnsJsonArray(object, "MergeConfigurations", kFn, __LINE__, &steps)) return nullptr;
        for (const QJsonValue& element : steps) {
            // An element that is not an object becomes an empty one here, lacks the step's members
            // and so refuses the whole macro.
            std::unique_ptr<MnsMergeConfigration> step = mnsConvertJsonObjToMergeConfigration(element.toObject());
            if (!step) return nullptr;  // the step's reader said why
            info->mergeConfigurations.push_back(std::move(step));
        }
    }
    return info;
}

// Takes a snapshot: later changes to the record do not reach these settings, nor the other way
// round until saveTo is called.
MnsMacroSettings::MnsMacroSettings(const MnsMacroInfo& r)
    : name_(r.name),
      loopType_(r.loopType),
      loopNumber_(r.loopIterations),
      loopTime_(r.loopDuration),
      loopInterval_(r.loopInterval),
      acceleration_(r.acceleration),
      isPlayOnStart_(r.isPlayOnStart),
      isDoNotShowOnFinish_(r.doNotShowWindowOnFinish),
      isRestartPlayer_(r.restartPlayer),
      restartPlayerAfterMinutes_(r.restartPlayerAfterMinutes),
      stopOnHome_(r.stopOnHomeScreen) {}

// Creation time, shortcut, merge steps and the folder fields are not part of the settings and stay
// as they are in the record. Nothing is written to a file or signalled here; that is left to the
// caller.
void MnsMacroSettings::saveTo(MnsMacroInfo& r) const {
    r.loopType = loopType_;
    r.loopIterations = loopNumber_;
    r.loopDuration = loopTime_;
    r.loopInterval = loopInterval_;
    r.acceleration = acceleration_;
    r.isPlayOnStart = isPlayOnStart_;
    r.doNotShowWindowOnFinish = isDoNotShowOnFinish_;
    r.restartPlayer = isRestartPlayer_;
    r.restartPlayerAfterMinutes = restartPlayerAfterMinutes_;
    r.stopOnHomeScreen = stopOnHome_;
}

namespace {
template <typename T>
void store(T& field, const T& value) {
    // Serves the types for which != is a full test of difference; acceleration has its own setter
    // because of NaN.
    if (field != value) field = value;
}
}  // namespace

void MnsMacroSettings::setName(const QString& v) { store(name_, v); }
void MnsMacroSettings::setLoopType(int v) { store(loopType_, v); }
void MnsMacroSettings::setLoopNumber(int v) { store(loopNumber_, v); }
void MnsMacroSettings::setLoopTime(int v) { store(loopTime_, v); }
void MnsMacroSettings::setLoopInterval(int v) { store(loopInterval_, v); }
void MnsMacroSettings::setAcceleration(double v) {
    if (acceleration_ != v || std::isnan(acceleration_) || std::isnan(v)) acceleration_ = v;
}
void MnsMacroSettings::setIsPlayOnStart(bool v) { store(isPlayOnStart_, v); }
void MnsMacroSettings::setIsDoNotShowOnFinish(bool v) { store(isDoNotShowOnFinish_, v); }
void MnsMacroSettings::setIsRestartPlayer(bool v) { store(isRestartPlayer_, v); }
void MnsMacroSettings::setRestartPlayerAfterMinutes(int v) { store(restartPlayerAfterMinutes_, v); }
void MnsMacroSettings::setStopOnHome(bool v) { store(stopOnHome_, v); }
