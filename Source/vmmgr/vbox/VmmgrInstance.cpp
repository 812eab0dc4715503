// Making, copying and removing instances.
#include <QDomDocument>
#include <QFile>
#include <QUuid>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <vector>

#include "utl/Utl.h"
#include "vmmgr/vbox/VmmgrGlue.h"
#include "vmmgr/vbox/VmmgrVbox.h"
#include "xpl/Xpl.h"

namespace fs = std::filesystem;

namespace {

constexpr int kLogModule = XLOG_MODULE_VMMGR;
constexpr size_t kCopyChunk = 1024 * 1024;
constexpr const char* kDeviceServiceFile = "QV-Zova-Service.so";

// One copy at a time per process; other threads read the progress and set the flag.
struct VmmgrInstanceGlobal {
    std::atomic<int> progress{0};
    // Stays set until a copy ends or createInstance begins, as both clear it.
    std::atomic<bool> cancel{false};
};

// Built on first use and never deleted, so a thread that still asks for the progress while the
// process exits finds a live object.
VmmgrInstanceGlobal& instances() {
    static VmmgrInstanceGlobal* g = new VmmgrInstanceGlobal;
    return *g;
}

// A macro, so that the logged file, line and function are those of the failing step. The do/while
// wrapper makes it one statement, fit to follow an if without braces.
#define VMMGR_THROW_CREATION(rc)                                                  \
    do {                                                                          \
        XLOGE(kLogModule, "EXCEPTION: %s:%d %s()", __FILE__, __LINE__, __func__); \
        throw VmmgrInstanceCreationFailed(rc);                                    \
    } while (0)

// Runs `fn` on every way out of a scope.
template <typename Fn>
class OnExit {
public:
    explicit OnExit(Fn fn) : fn_(std::move(fn)) {}
    // Runs during stack unwinding too, so fn must not throw: an exception leaving a destructor
    // ends the process.
    ~OnExit() { fn_(); }
    OnExit(const OnExit&) = delete;
    OnExit& operator=(const OnExit&) = delete;

private:
    Fn fn_;
};

fs::path engineFolder() { return utlDataDir() / "Engine"; }

std::string beforeUnderscore(const std::string& text) { return text.substr(0, text.find('_')); }

// Splits at the first underscore: "Img_2_b" gives "2_b", and a text without one comes back whole.
std::string afterUnderscore(const std::string& text) {
    size_t at = text.find('_');
    return at == std::string::npos ? text : text.substr(at + 1);
}

QString qpath(const fs::path& path) { return QString::fromStdString(path.string()); }

// An XML text value: the template's placeholders sit inside attribute values.
QString xmlEscaped(const QString& text) { return text.toHtmlEscaped().replace('\'', "&apos;"); }

// The first "Machine" element in document order.
QDomElement firstMachine(const QDomDocument& doc) { return doc.elementsByTagName("Machine").item(0).toElement(); }

}  // namespace

// The order matters: find the source disk, make the folder, copy the disk, write the edited
// machine file, register it, then move the machine from the source's disk to the copy. For source
// "Img_1" and newName "Img_3" the instance is "Img_3"; newName "3" gives the same, as a name
// without an underscore is its own suffix.
void VmmgrHypervisorVbox::createInstance(std::string source, std::string newName, bool fromFirstDisk) {
    if (vmmgrGlueThreadInit() != 0) {
        XLOGFE(kLogModule, "vmmgrGlueThreadInit failed: err {}\n", -1);
        VMMGR_THROW_CREATION(-1);
    }
    // Set up only after a successful init, so that init and fini stay paired. Being the first
    // guard, it is destroyed last, after the folder clean-up.
    OnExit threadFini([] { vmmgrGlueThreadFini(); });

    // The instance is "<image>_<suffix>" for its folder, machine file and
    // machine alike: openMachine finds it by that one name.
    std::string instance = beforeUnderscore(source) + "_" + afterUnderscore(newName);
    fs::path newFolder = engineFolder() / instance;
    fs::path sourceFolder = engineFolder() / source;
    fs::path sourceFile = sourceFolder / (source + ".kvrt");
    fs::path newFile = newFolder / (instance + ".kvrt");

    // Drops a cancel that came while no copy ran. One that arrives after this line still counts,
    // because copyMedium does not clear the flag when it starts.
    instances().cancel = false;

    fs::path sourceDisk, newDisk;
    // Takes the first format present, in this order. The extension is kept but "_orig" is not:
    // Data_orig.vhd becomes Data.vhd. With no match the vdi pair remains, hence the second test
    // below.
    for (const char* ext : {"vhdx", "vhd", "vdi"}) {
        sourceDisk = sourceFolder / (std::string(fromFirstDisk ? "Data_orig." : "Data.") + ext);
        newDisk = newFolder / (std::string("Data.") + ext);
        if (xfileExists(sourceDisk.string()) == 0) break;
    }
    if (int rc = xfileExists(sourceDisk.string()); rc != 0) {
        XLOGFE(kLogModule, "Clone disk not present at path {}. err {}", sourceDisk, rc);
        VMMGR_THROW_CREATION(rc);
    }

    XLOGFI(kLogModule, "Making directory {}", newFolder);
    if (int rc = xfileCreateDirs(newFolder.string()); rc != 0) {
        XLOGFE(kLogModule, "Failed to create dir {}. err {}", newFolder, rc);
        VMMGR_THROW_CREATION(rc);
    }
    // This runs on success as well, so it relies on xfileRmdir leaving a folder with files in it
    // alone.
    OnExit removeEmptyFolder([&newFolder] { xfileRmdir(newFolder.string()); });

    if (int rc = copyMedium(sourceDisk.string(), newDisk.string()); rc != 0) {
        XLOGFE(kLogModule, "Copy failed from {} to {}", sourceDisk, newDisk);
        VMMGR_THROW_CREATION(rc);
    }
    XLOGFI(kLogModule, "Editing the vm file {} to {}", sourceFile, newFile);
    // The clone needs an identifier of its own, because the engine keeps machines apart by it. A
    // failed edit is only logged, so control reaches the registration even then.
    editVmFile(instance, sourceFile.string(), newFile.string(),
               QUuid::createUuid().toString(QUuid::WithBraces).toLower().toStdString());
    XLOGFI(kLogModule, "Registering the VM {}", newFile);
    if (int rc = vmmgrGlueRegisterVmByFileName(newFile.string()); rc != 0) VMMGR_THROW_CREATION(rc);
    // editVmFile leaves the storage attachments as they were, so the new machine refers to the
    // source's disk until this step puts the copy in its place.
    if (int rc = vmmgrGlueCreateNewVmSwitchMedium(newFile.string(), instance, sourceDisk.string(), newDisk.string());
        rc != 0)
        VMMGR_THROW_CREATION(rc);
}

// Turns the template into the machine file, registers that, then copies Data.vhdx to
// Data_orig.vhdx, the disk createInstance reads when fromFirstDisk is set.
void VmmgrHypervisorVbox::createInstanceForNewImage(std::string name) {
    fs::path folder = engineFolder() / name;
    fs::path templateFile = folder / "Android.kvrt.in";
    fs::path machineFile = folder / (name + ".kvrt");

    QFile in(qpath(templateFile));
    if (!in.open(QIODevice::ReadOnly)) {
        XLOGFE(kLogModule, "{}: Cannot open the file {}", "createInstanceForNewImage", templateFile);
        XPL_THROW(kLogModule, VmmgrInstanceCreationFailed);
    }
    QDomDocument doc;
    QString message;
    int line = 0, column = 0;
    if (!doc.setContent(&in, &message, &line, &column)) {
        XLOGFE(kLogModule, "Cannot parse the content. {}:{}{}", line, column, message.toStdString());
        XPL_THROW(kLogModule, VmmgrInstanceCreationFailed);
    }
    in.close();
    QDomElement machine = firstMachine(doc);
    if (machine.isNull()) {
        XLOGE(kLogModule, "Cannot find 'Machine'");
        XPL_THROW(kLogModule, VmmgrInstanceCreationFailed);
    }
    XLOGFD(kLogModule, "name = {}", machine.attribute("name").toStdString());
    machine.setAttribute("name", QString::fromStdString(name));

    QFile out(qpath(machineFile));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        XLOGE(kLogModule, "Basically, now we lost content of a file");
        XPL_THROW(kLogModule, VmmgrInstanceCreationFailed);
    }
    QString text = doc.toString(1);
    // The replacements work on serialised text, where the DOM no longer escapes values. An
    // ampersand or quote in the install path would break the XML if it went in unescaped.
    text.replace("@@QV_ZOVA_SERVICE_DLL_PATH@@", xmlEscaped(qpath(utlInstallDir() / kDeviceServiceFile)));
    text.replace("@@TVX_VM_MEMORY_SIZE@@", QString::number(utlGetDefaultGuestRamMb()));
    out.write(text.toUtf8());
    out.close();

    if (vmmgrGlueRegisterVmByFileName(machineFile.string()) != 0) {
        XLOGFE(kLogModule, "Unable to register {}", name);
        XPL_THROW(kLogModule, VmmgrInstanceCreationFailed);
    }
    fs::path disk = folder / "Data.vhdx";
    fs::path firstDisk = folder / "Data_orig.vhdx";
    if (copyMedium(disk.string(), firstDisk.string()) != 0) {
        XLOGFE(kLogModule, "Copy failed from {} to {}", disk, firstDisk);
        XPL_THROW(kLogModule, VmmgrInstanceCreationFailed);
    }
}

int VmmgrHypervisorVbox::deleteInstance(std::string name) { return vmmgrGlueDeleteInstance(name); }

// Copies until a read gives no bytes. A read error, a cancel and a failed write all come back as
// -1, so a caller can't tell them apart.
int VmmgrHypervisorVbox::copyMedium(std::string source, std::string destination) {
    VmmgrInstanceGlobal& g = instances();
    // An open that fails moves no bytes; the identifier step then refuses the copy.
    XfileHandle in = XFILE_INVALID, out = XFILE_INVALID;
    xfileOpen(&in, source, XFILE_MODE_READ);
    xfileOpen(&out, destination, XFILE_MODE_CREATE);
    int64_t size = 0;
    if (in != XFILE_INVALID) xfileGetHandleSize(&in, &size);
    // Called once on each way out after the opens. Clearing the flag here keeps a cancel from
    // reaching the next copy.
    auto closeBoth = [&] {
        if (in != XFILE_INVALID) xfileClose(&in);
        if (out != XFILE_INVALID) xfileClose(&out);
        g.cancel = false;
    };

    g.progress = 0;
    std::vector<char> chunk(kCopyChunk);
    int64_t written = 0;
    while (in != XFILE_INVALID) {
        size_t got = 0;
        if (xfileRead(&in, chunk.data(), chunk.size(), &got) != 0) {
            closeBoth();
            return -1;
        }
        if (got == 0) break;
        if (g.cancel || out == XFILE_INVALID || xfileWriteAll(&out, chunk.data(), got) != 0) {
            closeBoth();
            return -1;
        }
        written += static_cast<int64_t>(got);
        // Whole percent, rounded down: 3 MiB of a 7 MiB disk give 300 / 7 = 42. The cap holds it
        // at 100 should the file grow meanwhile. A size of 0 would divide by zero, so the progress
        // then stays at 0.
        if (size > 0) g.progress = static_cast<int>(std::min<int64_t>(written * 100 / size, 100));
    }
    closeBoth();

    // The byte-for-byte copy carries the source's identifier, and the engine tells media apart by
    // it. Both files are closed by now.
    if (int rc = vmmgrGlueSetId(destination); rc != 0) {
        XLOGFE(kLogModule, "Could not set ID for medium {}", destination);
        return rc;
    }
    return 0;
}

// The destination is opened only after the source has been parsed and edited, so an earlier
// failure leaves an existing destination as it was.
void VmmgrHypervisorVbox::editVmFile(const std::string& newName, const std::string& sourceFile,
                                     const std::string& destinationFile, const std::string& uuid) {
    QFile in(QString::fromStdString(sourceFile));
    if (!in.open(QIODevice::ReadOnly)) {
        XLOGE(kLogModule, "Cannot open the file");
        return;
    }
    QDomDocument doc;
    QString message;
    int line = 0, column = 0;
    if (!doc.setContent(&in, &message, &line, &column)) {
        XLOGE(kLogModule, "Cannot parse the content. %d:%d %s", line, column, message.toUtf8().constData());
        in.close();
        return;
    }
    in.close();
    QDomElement machine = firstMachine(doc);
    if (machine.isNull()) {
        XLOGE(kLogModule, "Cannot find 'Machine'");
        return;
    }
    XLOGD(kLogModule, "uuid = %s", machine.attribute("uuid").toUtf8().constData());
    machine.setAttribute("uuid", QString::fromStdString(uuid));
    XLOGD(kLogModule, "name = %s", machine.attribute("name").toUtf8().constData());
    machine.setAttribute("name", QString::fromStdString(newName));
    // The registry lists the source machine's media, which the clone must not bring in again. A
    // file without one is still written.
    QDomElement registry = doc.elementsByTagName("MediaRegistry").item(0).toElement();
    if (registry.isNull())
        XLOGI(kLogModule, "Cannot find 'MediaRegistry' for %s", sourceFile.c_str());
    else
        registry.parentNode().removeChild(registry);

    QFile out(QString::fromStdString(destinationFile));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        XLOGE(kLogModule, "Basically, now we lost content of a file");
        return;
    }
    out.write(doc.toByteArray(1));
}

void VmmgrHypervisorVbox::cancelCloning() {
    XLOGI(kLogModule, "Cancelling the clone instance creation");
    instances().cancel = true;
}

int VmmgrHypervisorVbox::getCloningProgress() { return instances().progress; }

namespace {

// Looks for "vbox" among the hypervisors that the image's traits list; for other images the
// entries below do nothing.
bool runsHere(const std::string& name) {
    const auto& hypervisors = UtlAndroidImageTraits::get(name).hypervisors;
    return std::find(hypervisors.begin(), hypervisors.end(), "vbox") != hypervisors.end();
}

}  // namespace

void vmmgrCreateInstance(const std::string& source, const std::string& newName) {
    if (runsHere(source)) VmmgrHypervisorVbox::createInstance(source, newName, false);
}

void vmmgrCreateInstanceFromFirstDisk(const std::string& source, const std::string& newName) {
    if (runsHere(source)) VmmgrHypervisorVbox::createInstance(source, newName, true);
}

void vmmgrCreateInstanceForNewImage(const std::string& name) {
    if (runsHere(name)) VmmgrHypervisorVbox::createInstanceForNewImage(name);
}

void vmmgrDeleteInstance(const std::string& name) {
    if (runsHere(name)) VmmgrHypervisorVbox::deleteInstance(name);
}

// No image check here: the flag and the progress belong to the process, not to an image.
void vmmgrCancelCloning() { VmmgrHypervisorVbox::cancelCloning(); }

int vmmgrGetCloningProgress() { return VmmgrHypervisorVbox::getCloningProgress(); }
