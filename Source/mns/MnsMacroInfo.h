// The settings record of a macro or a folder of the macro manager, its JSON
// object (an element of the metadata file's "Macros", and the settings of the
// single-file form), the steps of a merged macro, and the value through which
// the settings window edits one macro.
#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QStringListModel>

#include <memory>
#include <vector>

enum MnsLoopType : int {
    MNS_LOOP_TILL_LOOP_NUMBER = 0,
    MNS_LOOP_TILL_TIME = 1,
    MNS_LOOP_UNTIL_STOPPED = 2,
};

// One step of a merged macro: the macros it runs in order, how often, the
// pauses between its runs and after it, and a speed factor. Shared between a
// macro's settings and a list model editing them; changed on the GUI thread.
// JSON: {"Acceleration": 1.5, "DelayNextScript": 3, "LoopInterval": 1,
// "LoopIterations": 2, "MacrosToRun": ["A", "B"]}.
struct MnsMergeConfigration {
    MnsMergeConfigration() = default;
    MnsMergeConfigration(const QStringList& names, int loopIterations, int loopInterval, int delayNextScript,
                         double acceleration);
    MnsMergeConfigration(const MnsMergeConfigration&) = delete;
    MnsMergeConfigration& operator=(const MnsMergeConfigration&) = delete;

    QJsonObject toJson() const;

    std::unique_ptr<QStringListModel> macrosToRun = std::make_unique<QStringListModel>();  // no parent
    int loopIterations = 1;
    int loopInterval = 0;     // seconds between two runs of the list
    int delayNextScript = 0;  // seconds after the step
    double acceleration = 1.0;
};

// Empty (after an error line) when a member is missing, null or of another type.
std::unique_ptr<MnsMergeConfigration> mnsConvertJsonObjToMergeConfigration(const QJsonObject& object);

struct MnsMacroInfo {
    QJsonObject toJson() const;

    bool isNew = false;  // created in this run; never stored
    QDateTime creationTime;
    QString name;
    QString shortcut;  // "Ctrl + Shift + A"; empty for none
    int loopType = MNS_LOOP_TILL_LOOP_NUMBER;
    int loopIterations = 1;
    int loopDuration = 0;  // seconds
    int loopInterval = 0;  // seconds
    double acceleration = 1.0;
    bool isPlayOnStart = false;  // the name is "tvx.startup_macro"; never stored here
    bool doNotShowWindowOnFinish = false;
    bool restartPlayer = false;
    int restartPlayerAfterMinutes = 60;
    // Non-empty for a merged macro. A copy of the record shares the steps.
    std::vector<std::shared_ptr<MnsMergeConfigration>> mergeConfigurations;
    // The folder tree, stored in the metadata file's Organization.
    bool isFolder = false;
    int id = 0;
    int parentFolder = -1;
    bool isOpen = false;
    int nestingLevel = 0;
    bool isVisible = true;
    bool anyChild = false;
    bool oddColor = false;
    int order = -1;  // 1 the macro played last, up to 50; -1 not recent
    bool stopOnHomeScreen = false;
};

// The record of one macro object; empty (after an error line) when a member is
// missing, null or of another type, or a merge step is refused.
std::unique_ptr<MnsMacroInfo> mnsConvertJsonObjToMacroInfo(const QJsonObject& object);

// "TillTime" 1, "UntilStopped" 2, any other text 0; and back ("TillLoopNumber"
// for 0 and any other value).
int mnsLoopTypeFromText(const QString& text);
QString mnsLoopTypeText(int loopType);
// "yyyyMMddTHHmmss" in local time, and back (an invalid time for other text).
QString mnsCreationTimeText(const QDateTime& time);
QDateTime mnsCreationTimeFromText(const QString& text);

// The user-editable settings of one macro, a value handed to and from QML on
// the GUI thread. A write stores only a value that differs.
class MnsMacroSettings {
    Q_GADGET
    Q_PROPERTY(QString name READ name WRITE setName)
    Q_PROPERTY(int loopType READ loopType WRITE setLoopType)
    Q_PROPERTY(int loopNumber READ loopNumber WRITE setLoopNumber)
    Q_PROPERTY(int loopTime READ loopTime WRITE setLoopTime)
    Q_PROPERTY(int loopInterval READ loopInterval WRITE setLoopInterval)
    Q_PROPERTY(double acceleration READ acceleration WRITE setAcceleration)
    Q_PROPERTY(bool isPlayOnStart READ isPlayOnStart WRITE setIsPlayOnStart)
    Q_PROPERTY(bool isDoNotShowOnFinish READ isDoNotShowOnFinish WRITE setIsDoNotShowOnFinish)
    Q_PROPERTY(bool isRestartPlayer READ isRestartPlayer WRITE setIsRestartPlayer)
    Q_PROPERTY(int restartPlayerAfterMinutes READ restartPlayerAfterMinutes WRITE setRestartPlayerAfterMinutes)
    Q_PROPERTY(bool stopOnHome READ stopOnHome WRITE setStopOnHome)

public:
    MnsMacroSettings() = default;
    explicit MnsMacroSettings(const MnsMacroInfo& record);
    // Every setting but the name (a rename is the list's) into the record.
    void saveTo(MnsMacroInfo& record) const;

    QString name() const { return name_; }
    int loopType() const { return loopType_; }
    int loopNumber() const { return loopNumber_; }
    int loopTime() const { return loopTime_; }  // seconds
    int loopInterval() const { return loopInterval_; }
    double acceleration() const { return acceleration_; }
    bool isPlayOnStart() const { return isPlayOnStart_; }
    bool isDoNotShowOnFinish() const { return isDoNotShowOnFinish_; }
    bool isRestartPlayer() const { return isRestartPlayer_; }
    int restartPlayerAfterMinutes() const { return restartPlayerAfterMinutes_; }
    bool stopOnHome() const { return stopOnHome_; }

    void setName(const QString& v);
    void setLoopType(int v);
    void setLoopNumber(int v);
    void setLoopTime(int v);
    void setLoopInterval(int v);
    // Stored also when either value is not a number.
    void setAcceleration(double v);
    void setIsPlayOnStart(bool v);
    void setIsDoNotShowOnFinish(bool v);
    void setIsRestartPlayer(bool v);
    void setRestartPlayerAfterMinutes(int v);
    void setStopOnHome(bool v);

private:
    QString name_;
    int loopType_ = MNS_LOOP_TILL_LOOP_NUMBER;
    int loopNumber_ = 1;
    int loopTime_ = 0;
    int loopInterval_ = 0;
    double acceleration_ = 1.0;
    bool isPlayOnStart_ = false;
    bool isDoNotShowOnFinish_ = false;
    bool isRestartPlayer_ = false;
    int restartPlayerAfterMinutes_ = 60;
    bool stopOnHome_ = false;
};

Q_DECLARE_METATYPE(MnsMacroSettings)
