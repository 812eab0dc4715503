// What the guest-call handlers share: queued calls of QML functions by name
// and functors posted to the GUI thread.
#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "plr/PlrGui.h"

class QObject;

// GUI thread: the main window, or its descendant of that object name; null when there is none.
QObject* plrHcallQmlTarget(const char* childName = nullptr);
// GUI thread: invokes the QML function on `target`; nothing when it is null. At most four arguments.
void plrHcallInvokeQml(QObject* target, const char* function, const std::vector<QVariant>& args);
// Any thread: invokes the QML function on the main window, or on its descendant
// `childName` (null for the window itself), on the GUI thread, which looks the
// target up (queued from another thread; at once on the GUI thread); nothing
// when there is none. Both names must outlive the call (string literals).
void plrHcallPostQml(const char* childName, const char* function, std::initializer_list<QVariant> args = {});

// The host's file picker: QFileDialog in the player; tests put a scripted one in
// its place. GUI thread; an empty answer is a cancelled picker.
class PlrFilePicker {
public:
    virtual ~PlrFilePicker() = default;
    virtual QStringList openFiles(const QString& caption, const QString& folder, const QString& filter, bool multiple);
    virtual QString existingFolder(const QString& caption, const QString& folder);
};
// Null restores the dialog picker.
void plrSetFilePicker(PlrFilePicker* picker);
PlrFilePicker& plrFilePicker();

// Opens a web address with the desktop's handler (QDesktopServices::openUrl);
// tests record it instead. An empty function restores the desktop's.
void plrSetUrlOpener(std::function<bool(const QUrl&)> opener);
bool plrOpenUrl(const QUrl& url);
// An http or https address.
bool plrIsWebUrl(const QUrl& url);
// A guest's link: opened with plrOpenUrl only when its scheme is http or https,
// else refused with a log line naming `caller`. True when it was handed on.
bool plrOpenGuestUrl(const std::string& url, const char* caller);

// The extraction tool run for the guest's unzip requests ("7zz", found on PATH).
void plrSetExtractTool(const std::string& program);

// True for one plain path component: not empty, not "." or "..", no '/' or '\\',
// no drive or other ':', no NUL.
bool plrIsPlainName(const std::string& name);

// Any thread: invokes the settings window's QML function with the one value on
// the GUI thread; nothing while the window is closed. `function` a string literal.
void plrNotifySettingsWindow(const char* function, QVariant value);
