// The macro manager's windows on the real QML: settings with the start-up macro and a shortcut that is
// refused when taken, the inline rename, a merged macro made in the merge window, schedules made in the
// scheduler (a past one dimmed), export into a folder and an import with the rename-or-replace window.
#include <gtest/gtest.h>

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QQmlComponent>
#include <QQuickWindow>
#include <QStringListModel>
#include <QTest>
#include <QThread>
#include <QUrl>

#include <filesystem>
#include <functional>
#include <memory>

#include "MnsTestSupport.h"
#include "UiTestSupport.h"
#include "conf/Conf.h"
#include "mns/Mns.h"
#include "mns/MnsBackend.h"
#include "mns/MnsGlobal.h"
#include "mns/MnsLog.h"
#include "mns/MnsMacroViewModel.h"
#include "mns/MnsMetaData.h"
#include "mns/MnsScheduler.h"
#include "ui/Ui.h"

namespace {

// Thirty rounds with 10 ms pauses, about 300 ms in all. No condition is checked: queued calls and
// short animations simply get time to run. A result that can take longer needs its own loop around
// this, as the import test has.
void settle() {
    for (int i = 0; i < 30; ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
}

// A QML function of the object with up to five arguments.
QVariant call(QObject* object, const char* function, const QVariantList& args = {}) {
    QVariant result;
    QVariant a[5];
    for (int i = 0; i < args.size() && i < 5; ++i) a[i] = args[i];
    const auto arg = [&](int i) { return Q_ARG(QVariant, a[i]); };
    bool ok = false;
    // invokeMethod() matches a function by its number of arguments, so each count needs its own
    // call. More than five arguments end in the default branch with the extra ones dropped. An
    // unknown function or a wrong count leaves ok false: the check then fails with the function's
    // name, and the caller gets an invalid QVariant.
    switch (args.size()) {
        case 0: ok = QMetaObject::invokeMethod(object, function, Q_RETURN_ARG(QVariant, result)); break;
        case 1: ok = QMetaObject::invokeMethod(object, function, Q_RETURN_ARG(QVariant, result), arg(0)); break;
        case 2: ok = QMetaObject::invokeMethod(object, function, Q_RETURN_ARG(QVariant, result), arg(0), arg(1)); break;
        case 3:
            ok = QMetaObject::invokeMethod(object, function, Q_RETURN_ARG(QVariant, result), arg(0), arg(1), arg(2));
            break;
        case 4:
            ok = QMetaObject::invokeMethod(object, function, Q_RETURN_ARG(QVariant, result), arg(0), arg(1), arg(2),
                                           arg(3));
            break;
        default:
            ok = QMetaObject::invokeMethod(object, function, Q_RETURN_ARG(QVariant, result), arg(0), arg(1), arg(2),
                                           arg(3), arg(4));
            break;
    }
    EXPECT_TRUE(ok) << function;
    return result;
}

// Each case gets its own macro folder, settings, model, backend and manager window, while the QML
// engine and the schedule thread are started once for the suite. The window reaches the backend
// through the context property mnsBackend; the module reaches the model, the backend and the
// window through g_mns. Cases act on items found by object name and then check the model, the
// stored files or the window's pMessage.
class MnsWindows : public testing::Test {
protected:
    static void SetUpTestSuite() {
        const std::string home = tvxtest::testRoot() + "/home";
        std::filesystem::create_directories(home);
        // HOME moves into the test folder before the UI starts, so that code which looks up the
        // home directory from then on gets the test's own.
        setenv("HOME", home.c_str(), 1);
        uitest::start();
        // The type is registered before the first window is opened, because QML resolves its
        // imports when a component is compiled.
        qmlRegisterType<MnsMacroViewModel>("MacroViewModel", 1, 0, "MacroViewModel");
        qRegisterMetaType<MnsMacroSettings>("MnsMacroSettings");
        mnsStartScheduleThread();
    }
    void SetUp() override {
        settings_ = std::make_unique<uitest::SettingsConf>();
        g_mns->instanceName = "Pie64";
        mnsSetMacroFolder(folder_.path() + "/UserScripts");
        model_ = std::make_shared<MnsMacroViewModel>();
        g_mns->macroViewModel = model_;
        // fill() is virtual: the derived fixtures put their own rows here. It runs before the
        // backend and the window exist, so both start on the complete list.
        fill();
        model_->rebuildIndex();
        backend_ = std::make_unique<MnsBackend>(nullptr, model_);
        g_mns->backend = backend_.get();
        // The property has to be in place before the manager is created, so that bindings which
        // read mnsBackend find it on their first evaluation.
        uiSetContextProperty(QStringLiteral("mnsBackend"), backend_.get());
        manager_ = open("MnsMacroManagerWindow.qml");
        g_mns->qmlRoot = manager_.get();  // the player window passes the results on to it
    }
    // Windows go first, the child and then the manager, while the model and the backend they use
    // still exist. manager_ can be null here when its QML could not be created.
    void TearDown() override {
        if (QObject* child = manager_ ? manager_->property("pChild").value<QObject*>() : nullptr)
            QMetaObject::invokeMethod(child, "close");
        settle();
        manager_.reset();
        g_mns->qmlRoot = nullptr;
        // The schedule record outlives the case, so what a case has scheduled is removed before
        // the lists are dropped. The first row is read again in each round, because a removal
        // moves the next schedule into its place. The list is null when no scheduler was used.
        while (g_mnsSchedule->scheduleListModel && g_mnsSchedule->scheduleListModel->pCount() > 0)
            g_mnsSchedule->scheduleListModel->removeScheduleMacro(
                g_mnsSchedule->scheduleListModel->rows()[0]->scheduleMacroId);
        settle();
        // The engine holds a plain pointer to the backend, so the property is cleared before the
        // backend is destroyed.
        uiSetContextProperty(QStringLiteral("mnsBackend"), nullptr);
        backend_.reset();
        g_mnsSchedule->scheduleListModel.reset();
        g_mnsSchedule->proxyListModel.reset();
        g_mns->macroViewModel.reset();
        settings_.reset();
    }
    // Cases rely on these positions: 0 Farm run, 1 Daily reward, 2 the folder Box, 3 the merged
    // macro with both macros in one step. The shortcut goes to row 1, Daily reward. Just the two
    // plain macros get event files; the merged one refers to them by name.
    virtual void fill() {
        add("Farm run", false, {});
        add("Daily reward", false, {});
        add("Box", true, {});
        add("Farm and reward", false, {"Farm run", "Daily reward"});
        model_->rows()[1]->shortcut = "Ctrl + Shift + D";
        for (const char* name : {"Farm run", "Daily reward"}) writeEvents(name);
    }
    // The recording holds both halves of a key press, down at 0 and up at 250. The name becomes
    // the file name unchanged, so it must be valid as one.
    void writeEvents(const char* name) {
        tvxtest::writeFile(folder_.path() + "/UserScripts/" + name + ".json",
                           "{\"Events\": [{\"EventType\": \"KeyDown\", \"KeyName\": \"A\", \"Timestamp\": 0},"
                           " {\"EventType\": \"KeyUp\", \"KeyName\": \"A\", \"Timestamp\": 250}]}");
    }
    // The id is the number of rows so far, so ids and row numbers are equal while a list is being
    // filled, and a fill() can pass a parent by its position. A folder must be added before its
    // contents: at() throws for an id that is not in the index yet.
    void add(const char* name, bool folder, const QStringList& runs, int parent = -1, bool open = false) {
        auto item = std::make_shared<MnsMacroInfo>();
        item->name = name;
        item->id = static_cast<int>(model_->rows().size());
        item->isFolder = folder;
        item->parentFolder = parent;
        item->isOpen = open;
        if (parent != -1) {
            const MnsMacroInfo& holder = *model_->idIndex().at(parent).item;
            // A row shows only if its folder is open and itself visible. Below the closed folder a
            // macro starts hidden; below Deep, which is open, Mid and Low start visible.
            item->isVisible = holder.isOpen && holder.isVisible;
        }
        // The id serves as the minute, so rows get different creation times in list order: 10:00,
        // 10:01 and so on. QTime accepts minutes up to 59, so a fill() can add 60 rows at most;
        // the longest one here adds 40.
        item->creationTime = QDateTime(QDate(2024, 5, 1), QTime(10, item->id));
        // A list of macros to run makes the row a merged macro. The whole list becomes one step,
        // not one step for each name.
        if (!runs.isEmpty())
            item->mergeConfigurations.push_back(std::make_shared<MnsMergeConfigration>(runs, 2, 1, 0, 1.0));
        model_->addRow(item, -1);
    }
    std::unique_ptr<QQuickWindow> open(const char* file) {
        QQmlComponent component(uiGetQmlEngine(), QUrl(QStringLiteral("qrc:/") + file));
        QObject* object = component.create(uiGetQmlEngine()->rootContext());
        EXPECT_NE(object, nullptr) << component.errorString().toStdString();
        std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow*>(object));
        // Items for the rows appear as the window is shown and laid out, so the wait comes before
        // a case looks any of them up.
        if (window) window->show();
        settle();
        return window;
    }
    // Clicks open and close the child through events, hence the wait first. An empty pChild gives
    // null, which is how the cases see that a child window has closed.
    QQuickWindow* child() {
        settle();
        return qobject_cast<QQuickWindow*>(manager_->property("pChild").value<QObject*>());
    }
    // The picture is for a person to look at. The result of saving is not checked, so a picture
    // that cannot be written fails no case.
    static void save(QQuickWindow* window, const char* name) {
        settle();
        window->grabWindow().save(QStringLiteral(TVX_SCREENSHOT_DIR "/%1.png").arg(QLatin1String(name)));
    }
    int row(const char* name) const { return model_->rowOfName(std::string(name)); }
    // The name must be in the list, as the index is used unchecked. Call this again after a reload
    // rather than keep the reference, since the list may then hold other records.
    const MnsMacroInfo& at(const char* name) const { return *model_->rows()[static_cast<size_t>(row(name))]; }
    // The object name contains the row's current index, so an item found earlier may stand for
    // another macro once rows have moved. Look it up again after each change. The result is null
    // when the list has no item for the row.
    QQuickItem* rowItem(const char* name) {
        const int r = row(name);
        for (QQuickItem* item : uitest::items(manager_->contentItem(), "QQuickItem"))
            if (item->objectName() == QStringLiteral("macroRow%1").arg(r)) return item;
        return nullptr;
    }
    QQuickItem* inRow(const char* name, const char* child) {
        QQuickItem* r = rowItem(name);
        return r ? uitest::find(r, child) : nullptr;
    }
    // Keys to the focused item of the manager.
    void type(const char* text) {
        // Each byte is sent as one key, so the text has to be plain ASCII.
        for (const char* c = text; *c; ++c) QTest::keyClick(manager_.get(), *c);
        settle();
    }
    // The click goes to the item's own window, so this works for child windows as well as for the
    // manager. A null item records a failure and ends just this helper; the calling case goes on.
    void click(QQuickItem* item) {
        ASSERT_NE(item, nullptr);
        QTest::mouseClick(item->window(), Qt::LeftButton, {},
                          item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
        settle();
    }
    // A double click on the row's name, then the new name typed (not yet entered); the field or null.
    QQuickItem* typeRename(const char* name, const char* text) {
        QQuickItem* label = inRow(name, "macroName");
        if (!label) return nullptr;
        QTest::mouseDClick(manager_.get(), Qt::LeftButton, {},
                           label->mapToScene(QPointF(label->width() / 2, label->height() / 2)).toPoint());
        settle();
        // The field is looked up in the window and not in the row: the manager has one rename
        // field, which it lays over the row being renamed.
        QQuickItem* edit = uitest::find(manager_.get(), "macroNameEdit");
        if (!edit || !edit->isVisible()) return nullptr;
        // The field is emptied first so that it ends up holding nothing but the typed text.
        edit->setProperty("text", "");
        type(text);
        return edit;
    }
    // Another instance's save: the file as it wrote it, then its notice.
    void otherInstanceWrites(const std::function<void(QJsonArray& macros, QJsonArray& organization)>& edit) {
        // The file is read, edited and written back whole, so what the edit leaves alone stays as
        // it was. MetaData.json must have been saved before: from a missing file both lists would
        // come out empty, and the reload would then see no macros.
        const std::string path = folder_.path() + "/UserScripts/MetaData.json";
        QJsonObject file = QJsonDocument::fromJson(QByteArray::fromStdString(tvxtest::readFile(path))).object();
        QJsonArray macros = file.value("Macros").toArray();
        QJsonArray organization = file.value("Organization").toArray();
        edit(macros, organization);
        file.insert("Macros", macros);
        file.insert("Organization", organization);
        tvxtest::writeFile(path, QJsonDocument(file).toJson().toStdString());
        mnsOnMetaDataModified(nullptr);
        settle();
    }
    // The centre of the list's visible slot (rows are 40 px; hidden rows take none).
    QPoint slot(int index) {
        QQuickItem* list = uitest::find(manager_.get(), "macroList");
        // Slot 0 has its centre 20 px below the list's top and slot 4 at 180 px. The list's scroll
        // position is not added, so this holds only while the list stands at its top.
        return list->mapToScene(QPointF(list->width() / 2, index * 40 + 20)).toPoint();
    }
    // Press on the row's handle, move to the slot in small steps, release: what the dragComplete said
    // shows as the window's message.
    void drag(const char* name, int toSlot, int via = -1) {
        QQuickItem* handle = inRow(name, "macroMoveHandle");
        ASSERT_NE(handle, nullptr) << name;
        ASSERT_TRUE(handle->isVisible());
        QPoint at = handle->mapToScene(QPointF(handle->width() / 2, handle->height() / 2)).toPoint();
        QTest::mousePress(manager_.get(), Qt::LeftButton, {}, at);
        // A negative target is skipped, so a drag to slot -1 is a press and a release at the same
        // place. With via given, the pointer first goes there and then on to the slot.
        for (int target : {via, toSlot}) {
            if (target < 0) continue;
            const int y = slot(target).y();
            while (at.y() != y) {
                // The clamp makes the last step shorter, so the pointer ends exactly on the slot's
                // centre and the loop stops. A way of 160 px takes 26 steps of 6 px and one of 4
                // px.
                at.setY(at.y() + std::clamp(y - at.y(), -6, 6));
                QTest::mouseMove(manager_.get(), at);
                QCoreApplication::processEvents();
            }
        }
        QTest::mouseRelease(manager_.get(), Qt::LeftButton, {}, at);
        settle();
    }
    // Hidden rows are included, such as those in a closed folder, so the result follows the
    // model's order and not what is on screen.
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& r : model_->rows()) out.push_back(r->name.toStdString());
        return out;
    }

    tvxtest::TempDir folder_;
    std::unique_ptr<uitest::SettingsConf> settings_;
    std::shared_ptr<MnsMacroViewModel> model_;
    std::unique_ptr<MnsBackend> backend_;
    std::unique_ptr<QQuickWindow> manager_;
};

TEST_F(MnsWindows, SettingsShortcutAndRename) {
    ASSERT_TRUE(manager_);
    save(manager_.get(), "mns_manager");
    QQuickItem* panel = uitest::find(manager_.get(), "macroSettingsPanel");
    ASSERT_NE(panel, nullptr);
    call(panel, "fOpen", {row("Farm run")});
    uitest::find(manager_.get(), "macroPlayOnStart")->setProperty("checked", true);
    uitest::find(manager_.get(), "macroLoopNumber")->setProperty("pValue", 5);
    panel->setProperty("pShortcut", "Ctrl + Shift + D");  // Daily reward's
    save(manager_.get(), "mns_settings");
    // The refused save must leave the panel open with its edits. The loop number 5 and the
    // start-up choice are not set again below, and the second save still has to store them.
    call(panel, "fSave");
    EXPECT_EQ(manager_->property("pMessage").toString(), "This shortcut is already in use");
    EXPECT_TRUE(panel->isVisible());
    panel->setProperty("pShortcut", "Ctrl + Shift + A");
    call(panel, "fSave");
    settle();
    EXPECT_FALSE(panel->isVisible());
    const MnsMacroInfo& farm = *model_->rows()[static_cast<size_t>(row("Farm run"))];
    EXPECT_EQ(farm.shortcut, "Ctrl + Shift + A");
    EXPECT_EQ(farm.loopIterations, 5);
    EXPECT_TRUE(farm.isPlayOnStart);
    // The start-up macro is kept in the configuration by name, so the rename further down has to
    // change this value as well.
    EXPECT_EQ(confGetString("tvx.startup_macro"), "Farm run");

    // CON is a device name on Windows and cannot be used for a file there, in either case of
    // letters. The refusal is the false result together with the message.
    EXPECT_FALSE(call(manager_.get(), "fRename", {row("Farm run"), "Farm run", "con"}).toBool());
    EXPECT_EQ(manager_->property("pMessage").toString(), "This is a reserved file name");
    // Spaces around the new name are cut off, giving "Farming". A merged macro's step and the
    // start-up setting both refer to the macro by name, so the next checks look for the new name
    // in each.
    EXPECT_TRUE(call(manager_.get(), "fRename", {row("Farm run"), "Farm run", "  Farming  "}).toBool());
    EXPECT_EQ(names()[0], "Farming");
    EXPECT_EQ(model_->rows()[3]->mergeConfigurations[0]->macrosToRun->stringList().at(0), "Farming");
    EXPECT_EQ(confGetString("tvx.startup_macro"), "Farming");
}

// Another instance saves while this window is open: the window stays and shows the new list, a rename
// in progress and the settings being edited stay with their macro where it now is, a search stays
// applied, and a merge window follows its macro or closes when it is gone. Closing the window leaves
// the search: it opens again on the whole list.
TEST_F(MnsWindows, AnotherInstancesChangeUpdatesTheOpenWindowInPlace) {
    // This writes the list that fill() made in memory to MetaData.json, the file that
    // otherInstanceWrites() edits.
    mnsSaveToMacroMetaData(nullptr);
    settle();
    // Zed's record is a copy of the first macro's under another name. Its entry in Organization
    // goes to the top, so the rows already there move down by one, and an index remembered from
    // before the reload points at the wrong macro.
    auto zedFirst = [](QJsonArray& macros, QJsonArray& organization) {
        QJsonObject record = macros.at(0).toObject();
        record.insert("Name", "Zed");
        macros.append(record);
        organization.prepend(QJsonObject{{"Name", "Zed"},
                                         {"ID", 9},
                                         {"IsFolder", false},
                                         {"ParentFolder", -1},
                                         {"IsOpen", false},
                                         {"IsVisible", true}});
    };
    QQuickItem* list = uitest::find(manager_.get(), "macroList");
    ASSERT_NE(list, nullptr);

    // A rename under way.
    QQuickItem* edit = typeRename("Daily reward", "Daily bonus");
    ASSERT_NE(edit, nullptr);
    otherInstanceWrites(zedFirst);
    EXPECT_EQ(list->property("count").toInt(), 5);
    EXPECT_EQ(names()[0], "Zed");
    ASSERT_TRUE(edit->isVisible());
    EXPECT_EQ(edit->property("text").toString(), "Daily bonus");
    QQuickItem* moved = rowItem("Daily reward");
    ASSERT_NE(moved, nullptr);
    // Daily reward has moved from row 1 to row 2, and the rename field, an item apart from the
    // rows, must have moved with it. The centres are compared because the field and the row may
    // differ in height.
    EXPECT_NEAR(edit->mapToScene(QPointF(0, edit->height() / 2)).y(),
                moved->mapToScene(QPointF(0, moved->height() / 2)).y(), 1.0)
        << "over its row";
    // Row 1, where the rename began, now holds Farm run. Storing by the old index would rename
    // that macro instead of Daily reward.
    QTest::keyClick(manager_.get(), Qt::Key_Return);
    settle();
    EXPECT_EQ(names(), (std::vector<std::string>{"Zed", "Farm run", "Daily bonus", "Box", "Farm and reward"}));
    EXPECT_FALSE(edit->isVisible());

    // The settings of a macro being edited.
    click(inRow("Farm run", "macroSettingsButton"));
    QQuickItem* panel = uitest::find(manager_.get(), "macroSettingsPanel");
    ASSERT_TRUE(panel->isVisible());
    uitest::find(manager_.get(), "macroLoopNumber")->setProperty("pValue", 6);
    otherInstanceWrites([](QJsonArray& macros, QJsonArray& organization) {
        organization.removeAt(0);  // Zed
        for (qsizetype i = 0; i < macros.size(); ++i)
            if (macros.at(i).toObject().value("Name") == "Zed") macros.removeAt(i);
    });
    // Farm run goes back from row 1 to row 0 in this reload. The panel must point at the new row
    // and still hold the 6, which has not been saved yet.
    ASSERT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->property("pIndex").toInt(), row("Farm run"));
    EXPECT_EQ(uitest::find(manager_.get(), "macroLoopNumber")->property("pValue").toInt(), 6);
    click(uitest::find(manager_.get(), "macroSettingsSave"));
    EXPECT_EQ(at("Farm run").loopIterations, 6);

    // A merge window on a merged macro: it follows the macro, and closes when another instance deleted it.
    click(inRow("Farm and reward", "macroSettingsButton"));
    // For a merged macro the same button opens the merge window as the manager's child, not the
    // settings panel.
    QQuickWindow* merge = child();
    ASSERT_NE(merge, nullptr);
    ASSERT_EQ(merge->objectName(), "mnsMergeWindow");
    otherInstanceWrites(zedFirst);
    EXPECT_EQ(merge->property("pIndex").toInt(), row("Farm and reward"));
    otherInstanceWrites([](QJsonArray& macros, QJsonArray& organization) {
        // Going backwards keeps a removal from shifting entries that are still to be looked at.
        for (qsizetype i = organization.size() - 1; i >= 0; --i)
            if (organization.at(i).toObject().value("Name") == "Farm and reward") organization.removeAt(i);
        for (qsizetype i = macros.size() - 1; i >= 0; --i)
            if (macros.at(i).toObject().value("Name") == "Farm and reward") macros.removeAt(i);
    });
    EXPECT_EQ(child(), nullptr);

    // A search from the Recent tab runs over the All tab, stays through a reload and ends with the window.
    click(uitest::find(manager_.get(), "macroTab1"));
    ASSERT_EQ(model_->pTabIndex(), 1);
    click(uitest::find(manager_.get(), "macroSearchField"));
    type("farm");
    settle();
    EXPECT_EQ(model_->pTabIndex(), 0);
    // A search hides the rows that do not match and leaves them in the model, so names() would not
    // show its effect.
    auto shown = [&] {
        std::vector<std::string> out;
        for (const auto& r : model_->rows())
            if (r->isVisible) out.push_back(r->name.toStdString());
        return out;
    };
    EXPECT_EQ(shown(), (std::vector<std::string>{"Farm run"}));
    // The file's content stays the same, but the notice still makes the list reload, and the
    // search has to be applied to the rows read anew.
    otherInstanceWrites([](QJsonArray&, QJsonArray&) {});
    EXPECT_EQ(shown(), (std::vector<std::string>{"Farm run"}));
    click(uitest::find(manager_.get(), "macroManagerCloseButton"));
    EXPECT_FALSE(model_->isSearchMode());
    // Zed is here again because zedFirst ran a second time for the merge window, and the merged
    // macro was deleted after that, which leaves four rows.
    EXPECT_EQ(shown(), (std::vector<std::string>{"Zed", "Farm run", "Daily bonus", "Box"}));
    // The new window is created before the assignment destroys the closed one. qmlRoot is moved to
    // the new window right after, so that it does not keep pointing at the old one.
    manager_ = open("MnsMacroManagerWindow.qml");
    g_mns->qmlRoot = manager_.get();
    EXPECT_EQ(uitest::find(manager_.get(), "macroSearchField")->property("text").toString(), "");
    EXPECT_EQ(uitest::find(manager_.get(), "macroList")->property("count").toInt(), 4);
}

// Rows that move here (a drag, the Recent tab's order) take along what is being edited: a rename under
// way and a merge window each store into their own macro, and so does a settings panel opened on the
// Recent tab's order.
TEST_F(MnsWindows, WhatIsBeingEditedFollowsItsMacroWhenRowsMoveHere) {
    QQuickItem* edit = typeRename("Daily reward", "Daily bonus");
    ASSERT_NE(edit, nullptr);
    // Dropping Farm run on slot 1 swaps the first two rows, so the macro being renamed goes from
    // row 1 to row 0 while its field is open.
    drag("Farm run", 1);
    ASSERT_EQ(names(), (std::vector<std::string>{"Daily reward", "Farm run", "Box", "Farm and reward"}));
    ASSERT_TRUE(edit->isVisible());
    QTest::keyClick(manager_.get(), Qt::Key_Return);
    settle();
    EXPECT_EQ(names(), (std::vector<std::string>{"Daily bonus", "Farm run", "Box", "Farm and reward"}));

    click(inRow("Farm and reward", "macroSettingsButton"));
    QQuickWindow* merge = child();
    ASSERT_NE(merge, nullptr);
    ASSERT_EQ(merge->objectName(), "mnsMergeWindow");
    drag("Farm and reward", 0);
    ASSERT_EQ(names()[0], "Farm and reward");
    // Update is clicked without any edit, so the one step must come back to the same macro. It was
    // at row 3 when the window opened and is now at row 0. Storing by the old index would give the
    // step to Box, which the loop below would notice.
    click(uitest::find(merge, "mergeUpdateButton"));
    EXPECT_EQ(at("Farm and reward").mergeConfigurations.size(), 1u);
    for (const char* other : {"Daily bonus", "Farm run", "Box"})
        EXPECT_TRUE(at(other).mergeConfigurations.empty()) << other;

    // Ranked so that the Recent tab orders them otherwise.
    model_->rows()[static_cast<size_t>(row("Daily bonus"))]->order = 1;
    model_->rows()[static_cast<size_t>(row("Farm run"))]->order = 2;
    click(uitest::find(manager_.get(), "macroTab1"));
    // The two ranked macros come last, in the order 1, 2. Farm run is at row 3 here but at row 2
    // on the All tab, where this tab has Daily bonus. Mixing up the two orders would store the 7
    // in Daily bonus, hence the last check.
    ASSERT_EQ(names(), (std::vector<std::string>{"Farm and reward", "Box", "Daily bonus", "Farm run"}));
    click(inRow("Farm run", "macroSettingsButton"));
    QQuickItem* panel = uitest::find(manager_.get(), "macroSettingsPanel");
    ASSERT_TRUE(panel->isVisible());
    uitest::find(manager_.get(), "macroLoopNumber")->setProperty("pValue", 7);
    click(uitest::find(manager_.get(), "macroSettingsSave"));
    EXPECT_EQ(at("Farm run").loopIterations, 7);
    EXPECT_EQ(at("Daily bonus").loopIterations, 1);
}

// The settings panel belongs to the macro list: a click on another tab closes it as Cancel does, the
// unsaved edits and a shortcut capture under way end with it, and the macro keeps what it had.
TEST_F(MnsWindows, ATabClickClosesTheSettingsPanelAndDropsItsEdits) {
    QQuickItem* panel = uitest::find(manager_.get(), "macroSettingsPanel");
    for (const char* tab : {"macroTab2", "macroTab1"}) {
        SCOPED_TRACE(tab);
        // Each round starts on the macro list again, because the one before it left another tab
        // open. The second round also shows that the 9 typed in the first did not stay behind.
        click(uitest::find(manager_.get(), "macroTab0"));
        click(inRow("Farm run", "macroSettingsButton"));
        ASSERT_TRUE(panel->isVisible());
        uitest::find(manager_.get(), "macroLoopNumber")->setProperty("pValue", 9);
        // Clicking the field starts a shortcut capture. That state belongs to the module and not
        // to the panel, so it is checked separately from the panel's visibility after the tab
        // click.
        click(uitest::find(manager_.get(), "macroShortcutField"));
        ASSERT_TRUE(mnsIsEditingShortcut());
        click(uitest::find(manager_.get(), tab));
        EXPECT_FALSE(panel->isVisible());
        EXPECT_FALSE(mnsIsEditingShortcut());
        EXPECT_EQ(at("Farm run").loopIterations, 1);
    }
    click(uitest::find(manager_.get(), "macroTab2"));
    EXPECT_TRUE(uitest::find(manager_.get(), "macroLogsEmptyText")->isVisible());
}

// Another instance's log entry reaches the open window in place: the window stays, and so do the
// settings being edited in it; its Logs tab then shows the entries.
TEST_F(MnsWindows, AnotherInstancesLogEntryShowsInTheOpenWindow) {
    // The logs and the sink are shared by the whole process, so the case clears the logs at its
    // start and puts both back at its end.
    mnsResetMacroLogsForTest();
    // The sink hands each new history model to the backend that the open window uses. The null
    // check covers a model that arrives while no backend is set.
    mnsSetMacroHistoryViewModelSink([](std::shared_ptr<MnsMacroHistoryViewModel> model) {
        if (g_mns->backend) g_mns->backend->setMacroHistoryViewModel(std::move(model));
    });
    // A QPointer becomes null when its object is destroyed, so the later comparisons show that
    // this same window is still there and was not replaced.
    const QPointer<QQuickWindow> window(manager_.get());
    click(inRow("Farm run", "macroSettingsButton"));
    QQuickItem* panel = uitest::find(manager_.get(), "macroSettingsPanel");
    ASSERT_TRUE(panel->isVisible());
    uitest::find(manager_.get(), "macroLoopNumber")->setProperty("pValue", 6);
    // The file is rewritten whole with the given entries. No comma is added while the text still
    // ends in the opening bracket, that is, before the first entry.
    auto otherInstanceLogs = [&](const std::vector<const char*>& activities) {
        std::string text = "{\"Logs\": [";
        for (const char* a : activities)
            text +=
                std::string(text.back() == '[' ? "" : ",") + "{\"Activity\": \"" + a +
                "\", \"Source\": \"Pie64_2\", \"Status\": 0, \"Success\": true, \"Timestamp\": \"20260101T100000\"}";
        tvxtest::writeFile(folder_.path() + "/UserScripts/MacroLogs.json", text + "]}");
        mnsOnMacroLogsChanged();
        settle();
    };
    // Sorting makes the comparison independent of the order in which the items are found. Items
    // that exist but are not visible do not count.
    auto shown = [&] {
        std::vector<std::string> out;
        for (QQuickItem* item : uitest::items(manager_->contentItem(), "QQuickItem"))
            if (item->objectName() == "macroLogActivity" && item->isVisible())
                out.push_back(item->property("text").toString().toStdString());
        std::sort(out.begin(), out.end());
        return out;
    };
    otherInstanceLogs({"Farm run"});
    ASSERT_EQ(window.data(), manager_.get());
    ASSERT_TRUE(panel->isVisible());
    EXPECT_EQ(uitest::find(manager_.get(), "macroLoopNumber")->property("pValue").toInt(), 6);
    click(uitest::find(manager_.get(), "macroSettingsSave"));
    EXPECT_EQ(at("Farm run").loopIterations, 6);
    click(uitest::find(manager_.get(), "macroTab2"));
    EXPECT_EQ(shown(), (std::vector<std::string>{"Farm run"}));
    otherInstanceLogs({"Daily reward", "Farm run"});
    EXPECT_EQ(shown(), (std::vector<std::string>{"Daily reward", "Farm run"}));
    ASSERT_EQ(window.data(), manager_.get());
    EXPECT_TRUE(manager_->isVisible());
    mnsSetMacroHistoryViewModelSink(nullptr);
    mnsResetMacroLogsForTest();
}

// Deleting a part of the merged macro whose window is open flattens the macro and closes its window, so
// that no Update can bring back a step that runs the deleted macro.
TEST_F(MnsWindows, AMergeWindowClosesWhenADeletedPartFlattensItsMacro) {
    click(inRow("Farm and reward", "macroSettingsButton"));
    QQuickWindow* merge = child();
    ASSERT_NE(merge, nullptr);
    ASSERT_EQ(merge->objectName(), "mnsMergeWindow");
    click(inRow("Daily reward", "macroDeleteButton"));
    EXPECT_EQ(child(), nullptr);
    // The macro's single step ran Farm run and Daily reward. Deleting one of them drops the whole
    // step, with Farm run in it, and the macro itself stays in the list as a plain one.
    EXPECT_TRUE(at("Farm and reward").mergeConfigurations.empty());
    EXPECT_EQ(names(), (std::vector<std::string>{"Farm run", "Box", "Farm and reward"}));
}

TEST_F(MnsWindows, MergeWindowCreatesAMergedMacro) {
    // A pIndex of -1 stands for no existing row: the window then makes a new macro. Opened on a
    // merged macro, it holds that macro's row.
    call(manager_.get(), "fOpenChild", {"qrc:/MnsMergeMacroWindow.qml", QVariantMap{{"pIndex", -1}}});
    QQuickWindow* merge = child();
    ASSERT_NE(merge, nullptr);
    QObject* list = merge->property("pList").value<QObject*>();
    ASSERT_NE(list, nullptr);
    // invokeMethod() finds the function by this string at run time, so the spelling has to match
    // the model's. A renamed function would not be noticed by the compiler, only by the step
    // missing below.
    QMetaObject::invokeMethod(list, "addMergeConfigration", Q_ARG(QString, "Farm run"));
    QMetaObject::invokeMethod(list, "addMergeConfigration", Q_ARG(QString, "Daily reward"));
    // Each spin box of a step shows its largest value between its buttons.
    settle();
    QQuickItem* step = uitest::find(merge, "mergeStep0");
    ASSERT_NE(step, nullptr);
    int boxes = 0;
    for (QQuickItem* box : uitest::items(step, "QQuickSpinBox")) {
        ++boxes;
        // The box's upper limit is used because it gives the longest text. contentWidth is the
        // width the text needs, so a value above the item's width means that the digits do not fit
        // between the buttons.
        box->setProperty("pValue", box->property("pTo"));
        settle();
        auto* text = box->property("contentItem").value<QQuickItem*>();
        ASSERT_NE(text, nullptr);
        EXPECT_LE(text->property("contentWidth").toDouble(), text->width())
            << text->property("text").toString().toStdString();
    }
    // The count keeps the loop from passing without having checked anything, should the boxes no
    // longer be found by their type name.
    EXPECT_EQ(boxes, 4);
    save(merge, "mns_merge");
    call(merge, "fMerge");
    settle();
    // No name was entered, so the window's default is used. The two macros were added one after
    // the other and stay two steps.
    ASSERT_EQ(model_->rows().back()->name, "Macro (1)");
    EXPECT_EQ(model_->rows().back()->mergeConfigurations.size(), 2u);
    EXPECT_TRUE(std::filesystem::exists(folder_.path() + "/UserScripts/Macro (1).json"));
}

// The merge window's steps as a hand edits them: added from the list, two grouped into one step, a
// step dragged above another by its handle, a group split again; the merged macro's file holds them.
TEST_F(MnsWindows, MergeStepsAreGroupedMovedAndSplitInTheWindow) {
    click(uitest::find(manager_.get(), "mergeMacrosButton"));
    QQuickWindow* merge = child();
    ASSERT_NE(merge, nullptr);
    ASSERT_EQ(merge->objectName(), "mnsMergeWindow");
    // Each step has buttons of the same names, so an item is looked up inside its own step. A
    // missing step gives null, which click() reports. The lambda refers to the variable merge, so
    // it follows when merge is set to the second window.
    auto item = [&](const QString& parent, const char* name) {
        QQuickItem* p = uitest::find(merge, parent);
        return p ? uitest::find(p, name) : nullptr;
    };
    // The window offers Farm run, Daily reward and Farm and reward at 0, 1 and 2. The folder Box
    // is not among them, though it stands third in the manager.
    for (int i : {0, 1, 2}) click(item(QStringLiteral("mergeAvailable%1").arg(i), "mergeAddButton"));
    QObject* list = merge->property("pList").value<QObject*>();
    ASSERT_NE(list, nullptr);
    // Role 0 of a row holds the names of the macros that run in that step. The lambda reads list
    // by reference, so list must be set again once the merge window has been reopened.
    auto steps = [&] {
        std::vector<std::vector<std::string>> out;
        auto* model = qobject_cast<QAbstractItemModel*>(list);
        for (int r = 0; r < model->rowCount(); ++r) {
            auto* names = model->data(model->index(r, 0), 0).value<QStringListModel*>();
            std::vector<std::string> one;
            for (const QString& n : names->stringList()) one.push_back(n.toStdString());
            out.push_back(one);
        }
        return out;
    };
    using Steps = std::vector<std::vector<std::string>>;
    ASSERT_EQ(steps(), (Steps{{"Farm run"}, {"Daily reward"}, {"Farm and reward"}}));
    EXPECT_FALSE(item("mergeStep0", "mergeGroupButton")->isVisible()) << "nothing above the first";

    // Grouping joins a step to the one above it: step 2 goes into step 1, behind the macro already
    // there.
    click(item("mergeStep2", "mergeGroupButton"));
    EXPECT_EQ(steps(), (Steps{{"Farm run"}, {"Daily reward", "Farm and reward"}}));
    save(merge, "mns_merge_grouped");

    // The group dragged above the first step.
    QQuickItem* handle = item("mergeStep1", "mergeMoveHandle");
    ASSERT_NE(handle, nullptr);
    QPoint at = handle->mapToScene(QPointF(handle->width() / 2, handle->height() / 2)).toPoint();
    QTest::mousePress(merge, Qt::LeftButton, {}, at);
    // Sixteen moves of 5 px carry the handle 80 px up, enough to put the group above the first
    // step. Events run after each move so that the window can follow the pointer.
    for (int i = 0; i < 16; ++i) {
        at.setY(at.y() - 5);
        QTest::mouseMove(merge, at);
        QCoreApplication::processEvents();
    }
    QTest::mouseRelease(merge, Qt::LeftButton, {}, at);
    settle();
    EXPECT_EQ(steps(), (Steps{{"Daily reward", "Farm and reward"}, {"Farm run"}}));

    // The name is read before the click, as creating the macro uses it up and may close the
    // window. It is needed to find the macro again in the file and in the list.
    const std::string name = merge->property("pName").toString().toStdString();  // the next default name
    click(uitest::find(merge, "mergeCreateButton"));
    // This reads MetaData.json and not the model, so it shows what was really stored. A macro that
    // is not in the file gives an empty list, which fails the comparison.
    auto stored = [&](const std::string& macro) {
        const QJsonObject file =
            QJsonDocument::fromJson(
                QByteArray::fromStdString(tvxtest::readFile(folder_.path() + "/UserScripts/MetaData.json")))
                .object();
        Steps out;
        for (const QJsonValue& m : file.value("Macros").toArray()) {
            if (m.toObject().value("Name").toString().toStdString() != macro) continue;
            for (const QJsonValue& step : m.toObject().value("MergeConfigurations").toArray()) {
                std::vector<std::string> one;
                for (const QJsonValue& n : step.toObject().value("MacrosToRun").toArray())
                    one.push_back(n.toString().toStdString());
                out.push_back(one);
            }
        }
        return out;
    };
    EXPECT_EQ(stored(name), (Steps{{"Daily reward", "Farm and reward"}, {"Farm run"}}));

    // Opened again on the merged macro: the group split, then stored.
    click(inRow(name.c_str(), "macroSettingsButton"));
    merge = child();
    ASSERT_NE(merge, nullptr);
    click(item("mergeStep0", "mergeSplitButton"));
    // The second window has its own list, so the variable that steps() reads is set before the
    // lambda is used again.
    list = merge->property("pList").value<QObject*>();
    EXPECT_EQ(steps(), (Steps{{"Daily reward"}, {"Farm and reward"}, {"Farm run"}}));
    save(merge, "mns_merge_split");
    click(uitest::find(merge, "mergeUpdateButton"));
    EXPECT_EQ(stored(name), (Steps{{"Daily reward"}, {"Farm and reward"}, {"Farm run"}}));
}

TEST_F(MnsWindows, SchedulerCreatesAndDimsSchedules) {
    call(manager_.get(), "fOpenChild", {"qrc:/MnsMacroSchedulerWindow.qml", QVariantMap{}});
    QQuickWindow* scheduler = child();
    ASSERT_NE(scheduler, nullptr);
    // One an hour ahead through the editor, one already past through the list.
    const double start = static_cast<double>(mnsWallClockMs() + 3'600'000);
    // The start is passed as a double because that is QML's number type. A time in milliseconds
    // fits into it without loss.
    call(scheduler, "fEdit", {true, -1, "Daily reward", start, 0});
    save(scheduler, "mns_scheduler_edit");
    call(scheduler, "fSave");
    settle();
    ASSERT_NE(backend_->macroScheduleListModel(), nullptr);
    // The start is 60,000 ms ago, one minute in the past, so the schedule is due before the window
    // ever shows it.
    backend_->macroScheduleListModel()->createScheduleMacro("Farm run", mnsWallClockMs() - 60'000, 0);
    settle();
    ASSERT_EQ(backend_->macroScheduleListModel()->pCount(), 2);
    // The model keeps the order of creation, so Daily reward is its row 0. The window shows the
    // proxy's order, where Farm run's past schedule is row 0. An index from the window must
    // therefore not be used on the model directly.
    EXPECT_EQ(*backend_->macroScheduleListModel()->rows()[0]->macroName, "Daily reward");
    QQuickItem* past = uitest::find(scheduler, "scheduleRow0");  // the proxy puts the past one first
    ASSERT_NE(past, nullptr);
    EXPECT_LT(past->opacity(), 1.0);
    EXPECT_EQ(uitest::find(scheduler, "scheduleRow1")->opacity(), 1.0);
    save(scheduler, "mns_scheduler");
}

// One scheduler at a time, closed by its own button, by Esc and with the manager.
TEST_F(MnsWindows, TheSchedulerIsOneWindowThatClosesByItsButtonEscAndTheManager) {
    QQuickItem* schedule = uitest::find(manager_.get(), "scheduleMacrosButton");
    click(schedule);
    QQuickWindow* scheduler = child();
    ASSERT_NE(scheduler, nullptr);
    ASSERT_EQ(scheduler->objectName(), "mnsSchedulerWindow");
    click(schedule);
    EXPECT_EQ(child(), scheduler) << "brought up again, not a second one";
    int schedulers = 0;
    // pChild names a single window, so a second scheduler left open would not show there. Counting
    // the visible top-level windows finds it.
    for (QWindow* w : QGuiApplication::topLevelWindows())
        if (w->objectName() == "mnsSchedulerWindow" && w->isVisible()) ++schedulers;
    EXPECT_EQ(schedulers, 1);
    save(scheduler, "mns_scheduler_window");

    click(uitest::find(scheduler, "schedulerCloseButton"));
    EXPECT_EQ(child(), nullptr);

    click(schedule);
    scheduler = child();
    ASSERT_NE(scheduler, nullptr);
    // The window is made active first, because the key is meant for whatever handles keys in the
    // focused window.
    scheduler->requestActivate();
    settle();
    QTest::keyClick(scheduler, Qt::Key_Escape);
    settle();
    EXPECT_EQ(child(), nullptr);

    click(schedule);
    // Closing the manager may destroy the scheduler or just hide it. The QPointer turns null in
    // the first case, so the final check can accept either without touching a destroyed window.
    QPointer<QQuickWindow> last = child();
    ASSERT_FALSE(last.isNull());
    click(uitest::find(manager_.get(), "macroManagerCloseButton"));
    settle();
    EXPECT_TRUE(last.isNull() || !last->isVisible());
}

TEST_F(MnsWindows, ExportAndImportWithTheRenameOrReplaceWindow) {
    call(manager_.get(), "fOpenChild", {"qrc:/MnsMacroExportWindow.qml", QVariantMap{}});
    QQuickWindow* exporter = child();
    ASSERT_NE(exporter, nullptr);
    // The choice is set on the window directly, in another order than the list's; the export is
    // checked by the files and not by their order.
    exporter->setProperty("pChosen", QVariantList{"Daily reward", "Farm run"});
    save(exporter, "mns_export");
    const std::string out = folder_.path() + "/out";
    std::filesystem::create_directories(out);
    call(exporter, "fExport", {QUrl::fromLocalFile(QString::fromStdString(out))});
    settle();
    EXPECT_TRUE(std::filesystem::exists(out + "/Farm run.json"));
    EXPECT_TRUE(std::filesystem::exists(out + "/Daily reward.json"));

    // Back in: one clashes, one is new, one is no macro.
    std::filesystem::copy_file(out + "/Farm run.json", out + "/Night run.json");
    // The array is never closed, so the text does not parse as JSON. The file must show up neither
    // among the clashes nor in the final list.
    tvxtest::writeFile(out + "/notes.json", "[1, 2");
    const QVariantList files{QUrl::fromLocalFile(QString::fromStdString(out + "/Farm run.json")),
                             QUrl::fromLocalFile(QString::fromStdString(out + "/Night run.json")),
                             QUrl::fromLocalFile(QString::fromStdString(out + "/notes.json"))};
    manager_->setProperty("pImporting", true);
    QList<QUrl> urls;
    for (const QVariant& v : files) urls << v.toUrl();
    backend_->setImportMacrosModel(urls);
    QQuickWindow* importer = nullptr;
    // The window opens some time after setImportMacrosModel() has returned, so it is polled for up
    // to 100 rounds of about 300 ms. The object name is checked because pChild may still hold the
    // export window, which was not closed here.
    for (int i = 0; i < 100 && !importer; ++i) {
        settle();
        importer = qobject_cast<QQuickWindow*>(manager_->property("pChild").value<QObject*>());
        if (importer && importer->objectName() != "mnsImportWindow") importer = nullptr;
    }
    ASSERT_NE(importer, nullptr);
    EXPECT_FALSE(manager_->property("pImporting").toBool());
    auto* rename = backend_->renameImportMacroModel();
    // Farm run is the one name that already exists, so it alone needs an answer. Night run is new,
    // and notes.json is no macro.
    ASSERT_EQ(rename->rowCount(), 1);
    rename->setData(rename->index(0), true, MnsImportMacroViewModel::IsRename);
    call(importer, "fRevalidate");
    save(importer, "mns_import");
    call(importer, "fImport");
    settle();
    // With the rename chosen, the clashing file comes in under the free name "Farm run (1)" and
    // the existing macro stays. Night run keeps its name.
    EXPECT_EQ(names(), (std::vector<std::string>{"Farm run", "Daily reward", "Box", "Farm and reward", "Farm run (1)",
                                                 "Night run"}));
    EXPECT_EQ(manager_->property("pMessage").toString(), "");  // the player window shows the toast
}

// The manager's tree as a hand drags it: rows by their move handle, dropped above another, into an
// open and a closed folder, a folder refused past the nesting limit and one taken into a folder with
// its contents; then a folder deleted. After each step the list, MetaData.json and the event files agree.
class MnsManagerTree : public MnsWindows {
protected:
    // The numbers are the ids that add() hands out, and they are passed on as the parent. Open and
    // Closed differ in whether their contents show. Deep, Mid and Low are folders inside each
    // other at levels 0, 1 and 2, for the nesting limit.
    void fill() override {
        add("Alpha", false, {});          // 0
        add("Beta", false, {});           // 1
        add("Open", true, {}, -1, true);  // 2
        add("o1", false, {}, 2);          // 3
        add("Closed", true, {});          // 4
        add("c1", false, {}, 4);          // 5
        add("c2", false, {}, 4);          // 6
        add("Deep", true, {}, -1, true);  // 7
        add("Mid", true, {}, 7, true);    // 8
        add("Low", true, {}, 8, true);    // 9
        add("Gamma", false, {});          // 10
        for (const char* name : {"Alpha", "Beta", "o1", "c1", "c2", "Gamma"}) writeEvents(name);
    }
    struct Entry {
        std::string name;
        std::string parent;  // "" at top level
        bool visible;
    };
    std::vector<Entry> tree() const {
        std::vector<Entry> out;
        for (const auto& r : model_->rows()) {
            std::string parent;
            if (r->parentFolder != -1) parent = model_->idIndex().at(r->parentFolder).item->name.toStdString();
            out.push_back({r->name.toStdString(), parent, r->isVisible});
        }
        return out;
    }
    // The list is a well-formed tree in pre-order, the file holds it entry for entry, and exactly the
    // listed macros have event files (of those the test wrote).
    void expectAgreement(const std::vector<std::string>& gone) {
        settle();
        // Findings are gathered in one text, so a failure shows the broken rows together and not
        // just the first one.
        std::string problems;
        std::map<int, size_t> rowOfId;
        const auto& rows = model_->rows();
        // The row of each id is worked out from the rows themselves, so this check does not depend
        // on the model's own index being right.
        for (size_t i = 0; i < rows.size(); ++i) rowOfId[rows[i]->id] = i;
        for (size_t i = 0; i < rows.size(); ++i) {
            const MnsMacroInfo& r = *rows[i];
            int depth = 0;
            // The walk goes from folder to folder up to the top level and counts them: Low passes
            // Mid and Deep, so its nesting level must be 2. The step to the next folder can use
            // at(), because the body has already left the loop if the id is unknown.
            for (int p = r.parentFolder; p != -1; p = rows[rowOfId.at(p)]->parentFolder, ++depth) {
                if (!rowOfId.count(p) || !rows[rowOfId.at(p)]->isFolder || rowOfId.at(p) >= i) {
                    problems += r.name.toStdString() + " has no folder above it; ";
                    break;
                }
            }
            if (depth != r.nestingLevel) problems += r.name.toStdString() + " nesting; ";
            // Pre-order: between the folder and the entry only the folder's own contents.
            if (r.parentFolder != -1 && rowOfId.count(r.parentFolder))
                for (size_t j = rowOfId.at(r.parentFolder) + 1; j < i; ++j) {
                    // The climb from the row in between must meet the folder before the top level.
                    // Ending at -1 means that a row from elsewhere stands between the folder and
                    // its entry.
                    int a = rows[j]->parentFolder;
                    while (a != -1 && a != r.parentFolder) a = rows[rowOfId.at(a)]->parentFolder;
                    if (a != r.parentFolder) problems += r.name.toStdString() + " apart from its folder; ";
                }
        }
        EXPECT_EQ(problems, "");
        const QJsonObject file =
            QJsonDocument::fromJson(
                QByteArray::fromStdString(tvxtest::readFile(folder_.path() + "/UserScripts/MetaData.json")))
                .object();
        const QJsonArray organization = file.value("Organization").toArray();
        // The sizes must agree before the loop, which reads rows by the file's index. Entries are
        // compared by position, so a wrong order in the file fails as well.
        ASSERT_EQ(organization.size(), static_cast<qsizetype>(rows.size()));
        std::vector<std::string> macros;
        for (qsizetype i = 0; i < organization.size(); ++i) {
            const QJsonObject o = organization.at(i).toObject();
            const MnsMacroInfo& r = *rows[static_cast<size_t>(i)];
            EXPECT_EQ(o.value("Name").toString(), r.name);
            EXPECT_EQ(o.value("ID").toInt(), r.id);
            EXPECT_EQ(o.value("ParentFolder").toInt(), r.parentFolder) << r.name.toStdString();
            EXPECT_EQ(o.value("IsOpen").toBool(), r.isOpen) << r.name.toStdString();
            if (!r.isFolder) macros.push_back(r.name.toStdString());
        }
        std::vector<std::string> stored;
        for (const QJsonValue& m : file.value("Macros").toArray())
            stored.push_back(m.toObject().value("Name").toString().toStdString());
        // Macros holds a record for each row that is no folder, in the list's order.
        EXPECT_EQ(stored, macros);
        for (const std::string& m : macros)
            EXPECT_TRUE(std::filesystem::exists(folder_.path() + "/UserScripts/" + m + ".json")) << m;
        // A deleted macro leaves no trace in the list, so the caller names those whose event files
        // must have gone.
        for (const std::string& m : gone)
            EXPECT_FALSE(std::filesystem::exists(folder_.path() + "/UserScripts/" + m + ".json")) << m;
    }
};

TEST_F(MnsManagerTree, DraggedRowsLandWhereTheyAreDroppedAndTheFileFollows) {
    ASSERT_TRUE(manager_);
    save(manager_.get(), "mns_manager_tree");
    using Tree = std::vector<Entry>;
    auto same = [](const Tree& a, const Tree& b) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (a[i].name != b[i].name || a[i].parent != b[i].parent || a[i].visible != b[i].visible) return false;
        return true;
    };
    // A row prints as its name, then "<" and its folder, then "(h)" if hidden, for instance
    // "c1<Closed(h)".
    auto text = [](const Tree& t) {
        std::string out;
        for (const Entry& e : t)
            out += e.name + (e.parent.empty() ? "" : "<" + e.parent) + (e.visible ? "" : "(h)") + " ";
        return out;
    };
    // Gamma above Alpha.
    drag("Gamma", 0);
    Tree want{{"Gamma", "", true},  {"Alpha", "", true},   {"Beta", "", true},      {"Open", "", true},
              {"o1", "Open", true}, {"Closed", "", true},  {"c1", "Closed", false}, {"c2", "Closed", false},
              {"Deep", "", true},   {"Mid", "Deep", true}, {"Low", "Mid", true}};
    EXPECT_TRUE(same(tree(), want)) << text(tree());
    expectAgreement({});

    // Alpha into the open folder, after o1 (slots: Gamma Alpha Beta Open o1 ...).
    drag("Alpha", 4);
    want = {{"Gamma", "", true},     {"Beta", "", true},    {"Open", "", true},      {"o1", "Open", true},
            {"Alpha", "Open", true}, {"Closed", "", true},  {"c1", "Closed", false}, {"c2", "Closed", false},
            {"Deep", "", true},      {"Mid", "Deep", true}, {"Low", "Mid", true}};
    EXPECT_TRUE(same(tree(), want)) << text(tree());
    EXPECT_EQ(at("Alpha").nestingLevel, 1);
    expectAgreement({});

    // Beta onto the closed folder: it goes in after the folder's contents and hides with them.
    drag("Beta", 5);
    // Slots count visible rows only: Gamma 0, Beta 1, Open 2, o1 3, Alpha 4, Closed 5. The hidden
    // c1 and c2 have no slot, yet Beta must land behind them, at row 7, or the folder's contents
    // would be torn apart.
    want = {{"Gamma", "", true},  {"Open", "", true},      {"o1", "Open", true},    {"Alpha", "Open", true},
            {"Closed", "", true}, {"c1", "Closed", false}, {"c2", "Closed", false}, {"Beta", "Closed", false},
            {"Deep", "", true},   {"Mid", "Deep", true},   {"Low", "Mid", true}};
    EXPECT_TRUE(same(tree(), want)) << text(tree());
    EXPECT_FALSE(at("Closed").isOpen);
    expectAgreement({});

    // Deep (two levels of folders below it) into Open: refused, back where it was and open again.
    const Tree before = tree();
    drag("Deep", 3);
    // Low is a folder at level 2 already. Inside Open the three would move one level down and Low
    // would reach 3, so the move is refused for the folder as a whole, although Deep itself would
    // fit.
    EXPECT_EQ(manager_->property("pMessage").toString(), "You cannot create more sub-folders");
    EXPECT_TRUE(same(tree(), before)) << text(tree());
    EXPECT_TRUE(at("Deep").isOpen);
    expectAgreement({});

    // Closed, with its three, up into Open's first place: the contents follow it, still hidden.
    drag("Closed", 2);
    // Closed goes from level 0 to 1, so the macros in it go from 1 to 2. Their parent stays the
    // same; just their place in the list and their nesting level change, and both must be kept in
    // step.
    want = {{"Gamma", "", true},     {"Open", "", true},        {"Closed", "Open", true}, {"c1", "Closed", false},
            {"c2", "Closed", false}, {"Beta", "Closed", false}, {"o1", "Open", true},     {"Alpha", "Open", true},
            {"Deep", "", true},      {"Mid", "Deep", true},     {"Low", "Mid", true}};
    EXPECT_TRUE(same(tree(), want)) << text(tree());
    EXPECT_EQ(at("c1").nestingLevel, 2);
    expectAgreement({});

    // A press and release without a move changes nothing.
    drag("Gamma", -1);
    EXPECT_TRUE(same(tree(), want)) << text(tree());

    // Open deleted from its row: everything inside goes, with the event files.
    QQuickItem* remove = inRow("Open", "macroDeleteButton");
    ASSERT_NE(remove, nullptr);
    QTest::mouseClick(manager_.get(), Qt::LeftButton, {},
                      remove->mapToScene(QPointF(remove->width() / 2, remove->height() / 2)).toPoint());
    settle();
    want = {{"Gamma", "", true}, {"Deep", "", true}, {"Mid", "Deep", true}, {"Low", "Mid", true}};
    EXPECT_TRUE(same(tree(), want)) << text(tree());
    // Only macros are named here. Open and Closed go as well, but folders have no event files;
    // their absence is checked through the list and MetaData.json.
    expectAgreement({"o1", "Alpha", "Beta", "c1", "c2"});
    save(manager_.get(), "mns_manager_tree_after");
}

// A search covers the All tab's tree: a click on another tab ends it, and the folders come back as they
// were, in the list and in the file.
TEST_F(MnsManagerTree, ATabClickEndsTheSearchAndTheFoldersComeBackAsTheyWere) {
    mnsSaveToMacroMetaData(nullptr);
    settle();
    // A "+" marks an open folder and "(h)" a hidden row, so a comparison covers both the flags
    // that a search changes and the order of the rows.
    auto text = [&] {
        std::string out;
        for (const auto& r : model_->rows())
            out += r->name.toStdString() + (r->isOpen ? "+" : "") + (r->isVisible ? "" : "(h)") + " ";
        return out;
    };
    const std::string before = text();
    QQuickItem* search = uitest::find(manager_.get(), "macroSearchField");
    ASSERT_NE(search, nullptr);
    for (const char* tab : {"macroTab1", "macroTab2"}) {
        click(search);
        type("o1");
        ASSERT_TRUE(model_->isSearchMode());
        // The search changes isOpen on the model's own records, so the earlier state has to be
        // restored when it ends. Without this check the case could pass although the search had
        // changed nothing.
        ASSERT_FALSE(at("Deep").isOpen) << "a search closes the folders without a match";
        click(uitest::find(manager_.get(), tab));
        EXPECT_EQ(search->property("text").toString().toStdString(), "") << tab;
        click(uitest::find(manager_.get(), "macroTab0"));
        EXPECT_FALSE(model_->isSearchMode());
        EXPECT_EQ(text(), before) << tab;
    }
    // Saving once more writes the flags as they are now. The texts above match the state before
    // the search, so the file must hold that state too.
    mnsSaveToMacroMetaData(nullptr);
    expectAgreement({});
}

// A row held at the list's bottom edge scrolls the list and goes on moving with it.
class MnsManagerLongList : public MnsWindows {
protected:
    // Forty rows of 40 px need 1600 px, more than the list shows. The names have two digits, m00
    // to m39.
    void fill() override {
        for (int i = 0; i < 40; ++i)
            add(QStringLiteral("m%1").arg(i, 2, 10, QChar('0')).toUtf8().constData(), false, {});
    }
};

TEST_F(MnsManagerLongList, ARowHeldAtTheEdgeScrollsTheList) {
    QQuickItem* list = uitest::find(manager_.get(), "macroList");
    ASSERT_NE(list, nullptr);
    const int shown = static_cast<int>(list->height() / 40);
    // With fewer than 20 rows in view, row 30 cannot be reached without scrolling.
    ASSERT_LT(shown, 20);
    QQuickItem* handle = inRow("m00", "macroMoveHandle");
    ASSERT_NE(handle, nullptr);
    QPoint pointer = handle->mapToScene(QPointF(handle->width() / 2, handle->height() / 2)).toPoint();
    QTest::mousePress(manager_.get(), Qt::LeftButton, {}, pointer);
    // The pointer stops 8 px above the list's lower edge, so it is held at the edge but still
    // inside the list.
    const int bottom = static_cast<int>(list->mapToScene(QPointF(0, list->height() - 8)).y());
    while (pointer.y() < bottom) {
        pointer.setY(std::min(bottom, pointer.y() + 6));
        QTest::mouseMove(manager_.get(), pointer);
        QCoreApplication::processEvents();
    }
    // The pointer stays where it is; the repeated move events report the same position while the
    // list scrolls under it. The loop ends at row 30 or after 150 waits of 20 ms, about 3 s, and
    // the check after the release decides.
    for (int i = 0; i < 150 && row("m00") < 30; ++i) {
        QTest::qWait(20);
        QTest::mouseMove(manager_.get(), pointer);
    }
    QTest::mouseRelease(manager_.get(), Qt::LeftButton, {}, pointer);
    settle();
    EXPECT_GE(row("m00"), 30) << "carried past the rows shown at the press (" << shown << ")";
    EXPECT_GT(list->property("contentY").toDouble(), 0.0);
    EXPECT_EQ(MnsWindows::at("m00").parentFolder, -1);
}

}  // namespace
