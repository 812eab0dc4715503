// The stand-in main window and settings window of these tests define only what the
// real QML defines: each of their QML functions is a row of the player window's
// contract table, which Tests/plr/window checks against the real QML.
#include <gtest/gtest.h>

#include <QMetaMethod>

#include <initializer_list>
#include <string>

#include "HcallFakes.h"
#include "PlrQmlContract.h"

namespace {

// Every f-function of `meta` has a row on one of `objects` with the same argument count.
void expectInContract(const QMetaObject& meta, std::initializer_list<const char*> objects) {
    int functions = 0;
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        const QMetaMethod method = meta.method(i);
        const std::string name = method.name().toStdString();
        if (name.size() < 2 || name[0] != 'f' || name[1] < 'A' || name[1] > 'Z') continue;
        ++functions;
        bool found = false;
        for (const char* object : objects) {
            const plrcontract::Row* row = plrcontract::find(object, name);
            found = found || (row && row->arguments == method.parameterCount());
        }
        EXPECT_TRUE(found) << meta.className() << "::" << name << " with " << method.parameterCount()
                           << " arguments is not in the contract";
    }
    EXPECT_GT(functions, 0) << meta.className();
}

TEST(PlrHcallQmlContract, FakeWindowsDefineOnlyContractFunctions) {
    expectInContract(hcalltest::FakeMainWindow::staticMetaObject, {"root"});
    expectInContract(hcalltest::QmlRecorder::staticMetaObject, {"topbar", "sidebar"});
    expectInContract(hcalltest::SettingsRecorder::staticMetaObject,
                     {"settingsWindow", "advanceSetting", "deviceProfile"});
}

}  // namespace
