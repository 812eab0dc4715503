// The backend's custom display resolutions (one list for every instance of the product) and the
// Android-image table as QML reads it.
#include <QCoreApplication>
#include <QJSEngine>
#include <QtQml>

#include "cld/CldUi.h"
#include "conf/Conf.h"
#include "conf/ConfCommitProp.h"
#include "ui/UiBackend.h"
#include "ui/UiListProperty.h"
#include "utl/Utl.h"
#include "xpl/Xpl.h"

namespace {
// Keeps the custom resolutions as one configuration list and exposes the Android image table to
// QML. The list's editing methods read it from the store, change it, write it back and commit that
// single key. A copy in UiBackendGlobal, refreshed by getCustomResolutionList, exists for
// getRowsCount, so the row count is only as fresh as the last read. Image lookups cut the instance
// name at its first "_" and compare the rest with the table's image names.
constexpr const char* kCustomResolutions = "tvx.custom_resolutions";
constexpr int kGridColumns = 3;

// An instance's image: its name up to the first "_".
std::string imageNameOf(const std::string& instance) { return instance.substr(0, instance.find('_')); }

QStringList toQt(const std::vector<std::string>& list) {
    QStringList out;
    for (const std::string& item : list) out.append(QString::fromStdString(item));
    return out;
}
}  // namespace

// displayName is translated here, once, so the translator must be installed before the traits are
// built; a later language change doesn't reach it.
UiAndroidImageTrait::UiAndroidImageTrait(const UtlAndroidImageTrait& row)
    : imageName_(QString::fromStdString(row.name)),
      is64Bit_(row.is64Bit),
      guestOs_(QString::fromStdString(row.guestOs)),
      displayName_(QCoreApplication::translate("QObject", row.displayName.c_str())),
      shortDisplayName_(QString::fromStdString(row.shortName)),
      supportedHypervisors_(toQt(row.hypervisors)),
      supportedGraphicsEngines_(toQt(row.graphicsEngines)) {}

// Appends without clearing, so a second call would list each image twice.
void UiBackend::initImageTraitList(UiBackend* backend) {
    for (const UtlAndroidImageTrait& row : UtlAndroidImageTraits::all()) {
        auto* trait = new UiAndroidImageTrait(row);  // lives for the process
        // The trait has no parent, and getImageTrait returns it from a slot. Without this call the
        // QML engine would take ownership of such an object and could garbage-collect it while
        // imageTraits_ still points to it.
        QJSEngine::setObjectOwnership(trait, QJSEngine::CppOwnership);
        backend->imageTraits_.append(trait);
    }
}

QQmlListProperty<UiAndroidImageTrait> UiBackend::imageTraitList() { return uiListProperty(this, &imageTraits_); }

// "Abc_2" looks for the image "Abc"; a name without "_" is compared whole.
UiAndroidImageTrait* UiBackend::getImageTrait(const QString& instance) {
    const QString image = QString::fromStdString(imageNameOf(instance.toStdString()));
    for (UiAndroidImageTrait* trait : imageTraits_)
        if (trait->imageName() == image) return trait;
    return nullptr;
}

bool UiBackend::isGraphicsEngineSupported(const QString& vmName, const QString& graphicsEngine) {
    const std::string image = imageNameOf(vmName.toStdString());
    for (const UtlAndroidImageTrait& row : UtlAndroidImageTraits::all()) {
        if (row.name != image) continue;
        for (const std::string& engine : row.graphicsEngines)
            if (QString::fromStdString(engine) == graphicsEngine) return true;
        // The first row with the image's name decides; later rows aren't consulted. The engine
        // name must match in case as well.
        return false;
    }
    return false;
}

// Turns the current instance's ABI list into display text: "x64" and "arm" give "x86 64-bit, ARM
// 32-bit". Order follows the configuration, and an ABI outside the table is left out.
QString UiBackend::getAbiList() {
    static const std::pair<const char*, const char*> kNames[] = {
        {"x86", "x86 32-bit, "}, {"x64", "x86 64-bit, "}, {"arm", "ARM 32-bit, "}, {"arm64", "ARM 64-bit, "}};
    QString text;
    for (const std::string& abi : confGetInstanceList("abi_list"))
        for (const auto& [name, shown] : kNames)
            if (abi == name) text += QLatin1String(shown);
    // Each shown name ends in ", ", so the last separator is cut off. On an empty text chop does
    // nothing.
    text.chop(2);
    return text;
}

QStringList UiBackend::getCustomResolutionList() {
    QStringList& cache = uiBackendGlobal()->customResolutions;
    const QString text = QString::fromStdString(confGetListString(kCustomResolutions));
    cache.clear();
    // Splitting an empty text would give one empty entry, and getRowsCount would then report a row
    // for an empty list.
    if (!text.isEmpty()) cache = text.split(QLatin1Char(','), Qt::KeepEmptyParts);
    return cache;
}

int UiBackend::getRowsCount() {
    const qsizetype n = uiBackendGlobal()->customResolutions.size();
    // Rounds up to whole rows of three: 3 entries give 5 / 3 = 1, 4 entries give 6 / 3 = 2. An
    // empty list gives -1, not 0.
    return n > 0 ? static_cast<int>((n + kGridColumns - 1) / kGridColumns) : -1;
}

// Only the list key is committed: the user's unsaved changes on other pages stay pending.
void UiBackend::setCustomResolutionList(const QString& resolution) {
    // Starts from the stored list, not from the cached copy, which may be older. The cache isn't
    // refreshed here: QML must call getCustomResolutionList before getRowsCount counts the new
    // entry.
    std::vector<std::string> list = confGetList(kCustomResolutions);
    list.push_back(resolution.toStdString());
    confSetList(kCustomResolutions, list);
    confCommitProp(kCustomResolutions);
    cldSendCustomResolutionStats(resolution.toStdString(), imageNameOf(confGetCurrentInstance()));
}

// Removes one entry: the first whose text equals data exactly. If there is none, the list is
// written back unchanged.
void UiBackend::updateCustomResolutionList(const QString& data) {
    std::vector<std::string> list = confGetList(kCustomResolutions);
    const auto it = std::find(list.begin(), list.end(), data.toStdString());
    if (it != list.end()) list.erase(it);
    confSetList(kCustomResolutions, list);
    confCommitProp(kCustomResolutions);
    // Called for its side effect: it reloads the cache, so getRowsCount is right straight after a
    // removal.
    getCustomResolutionList();
}

bool UiBackend::checkIfResCanBeSaved(int width, int height) {
    const std::string entry = std::to_string(width) + " x " + std::to_string(height);
    const std::vector<std::string> list = confGetList(kCustomResolutions);
    return std::find(list.begin(), list.end(), entry) != list.end();
}

// Refuses when another instance has a custom resolution selected with the same width and height.
// "1920 x 1080" splits into "1920 " and " 1080", which are trimmed and compared as numbers.
bool UiBackend::checkIfResCanBeDeleted(const QString& resolution) {
    const QStringList parts = resolution.split(QLatin1Char('x'), Qt::SkipEmptyParts);
    // Not a "width x height" text: no instance can be using it.
    if (parts.size() != 2) return true;
    const int width = parts[0].trimmed().toInt();
    const int height = parts[1].trimmed().toInt();
    const std::string current = confGetCurrentInstance();
    for (const std::string& name : confGetInstanceNames()) {
        // The current instance doesn't block a deletion, even when it uses this resolution.
        if (name == current) continue;
        const std::string prefix = "tvx.instance." + name + ".";
        // The size alone isn't enough: an instance with the same size but without the custom
        // selection doesn't need the entry. Whole keys are used because the instance getters reach
        // only the current instance.
        if (::confGetBool(prefix + "custom_resolution_selected") && ::confGetI32(prefix + "fb_width") == width &&
            ::confGetI32(prefix + "fb_height") == height)
            return false;
    }
    return true;
}
