#include <gtest/gtest.h>

#include <unistd.h>

#include <QDomDocument>

#include <filesystem>
#include <string>
#include <vector>

#include "DiskTools.h"
#include "TestSupport.h"
#include "utl/Utl.h"
#include "utl/UtlDiskInt.h"
#include "xpl/Xpl.h"

namespace {

namespace fs = std::filesystem;
using disktest::instanceDir;
using disktest::toolRuns;
using Runs = std::vector<std::vector<std::string>>;

using disktest::diskBytes;
using disktest::kDiskId;
using disktest::machineXml;
using disktest::writeInstance;

// "location format uuid" of each "HardDisk" element of a machine file.
std::vector<std::string> hardDisks(const std::string& xml) {
    QDomDocument doc;
    EXPECT_TRUE(doc.setContent(QByteArray::fromStdString(xml))) << xml;
    std::vector<std::string> disks;
    QDomNodeList list = doc.elementsByTagName("HardDisk");
    for (int i = 0; i < list.count(); ++i) {
        QDomElement e = list.item(i).toElement();
        disks.push_back((e.attribute("location") + " " + e.attribute("format") + " " + e.attribute("uuid"))
                            .toStdString());
    }
    return disks;
}

class UtlDisk : public testing::Test {
protected:
    void SetUp() override {
        disktest::dataDir();
        disktest::installTool("KvrtVMMgr");
        disktest::resetTools();
        utlSetConvertToolLimitMs(0);
        std::error_code ec;
        fs::remove_all(disktest::dataDir() + "/Engine", ec);
    }
    void TearDown() override { utlSetConvertToolLimitMs(0); }

    static std::string file(const std::string& instance, const std::string& name) {
        return disktest::instanceFile(instance, name);
    }
    static bool present(const std::string& path) { return fs::exists(path); }
};

TEST_F(UtlDisk, ConvertsTheDataDiskKeepingItsIdentifier) {
    writeInstance("Nougat64_2");
    tvxtest::writeFile(file("Nougat64_2", "Data.vhd"), "the second old disk");
    const std::string folder = instanceDir("Nougat64_2");

    EXPECT_EQ(utlConvertDataDiskToVhdx("Nougat64_2"), 0);

    EXPECT_EQ(tvxtest::readFile(folder + "/Data.vhdx"), diskBytes("Data.vdi"));
    EXPECT_FALSE(present(folder + "/Data.vdi"));
    EXPECT_TRUE(present(folder + "/Data.vhd")) << "only the first old disk is converted";
    const std::string vhdx = folder + "/Data.vhdx";
    EXPECT_EQ(toolRuns(), (Runs{{"KvrtVMMgr", "clonemedium", folder + "/Data.vdi", vhdx, "--format", "VHDX"},
                                {"KvrtVMMgr", "internalcommands", "sethduuid", vhdx, kDiskId}}));
    const std::string xml = tvxtest::readFile(folder + "/Nougat64_2.kvrt");
    EXPECT_EQ(hardDisks(xml), (std::vector<std::string>{"Root.vhd VHD {77}",
                                                        "Data.vhdx VHDX {" + std::string(kDiskId) + "}"}));
    EXPECT_NE(xml.find("\n <Machine"), std::string::npos) << "written with an indent of one space";
    EXPECT_NE(xml.find("<ExtraData>"), std::string::npos) << "the rest of the document stays";
    for (const auto& entry : fs::directory_iterator(folder))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << "no temporary file is left";

    disktest::resetTools();
    EXPECT_EQ(utlConvertDataDiskToVhdx("Nougat64_2"), 0)
        << "the remaining Data.vhd is not the machine's disk";
    EXPECT_TRUE(toolRuns().empty());
    EXPECT_TRUE(present(folder + "/Data.vhd"));
}

// Every way the conversion can fail before the machine file names the new disk
// leaves the old disk and the machine file exactly as they were, and no new disk.
TEST_F(UtlDisk, AFailedConversionLeavesTheOldDiskInUse) {
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, const char*>> env;
        int64_t limitMs = 0;
        bool saveFails = false;
    };
    const Case cases[] = {
        {"clone exits 1", {{"TVX_KVRTVMMGR_CLONEMEDIUM_EXIT", "1"}}},
        {"clone crashes half-way", {{"TVX_KVRTVMMGR_CLONEMEDIUM_EXIT", "crash"}}},
        {"clone exceeds its limit", {{"TVX_KVRTVMMGR_CLONEMEDIUM_DELAY_MS", "20000"}}, 300},
        {"clone makes no target", {{"TVX_KVRTVMMGR_CLONEMEDIUM_NOTARGET", "1"}}},
        {"identifier not set", {{"TVX_KVRTVMMGR_SETHDUUID_EXIT", "3"}}},
        {"identifier tool crashes", {{"TVX_KVRTVMMGR_SETHDUUID_EXIT", "crash"}}},
        {"identifier exceeds its limit", {{"TVX_KVRTVMMGR_SETHDUUID_DELAY_MS", "20000"}}, 300},
        {"machine file cannot be saved", {}, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        writeInstance("Rvc64_1");
        const std::string folder = instanceDir("Rvc64_1");
        const std::string machineBefore = tvxtest::readFile(folder + "/Rvc64_1.kvrt");
        for (const auto& [name, value] : c.env)
            setenv(name, value, 1);
        utlSetConvertToolLimitMs(c.limitMs);
        if (c.saveFails) xfileSetReplaceFaultHook([](const std::string&) -> int { return XERR_FAILURE; });

        EXPECT_NE(utlConvertDataDiskToVhdx("Rvc64_1"), 0);
        xfileSetReplaceFaultHook(nullptr);

        EXPECT_EQ(tvxtest::readFile(folder + "/Data.vdi"), diskBytes("Data.vdi"));
        EXPECT_EQ(tvxtest::readFile(folder + "/Rvc64_1.kvrt"), machineBefore);
        EXPECT_FALSE(present(folder + "/Data.vhdx"));
    }
}

TEST_F(UtlDisk, RefusesWhatItCannotConvertSafely) {
    // A machine file that names no old disk: nothing to take the identifier from.
    writeInstance("Pie64_3", "Data.vhdx");
    fs::rename(file("Pie64_3", "Data.vhdx"), file("Pie64_3", "Data.vdi"));
    EXPECT_NE(utlConvertDataDiskToVhdx("Pie64_3"), 0);
    EXPECT_TRUE(toolRuns().empty());

    // A machine file that names the new disk beside the old one: that "Data.vhdx"
    // is in use, not a leftover to replace.
    writeInstance("Pie64_9");
    tvxtest::writeFile(file("Pie64_9", "Data.vhdx"), "in use");
    std::string both = tvxtest::readFile(file("Pie64_9", "Pie64_9.kvrt"));
    both.replace(both.find("location=\"Root.vhd\""), 19, "location=\"Data.vhdx\"");
    tvxtest::writeFile(file("Pie64_9", "Pie64_9.kvrt"), both);
    EXPECT_EQ(utlConvertDataDiskToVhdx("Pie64_9"), XERR_EXIST);
    EXPECT_EQ(tvxtest::readFile(file("Pie64_9", "Data.vhdx")), "in use");
    EXPECT_TRUE(toolRuns().empty());

    // A machine file that does not parse.
    writeInstance("Pie64_4");
    tvxtest::writeFile(file("Pie64_4", "Pie64_4.kvrt"), "<KvrtMachine");
    EXPECT_NE(utlConvertDataDiskToVhdx("Pie64_4"), 0);

    // The engine's service may not be stopped: nothing at all is done.
    writeInstance("Pie64_5");
    int asked = 0;
    EXPECT_EQ(utlConvertDataDiskToVhdx("Pie64_5", [&asked] { return ++asked, false; }), XERR_BUSY);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(present(file("Pie64_5", "Data.vdi")));
    EXPECT_TRUE(toolRuns().empty());

    // No old disk: nothing to do.
    fs::create_directories(instanceDir("Pie64_6"));
    EXPECT_EQ(utlConvertDataDiskToVhdx("Pie64_6"), 0);
    EXPECT_TRUE(toolRuns().empty());
}

TEST_F(UtlDisk, AnUnfinishedTargetOfAnEarlierRunIsReplaced) {
    writeInstance("Nougat32_1", "Data.vhd");
    tvxtest::writeFile(file("Nougat32_1", "Data.vhdx"), "half a clone");
    int asked = 0;
    EXPECT_EQ(utlConvertDataDiskToVhdx("Nougat32_1", [&asked] { return ++asked, true; }), 0);
    EXPECT_EQ(asked, 2) << "asked before each stop of the engine's service";
    EXPECT_EQ(tvxtest::readFile(file("Nougat32_1", "Data.vhdx")), diskBytes("Data.vhd"));
    EXPECT_FALSE(present(file("Nougat32_1", "Data.vhd")));
}

TEST_F(UtlDisk, TheImagesOwnInstanceAlsoConvertsItsPristineCopy) {
    for (const std::string name : {"Pie64", "Pie64_2"}) {
        writeInstance(name);
        tvxtest::writeFile(file(name, "Data_orig.vdi"), diskBytes("Data_orig.vdi"));
        tvxtest::writeFile(file(name, "Android.kvrt.in"), machineXml("@@NAME@@", "Data.vdi"));
    }
    EXPECT_EQ(utlConvertDataDiskToVhdx("Pie64_2"), 0);
    EXPECT_TRUE(present(file("Pie64_2", "Data_orig.vdi"))) << "only the image's own instance has the copy";
    EXPECT_FALSE(present(file("Pie64_2", "Data_orig.vhdx")));

    disktest::resetTools();
    EXPECT_EQ(utlConvertDataDiskToVhdx("Pie64"), 0);
    EXPECT_EQ(tvxtest::readFile(file("Pie64", "Data_orig.vhdx")), diskBytes("Data_orig.vdi"));
    EXPECT_FALSE(present(file("Pie64", "Data_orig.vdi")));
    const std::string templ = tvxtest::readFile(file("Pie64", "Android.kvrt.in"));
    EXPECT_EQ(hardDisks(templ)[1], "Data.vhdx VHDX {" + std::string(kDiskId) + "}");
    const Runs runs = toolRuns();
    ASSERT_EQ(runs.size(), 3u) << "clone, identifier, then the copy's clone without an identifier";
    EXPECT_EQ(runs[2], (std::vector<std::string>{"KvrtVMMgr", "clonemedium", file("Pie64", "Data_orig.vdi"),
                                                 file("Pie64", "Data_orig.vhdx"), "--format", "VHDX"}));

    // A failed clone of the copy leaves the copy and the template as they were.
    writeInstance("Nougat32");
    tvxtest::writeFile(file("Nougat32", "Data_orig.vhd"), "pristine");
    tvxtest::writeFile(file("Nougat32", "Android.kvrt.in"), machineXml("@@NAME@@", "Data.vhd"));
    setenv("TVX_KVRTVMMGR_CLONEMEDIUM_EXIT", "1", 1);
    EXPECT_NE(utlConvertDataDiskToVhdx("Nougat32"), 0);
    unsetenv("TVX_KVRTVMMGR_CLONEMEDIUM_EXIT");
    EXPECT_EQ(tvxtest::readFile(file("Nougat32", "Data_orig.vhd")), "pristine");
    EXPECT_FALSE(present(file("Nougat32", "Data_orig.vhdx")));
}

TEST(UtlDiskRoom, NeedsOneAndATenthOfTheSource) {
    constexpr uint64_t GiB = 1ull << 30;
    EXPECT_TRUE(utlDiskHasRoomFor(11 * GiB, 10 * GiB)) << "exactly 1.1 times is enough";
    EXPECT_FALSE(utlDiskHasRoomFor(11 * GiB - 1, 10 * GiB));
    EXPECT_FALSE(utlDiskHasRoomFor(109 * GiB / 10, 10 * GiB));
    EXPECT_FALSE(utlDiskHasRoomFor(5, 10));
    EXPECT_TRUE(utlDiskHasRoomFor(0, 0));
    EXPECT_FALSE(utlDiskHasRoomFor(10, 10)) << "a tenth of 10 bytes rounds up to one";
    EXPECT_TRUE(utlDiskHasRoomFor(UINT64_MAX, UINT64_MAX / 2));
}

}  // namespace
