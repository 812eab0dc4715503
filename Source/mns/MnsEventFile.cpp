// The event files in the macro folder and the single-file form of export.
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QSaveFile>

#include <system_error>

#include "mns/MnsEvents.h"
#include "mns/MnsGlobal.h"
#include "utl/UtlDirs.h"
#include "xpl/Xpl.h"

namespace {
constexpr int kLogModule = XLOG_MODULE_MNS;

QString eventFilePath(const std::string& macroName) {
    return QString::fromStdString(utlPathToUtf8(mnsMacroFolder() / (macroName + ".json")));
}

// Replaces the file only when every byte was written and the commit went
// through. `function` names the caller in the commit's warning; a file that
// does not open logs the commit's warning too unless `stopAtOpen`.
bool writeWhole(const QString& path, const QByteArray& bytes, const char* function, bool stopAtOpen) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        XLOGE(kLogModule, "Failed in file open : %s", file.errorString().toStdString().c_str());
        if (stopAtOpen) return false;
    } else {
        file.write(bytes);
    }
    if (!file.commit()) {  // a short write fails the commit too
        XLOGFW(kLogModule, "{}: Failed to commit changes to file", function);
        return false;
    }
    return true;
}

}  // namespace

MnsEventList mnsLoadMacroEvents(const std::string& macroName) {
    QFile file(eventFilePath(macroName));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return mnsParseMacroEvents(file.readAll());
}

void mnsSaveMacroToFile(const std::unique_ptr<MnsMacro>& macro, const std::string& macroName) {
    const std::filesystem::path folder = mnsMacroFolder();
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec) && !std::filesystem::create_directories(folder, ec))
        XLOGE(kLogModule, "Unable to create directory %s", utlPathToUtf8(folder).c_str());
    writeWhole(eventFilePath(macroName), mnsEventFileText(macro->events), "mnsSaveMacroToFile", false);
}

QByteArray mnsSingleFileText(const MnsMacro& macro) {
    QJsonObject root = macro.settings->toJson();
    root.insert("Events", mnsEventsToJson(macro.events));
    root.remove("Name");
    // The parts are expanded into the events: a step kept here would run them again.
    root.insert("MergeConfigurations", QJsonArray());
    root.insert("MacroSchemaVersion", 3);
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

int mnsConvertMacroToSingleFile(const std::string& macroName, const std::string& filePath) {
    std::unique_ptr<MnsMacro> macro = mnsUnifyMacro(QString::fromStdString(macroName));
    if (!macro) return -1;
    const bool written =
        writeWhole(QString::fromStdString(filePath), mnsSingleFileText(*macro), "mnsConvertMacroToSingleFile", true);
    return written ? 0 : -1;
}
