// The VM manager on the client API stand-in. The product's directories are
// read once per process, so every case of a process shares one data folder;
// each case starts with an empty engine (its registry file rewritten, every
// instance folder gone) and the client API released.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QUuid>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <future>
#include <string>

#include "LogCapture.h"
#include "TestSupport.h"
#include "utl/Utl.h"
#include "vbox/VboxSim.h"
#include "vmmgr/vbox/VmmgrGlue.h"
#include "vmmgr/vbox/VmmgrVbox.h"
#include "win/WinRegistry.h"
#include "xpl/Xpl.h"

namespace vboxtest {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr int kVmmgr = XLOG_MODULE_VMMGR;
// Long enough never to fire on a working path under load.
constexpr auto kLong = 10s;
constexpr int kLongMs = 10000;

inline const std::string& dataDir() {
    static const std::string dir = [] {
        // A death test's child shares the parent's registry: it takes the same folder.
        setenv("TVX_TEST_VBOX_DATA", (tvxtest::testRoot() + "/product-data").c_str(), 0);
        std::string d = std::getenv("TVX_TEST_VBOX_DATA");
        fs::create_directories(d);
        const char* key = "SOFTWARE\\Tarvix_vrd";
        xregSetString(WIN_HKEY_LOCAL_MACHINE, key, "UserDefinedDir", d);
        xregSetString(WIN_HKEY_LOCAL_MACHINE, key, "InstallDir", TVX_PRODUCT_DIR);
        setenv("KVRT_USER_HOME", (d + "/Engine/Manager").c_str(), 1);
        return d;
    }();
    return dir;
}

// Adding a variable to the environment while another thread reads it can crash
// that thread (the table is reallocated): the fixture's variables are all in
// place before the first test starts a thread.
class VboxEnvironment : public testing::Environment {
public:
    void SetUp() override {
        dataDir();
        setenv("TVX_TOOL_LOG", (tvxtest::testRoot() + "/tools.log").c_str(), 1);
    }
};
inline const bool kVboxEnvironmentAdded = (testing::AddGlobalTestEnvironment(new VboxEnvironment), true);

inline std::string engineDir() { return dataDir() + "/Engine"; }
inline std::string instanceDir(const std::string& name) { return engineDir() + "/" + name; }
inline std::string machineFile(const std::string& name) { return instanceDir(name) + "/" + name + ".kvrt"; }
inline std::string globalFile() { return engineDir() + "/Manager/KvrtGlobal.xml"; }
inline std::string deviceService() { return std::string(TVX_PRODUCT_DIR) + "/QV-Zova-Service.so"; }

struct InstanceOptions {
    std::string disk = "Data.vhdx";  // attached on SATA 1/0; empty: none
    std::string firstDisk;           // a further image in the folder ("Data_orig.vhdx")
    bool mediaRegistry = true;
    std::string deviceService = vboxtest::deviceService();
    size_t diskBytes = 64 * 1024;
};

// A machine file in the engine's schema.
inline std::string machineXml(const std::string& name, const InstanceOptions& o) {
    std::string id = QUuid::createUuid().toString(QUuid::WithBraces).toStdString();
    std::string diskId = QUuid::createUuid().toString(QUuid::WithBraces).toStdString();
    std::string xml =
        "<?xml version=\"1.0\"?>\n<KvrtMachine version=\"1\">\n <Machine uuid=\"" + id + "\" name=\"" + name + "\">\n";
    if (o.mediaRegistry && !o.disk.empty())
        xml += "  <MediaRegistry><Medium uuid=\"" + diskId + "\" location=\"" + o.disk + "\"/></MediaRegistry>\n";
    xml += "  <Hardware cpus=\"1\" memoryMb=\"512\" hwVirt=\"0\" pageFusion=\"0\"/>\n";
    xml += "  <DeviceService path=\"" + o.deviceService + "\"/>\n";
    xml += "  <Storage><Controller name=\"SATA\">";
    if (!o.disk.empty()) xml += "<Attached port=\"1\" device=\"0\" type=\"3\" medium=\"" + diskId + "\"/>";
    xml += "</Controller></Storage>\n </Machine>\n</KvrtMachine>\n";
    return xml;
}

class VboxFixture : public testing::Test {
protected:
    void SetUp() override {
        dataDir();
        vmmgrFini();
        vboxSimReset();
        std::error_code ec;
        fs::remove_all(engineDir(), ec);
        fs::create_directories(engineDir() + "/Manager");
        tvxtest::writeFile(globalFile(), "<KvrtGlobal version=\"1\"/>\n");
        unsetenv("TVX_COMREGISTRAR_EXIT");
        setenv("TVX_TOOL_LOG", (tvxtest::testRoot() + "/tools.log").c_str(), 1);
        fs::remove(tvxtest::testRoot() + "/tools.log", ec);
        baseline_ = vboxSimLiveObjects();
        log_.clear();
    }
    void TearDown() override {
        vmmgrFini();
        vboxSimReset();
    }

    // Writes the instance's folder: the machine file and its disk images.
    void writeInstance(const std::string& name, const InstanceOptions& o = {}) {
        fs::create_directories(instanceDir(name));
        tvxtest::writeFile(machineFile(name), machineXml(name, o));
        for (const std::string& disk : {o.disk, o.firstDisk})
            if (!disk.empty()) tvxtest::writeFile(instanceDir(name) + "/" + disk, std::string(o.diskBytes, 'd'));
    }
    // Writes and registers it; the client API must be up.
    void addInstance(const std::string& name, const InstanceOptions& o = {}) {
        writeInstance(name, o);
        ASSERT_EQ(vmmgrGlueRegisterVmByFileName(machineFile(name)), 0);
    }
    VboxSimMachine machine(const std::string& name) {
        VboxSimMachine m;
        EXPECT_TRUE(vboxSimGetMachine(name, &m)) << name;
        return m;
    }
    // The client API up, with `names` registered.
    void up(std::initializer_list<const char*> names = {}) {
        vmmgrInit();
        for (const char* n : names) addInstance(n);
    }
    bool logged(const std::string& part) const { return log_.contains(kVmmgr, part); }
    std::string logText() const {
        std::string all;
        for (const std::string& t : log_.texts(kVmmgr)) all += t + "\n";
        return all;
    }
    // Every API object the VM manager obtained was given back, but the client
    // and the engine while the glue is up and `held` more (an open machine holds 3).
    void expectNoLeaks(int held = 0) {
        EXPECT_EQ(vboxSimLiveObjects(), baseline_ + (vboxSimClientActive() ? 2 : 0) + held);
    }

    tvxtest::LogCapture log_;
    int baseline_ = 0;
};

// Runs `fn` on its own thread; the future tells whether it returned in time.
template <typename Fn>
auto onThread(Fn fn) {
    return std::async(std::launch::async, std::move(fn));
}

// Runs the event loop `wait` of machine "Nougat32" on its own thread, does `act`
// once the loop listens, and gives the loop's result. A loop that does not end
// fails the case and is ended by aborting the machine.
inline int whileListening(const std::function<int()>& wait, const std::function<void()>& act) {
    auto result = onThread(wait);
    EXPECT_TRUE(vboxSimWaitListeners("Nougat32", 1, kLongMs));
    act();
    if (result.wait_for(kLong) != std::future_status::ready) {
        ADD_FAILURE() << "the event loop did not end";
        vboxSimAbort("Nougat32");
    }
    return result.get();
}

}  // namespace vboxtest
