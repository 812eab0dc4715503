// The rule files: the start-up fetch from the cloud, the two stored documents
// and the metadata file with its cross-process lock.
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <chrono>
#include <cmath>
#include <mutex>
#include <thread>

#include "cld/Cld.h"
#include "conf/Conf.h"
#include "grm/GrmContext.h"
#include "grm/GrmInt.h"
#include "xpl/Xerr.h"
#include "xpl/Xfile.h"
#include "xpl/XguiThread.h"
#include "xpl/Xjson.h"
#include "xpl/Xlog.h"
#include "xpl/Xmutex.h"

namespace {

// Brings the rule documents from the cloud into the installed rule set. The cloud names two URLs;
// each is compared with the one kept in the metadata file, and only a document whose URL changed
// or whose local copy fails its check is downloaded. The last download to complete installs the
// pair through grmUpdate(), then writes both documents and, after them, the metadata. When a step
// up to the installation fails, the copies on disk serve instead, unless rules are already
// installed. Callbacks meet in GrmGlobal, under its mutex, and the end of a fetch is announced
// through settled().
constexpr int kLogModule = XLOG_MODULE_GRM;
constexpr const char* kReplyFunction = "grmGetFromCloudAsync::<lambda_1>::operator ()";

QString qpath(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

// The hold on "grm_metadata.json" across processes: a flock'd named mutex,
// which the system frees when its holder dies. Taking it is a bounded try, so
// a holder that hangs never stalls the GUI thread beyond the bound.
// The named mutex behind the hold, opened once per process (again after a
// failed open).
XmutexNamed* metadataMutex(const char* function) {
    // The guard makes concurrent first calls open one mutex between them. The opened object is
    // kept for the life of the process, so callers must not delete it.
    static std::mutex guard;
    static XmutexNamed* opened = nullptr;
    std::lock_guard lock(guard);
    if (opened) return opened;
    const std::string name = "TvxGrmShm_" + grmGetContext().productVersion() + "_vrd";
    auto* mutex = new XmutexNamed;
    if (mutex->init(name) != 0) {
        XLOGFE(kLogModule, "{}: failed to access shared memory object: sharedMemoryName {}, exc {}", function, name,
               "cannot open the lock file");
        // A second try follows at once. If it fails too, `opened` stays null and the caller gets
        // null, so the next call starts afresh.
        if (mutex->init(name) != 0) {
            delete mutex;
            return nullptr;
        }
    }
    opened = mutex;
    return opened;
}

// The hold on "grm_metadata.json" across processes: a flock'd named mutex,
// which the system frees when its holder dies. Taking it is a bounded try, so
// a holder that hangs never stalls the GUI thread beyond the bound.
class MetadataLock {
public:
    // Never throws for a lock it could not get: callers must ask held() before they touch the
    // file. A mutex that could not be opened counts as not held.
    explicit MetadataLock(const char* function) : mutex_(metadataMutex(function)) {
        if (!mutex_) return;
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kGrmMetadataLockWaitMs);
        // The pause doubles from 200 µs (400, 800, ... 12800) and then stays at 20 ms, so a short
        // hold costs little and a long one is not polled hard. The deadline is checked after a
        // failed try, so there is at least one try, and the last pause may run past the bound.
        auto pause = std::chrono::microseconds(200);
        while (!(held_ = mutex_->try_lock())) {
            if (std::chrono::steady_clock::now() >= until) {
                XLOGFE(kLogModule, "{}: the grm metadata lock stays held: metadata left alone", function);
                return;
            }
            std::this_thread::sleep_for(pause);
            pause = std::min(pause * 2, std::chrono::microseconds(20000));
        }
    }
    ~MetadataLock() {
        // Releases the hold only; the process-wide mutex stays open for the next MetadataLock.
        if (held_) mutex_->unlock();
    }
    MetadataLock(const MetadataLock&) = delete;
    MetadataLock& operator=(const MetadataLock&) = delete;
    bool held() const { return held_; }

private:
    XmutexNamed* mutex_;
    bool held_ = false;
};

// Built once: the read is on the GUI thread at every start, and each path built anew is parsed again.
const std::filesystem::path& metadataPath() {
    static const std::filesystem::path path = grmRuleFile("grm_metadata.json");
    return path;
}

// Both document slots as the update takes them (either may be null).
int updateFromSlots() {
    GrmGlobal& g = grmGlobal();
    std::unique_ptr<QJsonDocument> translations, requirements;
    {
        // The slots are copied under the lock and handed over after it is released, so grmUpdate()
        // runs without g.mutex held.
        std::lock_guard lock(g.mutex);
        if (g.translationsDocument) translations = std::make_unique<QJsonDocument>(*g.translationsDocument);
        if (g.requirementsDocument) requirements = std::make_unique<QJsonDocument>(*g.requirementsDocument);
    }
    // Stands in for an empty slot, so grmUpdate() gets two non-null pointers.
    const QJsonDocument empty;
    return grmUpdate(translations ? translations.get() : &empty, requirements ? requirements.get() : &empty);
}

// Marks one fetch as finished, whether it succeeded or not. The release increment lets a thread
// that reads the new count with acquire see the rules installed before it, so this must come after
// the installation.
void settled() {
    GrmGlobal& g = grmGlobal();
    g.fetchesDone.fetch_add(1, std::memory_order_release);
    g.fetchesDone.notify_all();
}

// Loads the stored files only when no rules are installed, so rules already in use are not
// replaced by the copies on disk. The fetch counts as settled even if the load fails, otherwise a
// waiter would not be woken.
void fallBackToLocalCopies() {
    GrmGlobal& g = grmGlobal();
    bool hasData = false;
    {
        std::lock_guard lock(g.mutex);
        hasData = g.ruleData != nullptr;
    }
    if (!hasData) grmLoadFromFile();
    settled();
}

enum class Download { Translations, Requirements };

// One download's completion; only the last of `expected` acts. The metadata is
// saved after both documents were stored, so a failed pair is fetched again at
// the next start.
void onDownloaded(Download which, int expected, int error, const QByteArray& body, const std::string& translationsUrl,
                  const std::string& requirementsUrl) {
    GrmGlobal& g = grmGlobal();
    std::unique_lock lock(g.mutex);
    ++g.downloadCounter;
    if (error != 0) {
        g.downloadFailed = true;
        XLOGW(kLogModule, which == Download::Translations ? "Error in fetching grm translations File"
                                                          : "Error in fetching grm config File");
    } else {
        // A body that does not parse gives a null document. It is stored without setting
        // downloadFailed, and the result of updateFromSlots() decides what follows.
        auto document = std::make_unique<QJsonDocument>(QJsonDocument::fromJson(body));
        (which == Download::Translations ? g.translationsDocument : g.requirementsDocument) = std::move(document);
    }
    // With two downloads expected, the first completion brings the counter to 1 and returns; the
    // second brings it to 2 and goes on. downloadFailed carries a failure of the first over to the
    // second.
    if (g.downloadCounter < expected) return;
    const bool failed = g.downloadFailed;
    // updateFromSlots() and fallBackToLocalCopies() take g.mutex themselves, so it has to be
    // released before either is called.
    lock.unlock();
    if (!failed && updateFromSlots() == 0) {
        std::unique_ptr<QJsonDocument> translations, requirements;
        {
            std::lock_guard relock(g.mutex);
            translations =
                std::make_unique<QJsonDocument>(g.translationsDocument ? *g.translationsDocument : QJsonDocument());
            requirements =
                std::make_unique<QJsonDocument>(g.requirementsDocument ? *g.requirementsDocument : QJsonDocument());
        }
        // If a document could not be written, the old URLs stay in the metadata. The new rules are
        // already installed in memory, so the fetch still counts as settled without a fallback.
        if (grmSaveDataToFile(translations.get(), requirements.get()))
            grmSaveMetadata(translationsUrl, requirementsUrl);
        return settled();
    }
    // Reached when a download failed or grmUpdate() returned non-zero.
    fallBackToLocalCopies();
}

bool readMember(const QJsonObject& object, const char* key, GrmJsonKind kind, QJsonValue* out) {
    return grmRequireJson(object, key, kind, out, kReplyFunction, __LINE__);
}

}  // namespace

// Replaces a file as a whole: QSaveFile writes to a temporary file and commit() renames it over
// the target, so a failure before that leaves the old content. `error` may be null and is set only
// on failure.
GrmSaveResult grmSaveFile(const std::filesystem::path& path, const QByteArray& bytes, QString* error) {
    std::error_code ec;
    // The result in `ec` is not examined: a folder that could not be made shows up as a failed
    // open.
    std::filesystem::create_directories(path.parent_path(), ec);
    QSaveFile out(qpath(path));
    if (!out.open(QIODevice::WriteOnly)) {
        if (error) *error = out.errorString();
        return GrmSaveResult::OpenFailed;
    }
    if (out.write(bytes) != bytes.size()) {
        // The text is taken before cancelWriting(), while it still describes the failed write.
        if (error) *error = out.errorString();
        out.cancelWriting();
        return GrmSaveResult::WriteFailed;
    }
    if (!out.commit()) {
        if (error) *error = out.errorString();
        return GrmSaveResult::CommitFailed;
    }
    // QSaveFile syncs the file; the rename becomes durable with the folder's sync.
    xfileSyncDir(path.parent_path().string());
    return GrmSaveResult::Saved;
}

// Returns 0 without waiting for the cloud's reply; the outcome of the fetch is not reported here.
int grmInit(const std::string& instanceName) {
    // The instance name is written once here, before any dialog can read it.
    XPL_ASSERT_GUI_THREAD();
    grmGlobal().instanceName = instanceName;
    grmGetFromCloudAsync();
    return 0;
}

void grmGetFromCloudAsync() {
    std::string translations, requirements;
    // Read before the request goes out. Empty strings mean nothing is known about the local
    // copies, and both documents will be fetched.
    grmReadFromMetadata(translations, requirements);
    const std::string url = confGetString("tvx.tarvix_cloud_url") + "/grm/files";
    // The URLs are captured by value because the reply can arrive after this function has
    // returned.
    const int rc = cldGetUrlAsync(url, [translations, requirements](int error, const QByteArray& body) {
        grmHandleFilesReply(error, body, translations, requirements);
    });
    // Not sent (the cloud client does not run): the local copies serve.
    if (rc != 0) fallBackToLocalCopies();
}

void grmHandleFilesReply(int error, const QByteArray& body, const std::string& storedTranslations,
                         const std::string& storedRequirements) {
    if (error != 0) return fallBackToLocalCopies();
    // A body that is not a JSON object becomes an empty object here, so it is left to the member
    // checks below to turn it away.
    const QJsonObject reply = QJsonDocument::fromJson(body).object();
    QJsonValue code, data, files, translationsValue, configValue;
    if (!readMember(reply, "code", GrmJsonKind::Double, &code)) return fallBackToLocalCopies();
    if (std::lround(code.toDouble()) != 200) {
        XLOGW(kLogModule, "Error in fetching Grm files info");
        return fallBackToLocalCopies();
    }
    if (!readMember(reply, "data", GrmJsonKind::Object, &data) ||
        !readMember(data.toObject(), "files", GrmJsonKind::Object, &files) ||
        !readMember(files.toObject(), "translations_file", GrmJsonKind::String, &translationsValue) ||
        !readMember(files.toObject(), "config_file", GrmJsonKind::String, &configValue))
        return fallBackToLocalCopies();
    const std::string translationsUrl = translationsValue.toString().toStdString();
    // The reply calls this document "config_file"; the metadata and the local file call it
    // requirements.
    const std::string requirementsUrl = configValue.toString().toStdString();

    // The file check comes last, so it runs only when the stored URL matches. If neither document
    // needs fetching, both checks have therefore run and passed, which the branch below relies on.
    const bool fetchTranslations =
        storedTranslations.empty() || storedTranslations != translationsUrl || !grmIsTranslationsFileValid();
    const bool fetchRequirements =
        storedRequirements.empty() || storedRequirements != requirementsUrl || !grmIsRequirementsFileValid();
    if (!fetchTranslations && !fetchRequirements) {
        XLOGI(kLogModule, "Grm files are up to date");
        // The checks have just read and parsed both files: install that, not a second reading.
        if (!grmInstallCheckedFiles()) grmLoadFromFile();
        return settled();
    }
    grmDropCheckedFiles();
    const int expected = int(fetchTranslations) + int(fetchRequirements);
    {
        // Reset before the first request is sent, since a completion may arrive before the second
        // request is made.
        GrmGlobal& g = grmGlobal();
        std::lock_guard lock(g.mutex);
        g.downloadCounter = 0;
        g.downloadFailed = false;
    }
    if (fetchTranslations) {
        XLOGI(kLogModule, "Fetching grm translations file");
        auto done = [=](int e, const QByteArray& b) {
            onDownloaded(Download::Translations, expected, e, b, translationsUrl, requirementsUrl);
        };
        // A request that could not be sent is reported as a failed download. Without this call the
        // counter would stop short of `expected` and the fetch would never settle.
        if (cldGetCompressedAsync(translationsUrl, done) != 0) done(-1, {});
    }
    if (fetchRequirements) {
        XLOGW(kLogModule, "Fetching grm config file");
        auto done = [=](int e, const QByteArray& b) {
            onDownloaded(Download::Requirements, expected, e, b, translationsUrl, requirementsUrl);
        };
        if (cldGetCompressedAsync(requirementsUrl, done) != 0) done(-1, {});
    }
}

void grmReadFromMetadata(std::string& translationsUrl, std::string& requirementsUrl) {
    // Cleared first, so the early returns below leave both empty and the caller fetches both
    // documents.
    translationsUrl.clear();
    requirementsUrl.clear();
    const std::filesystem::path& path = metadataPath();
    MetadataLock lock(__func__);
    if (!lock.held()) return;
    // No metadata yet (a first start) is no fault, and the reader would log it as one.
    std::error_code ec;
    // Only a certain absence returns quietly; if the existence test itself fails, the read goes
    // ahead and reports the problem.
    if (!std::filesystem::exists(path, ec) && !ec) return;
    try {
        const boost::json::value metadata = xjsonReadFromFile(path);
        translationsUrl = xjsonGetString(metadata, "translations_file");
        requirementsUrl = xjsonGetString(metadata, "requirements_file");
    } catch (const std::exception& e) {
        XLOGFE(kLogModule, "Could not parse grm metadata file: {}", e.what());
        // Removes the unreadable file, still under the hold, so that the next start takes the path
        // of a missing file instead of failing on it again.
        if (int rc = xfileDelete(path.string()); rc != 0)
            XLOGFE(kLogModule, "{}: cannot delete {}: err {}", __func__, path.string(), rc);
    }
}

void grmSaveMetadata(const std::string& translationsUrl, const std::string& requirementsUrl) {
    const QJsonObject metadata{{"translations_file", QString::fromStdString(translationsUrl)},
                               {"requirements_file", QString::fromStdString(requirementsUrl)}};
    const std::filesystem::path& path = metadataPath();
    MetadataLock lock(__func__);
    // Without the hold nothing is written. The previous URLs remain, and a document whose URL
    // differs from them is fetched again at the next start.
    if (!lock.held()) return;
    QString error;
    switch (grmSaveFile(path, QJsonDocument(metadata).toJson(QJsonDocument::Indented), &error)) {
        case GrmSaveResult::Saved: break;
        case GrmSaveResult::OpenFailed:
            XLOGE(kLogModule, "Failed in file open : %s", error.toUtf8().constData());
            break;
        case GrmSaveResult::WriteFailed:
        case GrmSaveResult::CommitFailed:
            XLOGFW(kLogModule, "{}: Failed to commit grm metadata changes to file", __func__);
            break;
    }
}

// Both pointers must be non-null. Translations are written first and the first failure ends the
// work, so false can mean that translations.json is already replaced. onDownloaded() saves the
// metadata only on true.
bool grmSaveDataToFile(const QJsonDocument* translations, const QJsonDocument* requirements) {
    struct File {
        const char* name;
        const char* word;
        const QJsonDocument* document;
    };
    for (const File& f : {File{"translations.json", "translations", translations},
                          File{"requirements.json", "requirements", requirements}}) {
        const std::string path = grmRuleFile(f.name).string();
        switch (grmSaveFile(path, f.document->toJson(QJsonDocument::Indented), nullptr)) {
            case GrmSaveResult::Saved: break;
            case GrmSaveResult::OpenFailed:
                XLOGE(kLogModule, "Could not open grm %s file %s for writing", f.word, path.c_str());
                return false;
            case GrmSaveResult::WriteFailed:
            case GrmSaveResult::CommitFailed:
                XLOGE(kLogModule, "Write to grm %s file %s failed", f.word, path.c_str());
                return false;
        }
    }
    return true;
}

// Both files must open and parse before grmUpdate() is called, so a -1 from the loop leaves the
// installed rules as they were. Otherwise the result is that of grmUpdate().
int grmLoadFromFile() {
    QJsonDocument documents[2];
    const char* names[2] = {"translations.json", "requirements.json"};
    for (int i = 0; i < 2; ++i) {
        QFile file(qpath(grmRuleFile(names[i])));
        if (!file.open(QIODevice::ReadOnly)) {
            XLOGW(kLogModule, "Could not open %s", names[i]);
            return -1;
        }
        documents[i] = QJsonDocument::fromJson(file.readAll());
        if (documents[i].isNull()) {
            XLOGE(kLogModule, "Could not read data from %s", names[i]);
            return -1;
        }
    }
    return grmUpdate(&documents[0], &documents[1]);
}
