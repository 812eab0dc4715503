// The UI backend's configuration access and flags, the settings section models, and the player's
// settings window loaded from its real QML: every page, changes committed to the file, discards.
#include <gtest/gtest.h>

#include <QJsonObject>
#include <QJsonValue>
#include <QMetaMethod>
#include <QQmlListReference>
#include <QSignalSpy>
#include <QTest>

#include <memory>

#include "DiskTools.h"
#include "QtTestSupport.h"
#include "UiTestSupport.h"

namespace {

// Follows settings from the UI through a pending change into the configuration file, and back
// again on a discard. The backend tests call UiBackend directly or through evaluated QML
// expressions, the model test builds a section list from inline QML, and the SettingsWindowTest
// fixture loads the player's window and mostly drives it with synthetic mouse and key events.
// Pending state is read from the backend and committed state from the text of SettingsConf, so a
// test can tell the two apart. The configuration and the published backend have to exist before a
// window is created and must outlast it.
const char kInstance[] = "Pie64";
using uitest::SettingsConf;

// Calls a function declared in QML by its name. Untyped QML functions take and return QVariant, so
// all arguments and the result travel as that type. A failed call is reported and returns an
// invalid QVariant.
QVariant call(QObject* object, const char* method, QVariantList args = {}) {
    QVariant out;
    bool ok = false;
    // Q_ARG lists are fixed at compile time, so each argument count needs a call of its own. More
    // than two arguments leave ok false and fail the check below.
    switch (args.size()) {
        case 0: ok = QMetaObject::invokeMethod(object, method, Q_RETURN_ARG(QVariant, out)); break;
        case 1:
            ok = QMetaObject::invokeMethod(object, method, Q_RETURN_ARG(QVariant, out), Q_ARG(QVariant, args[0]));
            break;
        case 2:
            ok = QMetaObject::invokeMethod(object, method, Q_RETURN_ARG(QVariant, out), Q_ARG(QVariant, args[0]),
                                           Q_ARG(QVariant, args[1]));
            break;
        default: break;
    }
    EXPECT_TRUE(ok) << method;
    return out;
}

// Every typed slot: read the committed value, record a change (only pending), then discard or commit.
TEST(UiBackendSettings, EachTypeReadsRecordsCommitsAndDiscards) {
    uitest::start();
    SettingsConf conf;
    UiBackend backend;
    // The expressions evaluated below reach the backend under this name, so it is published before
    // the first of them.
    uiSetContextProperty(QStringLiteral("uiBackend"), &backend);
    struct Case {
        const char* type;  // slot family: String, Bool, I32
        bool instance;
        const char* key;
        // Has to match what SettingsConf starts with, because it is compared before the case
        // writes anything.
        QVariant committed;
        QVariant changed;
        // Looked for both before and after the commit: it must be absent while the change is
        // pending.
        const char* fileLine;  // after the commit
        int qmlType;           // what QML receives from the get slot
    };
    // clang-format off
    const Case cases[] = {
        {"String", false, "tvx.locale",              QString("en-US"), QString("de-DE"), "tvx.locale=\"de-DE\"",                     QMetaType::QString},
        {"Bool",   false, "tvx.enable_adb_access",   false,            true,              "tvx.enable_adb_access=\"1\"",             QMetaType::Bool},
        {"I32",    false, "tvx.enable_native_gamepad", 2,              0,                 "tvx.enable_native_gamepad=\"0\"",         QMetaType::Int},
        {"String", true,  "graphics_renderer",       QString("gl"),    QString("vlcn"),   "tvx.instance.Pie64.graphics_renderer=\"vlcn\"", QMetaType::QString},
        {"Bool",   true,  "enable_vsync",            false,            true,              "tvx.instance.Pie64.enable_vsync=\"1\"",   QMetaType::Bool},
        {"I32",    true,  "dpi",                     240,              320,               "tvx.instance.Pie64.dpi=\"320\"",          QMetaType::Int},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const QString scope = c.instance ? QStringLiteral("Instance") : QString();
        // Puts the slot name together from scope and type. The dpi row gives
        // uiBackend.confGetInstanceI32("dpi"), the tvx.locale row
        // uiBackend.confGetString("tvx.locale").
        const QString getter = QStringLiteral("uiBackend.confGet%1%2(\"%3\")").arg(scope, c.type, c.key);
        const auto set = [&](const QVariant& value) {
            // Turns the value into a JavaScript literal: text gets quotes, while numbers and
            // booleans are valid as they print, such as 320 or true.
            const QString literal =
                value.typeId() == QMetaType::QString ? '"' + value.toString() + '"' : value.toString();
            uitest::eval(QStringLiteral("uiBackend.confSet%1%2(\"%3\", %4)").arg(scope, c.type, c.key, literal));
        };
        // Global and instance keys have separate queries, confIsPropModified and
        // confIsInstancePropModified.
        const auto modified = [&] {
            return uitest::eval(QStringLiteral("uiBackend.conf%1(\"%2\")")
                                    .arg(c.instance ? "IsInstancePropModified" : "IsPropModified", c.key))
                .toBool();
        };
        const QVariant read = uitest::eval(getter);
        // The type is checked on its own because QVariants of different number types can compare
        // equal, so the value check alone would let a double pass for an int.
        EXPECT_EQ(read.typeId(), c.qmlType);
        EXPECT_EQ(read, c.committed);

        // Recording the committed value again is no change.
        set(c.committed);
        EXPECT_FALSE(modified());
        set(c.changed);
        EXPECT_TRUE(modified());
        EXPECT_TRUE(backend.confIsModified());
        // The getter already answers with the pending value, while the file still lacks it. The UI
        // can therefore show a change that has not been saved.
        EXPECT_EQ(uitest::eval(getter), c.changed);
        EXPECT_FALSE(conf.has(c.fileLine));

        // A discard has to clear the modified state and also bring the getter back to the
        // committed value.
        backend.confDiscard();
        EXPECT_FALSE(backend.confIsModified());
        EXPECT_EQ(uitest::eval(getter), c.committed);

        set(c.changed);
        // The change is recorded a second time because the discard dropped it. The case leaves its
        // key changed in the file, which does not disturb the others since each row has its own
        // key.
        backend.confCommit();
        EXPECT_FALSE(backend.confIsModified());
        EXPECT_TRUE(conf.has(c.fileLine)) << conf.text();
        EXPECT_EQ(uitest::eval(getter), c.changed);
    }
    // The instance name reaches QML as text, not as an unreadable standard string.
    const QVariant instance = uitest::eval(QStringLiteral("uiBackend.confGetInstance()"));
    EXPECT_EQ(instance.typeId(), QMetaType::QString);
    EXPECT_EQ(instance.toString(), QString(kInstance));
    // The default passed is true, so the false answer cannot have come from the default.
    EXPECT_FALSE(backend.confGetBoolDefaultWhenEmpty(QStringLiteral("tvx.status.raw_mode"), true));
    // The backend is a local object, so its pointer is taken out of the QML context before it is
    // destroyed.
    uiSetContextProperty(QStringLiteral("uiBackend"), nullptr);
}

TEST(UiBackendSettings, ConfSetInstanceKeepsTheNameEvenForAnUnknownInstance) {
    uitest::start();
    SettingsConf conf;
    UiBackend backend;
    // The name goes to two places that may disagree: the UI's global state takes it as given,
    // while the store stays with the instance it has.
    backend.confSetInstance(QStringLiteral("Nougat32"));
    EXPECT_EQ(uiBackendGlobal()->currentInstance, "Nougat32");
    EXPECT_EQ(backend.confGetInstance(), QString(kInstance));  // the store keeps its own
    // The global state is shared beyond this test, so the name is put back.
    backend.confSetInstance(QString::fromLatin1(kInstance));
    EXPECT_EQ(uiBackendGlobal()->currentInstance, kInstance);
}

TEST(UiBackend, FlagsAndConstants) {
    uitest::start();
    UiBackend backend;
    // Counts the notifications: setting true twice gives one, and going back to false gives the
    // second. Writing the same value again must stay silent.
    QSignalSpy moving(&backend, &UiBackend::flickableMovingChanged);
    backend.setProperty("pFlickableMoving", true);
    backend.setProperty("pFlickableMoving", true);
    EXPECT_EQ(moving.count(), 1);
    backend.setProperty("pFlickableMoving", false);
    EXPECT_EQ(moving.count(), 2);
    // The two shortcut flags have no change signal at all.
    const QMetaObject* meta = backend.metaObject();
    EXPECT_FALSE(meta->property(meta->indexOfProperty("pIsShortcutsEnabled")).hasNotifySignal());
    EXPECT_FALSE(meta->property(meta->indexOfProperty("pIsEditingTextfield")).hasNotifySignal());
    backend.setProperty("pIsEditingTextfield", true);
    // Read through the C++ getter, to show that the property and native code share one flag.
    EXPECT_TRUE(backend.isEditingTextfield());
    EXPECT_EQ(backend.property("productName").toString(), QStringLiteral("Tarvix"));
    EXPECT_EQ(backend.property("oem").toString(), QStringLiteral("vrd"));
    EXPECT_EQ(backend.property("qloProductName").toString(), QStringLiteral("Qelmora"));
    // Two dots or more mean at least three parts, as in 10.0.1.
    EXPECT_EQ(backend.property("osVersion").toString().count(QLatin1Char('.')) >= 2, true);
    // Memory and processor count depend on the machine, so the test can only ask that they are
    // positive.
    EXPECT_GT(backend.getMachineRAM(), 0);
    EXPECT_GT(backend.getMachineLogicalCpuCount(), 0);
    // Names with a number suffix or in lower case come back unchanged.
    EXPECT_EQ(backend.translateFolderName(QStringLiteral("New folder (2)")), QStringLiteral("New folder (2)"));
    EXPECT_EQ(backend.translateFolderName(QStringLiteral("new folder")), QStringLiteral("new folder"));
}

TEST(UiBackend, TransparentClickTakesOnlyOpaquePixelsInsideTheImage) {
    uitest::start();
    UiBackend backend;
    const QUrl qrcAsset(QStringLiteral("qrcAssets/Close.svg"));
    // The arguments are the drawn width and height, then the click position. A width of 0 leaves
    // no area to hit, so the click is refused although the image exists.
    EXPECT_FALSE(backend.isTransparentClickAccepted(qrcAsset, 0, 20, 1, 1));
    // An image that cannot be loaded refuses the click as well.
    EXPECT_FALSE(backend.isTransparentClickAccepted(QUrl(QStringLiteral("qrcAssets/None.png")), 20, 20, 1, 1));
    // The asset is opaque in its middle and transparent in its corner.
    const QImage asset(QStringLiteral(":/qrcAssets/Close.svg"));
    ASSERT_FALSE(asset.isNull());
    // The one value serves as width and height and as the base of the positions. With a width of
    // 24 the middle is (12, 12), and the last column inside is 23, so x = 24 misses.
    const int w = asset.width();
    EXPECT_FALSE(backend.isTransparentClickAccepted(qrcAsset, w, w, 0, 0));
    EXPECT_TRUE(backend.isTransparentClickAccepted(qrcAsset, w, w, w / 2, w / 2));
    EXPECT_FALSE(backend.isTransparentClickAccepted(qrcAsset, w, w, w, w / 2));  // the right edge is outside
}

TEST(UiSettingElementModel, DefaultsWritesAndTheListContract) {
    uitest::start();
    tvxtest::LogCapture log;
    std::unique_ptr<QObject> list(uitest::create(R"(
import QtQuick
import SettingElementModel 1.0
import SettingElementModelList 1.0
SettingElementModelList {
    SettingElementModel { objectName: "first" }
    SettingElementModel { objectName: "second"; pButtonId: "shortcuts"; pButtonText: "Shortcuts" }
    SettingElementModel { objectName: "third"; pComponentArgs: { "pParentWindow": "plr" } }
    function fOutside() { return pSettingElements[7] === undefined || pSettingElements[7] === null }
})"));
    ASSERT_TRUE(list);
    auto* models = qobject_cast<UiSettingElementModelList*>(list.get());
    ASSERT_TRUE(models);
    // The elements come back as a copy in the order of their declaration. It is kept to be
    // compared with the list after the list has changed.
    std::vector<UiSettingElementModel*> elements = models->settingElements();
    ASSERT_EQ(elements.size(), 3u);
    EXPECT_EQ(elements[0]->objectName(), QStringLiteral("first"));
    EXPECT_EQ(elements[2]->objectName(), QStringLiteral("third"));
    UiSettingElementModel* first = elements[0];
    EXPECT_EQ(first->buttonText(), QString());
    // Without arguments from the QML the model holds a JSON string, not a JSON null or an object.
    EXPECT_EQ(first->componentArgs(), QJsonValue(QString()));
    EXPECT_EQ(first->componentObj(), nullptr);
    EXPECT_FALSE(first->showRedDot());
    EXPECT_TRUE(first->isVisible());
    // An object literal in QML arrives as a JSON object whose members can be read by name.
    EXPECT_EQ(elements[2]->componentArgs().toObject().value("pParentWindow").toString(), QStringLiteral("plr"));

    QSignalSpy text(first, &UiSettingElementModel::buttonTextChanged);
    first->setProperty("pButtonText", "Display");
    first->setProperty("pButtonText", "Display");
    // This setter notifies on every write, even when the text is the same, unlike pFlickableMoving
    // on the backend.
    EXPECT_EQ(text.count(), 2);

    // Out-of-range rows give nothing; a copy taken earlier does not follow the list.
    QQmlListReference ref(list.get(), "pSettingElements");
    ASSERT_TRUE(ref.isValid());
    EXPECT_EQ(ref.at(-1), nullptr);
    EXPECT_EQ(ref.at(3), nullptr);
    // The same rule seen from QML: index 7 of a list of three gives undefined or null and raises
    // no error.
    EXPECT_TRUE(call(list.get(), "fOutside").toBool());
    // Replacing a row that does not exist neither fails nor makes the list longer.
    ref.replace(9, first);
    EXPECT_EQ(ref.count(), 3);
    // Lives on the stack, so it has to leave the list before the end of the test; the removeLast
    // below takes it out.
    UiSettingElementModel extra;
    ref.append(&extra);
    // The earlier copy still has three elements while a fresh one has four.
    EXPECT_EQ(elements.size(), 3u);
    EXPECT_EQ(models->settingElements().size(), 4u);
    ref.removeLast();
    ref.clear();
    ref.removeLast();  // on an empty list: nothing
    EXPECT_EQ(ref.count(), 0);
}

// The settings window as the player opens it, against the real QML.
class SettingsWindowTest : public ::testing::Test {
protected:
    // The order matters: the configuration comes first, then the published backend, and the window
    // last, since its pages read settings while they load. The window is not shown here; tests
    // that send it events show it themselves.
    void SetUp() override {
        uitest::start();
        conf_ = std::make_unique<SettingsConf>();
        uiSetContextProperty(QStringLiteral("uiBackend"), &backend_);
        QQmlComponent component(uiGetQmlEngine(), QUrl(QStringLiteral("qrc:/PlrSettingsWindow.qml")));
        window_.reset(qobject_cast<QQuickWindow*>(component.create(uiGetQmlEngine()->rootContext())));
        // A fatal failure here makes gtest skip the test body but still run TearDown.
        ASSERT_TRUE(window_) << component.errorString().toStdString();
        window_->setProperty("pParentWindow", "plr");
    }
    // Takes things down in the reverse order: the window goes while its bindings can still reach
    // the backend, then the name is cleared, and the configuration goes last.
    void TearDown() override {
        // The window is null when SetUp could not create it.
        if (window_) window_->close();
        window_.reset();
        uiSetContextProperty(QStringLiteral("uiBackend"), nullptr);
        conf_.reset();
    }
    // The sections as native code reaches them: through pSettingsItems' element list.
    std::vector<UiSettingElementModel*> elements() {
        // Gives an empty list when the property is missing or of another type, so callers see zero
        // sections instead of a null pointer.
        auto* list = qobject_cast<UiSettingElementModelList*>(window_->property("pSettingsItems").value<QObject*>());
        return list ? list->settingElements() : std::vector<UiSettingElementModel*>{};
    }
    // Finds a page by the object name of its loaded component. Sections without a component are
    // passed over, and an unknown name gives null.
    QObject* page(const QString& name) {
        for (UiSettingElementModel* e : elements())
            if (e->componentObj() && e->componentObj()->objectName() == name) return e->componentObj();
        return nullptr;
    }
    // The index must be a valid section; at() throws when it is out of range.
    QQuickItem* pageAt(int index) { return qobject_cast<QQuickItem*>(elements().at(index)->componentObj()); }
    // The item of that object name below `root` (a window: its content), by the visual tree.
    QQuickItem* find(QObject* root, const QString& name) { return uitest::find(root, name); }
    // Clicks the middle of an item through the window, as a mouse would. Its assertions end this
    // helper and mark the test as failed, but the test itself carries on. A null item is reported,
    // so results of find can be passed in directly.
    void click(QQuickItem* item) {
        ASSERT_TRUE(item);
        // The event goes to a point in the window, so for a hidden item it would land on whatever
        // else is there.
        ASSERT_TRUE(item->isVisible());
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(window_.get(), Qt::LeftButton, {}, centre.toPoint());
    }
    // Changes the page by clicking its button in the section list, then checks that the window
    // followed. Setting pCurrentIndex directly would leave the button untested.
    void openSection(int index) {
        click(find(window_.get(), QStringLiteral("settingsButton_") + sectionId(index)));
        ASSERT_EQ(window_->property("pCurrentIndex").toInt(), index);
    }
    // The suffix of a section button's object name: the button id if there is one, otherwise the
    // index. Section 8 gives settingsButton_shortcuts, while a section 5 without an id would give
    // settingsButton_5.
    QString sectionId(int index) {
        const QString id = elements().at(index)->buttonId();
        return id.isEmpty() ? QString::number(index) : id;
    }
    // The switch inside a toggle row of a page.
    QQuickItem* toggleOf(QObject* page, const QString& row) {
        QQuickItem* item = find(page, row);
        if (!item) return nullptr;
        // Returns the first switch it meets. The loop form also copes with a row that has none,
        // which then ends in the null below.
        for (QQuickItem* sw : uitest::items(item, "QQuickSwitch")) return sw;
        return nullptr;
    }

    // gtest builds a new fixture for each test, so no test sees the settings another one changed.
    std::unique_ptr<SettingsConf> conf_;
    UiBackend backend_;
    std::unique_ptr<QQuickWindow> window_;
};

TEST_F(SettingsWindowTest, LoadsEveryPageWithTheNamesTheProgramCalls) {
    // Starts after SetUp has created the window, so it covers showing the window, the calls by
    // name and the visits to the pages.
    tvxtest::LogCapture log;
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    EXPECT_EQ(window_->objectName(), QStringLiteral("settingsWindow"));
    // The player's shortcuts are off while the settings window is open; the end of this test
    // checks that closing it turns them on again.
    EXPECT_FALSE(backend_.isShortcutsEnabled());
    const std::vector<UiSettingElementModel*> sections = elements();
    // Fatal, because the fixed indices and the sources table below rely on exactly twelve
    // sections.
    ASSERT_EQ(sections.size(), 12u);
    // Listed in section order. The section numbers used throughout these tests are positions in
    // this table: 5 is the gamepad page, 8 the shortcuts, 10 the advanced page.
    const char* sources[] = {"UiPerformanceSetting", "UiDisplaySetting",   "UiGraphicsSetting",     "PlrGameSetting",
                             "PlrAudioSetting",      "PlrGamepadSetting",  "PlrPreferencesSetting", "PlrDeviceSetting",
                             "PlrShortcutsSetting",  "PlrUserDataSetting", "PlrAdvancedSetting",    "PlrAboutSetting"};
    for (size_t i = 0; i < sections.size(); ++i) {
        EXPECT_EQ(sections[i]->qmlSource(), QStringLiteral("qrc:/%1.qml").arg(sources[i]));
        // The pages exist before they are first visited, which is why functions can be called on
        // them by name at once.
        EXPECT_NE(sections[i]->componentObj(), nullptr) << sources[i];
        EXPECT_FALSE(sections[i]->buttonText().isEmpty());
    }
    EXPECT_EQ(sections[3]->buttonId(), QStringLiteral("gameSettings"));
    EXPECT_EQ(sections[8]->buttonId(), QStringLiteral("shortcuts"));
    EXPECT_EQ(sections[10]->buttonId(), QStringLiteral("advanceSettings"));
    EXPECT_EQ(pageAt(0)->property("pVmName").toString(), QString(kInstance));

    // Every function the program invokes by name, on the object it invokes it on, with its arguments.
    struct Contract {
        const char* object;  // "" for the window
        // indexOfMethod compares text, so the signature must be in Qt's normalized form: no
        // spaces, and QVariant for each untyped QML parameter.
        const char* signature;
    };
    const Contract contract[] = {
        {"", "fReloadSettingComboboxes()"},
        {"", "fAdvanceSettingChangedClbk(QVariant)"},
        {"", "fPreferenceSettingChangedClbk(QVariant)"},
        {"", "fRefreshAudioSettingModels(QVariant)"},
        {"", "fIsAnyAppSettingsChanged()"},
        {"", "fClearChangedSettingsOfApp()"},
        {"advanceSetting", "fOnAppDataCleared(QVariant)"},
        {"deviceProfile", "fDeviceRootSettingChangedClbk(QVariant)"},
        {"deviceProfile", "fDeviceProfileSettingChangedClbk(QVariant)"},
        {"deviceProfile", "fSetDeviceProfile(QVariant)"},
        {"deviceProfile", "fDeviceProfileReceiveFailed()"},
        {"aboutSettings", "fCheckForUpdateCallback(QVariant,QVariant)"},
        {"shortcutSettings", "fReloadShortcutsForTranslations()"},
        {"audioSetting", "fRefreshAudioSettingModels(QVariant)"},
        {"gameSetting", "fIsAnyAppSettingsChanged()"},
        {"gamepadSetting", "fOnQmlLoaded()"},
        {"userData", "fOnQmlLoaded()"},
    };
    for (const Contract& c : contract) {
        // The first character tells the two apart: an empty name stands for the window itself,
        // other names are looked up among the pages.
        QObject* target = *c.object ? page(QString::fromLatin1(c.object)) : window_.get();
        ASSERT_NE(target, nullptr) << c.object;
        // indexOfMethod returns -1 for an unknown signature, so renaming a function or changing
        // its parameter count in the QML shows up here.
        EXPECT_GE(target->metaObject()->indexOfMethod(c.signature), 0) << c.object << "." << c.signature;
    }
    // The program's calls run without errors.
    call(window_.get(), "fReloadSettingComboboxes");
    call(window_.get(), "fAdvanceSettingChangedClbk", {1});
    call(window_.get(), "fPreferenceSettingChangedClbk", {0});
    // The answer is passed as JSON text, and parsing it is left to the page.
    call(page("deviceProfile"), "fSetDeviceProfile",
         {QStringLiteral(R"({"success":true,"device_profile_list":[{"pcode":"p7","display_name":"Phone 7"}],)"
                         R"("ca_selector_list":[{"ca_selector":"c1","display_name":"Carrier"}]})")});
    // Text that is no JSON must be survived quietly. A QML error here would not fail the call's
    // line but appear in the log checked at the end.
    call(page("deviceProfile"), "fSetDeviceProfile", {QStringLiteral("not json")});
    call(page("aboutSettings"), "fCheckForUpdateCallback", {0, QStringLiteral(R"({"update_available":"false"})")});

    // Opening and filling the pages changed nothing.
    EXPECT_FALSE(backend_.confIsModified());
    // Runs after the check for changes, so that check covers loading and the calls above, not the
    // clicks.
    for (int i = 0; i < 12; ++i) {
        openSection(i);
        EXPECT_TRUE(pageAt(i)->isVisible());
    }
    // The streamed message is evaluated only when the check fails, so front() is not reached on an
    // empty list.
    EXPECT_TRUE(uitest::problems(log).empty()) << uitest::problems(log).front();
    window_->close();
    EXPECT_TRUE(backend_.isShortcutsEnabled());
}

// Away from the player the graphics page offers Vulkan by the answer the player's renderer stored.
TEST_F(SettingsWindowTest, VulkanIsOfferedByThePlayersStoredAnswer) {
    // Looks through the entries of the renderer row for the value vlcn. It takes the window as an
    // argument because two windows are compared.
    auto offersVulkan = [this](QQuickWindow* window) {
        QQuickItem* row = find(window, QStringLiteral("graphics_renderer"));
        EXPECT_NE(row, nullptr);
        if (!row) return false;
        for (const QVariant& e : row->property("pEntries").toList())
            if (e.toMap().value(QStringLiteral("value")).toString() == QStringLiteral("vlcn")) return true;
        return false;
    };
    EXPECT_TRUE(offersVulkan(window_.get())) << "the configuration says Vulkan runs";
    // Written through the store's own functions, which return 0 on success. The backend is not
    // involved.
    ASSERT_EQ(confSetInstanceBool("vulkan_supported", false), 0);
    ASSERT_EQ(confCommit(), 0);
    // A second window is built because it has to read the new answer while loading. It belongs to
    // the test body and so is gone before TearDown clears the backend.
    QQmlComponent component(uiGetQmlEngine(), QUrl(QStringLiteral("qrc:/PlrSettingsWindow.qml")));
    std::unique_ptr<QQuickWindow> other(qobject_cast<QQuickWindow*>(component.create(uiGetQmlEngine()->rootContext())));
    ASSERT_TRUE(other);
    EXPECT_FALSE(offersVulkan(other.get()));
}

TEST_F(SettingsWindowTest, AChangeOnEachPageReachesTheFileOnSave) {
    const SettingsConf& conf = *conf_;
    disktest::installTool("QV-ForceGPU");
    // Clears the recorded runs, so the count at the end holds just the runs this test causes.
    disktest::resetTools();
    tvxtest::LogCapture log;
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    QQuickItem* save = find(window_.get(), QStringLiteral("settingsSaveButton"));
    ASSERT_TRUE(save);
    EXPECT_FALSE(save->isEnabled());
    // The three ways to work a row: click its switch, pick an entry of its combo box, or type into
    // its text field.
    enum Kind { Switch, Combo, Field };
    struct Case {
        int section;
        // Object name of the row within its page. It need not equal the key written: the
        // resolution row is checked through fb_width.
        const char* row;
        Kind kind;
        const char* value;  // the option to pick or the text to type
        const char* fileLine;
    };
    // clang-format off
    const Case cases[] = {
        {0,  "enable_vsync",                Switch, nullptr,     "tvx.instance.Pie64.enable_vsync=\"1\""},
        {0,  "cpus",                        Combo,  "1",         "tvx.instance.Pie64.cpus=\"1\""},
        {1,  "dpi",                         Combo,  "320",       "tvx.instance.Pie64.dpi=\"320\""},
        {1,  "resolution",                  Combo,  "1920x1080", "tvx.instance.Pie64.fb_width=\"1920\""},
        {2,  "graphics_renderer",           Combo,  "vlcn",      "tvx.instance.Pie64.graphics_renderer=\"vlcn\""},
        {2,  "prefer_dedicated_gpu",        Switch, nullptr,     "tvx.prefer_dedicated_gpu=\"1\""},
        {3,  "enable_esc_fullscreen",       Switch, nullptr,     "tvx.enable_esc_fullscreen=\"0\""},
        {4,  "android_sound_while_tapping", Switch, nullptr,     "tvx.instance.Pie64.android_sound_while_tapping=\"0\""},
        {5,  "enable_gamepad_vibration",    Switch, nullptr,     "tvx.enable_gamepad_vibration=\"0\""},
        {5,  "enable_native_gamepad",       Combo,  "0",         "tvx.enable_native_gamepad=\"0\""},
        {6,  "pin_to_top",                  Switch, nullptr,     "tvx.instance.Pie64.pin_to_top=\"1\""},
        {6,  "locale",                      Combo,  "fr-FR",     "tvx.locale=\"fr-FR\""},
        {7,  "device_custom_model",         Field,  "Tab 9 \u00e9", "tvx.instance.Pie64.device_custom_model=\"Tab 9 \u00e9\""},
        {10, "mem_swap_enabled",            Switch, nullptr,     "tvx.mem_swap_enabled=\"1\""},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        openSection(c.section);
        QQuickItem* page = pageAt(c.section);
        // Searched below the section's own page, so an equal name on another page cannot be picked
        // up.
        QQuickItem* row = find(page, QString::fromLatin1(c.row));
        ASSERT_TRUE(row);
        if (c.kind == Switch) {
            click(toggleOf(page, QString::fromLatin1(c.row)));
        } else if (c.kind == Combo) {
            // Pick the option as the combo box's own activation does.
            const QVariantList entries = row->property("pEntries").toList();
            // The option is found by its stored value, not by its shown text. It stays -1 if the
            // row does not offer the value, which the assertion catches.
            int index = -1;
            for (int i = 0; i < entries.size(); ++i)
                if (entries[i].toMap().value("value").toString() == QString::fromLatin1(c.value)) index = i;
            ASSERT_GE(index, 0) << c.value;
            QQuickItem* combo = uitest::items(row, "QQuickComboBox").at(0);
            combo->setProperty("currentIndex", index);
            // Setting currentIndex from code does not raise activated, which Qt Quick Controls
            // keeps for user choices, so the signal is sent by hand. The index is set first, for
            // handlers that read it from the combo box.
            QMetaObject::invokeMethod(combo, "activated", Q_ARG(int, index));
        } else {
            QQuickItem* field = uitest::items(row, "QQuickTextField").at(0);
            field->forceActiveFocus();
            // Read as UTF-8 because the sample text holds a letter outside ASCII, which must reach
            // the file intact.
            field->setProperty("text", QString::fromUtf8(c.value));
            // Setting the text property is not typing, so Return is sent to make the field take
            // the entry as the user's.
            QTest::keyClick(window_.get(), Qt::Key_Return);
        }
        EXPECT_TRUE(backend_.confIsModified());
        // Before the save the change exists in the backend alone; the file must not have it yet.
        EXPECT_FALSE(conf.has(c.fileLine));
        // Events are processed until the button follows the change. A click on a button that is
        // still disabled would do nothing.
        ASSERT_TRUE(tvxtest::pumpUntil([&] { return save->isEnabled(); }));
        click(save);
        EXPECT_TRUE(conf.has(c.fileLine)) << conf.text();
        EXPECT_FALSE(backend_.confIsModified());
        // Back to the starting state, so the next case again shows that its own change enables the
        // button.
        EXPECT_FALSE(save->isEnabled());
    }
    // Only what the user changed was written: keys the pages showed keep their values.
    EXPECT_TRUE(conf.has("tvx.instance.Pie64.enable_high_fps=\"0\""));
    EXPECT_TRUE(conf.has("tvx.ui_scale_factor=\"1.00\""));
    EXPECT_TRUE(conf.has("tvx.instance.Pie64.graphics_engine=\"aga\""));
    EXPECT_TRUE(conf.has("tvx.instance.Pie64.ram=\"2048\""));
    EXPECT_TRUE(conf.has("tvx.instance.Pie64.custom_resolution_selected=\"0\""));
    // The resolution row stands for a width and a height. The table checks the width and this line
    // the height.
    EXPECT_TRUE(conf.has("tvx.instance.Pie64.fb_height=\"1080\""));
    // The changed GPU preference starts its tool once.
    ASSERT_TRUE(tvxtest::pumpUntil([] { return !disktest::toolRuns().empty(); }));
    // The whole list is compared, so a second start would fail too. The run holds the tool's name,
    // the 1 for the switched-on preference and the install folder.
    EXPECT_EQ(disktest::toolRuns(), (std::vector<std::vector<std::string>>{{"QV-ForceGPU", "1", testInstallDir()}}));
    EXPECT_TRUE(uitest::problems(log).empty()) << uitest::problems(log).front();
}

// Save follows the typing: no Enter or focus change is needed.
TEST_F(SettingsWindowTest, TypedTextEnablesSaveAtOnce) {
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    QQuickItem* save = find(window_.get(), QStringLiteral("settingsSaveButton"));
    openSection(7);
    QQuickItem* field = uitest::items(find(pageAt(7), QStringLiteral("device_custom_brand")), "QQuickTextField").at(0);
    // Key events go to the item with the focus, and the window has to be exposed first for this to
    // work.
    field->forceActiveFocus();
    // Sends real key presses one by one, unlike the text property set in the test above, and
    // leaves out Return on purpose.
    for (char c : std::string("Zeta")) QTest::keyClick(window_.get(), c);
    ASSERT_TRUE(tvxtest::pumpUntil([&] { return save->isEnabled(); }));
    // The full text is already pending in the backend before anything is saved.
    EXPECT_EQ(backend_.confGetInstanceString(QStringLiteral("device_custom_brand")), QStringLiteral("Zeta"));
    click(save);
    EXPECT_TRUE(conf_->has("tvx.instance.Pie64.device_custom_brand=\"Zeta\"")) << conf_->text();
}

// A row whose feature is missing says why under its description, not only in a tooltip.
TEST_F(SettingsWindowTest, RowsThatCannotWorkSayWhy) {
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    struct Case {
        int section;
        const char* row;
        const char* reason;  // empty: the row works
    };
    // The last row is the counter-example: it works, so its reason item exists but has to stay
    // hidden.
    const Case cases[] = {
        {9, "diskCleanup", "Disk compaction is not available in this version yet."},
        {9, "backupRestore", "Backup and restore are not available in this version yet."},
        {0, "enable_fps_display", "The frame-rate counter is not drawn on this platform yet."},
        {11, "checkForUpdate", "Checking for updates is not available in this version yet."},
        {0, "enable_vsync", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        openSection(c.section);
        QQuickItem* row = find(pageAt(c.section), QString::fromLatin1(c.row));
        ASSERT_TRUE(row);
        QQuickItem* reason = find(row, QStringLiteral("pendingReason"));
        ASSERT_TRUE(reason);
        // Visibility must match whether a reason is expected, so a working row that shows one
        // fails as well.
        EXPECT_EQ(reason->isVisible(), *c.reason != '\0');
        if (*c.reason) {
            EXPECT_EQ(reason->property("text").toString(), QString::fromUtf8(c.reason));
        }
    }
    // The instance's architectures, or that none were reported.
    openSection(10);
    QQuickItem* abis = find(pageAt(10), QStringLiteral("abiList"));
    ASSERT_TRUE(abis);
    // The test's configuration leads to the fallback text, shown in place of a list of
    // architectures.
    EXPECT_EQ(abis->property("pDescription").toString(), QStringLiteral("Not reported for this instance"));
}

TEST_F(SettingsWindowTest, DiscardAndCloseRestoreThePage) {
    const SettingsConf& conf = *conf_;
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    openSection(5);
    QQuickItem* vibration = toggleOf(pageAt(5), QStringLiteral("enable_gamepad_vibration"));
    ASSERT_TRUE(vibration);
    // The switch starts on, so a single click records a change to off.
    EXPECT_TRUE(vibration->property("checked").toBool());
    click(vibration);
    EXPECT_FALSE(vibration->property("checked").toBool());
    // Asked for the key by name, to show that the click changed this very setting.
    EXPECT_TRUE(backend_.confIsPropModified(QStringLiteral("tvx.enable_gamepad_vibration")));
    QQuickItem* discard = find(window_.get(), QStringLiteral("settingsDiscardButton"));
    // The button turns on only once the pending change has reached it, so events are processed
    // until then.
    ASSERT_TRUE(tvxtest::pumpUntil([&] { return discard->isEnabled(); }));
    click(discard);
    // The discard has to reach the control on the page as well as the backend; otherwise the
    // switch would show a value that is no longer pending.
    EXPECT_TRUE(vibration->property("checked").toBool());
    EXPECT_FALSE(backend_.confIsModified());

    // A shortcut recorded from the keyboard, then the window closed without saving.
    openSection(8);
    QQuickItem* row = find(pageAt(8), QStringLiteral("shortcut.take_screenshot"));
    ASSERT_TRUE(row);
    QQuickItem* field = uitest::items(row, "QQuickTextField").at(0);
    field->forceActiveFocus();
    // The field records the combination instead of typing a letter, and shows it as text with a
    // plus between the parts.
    QTest::keyClick(window_.get(), Qt::Key_P, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(field->property("text").toString(), QStringLiteral("Ctrl + Alt + P"));
    // The recorded combination is pending under the shortcut's key, ready to be lost when the
    // window closes.
    EXPECT_EQ(backend_.confGetString(QStringLiteral("tvx.shortcut.take_screenshot")), QStringLiteral("Ctrl + Alt + P"));
    // A combination another shortcut holds is refused.
    QTest::keyClick(window_.get(), Qt::Key_I, Qt::ControlModifier | Qt::ShiftModifier);
    // After the refusal the field still shows the combination recorded before, not an empty text.
    EXPECT_EQ(field->property("text").toString(), QStringLiteral("Ctrl + Alt + P"));
    // Closing without saving has to drop pending changes just as the discard button does.
    window_->close();
    EXPECT_FALSE(backend_.confIsModified());
    // The key must be missing from the file altogether, so neither the new combination nor a
    // default was written.
    EXPECT_EQ(conf.text().find("take_screenshot"), std::string::npos);
}

}  // namespace
