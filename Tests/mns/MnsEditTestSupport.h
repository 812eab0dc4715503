// The macro manager's editing, import and schedule tests: a player window
// that keeps the QML calls it gets and a backend over the list under test.
#pragma once

#include <QObject>
#include <QVariant>

#include <mutex>
#include <string>
#include <vector>

#include "MnsListTestSupport.h"
#include "mns/MnsBackend.h"
#include "mns/MnsGlobal.h"

namespace mnstest {

class CallRoot : public QObject {
    Q_OBJECT
public:
    Q_INVOKABLE void fShowMacroMessageToast(QVariant code) { add("toast " + code.toString().toStdString()); }
    Q_INVOKABLE void fShowMacroImportSuccessToast(QVariant code, QVariant count) {
        add("imported " + code.toString().toStdString() + " " + count.toString().toStdString());
    }
    Q_INVOKABLE void fImportMacros() { add("fImportMacros"); }

    std::vector<std::string> calls() const {
        std::lock_guard lock(mutex_);
        return calls_;
    }
    void clear() {
        std::lock_guard lock(mutex_);
        calls_.clear();
    }

private:
    void add(std::string call) {
        std::lock_guard lock(mutex_);
        calls_.push_back(std::move(call));
    }
    mutable std::mutex mutex_;
    std::vector<std::string> calls_;
};

class MnsEditFixture : public MnsListTest {
protected:
    // An instance of its own: the backend reads its display name.
    static void SetUpTestSuite() {
        const std::string path = tvxtest::testRoot() + "/mns-edit.conf";
        tvxtest::writeFile(path, "tvx.instance.Pie64.display_name=\"Pie 64\"\n");
        ASSERT_EQ(confInit(path, false, false), 0);
        ASSERT_EQ(confSetCurrentInstance("Pie64"), 0);
    }
    void SetUp() override {
        MnsListTest::SetUp();
        g_mns->qmlRoot = &root_;
        backend_ = new MnsBackend(&root_, model_);
        g_mns->backend = backend_;
    }
    void TearDown() override {
        flushPosted();
        delete backend_;
        g_mns->qmlRoot = nullptr;
        MnsListTest::TearDown();
    }
    // A plain macro with an event file of two key events.
    void writeEvents(const std::string& name, int64_t lastMs = 250) {
        tvxtest::writeFile(eventFile(name),
                           "{\"Events\": [{\"EventType\": \"KeyDown\", \"KeyName\": \"A\", "
                           "\"Timestamp\": 0}, {\"EventType\": \"KeyUp\", \"KeyName\": \"A\", "
                           "\"Timestamp\": " +
                               std::to_string(lastMs) + "}]}");
    }

    CallRoot root_;
    MnsBackend* backend_ = nullptr;
};

}  // namespace mnstest
