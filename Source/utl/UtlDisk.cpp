// The engine's command-line tool and the conversion of an old data disk.
#include "utl/UtlDisk.h"

#include <QByteArray>
#include <QDomDocument>
#include <QFile>

#include <atomic>
#include <filesystem>

#include "utl/UtlDirs.h"
#include "utl/UtlDiskInt.h"
#include "utl/UtlImage.h"
#include "utl/UtlWin.h"
#include "xpl/Xpl.h"

namespace fs = std::filesystem;

namespace {

constexpr int kLogModule = XLOG_MODULE_UTL;
constexpr int64_t kConvertToolLimitMs = 30 * 60 * 1000;
// A tool that was stopped is gone as soon as the kernel reaps it.
constexpr int64_t kStoppedToolWaitMs = 10000;

std::atomic<int64_t> g_convertToolLimitMs{kConvertToolLimitMs};

std::string joined(const std::vector<std::string>& args) {
    std::string text;
    for (const std::string& a : args) text += (text.empty() ? "" : " ") + a;
    return text;
}

bool present(const fs::path& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

// "<stem>.vdi", else "<stem>.vhd"; empty when neither is there.
fs::path oldDisk(const fs::path& folder, const std::string& stem) {
    for (const char* ext : {".vdi", ".vhd"})
        if (fs::path p = folder / (stem + ext); present(p)) return p;
    return {};
}

bool readXml(const fs::path& path, QDomDocument* doc, const char* caller) {
    QFile file(QString::fromStdString(utlPathToUtf8(path)));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        XLOGFW(kLogModule, "{}: cannot open {}", caller, path);
        return false;
    }
    QString message;
    int line = 0, column = 0;
    if (!doc->setContent(&file, &message, &line, &column)) {
        XLOGFW(kLogModule, "{}: cannot parse {} at {}:{}: {}", caller, path, line, column, message.toStdString());
        return false;
    }
    return true;
}

// Replaces the file with the document (indent 1) so that a crash leaves either
// the old file or the new one, never a part.
bool saveXml(const fs::path& path, const QDomDocument& doc) {
    const QByteArray bytes = doc.toByteArray(1);
    if (int rc = xfileReplace(utlPathToUtf8(path), bytes.constData(), static_cast<size_t>(bytes.size())); rc != 0) {
        XLOGFE(kLogModule, "{}: cannot save {}: err {}", "utlConvertDataDiskToVhdx", path, rc);
        return false;
    }
    return true;
}

// Points every "HardDisk" element of an old data disk at "Data.vhdx"; the
// identifier of the last one, without its braces, goes to `id`. True when the
// document already named "Data.vhdx".
bool repoint(QDomDocument& doc, std::string* id) {
    bool namedNew = false;
    QDomNodeList disks = doc.elementsByTagName("HardDisk");
    for (int i = 0; i < disks.count(); ++i) {
        QDomElement e = disks.item(i).toElement();
        const QString location = e.attribute("location");
        namedNew = namedNew || location == "Data.vhdx";
        if (location != "Data.vdi" && location != "Data.vhd") continue;
        e.setAttribute("location", "Data.vhdx");
        e.setAttribute("format", "VHDX");
        if (id != nullptr) {
            const QString uuid = e.attribute("uuid");
            *id = uuid.size() < 2 ? std::string() : uuid.mid(1, uuid.size() - 2).toStdString();
        }
    }
    return namedNew;
}

// The new disk and its folder entry reach the disk before anything names it or
// the old disk goes: after a power loss the old disk is still the one in use.
int syncTarget(const fs::path& target) {
    int rc = xfileFlush(utlPathToUtf8(target));
    if (rc == 0) rc = xfileSyncDir(utlPathToUtf8(target.parent_path()));
    if (rc != 0) XLOGFE(kLogModule, "{}: cannot sync {}: err {}", "utlConvertDataDiskToVhdx", target, rc);
    return rc;
}

void removeTarget(const fs::path& target) {
    if (int rc = xfileDelete(utlPathToUtf8(target)); rc != 0)
        XLOGFE(kLogModule, "{}: cannot remove the unfinished {}: err {}", "utlConvertDataDiskToVhdx", target, rc);
}

// Clones `source` to the VHDX file `target`. On failure no target is left.
int cloneDisk(const fs::path& source, const fs::path& target) {
    // Only an earlier conversion that did not finish leaves a target beside the
    // disk that the machine file still names; its room counts as free.
    if (present(target)) {
        XLOGFW(kLogModule, "{}: removing the unfinished {}", "utlConvertDataDiskToVhdx", target);
        if (int rc = xfileDelete(utlPathToUtf8(target)); rc != 0) return rc;
    }
    std::error_code spaceEc, sizeEc;
    const fs::space_info space = fs::space(utlDataDir(), spaceEc);
    const uintmax_t size = fs::file_size(source, sizeEc);
    if (spaceEc || sizeEc) {
        XLOGFW(kLogModule, "{}: cannot tell the room for {}: {}", "utlConvertDataDiskToVhdx", source,
               (spaceEc ? spaceEc : sizeEc).message());
        return XERR_NOSPC;
    }
    if (!utlDiskHasRoomFor(space.available, size)) {
        XLOGFW(kLogModule, "{}: not enough room to convert {} ({} bytes, {} available)", "utlConvertDataDiskToVhdx",
               source, size, space.available);
        return XERR_NOSPC;
    }
    int rc = utlRunKvrtTool({"clonemedium", utlPathToUtf8(source), utlPathToUtf8(target), "--format", "VHDX"},
                            g_convertToolLimitMs, true, nullptr);
    if (rc == 0 && !present(target)) rc = XERR_NOENT;
    if (rc != 0) {
        XLOGFE(kLogModule, "{}: cloning {} failed: err {}", "utlConvertDataDiskToVhdx", source, rc);
        removeTarget(target);
    }
    return rc;
}

// The old disk once nothing names it any more; a failure leaves a stray file.
void removeSource(const fs::path& source) {
    if (int rc = xfileDelete(utlPathToUtf8(source)); rc != 0)
        XLOGFW(kLogModule, "{}: cannot delete the converted {}: err {}", "utlConvertDataDiskToVhdx", source, rc);
}

// The pristine copy that new instances of the image are cloned from.
void convertPristine(const fs::path& folder) {
    const fs::path source = oldDisk(folder, "Data_orig");
    if (source.empty()) return;
    const fs::path target = folder / "Data_orig.vhdx";
    const fs::path templateFile = folder / "Android.kvrt.in";
    QDomDocument doc;
    if (!readXml(templateFile, &doc, "utlConvertDataDiskToVhdx")) return;
    repoint(doc, nullptr);
    if (cloneDisk(source, target) != 0) return;
    if (syncTarget(target) != 0 || !saveXml(templateFile, doc)) {
        removeTarget(target);
        return;
    }
    removeSource(source);
}

}  // namespace

bool utlDiskHasRoomFor(uint64_t available, uint64_t size) {
    // available >= 1.1 * size, in integers: the spare room must hold a tenth.
    return available >= size && available - size >= size / 10 + (size % 10 != 0 ? 1 : 0);
}

void utlSetConvertToolLimitMs(int64_t limitMs) { g_convertToolLimitMs = limitMs > 0 ? limitMs : kConvertToolLimitMs; }

namespace {

// What a tool that outlives its limit gets: stopped, left to finish unwatched, or
// waited for to its end after `onLimit`.
enum class PastLimit { Stop, Leave, WaitToEnd };

int runKvrtTool(const std::vector<std::string>& args, int64_t limitMs, PastLimit pastLimit,
                const std::function<void()>& onLimit, int* exitCode) {
    if (exitCode != nullptr) *exitCode = -1;
    std::vector<std::string> argv{utlPathToUtf8(utlInstallDir() / "KvrtVMMgr")};
    argv.insert(argv.end(), args.begin(), args.end());
    XprocHandle handle;
    if (int rc = xprocCreate(&handle, argv); rc != 0) {
        XLOGFE(kLogModule, "{}: cannot start KvrtVMMgr {}: err {}", "utlRunKvrtTool", joined(args), rc);
        return rc;
    }
    unsigned code = 0;
    int rc = xprocWait(&handle, &code, limitMs);
    if (rc == XERR_TIMEDOUT) {
        XLOGFW(kLogModule, "{}: KvrtVMMgr {} still runs after {} ms{}", "utlRunKvrtTool", joined(args), limitMs,
               pastLimit == PastLimit::Stop    ? "; stopping it"
               : pastLimit == PastLimit::Leave ? "; leaving it to finish"
                                               : "; waiting for it to end");
        if (pastLimit == PastLimit::WaitToEnd) {
            if (onLimit) onLimit();
            rc = xprocWait(&handle, &code, XPROC_INFINITE);
        } else {
            const bool ended = pastLimit == PastLimit::Stop && xprocKill(&handle, 1) == 0 &&
                               xprocWait(&handle, nullptr, kStoppedToolWaitMs) == 0;
            if (!ended) xprocClose(&handle);
            return XERR_TIMEDOUT;
        }
    }
    if (rc != 0) {
        xprocClose(&handle);
        return rc;
    }
    if (exitCode != nullptr) *exitCode = static_cast<int>(code);
    if (code != 0) {
        XLOGFW(kLogModule, "{}: KvrtVMMgr {} ended with {}", "utlRunKvrtTool", joined(args), code);
        return XERR_FAILURE;
    }
    return 0;
}

}  // namespace

int utlRunKvrtTool(const std::vector<std::string>& args, int64_t limitMs, bool stopOnTimeout, int* exitCode) {
    return runKvrtTool(args, limitMs, stopOnTimeout ? PastLimit::Stop : PastLimit::Leave, {}, exitCode);
}

int utlRunKvrtToolToEnd(const std::vector<std::string>& args, int64_t limitMs, const std::function<void()>& onLimit,
                        int* exitCode) {
    return runKvrtTool(args, limitMs, PastLimit::WaitToEnd, onLimit, exitCode);
}

bool utlGetMachineDataDisk(const std::string& instance, std::string* path, std::string* format) {
    const fs::path folder = utlDataDir() / "Engine" / instance;
    const fs::path machineFile = folder / (instance + ".kvrt");
    QDomDocument doc;
    if (!readXml(machineFile, &doc, "utlGetMachineDataDisk")) return false;
    QDomNodeList disks = doc.elementsByTagName("HardDisk");
    for (int i = 0; i < disks.count(); ++i) {
        QDomElement e = disks.item(i).toElement();
        const QString location = e.attribute("location");
        if (location != "Data.vdi" && location != "Data.vhd" && location != "Data.vhdx") continue;
        *path = utlPathToUtf8(folder / location.toStdString());
        const QString word = e.attribute("format");
        *format = (word.isEmpty() ? location.mid(location.indexOf('.') + 1).toUpper() : word).toStdString();
        return true;
    }
    XLOGFW(kLogModule, "{}: {} names no data disk", "utlGetMachineDataDisk", machineFile);
    return false;
}

int utlConvertDataDiskToVhdx(const std::string& instance, const std::function<bool()>& mayStopEngine) {
    const fs::path folder = utlDataDir() / "Engine" / instance;
    const fs::path source = oldDisk(folder, "Data");
    if (source.empty()) return 0;

    // Ending the service ends every machine the engine runs.
    auto stopEngine = [&mayStopEngine, &instance]() -> int {
        if (mayStopEngine && !mayStopEngine()) {
            XLOGFW(kLogModule, "{}: another player runs; the engine's service is left running ({})",
                   "utlConvertDataDiskToVhdx", instance);
            return XERR_BUSY;
        }
        return utlKillKvrtSvc() == 0 ? 0 : XERR_FAILURE;
    };
    if (int rc = stopEngine(); rc != 0) return rc;

    const fs::path machineFile = folder / (instance + ".kvrt");
    QDomDocument doc;
    if (!readXml(machineFile, &doc, "utlConvertDataDiskToVhdx")) return XERR_INVAL;
    std::string id;
    const bool namedNew = repoint(doc, &id);
    if (id.empty() && namedNew && present(folder / "Data.vhdx")) {
        XLOGFW(kLogModule, "{}: {} already uses Data.vhdx; {} is left as it is", "utlConvertDataDiskToVhdx",
               machineFile, source);
        return 0;
    }
    if (id.empty()) {
        XLOGFW(kLogModule, "{}: {} names no old data disk with an identifier", "utlConvertDataDiskToVhdx", machineFile);
        return XERR_INVAL;
    }
    // A "Data.vhdx" that the machine also uses is no leftover to replace.
    if (namedNew) {
        XLOGFW(kLogModule, "{}: {} names both an old data disk and Data.vhdx", "utlConvertDataDiskToVhdx", machineFile);
        return XERR_EXIST;
    }

    const fs::path target = folder / "Data.vhdx";
    if (int rc = cloneDisk(source, target); rc != 0) return rc;
    if (int rc = utlRunKvrtTool({"internalcommands", "sethduuid", utlPathToUtf8(target), id}, g_convertToolLimitMs,
                                true, nullptr);
        rc != 0) {
        XLOGFE(kLogModule, "{}: setting the identifier of {} failed: err {}", "utlConvertDataDiskToVhdx", target, rc);
        removeTarget(target);
        return rc;
    }
    if (int rc = syncTarget(target); rc != 0) {
        removeTarget(target);
        return rc;
    }
    stopEngine();
    if (!saveXml(machineFile, doc)) {
        removeTarget(target);
        return XERR_IO;
    }
    removeSource(source);
    XLOGFI(kLogModule, "{}: converted {} to {}", "utlConvertDataDiskToVhdx", source, target);

    if (instance == UtlAndroidImageTraits::get(instance).name) convertPristine(folder);
    return 0;
}
