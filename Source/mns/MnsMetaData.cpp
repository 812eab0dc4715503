#include "mns/MnsMetaData.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QSaveFile>
#include <QSet>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string>
#include <string_view>
#include <system_error>
#include <tuple>
#include <unordered_map>

#include "cld/Cld.h"
#include "conf/Conf.h"
#include "csm/Csm.h"
#include "ipc/Ipc.h"
#include "mns/Mns.h"
#include "mns/MnsBackend.h"
#include "mns/MnsGlobal.h"
#include "mns/MnsJson.h"
#include "mns/MnsMacroViewModel.h"
#include "plr/client/PlrClient.h"
#include "utl/UtlDirs.h"
#include "xpl/XguiThread.h"
#include "xpl/Xpl.h"

namespace {
constexpr int kLogModule = XLOG_MODULE_MNS;

// What this instance last saw of the file: a save finds another instance's
// write by a different identity.
struct FileIdentity {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    int64_t mtimeNs = 0;
    bool operator==(const FileIdentity&) const = default;
};

// The GUI thread's.
struct MetaState {
    bool readOnly = false;
    FileIdentity seen;
    // Names deleted or renamed away since the file was last read or written:
    // another instance's copy of them is not taken back in.
    QSet<QString> forgotten;
    // The stored tree flags of the file as it was when they were read or written.
    std::optional<MnsStoredTreeFlags> flags;
    FileIdentity flagsOf;
    // Elements of the file that the list could not take, as they stand in it: each save writes them
    // back. A macro record not read goes back in place of its row's defaults while the row keeps them
    // (`rowText` is the row as loaded); one without a row goes at the end.
    struct KeptMacro {
        QString name;
        QByteArray text;
        std::weak_ptr<MnsMacroInfo> row;
        bool bound = false;
        QByteArray rowText;
    };
    std::vector<KeptMacro> keptMacros;
    std::vector<QByteArray> keptEntries;
};

MetaState& metaState() {
    static MetaState s;
    return s;
}

QString metaDataFile() { return QString::fromStdString(utlPathToUtf8(mnsMetaDataPath())); }

FileIdentity identityOf(const std::filesystem::path& path) {
    struct stat st {};
    FileIdentity id;
    if (::stat(path.c_str(), &st) != 0) return id;
    id.exists = true;
    id.device = st.st_dev;
    id.inode = st.st_ino;
    id.size = st.st_size;
    id.mtimeNs = int64_t{st.st_mtim.tv_sec} * 1'000'000'000 + st.st_mtim.tv_nsec;
    return id;
}

// Now in step with the file as it is.
void inStep() {
    MetaState& s = metaState();
    s.seen = identityOf(mnsMetaDataPath());
    s.forgotten.clear();
}

void markUnreadable() {
    MetaState& s = metaState();
    if (!s.readOnly)
        XLOGW(kLogModule, "%s: %s is not read whole: the macro list does not save over it in this run",
              "mnsLoadMacroMetadata", utlPathToUtf8(mnsMetaDataPath()).c_str());
    s.readOnly = true;
}

// An exclusive flock on the lock file beside the metadata file, for one save;
// the saves of the other instances wait for it. Unlocked (after a line) when
// the lock file cannot be made: the save then goes on as it would alone.
class FolderLock {
public:
    FolderLock() {
        const std::filesystem::path path = mnsMacroFolder() / "MetaData.json.lock";
        fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (fd_ < 0) {
            XLOGE(kLogModule, "%s: cannot open %s: %s", "mnsSaveToMacroMetaData", utlPathToUtf8(path).c_str(),
                  std::strerror(errno));
            return;
        }
        int rc;
        do rc = ::flock(fd_, LOCK_EX);
        while (rc != 0 && errno == EINTR);
    }
    ~FolderLock() {
        if (fd_ >= 0) ::close(fd_);  // gives the flock back
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int fd_ = -1;
};

bool readFile(const QString& path, QByteArray* out) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    *out = file.readAll();
    return true;
}

// The members of the file's top-level object as they stand in it: the text of each element of an
// array member, for the elements that are written back unread, and where each value lies, for the tab
// save that changes one value alone. The text has parsed as JSON already; a later member of the same
// key wins, as in the parser. Empty or false when the layout is not the expected one.
class RawElements {
public:
    explicit RawElements(const QByteArray& text) : t_(text) {}
    struct Member {
        QByteArray name;
        qsizetype from = 0, to = 0;  // the value
    };
    // The members in file order and where the object's closing brace is.
    bool members(std::vector<Member>* out, qsizetype* close) {
        out->clear();
        i_ = 0;
        space();
        if (!eat('{')) return false;
        space();
        if (peek() == '}') {
            *close = i_;
            return true;
        }
        for (;;) {
            space();
            const qsizetype start = i_;
            if (peek() != '"' || !skip()) return false;
            Member m{t_.mid(start + 1, i_ - start - 2)};
            space();
            if (!eat(':')) return false;
            space();
            m.from = i_;
            if (!skip()) return false;
            m.to = i_;
            out->push_back(std::move(m));
            space();
            if (eat(',')) continue;
            *close = i_;
            return eat('}');
        }
    }
    std::vector<QByteArray> of(QLatin1String key) {
        std::vector<Member> all;
        qsizetype close = 0;
        if (!members(&all, &close)) return {};
        const QByteArray name(key.data(), key.size());
        auto m = std::find_if(all.rbegin(), all.rend(),
                              [&](const Member& e) { return e.name == name && t_[e.from] == '['; });
        if (m == all.rend()) return {};
        std::vector<QByteArray> out;
        i_ = m->from + 1;
        space();
        if (eat(']')) return out;
        for (;;) {
            space();
            const qsizetype at = i_;
            if (!skip()) return {};
            out.push_back(t_.mid(at, i_ - at));
            space();
            if (eat(',')) continue;
            if (eat(']')) return out;
            return {};
        }
    }

private:
    char peek() const { return i_ < t_.size() ? t_[i_] : '\0'; }
    bool eat(char c) {
        if (peek() != c) return false;
        ++i_;
        return true;
    }
    void space() {
        while (i_ < t_.size() && (t_[i_] == ' ' || t_[i_] == '\n' || t_[i_] == '\r' || t_[i_] == '\t')) ++i_;
    }
    // Past one value: a string, an object or array with all inside it, or a literal.
    bool skip() {
        int depth = 0;
        do {
            const char c = peek();
            if (c == '\0') return false;
            if (c == '"') {
                for (++i_; i_ < t_.size() && t_[i_] != '"'; ++i_)
                    if (t_[i_] == '\\') ++i_;
                if (i_ >= t_.size()) return false;
                ++i_;
            } else if (c == '{' || c == '[') {
                ++depth, ++i_;
            } else if (c == '}' || c == ']') {
                if (depth == 0) return true;  // the end of an empty literal: not a value
                --depth, ++i_;
            } else if (depth == 0) {
                while (i_ < t_.size() && !std::strchr(",]} \n\r\t", t_[i_])) ++i_;
            } else {
                ++i_;
            }
        } while (depth > 0);
        return true;
    }

    const QByteArray& t_;
    qsizetype i_ = 0;
};

// The text of element `i` of the top-level array `key` of `bytes` (parsed as `array`), as it stands in
// the file; each array's texts are found once. Qt's compact form of the element when the layout is not
// the expected one.
class ElementTexts {
public:
    explicit ElementTexts(const QByteArray& bytes) : bytes_(bytes) {}
    QByteArray of(QLatin1String key, const QJsonArray& array, int i) {
        auto it = texts_.find(key);
        if (it == texts_.end()) it = texts_.emplace(key, RawElements(bytes_).of(key)).first;
        const std::vector<QByteArray>& texts = it->second;
        if (texts.size() == static_cast<size_t>(array.size())) return texts[static_cast<size_t>(i)];
        const QByteArray one = QJsonDocument(QJsonArray{array.at(i)}).toJson(QJsonDocument::Compact);
        return one.mid(1, one.size() - 2);
    }

private:
    const QByteArray& bytes_;
    std::map<QString, std::vector<QByteArray>> texts_;
};

// The file's text with "TabIndex" set to `tab` and every other byte as it was: what could not be read
// stays as it stands. `text` has parsed as a JSON object.
QByteArray withTabIndex(const QByteArray& text, int tab) {
    std::vector<RawElements::Member> members;
    qsizetype close = 0;
    if (!RawElements(text).members(&members, &close)) {
        QJsonObject root = QJsonDocument::fromJson(text).object();
        root.insert("TabIndex", tab);
        return QJsonDocument(root).toJson(QJsonDocument::Indented);
    }
    const QByteArray value = QByteArray::number(tab);
    QByteArray out = text;
    auto m = std::find_if(members.rbegin(), members.rend(), [](const auto& e) { return e.name == "TabIndex"; });
    if (m != members.rend()) return out.replace(m->from, m->to - m->from, value);
    if (members.empty()) return out.insert(close, "\"TabIndex\": " + value);
    return out.insert(members.back().to, ",\n    \"TabIndex\": " + value);
}

// One Organization entry, or null after its error line.
std::shared_ptr<MnsMacroInfo> organizationEntry(const QJsonObject& o) {
    static constexpr const char* kFn = "mnsLoadMacroMetadata";
    auto entry = std::make_shared<MnsMacroInfo>();
    if (!mnsJsonString(o, "Name", kFn, __LINE__, &entry->name) ||
        !mnsJsonBool(o, "IsFolder", kFn, __LINE__, &entry->isFolder) ||
        !mnsJsonRounded(o, "ID", kFn, __LINE__, &entry->id) ||
        !mnsJsonRounded(o, "ParentFolder", kFn, __LINE__, &entry->parentFolder) ||
        !mnsJsonBool(o, "IsOpen", kFn, __LINE__, &entry->isOpen) ||
        !mnsJsonBool(o, "IsVisible", kFn, __LINE__, &entry->isVisible))
        return nullptr;
    const QJsonValue order = o.value(QLatin1String("Order"));
    entry->order = -1;
    if (!order.isUndefined() && !order.isNull() && !mnsJsonRounded(o, "Order", kFn, __LINE__, &entry->order))
        return nullptr;
    entry->nestingLevel = 0;
    return entry;
}

// A tree the list can hold: unique ids (-1 and repeats get new ones), parents
// that are folders of the file and no entry its own ancestor (else top
// level), and the rows in pre-order (each folder followed by its contents, in
// file order). A well-formed file passes unchanged.
void normalizeTree(std::vector<std::shared_ptr<MnsMacroInfo>>& entries) {
    static constexpr const char* kFn = "mnsLoadMacroMetadata";
    int largest = -1;
    for (const auto& e : entries) largest = std::max(largest, e->id);
    std::unordered_map<int, MnsMacroInfo*> byId;
    for (const auto& e : entries) {
        if (e->id < 0 || byId.count(e->id)) {
            const int fresh = ++largest;
            if (e->id != -1)
                XLOGW(kLogModule, "%s: entry %s: ID %d repeated, %d given", kFn, qPrintable(e->name), e->id, fresh);
            e->id = fresh;
        }
        byId[e->id] = e.get();
    }
    for (const auto& e : entries) {
        if (e->parentFolder == -1) continue;
        auto parent = byId.find(e->parentFolder);
        bool bad = parent == byId.end() || !parent->second->isFolder;
        // Up the chain: back at the entry is a cycle; a chain longer than the
        // list is one the entry is not on (its own end is checked there).
        for (size_t steps = 0; !bad && parent != byId.end() && steps < entries.size(); ++steps) {
            if (parent->first == e->id) bad = true;
            if (parent->second->parentFolder == -1) break;
            parent = byId.find(parent->second->parentFolder);
        }
        if (bad) {
            XLOGW(kLogModule, "%s: entry %s: ParentFolder %d is no folder of the list: top level", kFn,
                  qPrintable(e->name), e->parentFolder);
            e->parentFolder = -1;
        }
    }
    std::map<int, std::vector<std::shared_ptr<MnsMacroInfo>>> children;
    std::vector<std::shared_ptr<MnsMacroInfo>> tops;
    for (const auto& e : entries) (e->parentFolder == -1 ? tops : children[e->parentFolder]).push_back(e);
    std::vector<std::shared_ptr<MnsMacroInfo>> ordered;
    ordered.reserve(entries.size());
    std::vector<std::shared_ptr<MnsMacroInfo>> stack(tops.rbegin(), tops.rend());
    while (!stack.empty()) {
        std::shared_ptr<MnsMacroInfo> e = stack.back();
        stack.pop_back();
        ordered.push_back(e);
        auto c = children.find(e->id);
        if (c != children.end()) stack.insert(stack.end(), c->second.rbegin(), c->second.rend());
    }
    entries.swap(ordered);  // a cycle's members were set to top level above, so none is lost
}

// One Organization entry as the save writes it.
struct TreeEntry {
    QString name;
    int id = 0;
    bool isFolder = false;
    int parentFolder = -1;
    bool isOpen = false;
    bool isVisible = true;
    int order = -1;
};

TreeEntry treeEntry(const MnsMacroInfo& e, bool open, bool visible) {
    return {e.name, e.id, e.isFolder, e.parentFolder, open, visible, e.order};
}

// The list's entries for the file, in list order. In search mode (the Recent
// tab or a search) the shown flags are temporary: the stored ones are kept
// (an entry the file lacks is closed and visible).
std::vector<TreeEntry> treeOf(const MnsMacroViewModel& model) {
    std::optional<MnsStoredTreeFlags> stored;
    if (model.isSearchMode()) stored = mnsReadStoredTreeFlags();
    std::vector<TreeEntry> out;
    out.reserve(model.rows().size());
    for (const auto& e : model.rows()) {
        bool open = e->isOpen;
        bool visible = e->isVisible;
        if (model.isSearchMode()) {
            open = false;
            visible = true;
            if (stored)
                if (auto it = stored->find(e->id); it != stored->end()) std::tie(open, visible) = it->second;
        }
        out.push_back(treeEntry(*e, open, visible));
    }
    return out;
}

struct Snapshot {
    std::shared_ptr<MnsMacroViewModel> model;
    std::vector<std::shared_ptr<MnsMacroInfo>> entries;
    std::vector<TreeEntry> organization;
    int tabIndex = 0;
};

QJsonObject organizationJson(const TreeEntry& e) {
    QJsonObject o;
    o.insert("Name", e.name);
    o.insert("ID", e.id);
    o.insert("IsFolder", e.isFolder);
    o.insert("ParentFolder", e.parentFolder);
    o.insert("IsOpen", e.isOpen);
    o.insert("IsVisible", e.isVisible);
    o.insert("Order", e.order);
    return o;
}

// Another instance's macros that this list lacks (by exact name), added at
// the end of the list and of the snapshot.
void takeInOthersMacros(Snapshot& snap, const std::shared_ptr<MnsMacroInfo>& newMacro) {
    QByteArray bytes;
    if (!readFile(metaDataFile(), &bytes)) return;
    const QJsonArray macros = QJsonDocument::fromJson(bytes).object().value(QLatin1String("Macros")).toArray();
    QSet<QString> known;
    for (const auto& e : snap.entries)
        if (!e->isFolder) known.insert(e->name);
    if (newMacro) known.insert(newMacro->name);
    ElementTexts raw(bytes);
    for (int i = 0; i < macros.size(); ++i) {
        std::unique_ptr<MnsMacroInfo> record = mnsConvertJsonObjToMacroInfo(macros.at(i).toObject());
        if (!record) {
            // Not readable here either: written back as it stands, as the load keeps one.
            const QString name = macros.at(i).toObject().value(QLatin1String("Name")).toString();
            if (known.contains(name) || metaState().forgotten.contains(name)) continue;
            const QByteArray text = raw.of(QLatin1String("Macros"), macros, i);
            std::vector<MetaState::KeptMacro>& kept = metaState().keptMacros;
            if (std::none_of(kept.begin(), kept.end(), [&](const auto& k) { return k.text == text; }))
                kept.push_back({name, text});
            continue;
        }
        if (record->name.isEmpty() || known.contains(record->name) || metaState().forgotten.contains(record->name))
            continue;
        XLOGI(kLogModule, "%s: %s of another instance kept", "mnsSaveToMacroMetaData", qPrintable(record->name));
        auto entry = std::make_shared<MnsMacroInfo>(*record);
        entry->id = -1;
        entry->parentFolder = -1;
        entry->isVisible = true;
        entry->order = -1;
        snap.model->addRow(entry, -1);
        snap.entries.push_back(entry);
        snap.organization.push_back(treeEntry(*entry, entry->isOpen, entry->isVisible));
        known.insert(entry->name);
    }
}

bool commitWhole(const QString& path, const QByteArray& bytes, const char* function, bool stopAtOpen) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        XLOGE(kLogModule, "Failed in file open : %s", file.errorString().toStdString().c_str());
        if (stopAtOpen) return false;
    } else {
        file.write(bytes);
    }
    if (!file.commit()) {
        XLOGFW(kLogModule, "{}: Failed to commit changes to file", function);
        return false;
    }
    return true;
}

void tellOtherInstances() {
    for (const auto& [instance, state] : csmGetInstanceStates()) {
        IpcClient client;
        if (client.ipcClientInit(utlGetObjectName("plr_" + instance)) == 0) plrMnsOnAnyMacroChangedRpc(&client);
    }
}

MnsStoredTreeFlags flagsOfTree(const std::vector<TreeEntry>& tree) {
    MnsStoredTreeFlags flags;
    for (const TreeEntry& e : tree) flags[e.id] = {e.isOpen, e.isVisible};
    return flags;
}

MnsStoredTreeFlags flagsOfOrganization(const QJsonArray& organization) {
    MnsStoredTreeFlags flags;
    for (const QJsonValue& element : organization) {
        const QJsonObject o = element.toObject();
        flags[mnsRoundToInt(o.value(QLatin1String("ID")).toDouble())] = {o.value(QLatin1String("IsOpen")).toBool(),
                                                                         o.value(QLatin1String("IsVisible")).toBool()};
    }
    return flags;
}

// The file's text in the indented layout of QJsonDocument (keys in byte
// order, four spaces a level), written straight from the records: building the
// objects first costs more than the write itself. A test holds it to Qt's text.
class MetaDataText {
public:
    // The text grows in a std::string: every QByteArray append goes through its general insert,
    // a save's largest cost after the file's write.
    struct Out {
        std::string text;
        Out& append(char c) {
            text.push_back(c);
            return *this;
        }
        Out& append(const char* s) { return append(std::string_view(s)); }
        Out& append(std::string_view s) {
            text.append(s);
            return *this;
        }
        Out& append(const QByteArray& s) { return append(std::string_view(s.constData(), size_t(s.size()))); }
        void reserve(size_t n) { text.reserve(n); }
        QByteArray bytes() const { return QByteArray(text.data(), qsizetype(text.size())); }
    };
    Out out;

    void member(int indent, bool first, const char* key) {
        out.append(first ? "\n" : ",\n").append(spaces(indent)).append('"').append(key).append("\": ");
    }
    // `count` spaces, at most 24 (the deepest indent).
    static std::string_view spaces(int count) {
        static constexpr std::string_view kSpaces = "                        ";
        return kSpaces.substr(0, std::min<size_t>(size_t(std::max(count, 0)), kSpaces.size()));
    }
    void string(const QString& value) {
        bool plain = true;
        for (const QChar c : value)
            plain = plain && c.unicode() >= 0x20 && c.unicode() < 0x7f && c != u'"' && c != u'\\';
        if (plain) {
            // Printable ASCII as it is, straight into the text.
            std::string& t = out.text;
            const size_t at = t.size();
            t.resize(at + size_t(value.size()) + 2);
            char* p = t.data() + at;
            *p++ = '"';
            for (const QChar c : value) *p++ = static_cast<char>(c.unicode());
            *p = '"';
            return;
        }
        const QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
        out.append(std::string_view(array.constData() + 1, size_t(array.size() - 2)));
    }
    void number(double value) {
        out.append(std::isfinite(value) ? QByteArray::number(value, 'g', QLocale::FloatingPointShortest)
                                        : QByteArrayLiteral("null"));
    }
    void integer(qint64 value) {
        char digits[24];
        out.append(std::string_view(digits, size_t(std::to_chars(digits, digits + sizeof digits, value).ptr - digits)));
    }
    void boolean(bool value) { out.append(value ? "true" : "false"); }
    // An array whose elements `element` writes at `indent` + 4; the member's own indent is `indent`.
    template <typename Each>
    void array(int indent, int count, Each element) {
        out.append('[');
        for (int i = 0; i < count; ++i) {
            out.append(i == 0 ? "\n" : ",\n");
            element(i);
        }
        out.append('\n').append(spaces(indent)).append(']');
    }
    void macro(const MnsMacroInfo& m) {
        constexpr int kAt = 8, kIn = 12;
        out.append(MetaDataText::spaces(kAt)).append('{');
        member(kIn, true, "Acceleration"), number(m.acceleration);
        member(kIn, false, "CreationTime"), string(mnsCreationTimeText(m.creationTime));
        member(kIn, false, "DoNotShowWindowOnFinish"), boolean(m.doNotShowWindowOnFinish);
        member(kIn, false, "LoopDuration"), integer(m.loopDuration);
        member(kIn, false, "LoopInterval"), integer(m.loopInterval);
        member(kIn, false, "LoopIterations"), integer(m.loopIterations);
        member(kIn, false, "LoopType"), string(mnsLoopTypeText(m.loopType));
        member(kIn, false, "MergeConfigurations");
        array(kIn, static_cast<int>(m.mergeConfigurations.size()), [&](int i) {
            const MnsMergeConfigration& step = *m.mergeConfigurations[static_cast<size_t>(i)];
            constexpr int kStepAt = 16, kStepIn = 20;
            out.append(MetaDataText::spaces(kStepAt)).append('{');
            member(kStepIn, true, "Acceleration"), number(step.acceleration);
            member(kStepIn, false, "DelayNextScript"), integer(step.delayNextScript);
            member(kStepIn, false, "LoopInterval"), integer(step.loopInterval);
            member(kStepIn, false, "LoopIterations"), integer(step.loopIterations);
            member(kStepIn, false, "MacrosToRun");
            const QStringList names = step.macrosToRun->stringList();
            array(kStepIn, static_cast<int>(names.size()), [&](int n) {
                out.append(MetaDataText::spaces(24));
                string(names[n]);
            });
            out.append('\n').append(MetaDataText::spaces(kStepAt)).append('}');
        });
        member(kIn, false, "Name"), string(m.name);
        member(kIn, false, "RestartPlayer"), boolean(m.restartPlayer);
        member(kIn, false, "RestartPlayerAfterMinutes"), integer(m.restartPlayerAfterMinutes);
        member(kIn, false, "Shortcut"), string(m.shortcut);
        member(kIn, false, "StopOnHomeScreen"), boolean(m.stopOnHomeScreen);
        out.append('\n').append(MetaDataText::spaces(kAt)).append('}');
    }
    void entry(const TreeEntry& e) {
        constexpr int kAt = 8, kIn = 12;
        out.append(MetaDataText::spaces(kAt)).append('{');
        member(kIn, true, "ID"), integer(e.id);
        member(kIn, false, "IsFolder"), boolean(e.isFolder);
        member(kIn, false, "IsOpen"), boolean(e.isOpen);
        member(kIn, false, "IsVisible"), boolean(e.isVisible);
        member(kIn, false, "Name"), string(e.name);
        member(kIn, false, "Order"), integer(e.order);
        member(kIn, false, "ParentFolder"), integer(e.parentFolder);
        out.append('\n').append(MetaDataText::spaces(kAt)).append('}');
    }
};

// One element of "Macros": a row's record, or the text of one that was not read.
struct MacroOut {
    const MnsMacroInfo* info = nullptr;
    const QByteArray* text = nullptr;
};

QByteArray macroText(const MnsMacroInfo& m) {
    MetaDataText t;
    t.macro(m);
    return t.out.bytes();
}

QByteArray metaDataText(const std::vector<MacroOut>& macros, const std::vector<TreeEntry>& organization,
                        const std::vector<QByteArray>& keptEntries, int nextMacroId, int tabIndex) {
    MetaDataText t;
    t.out.reserve(macros.size() * 600 + organization.size() * 200 + 256);
    t.out.append('{');
    t.member(4, true, "MacroSchemaVersion"), t.integer(3);
    t.member(4, false, "Macros");
    t.array(4, static_cast<int>(macros.size()), [&](int i) {
        const MacroOut& m = macros[static_cast<size_t>(i)];
        if (m.text)
            t.out.append(MetaDataText::spaces(8)).append(*m.text);
        else
            t.macro(*m.info);
    });
    t.member(4, false, "NextMacroId"), t.integer(nextMacroId);
    t.member(4, false, "Organization");
    const int entries = static_cast<int>(organization.size());
    t.array(4, entries + static_cast<int>(keptEntries.size()), [&](int i) {
        if (i < entries)
            t.entry(organization[static_cast<size_t>(i)]);
        else
            t.out.append(MetaDataText::spaces(8)).append(keptEntries[static_cast<size_t>(i - entries)]);
    });
    t.member(4, false, "TabIndex"), t.integer(tabIndex);
    t.out.append("\n}\n");
    return t.out.bytes();
}

// The macros of a save: each row's record, or in its place the text of its record that was not
// read while the row still holds what it was loaded with; then the unread records that have no row
// (unless a macro of the name was made since), and the new macro. A record whose row was deleted,
// renamed or changed is dropped from what is kept.
std::vector<MacroOut> macrosToWrite(const Snapshot& snap, const std::shared_ptr<MnsMacroInfo>& newMacro) {
    std::vector<MetaState::KeptMacro>& kept = metaState().keptMacros;
    std::unordered_map<const MnsMacroInfo*, const MetaState::KeptMacro*> byRow;
    QSet<QString> names;
    std::vector<MacroOut> out;
    out.reserve(snap.entries.size() + kept.size() + 1);
    if (!kept.empty()) {
        for (const auto& e : snap.entries)
            if (!e->isFolder) names.insert(e->name.toCaseFolded());
        if (newMacro) names.insert(newMacro->name.toCaseFolded());
        std::vector<MetaState::KeptMacro> still;
        for (MetaState::KeptMacro& k : kept) {
            const std::shared_ptr<MnsMacroInfo> row = k.row.lock();
            const bool listed =
                row && std::any_of(snap.entries.begin(), snap.entries.end(), [&](const auto& e) { return e == row; });
            if (k.bound ? (listed && row->name == k.name && macroText(*row) == k.rowText)
                        : !names.contains(k.name.toCaseFolded()))
                still.push_back(std::move(k));
        }
        kept.swap(still);
        for (const MetaState::KeptMacro& k : kept)
            if (k.bound) byRow[k.row.lock().get()] = &k;
    }
    for (const auto& e : snap.entries) {
        if (e->isFolder || (newMacro && e->name == newMacro->name)) continue;
        auto it = byRow.find(e.get());
        out.push_back(it == byRow.end() ? MacroOut{e.get(), nullptr} : MacroOut{nullptr, &it->second->text});
    }
    for (const MetaState::KeptMacro& k : kept)
        if (!k.bound) out.push_back({nullptr, &k.text});
    if (newMacro) out.push_back({newMacro.get(), nullptr});
    return out;
}

void writeSnapshot(Snapshot snap, const std::shared_ptr<MnsMacroInfo>& newMacro) {
    const std::string newName = newMacro ? newMacro->name.toStdString() : std::string();
    XLOGFI(kLogModule, "Save to macro meta data started, newMacroName: {}, currentMacroCount: {}", newName,
           snap.entries.size());
    if (metaState().readOnly) {
        XLOGW(kLogModule, "%s: %s could not be read: left as it is, the change is not saved", "mnsSaveToMacroMetaData",
              utlPathToUtf8(mnsMetaDataPath()).c_str());
        return;
    }
    std::error_code ec;
    std::filesystem::create_directories(mnsMacroFolder(), ec);
    bool committed = false;
    {
        FolderLock lock;
        if (identityOf(mnsMetaDataPath()) != metaState().seen && snap.model == g_mns->macroViewModel && snap.model)
            takeInOthersMacros(snap, newMacro);
        const std::vector<MacroOut> macros = macrosToWrite(snap, newMacro);
        committed = commitWhole(
            metaDataFile(),
            metaDataText(macros, snap.organization, metaState().keptEntries, g_mns->nextMacroId, snap.tabIndex),
            "operator ()", false);
        if (committed) {
            inStep();
            metaState().flags = flagsOfTree(snap.organization);
            metaState().flagsOf = metaState().seen;
        }
    }
    XLOGFI(kLogModule, "Save to macro meta data completed, newMacroName: {}, currentMacroCount: {}", newName,
           snap.entries.size());
    tellOtherInstances();
}

void reloadWork(std::shared_ptr<MnsMacroInfo> playedMacro) {
    XPL_ASSERT_GUI_THREAD();
    const size_t before = g_mns->macroViewModel ? g_mns->macroViewModel->rows().size() : 0;
    XLOGFI(kLogModule, "Repopulating of macro metadata from file started, currentMacroCount: {}", before);
    // The rows are read into a list of their own and then replace the current list's, so that an open
    // manager window and its child windows keep their list and what the user is editing in them.
    // What populate saves (a file without an Organization) is the new rows.
    std::shared_ptr<MnsMacroViewModel> current = g_mns->macroViewModel;
    auto filled = std::make_shared<MnsMacroViewModel>();
    g_mns->macroViewModel = filled;
    if (!filled->populate()) {
        XLOGFE(kLogModule, "Repopulating from model backup, backupMacroCount: {}",
               current ? current->rows().size() : 0);
        g_mns->macroViewModel = current;
    } else if (current) {
        current->replaceRows(*filled);
        g_mns->macroViewModel = current;
    }
    if (g_mns->backend) g_mns->backend->setMacroViewModel(g_mns->macroViewModel);
    {
        XplLock lock(g_mns->mutex);
        g_mns->reloadPending = false;
    }
    g_mns->cond.notify_all();
    if (playedMacro && g_mns->macroViewModel) {
        mnsUpdateRecentOrder(playedMacro);
        MnsMacroViewModel& model = *g_mns->macroViewModel;
        const int tab = model.pTabIndex();
        model.switchTab(0, false);
        mnsSaveToMacroMetaData(nullptr);
        if (tab != 0) model.switchTab(tab, true);
    }
    XLOGFI(kLogModule, "Repopulating of macro metadata from file finished, currentMacroCount: {}",
           g_mns->macroViewModel ? g_mns->macroViewModel->rows().size() : 0);
}

}  // namespace

std::filesystem::path mnsMetaDataPath() { return mnsMacroFolder() / "MetaData.json"; }

bool mnsMetaDataReadOnly() { return metaState().readOnly; }

std::vector<std::unique_ptr<MnsMacroInfo>> mnsLoadMacroMetadata(bool addToModel, int* result,
                                                                bool* organizationMissing) {
    return mnsLoadMacroMetadataInto(g_mns->macroViewModel.get(), addToModel, result, organizationMissing);
}

std::vector<std::unique_ptr<MnsMacroInfo>> mnsLoadMacroMetadataInto(MnsMacroViewModel* model, bool addToModel,
                                                                    int* result, bool* organizationMissing) {
    static constexpr const char* kFn = "mnsLoadMacroMetadata";
    XPL_ASSERT_GUI_THREAD();
    XLOGFI(kLogModule, "{}", kFn);
    *result = -1;
    const FileIdentity identity = identityOf(mnsMetaDataPath());
    if (!identity.exists) {
        // A fresh install has no file yet: no macros, no error.
        XLOGFI(kLogModule, "{}: no macro metadata yet, no macros", kFn);
        g_mns->nextMacroId = 1;
        if (model) model->setTabIndexFromFile(0);
        metaState().readOnly = false;
        metaState().seen = identity;
        metaState().forgotten.clear();
        *result = 0;
        return {};
    }
    QByteArray bytes;
    if (!readFile(metaDataFile(), &bytes)) {
        XLOGFE(kLogModule, "{} Error in opening macro metadata for reading", kFn);
        markUnreadable();
        return {};
    }
    const QJsonObject root = QJsonDocument::fromJson(bytes).object();  // not JSON: empty
    auto fail = [&]() {
        XLOGFE(kLogModule, "{} Error in parsing macro metadata", kFn);
        markUnreadable();
        return std::vector<std::unique_ptr<MnsMacroInfo>>();
    };
    // Optional numbers: absent or null gives the default, another type fails.
    auto optionalNumber = [&](const char* key, int fallback, int line, int* out) {
        const QJsonValue v = root.value(QLatin1String(key));
        if (v.isUndefined() || v.isNull()) {
            *out = fallback;
            return true;
        }
        return mnsJsonRounded(root, key, kFn, line, out);
    };
    int next = 1;
    if (!optionalNumber("NextMacroId", 1, __LINE__, &next)) return fail();
    g_mns->nextMacroId = next;
    QJsonArray macros;
    if (!mnsJsonArray(root, "Macros", kFn, __LINE__, &macros)) return fail();
    int tab = 0;
    if (!optionalNumber("TabIndex", 0, __LINE__, &tab)) return fail();
    if (model) model->setTabIndexFromFile(tab);

    // What the list cannot take is kept as it stands, for a load that fills the list.
    const bool filling = addToModel && model;
    ElementTexts raw(bytes);
    std::vector<MetaState::KeptMacro> keptMacros;
    std::vector<QByteArray> keptEntries;

    std::vector<std::unique_ptr<MnsMacroInfo>> records;
    std::vector<int> positions;  // each record's place in "Macros"
    for (int i = 0; i < macros.size(); ++i) {
        std::unique_ptr<MnsMacroInfo> record = mnsConvertJsonObjToMacroInfo(macros.at(i).toObject());
        if (!record) {
            XLOGE(kLogModule, "%s: macro record %d not read: kept as it is", kFn, i);
            if (filling)
                keptMacros.push_back({macros.at(i).toObject().value(QLatin1String("Name")).toString(),
                                      raw.of(QLatin1String("Macros"), macros, i)});
            continue;
        }
        records.push_back(std::move(record));
        positions.push_back(i);
    }

    const QJsonValue organization = root.value(QLatin1String("Organization"));
    if (!organization.isUndefined() && !organization.isNull()) {
        std::vector<std::shared_ptr<MnsMacroInfo>> entries;
        const QJsonArray array = organization.toArray();  // another type: empty
        for (int i = 0; i < array.size(); ++i) {
            std::shared_ptr<MnsMacroInfo> entry = organizationEntry(array.at(i).toObject());
            if (!entry) {
                XLOGE(kLogModule, "%s: Organization entry %d not read: kept as it is", kFn, i);
                if (filling) keptEntries.push_back(raw.of(QLatin1String("Organization"), array, i));
                continue;
            }
            entries.push_back(std::move(entry));
        }
        // A macro whose entry was not read shows at the top level rather than leave the list.
        if (filling && !keptEntries.empty()) {
            QSet<QString> listed;
            for (const auto& e : entries)
                if (!e->isFolder) listed.insert(e->name);
            int largest = -1;
            for (const auto& e : entries) largest = std::max(largest, e->id);
            for (const auto& record : records) {
                if (listed.contains(record->name)) continue;
                XLOGW(kLogModule, "%s: %s has no entry that reads: at the top level", kFn, qPrintable(record->name));
                auto entry = std::make_shared<MnsMacroInfo>();
                entry->name = record->name;
                entry->creationTime = record->creationTime;
                entry->id = ++largest;
                entry->parentFolder = -1;
                entry->nestingLevel = 0;
                entries.push_back(std::move(entry));
                listed.insert(record->name);
            }
        }
        normalizeTree(entries);
        if (filling) {
            for (MetaState::KeptMacro& k : keptMacros)
                for (auto it = entries.rbegin(); it != entries.rend(); ++it)
                    if (!(*it)->isFolder && (*it)->name == k.name) {
                        k.row = *it;
                        k.bound = true;
                        k.rowText = macroText(**it);
                        break;
                    }
            for (auto& entry : entries) model->addRow(std::move(entry), -1);
        }
    } else {
        for (size_t i = 0; i < records.size(); ++i) {
            auto entry = std::make_shared<MnsMacroInfo>();
            entry->name = records[i]->name;
            entry->creationTime = records[i]->creationTime;
            entry->id = positions[i];
            entry->isFolder = false;
            entry->parentFolder = -1;
            entry->nestingLevel = 0;
            if (addToModel && model) model->addRow(std::move(entry), -1);
        }
        if (model) model->sortByCreationTime();
        if (organizationMissing) *organizationMissing = true;
    }
    if (addToModel && model) model->rebuildIndex();
    XLOGFI(kLogModule, "{} Successfully returning macros loaded from macro metadata, macroCount: {}", kFn,
           records.size());
    metaState().readOnly = false;
    metaState().seen = identity;
    metaState().forgotten.clear();
    if (filling) {
        metaState().keptMacros = std::move(keptMacros);
        metaState().keptEntries = std::move(keptEntries);
    }
    *result = 0;
    return records;
}

QJsonArray mnsToOrganizationJson(const MnsMacroViewModel& model) {
    QJsonArray out;
    for (const TreeEntry& e : treeOf(model)) out.append(organizationJson(e));
    return out;
}

std::optional<MnsStoredTreeFlags> mnsReadStoredTreeFlags() {
    MetaState& s = metaState();
    const FileIdentity identity = identityOf(mnsMetaDataPath());
    if (identity.exists && s.flags && s.flagsOf == identity) return s.flags;  // the file as last seen
    QByteArray bytes;
    if (!readFile(metaDataFile(), &bytes)) return std::nullopt;
    const QJsonValue organization = QJsonDocument::fromJson(bytes).object().value(QLatin1String("Organization"));
    s.flags = flagsOfOrganization(organization.toArray());  // absent or null: none stored
    s.flagsOf = identity;
    return s.flags;
}

void mnsSaveToMacroMetaData(std::shared_ptr<MnsMacroInfo> newMacro) {
    XPL_ASSERT_GUI_THREAD();
    XLOGFI(kLogModule, "{}", "mnsSaveToMacroMetaData");
    Snapshot snap;
    snap.model = g_mns->macroViewModel;
    if (!snap.model) {  // no list read yet: an empty one would replace the user's
        XLOGW(kLogModule, "%s: no macro list: nothing saved", "mnsSaveToMacroMetaData");
        return;
    }
    snap.entries = snap.model->rows();
    snap.organization = treeOf(*snap.model);
    snap.tabIndex = snap.model->pTabIndex();
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [snap = std::move(snap), newMacro = std::move(newMacro)]() mutable {
            writeSnapshot(std::move(snap), newMacro);
        },
        Qt::QueuedConnection);
}

void mnsSaveTabIndex() {
    XPL_ASSERT_GUI_THREAD();
    const std::shared_ptr<MnsMacroViewModel> model = g_mns->macroViewModel;
    std::error_code ec;
    if (!model || !std::filesystem::exists(mnsMetaDataPath(), ec)) return;  // nothing saved yet: no tab to keep
    FolderLock lock;
    QByteArray bytes;
    if (!readFile(metaDataFile(), &bytes)) return;
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject() || metaState().readOnly) {
        XLOGW(kLogModule, "%s: %s could not be read: the tab is not saved over it", "mnsSaveTabIndex",
              utlPathToUtf8(mnsMetaDataPath()).c_str());
        return;
    }
    const QByteArray text = withTabIndex(bytes, model->pTabIndex());
    // Another instance's write that this one has not read stays news to the next full save.
    const FileIdentity old = identityOf(mnsMetaDataPath());
    QSaveFile file(metaDataFile());
    if (!file.open(QIODevice::WriteOnly)) {
        XLOGE(kLogModule, "Failed in file open : %s", file.errorString().toStdString().c_str());
        return;
    }
    file.write(text);
    if (!file.commit())
        XLOGFW(kLogModule, "{}: Failed to commit changes to file", "mnsSaveTabIndex");
    else {
        const FileIdentity now = identityOf(mnsMetaDataPath());
        if (metaState().seen == old) metaState().seen = now;
        if (metaState().flagsOf == old) metaState().flagsOf = now;
    }
    cldSendMacroManagerStats("macro_folder", model->macroFolderNames().join(",").toStdString());
}

void mnsRemoveMacro(const QString& name) {
    XPL_ASSERT_GUI_THREAD();
    std::error_code ec;
    std::filesystem::remove(mnsMacroFolder() / (name.toStdString() + ".json"), ec);  // a missing file is fine
    metaState().forgotten.insert(name);
    mnsRemoveMacroSchedules(name);
}

void mnsRemoveStartupMacro(const QString& name) {
    if (confGetString("tvx.startup_macro") != name.toStdString()) return;
    confSetString("tvx.startup_macro", "");
    confCommit();
}

int mnsRenameMacro(const std::string& newName, int index) {
    XPL_ASSERT_GUI_THREAD();
    const std::shared_ptr<MnsMacroViewModel> model = g_mns->macroViewModel;
    if (!model || index < 0 || static_cast<size_t>(index) >= model->rows().size()) return -1;
    const std::shared_ptr<MnsMacroInfo> entry = model->rows()[static_cast<size_t>(index)];
    const std::string old = entry->name.toStdString();
    if (old != newName) {
        const std::filesystem::path from = mnsMacroFolder() / (old + ".json");
        const std::filesystem::path to = mnsMacroFolder() / (newName + ".json");
        std::error_code ec;
        if (std::filesystem::exists(to, ec)) {
            XLOGE(kLogModule, "%s: %s exists: %s keeps its name", "mnsRenameMacro", utlPathToUtf8(to).c_str(),
                  old.c_str());
            return -1;
        }
        if (::rename(from.c_str(), to.c_str()) != 0) {
            const int err = errno;
            XLOGE(kLogModule, "Unable to rename file err: %d", err);
            if (err != ENOENT) return -1;  // the events would stay behind under the old name
        }
    }
    if (confGetString("tvx.startup_macro") == old) {
        confSetString("tvx.startup_macro", newName);
        confCommit();
    }
    const QString oldName = entry->name;
    const QString name = QString::fromStdString(newName);
    mnsRenameMacroSchedules(oldName, name);
    entry->name = name;
    if (oldName != name) metaState().forgotten.insert(oldName);
    const int tab = model->pTabIndex();
    model->switchTab(0, false);
    mnsSaveToMacroMetaData(nullptr);
    if (tab != 0) model->switchTab(tab, true);
    return 0;
}

std::string mnsTranslateMacroName(const std::string& name) {
    if (name.find("Macro") == std::string::npos) return name;
    return QCoreApplication::translate("QObject", "Macro").toStdString() +
           name.substr(std::min<size_t>(5, name.size()));
}

void mnsOnMetaDataModified(std::shared_ptr<MnsMacroInfo> playedMacro) {
    XLOGFI(kLogModule, "{}", "mnsOnMetaDataModified");
    {
        XplLock lock(g_mns->mutex);
        g_mns->reloadPending = true;
        if (g_mns->macroState == MNS_MACRO_PLAYING || g_mns->macroState == MNS_MACRO_PLAYING_PAUSED) {
            XLOGFI(kLogModule, "{} returned", "mnsOnMetaDataModified");
            return;
        }
    }
    confReload();
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [playedMacro = std::move(playedMacro)] { reloadWork(playedMacro); },
        Qt::QueuedConnection);
}
