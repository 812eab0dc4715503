// Export into a folder and import of chosen files: the scan's three lists, the
// name check of the import window, replace and rename, and the messages.
#include <QAbstractItemModelTester>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QUrl>

#include <chrono>
#include <thread>

#include "MnsEditTestSupport.h"
#include "mns/MnsImportExport.h"

namespace mnstest {
namespace {

using testing::ElementsAre;

// Drives import and export through the backend as the window does. Files are written to a folder
// of their own, handed over as URLs and sorted by a scan into a rename, a valid and an invalid
// list; a test may change the choices there before it imports. The results are read in up to three
// places: the rows of the macro list, the event files on disk and the calls the root object
// recorded. Messages and the saved metadata are posted, so flushPosted comes before they are read.
struct Row {
    std::string name, newName;
    bool operator==(const Row&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Row& r) { return out << r.name << "/" << r.newName; }

class MnsImportTest : public MnsEditFixture {
protected:
    void SetUp() override {
        MnsEditFixture::SetUp();
        picked_ = folder_.path() + "/picked";
        std::filesystem::create_directories(picked_);
    }
    QUrl pick(const std::string& fileName, const std::string& content) {
        tvxtest::writeFile(picked_ + "/" + fileName, content);
        return QUrl::fromLocalFile(QString::fromStdString(picked_ + "/" + fileName));
    }
    QUrl pickMacro(const std::string& fileName) { return pick(fileName, dataFile("export.json")); }
    // Starts the scan and waits for its "fImportMacros".
    void scan(const QList<QUrl>& files) {
        // The wait below ends at the first recorded call, so one left over from earlier would end
        // it before the scan is done.
        root_.clear();
        backend_->setImportMacrosModel(files);
        // Handles events between short sleeps, so the scan's answer can be delivered to this
        // thread. It gives up after 500 rounds, at least 2.5 seconds.
        for (int i = 0; i < 500 && root_.calls().empty(); ++i) {
            QCoreApplication::processEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // Exactly one call may have come. A failure here leaves scan but not the test that called
        // it, so later checks may fail as a result.
        ASSERT_THAT(root_.calls(), ElementsAre("fImportMacros"));
        root_.clear();
    }
    static std::vector<Row> rows(MnsImportMacroViewModel* list) {
        std::vector<Row> out;
        for (const auto& r : list->rows()) out.push_back({r->name.toStdString(), r->newName.toStdString()});
        return out;
    }
    std::string picked_;
};

TEST_F(MnsImportTest, ScanSortsTheFilesIntoThreeLists) {
    build({{"my macro"}, {"Box", -1, true}});
    // Metadata and MacroLogs are reserved names and Box is a folder's name, so these three files
    // end up in none of the lists.
    scan({pickMacro("My Macro.json"), pickMacro("x.y.json"), pickMacro("Metadata.json"), pickMacro("Box.json"),
          pick("broken.json", "{ not json"), pickMacro("MacroLogs.json")});
    // Names are compared without regard to case: "My Macro" clashes with "my macro" and gets a
    // proposed name with a number.
    EXPECT_THAT(rows(backend_->renameImportMacroModel()), ElementsAre(Row{"My Macro", "My Macro (1)"}));
    // Only the ending .json is cut off, so the inner dot of x.y stays in the name.
    EXPECT_THAT(rows(backend_->validImportMacroModel()), ElementsAre(Row{"x.y", ""}));
    EXPECT_THAT(rows(backend_->invalidImportMacroModel()), ElementsAre(Row{"broken", ""}));
    // Each tester checks its list once when it is made and is gone again at the end of the round.
    // In Warning mode it logs what it finds instead of failing the test.
    for (MnsImportMacroViewModel* list :
         {backend_->renameImportMacroModel(), backend_->validImportMacroModel(), backend_->invalidImportMacroModel()})
        QAbstractItemModelTester tester(list, QAbstractItemModelTester::FailureReportingMode::Warning);

    // Replace: the old row goes, the imported one arrives last, top level, new.
    EXPECT_EQ(backend_->selectedImportMacroCount(), 2);
    backend_->importMacros();
    // The clash was left at its default, which is to replace: "my macro" is gone and the imported
    // spelling "My Macro" stands in its place at the end.
    EXPECT_THAT(names(), ElementsAre("Box", "My Macro", "x.y"));
    EXPECT_TRUE(at("My Macro").isNew);
    EXPECT_EQ(at("My Macro").parentFolder, -1);
    EXPECT_EQ(at("x.y").loopIterations, 12);
    EXPECT_TRUE(std::filesystem::exists(eventFile("x.y")));
    EXPECT_TRUE(std::filesystem::exists(eventFile("My Macro")));
    flushPosted();
    EXPECT_THAT(root_.calls(), ElementsAre("imported 7 2"));
    EXPECT_NE(metaDataText().find("\"x.y\""), std::string::npos);
}

// A replaced macro that sat in a folder leaves the folder with its row: deleting the folder later takes
// only what is in it, not the imported macro's file nor the row after the folder.
TEST_F(MnsImportTest, AReplacedMacroLeavesItsFolder) {
    // Box gets id 0, which Macro A names as its folder, and Macro A gets id 1. After sits at top
    // level directly behind Box's contents, where a wrong count of them would reach it.
    build({{"Box", -1, true}, {"Macro A", 0}, {"After"}});
    for (const char* name : {"Macro A", "After"}) writeEvents(name);
    scan({pickMacro("Macro A.json")});
    backend_->importMacros();
    ASSERT_THAT(names(), ElementsAre("Box", "After", "Macro A"));
    EXPECT_FALSE(at("Box").anyChild);
    EXPECT_FALSE(model_->idIndex().count(1)) << "the replaced entry";
    // Box is empty by now. If it still counted one entry, the row behind it would be deleted along
    // with it.
    model_->deleteMacro("Box");
    flushPosted();
    EXPECT_THAT(names(), ElementsAre("After", "Macro A"));
    for (const char* name : {"Macro A", "After"}) EXPECT_TRUE(std::filesystem::exists(eventFile(name))) << name;
}

// Replaced while the Recent tab shows: back in the All tab the tree is whole, the replacement after it.
TEST_F(MnsImportTest, AMacroReplacedInTheRecentTabArrivesAfterTheTree) {
    build({{"Macro A"}, {"Before"}, {"Box", -1, true}, {"x", 2}});
    model_->switchTab(1);
    scan({pickMacro("Macro A.json")});
    backend_->importMacros();
    // The tree order from before the Recent tab still knows the old Macro A and not the new one,
    // so going back has to drop the first and append the second.
    model_->switchTab(0);
    EXPECT_THAT(names(), ElementsAre("Before", "Box", "x", "Macro A"));
    EXPECT_EQ(at("Macro A").parentFolder, -1);
}

TEST_F(MnsImportTest, RenameKeepsTheExistingMacro) {
    build({{"Macro A"}});
    // The time 999 marks the existing file. The picked export.json has its second event at 250, so
    // the two numbers tell below which content ended up in which file.
    writeEvents("Macro A", 999);
    scan({pickMacro("macro a.json")});
    auto* list = backend_->renameImportMacroModel();
    list->setData(list->index(0), true, MnsImportMacroViewModel::IsRename);
    EXPECT_EQ(list->rows()[0]->newName, "macro a (1)");  // a choice leaves the proposed name
    backend_->importMacros();
    EXPECT_THAT(names(), ElementsAre("Macro A", "macro a (1)"));
    EXPECT_NE(tvxtest::readFile(eventFile("Macro A")).find("999"), std::string::npos);
    EXPECT_NE(tvxtest::readFile(eventFile("macro a (1)")).find("250"), std::string::npos);
    flushPosted();
    EXPECT_THAT(root_.calls(), ElementsAre("imported 11 1"));
}

TEST_F(MnsImportTest, NothingImportableReportsNone) {
    build({{"Box", -1, true}});
    scan({pickMacro("Metadata.json"), pickMacro("box.json")});
    // A file that cannot be imported because of its name is left out silently; it does not count
    // as invalid, which is for unreadable content such as broken.json above.
    EXPECT_EQ(backend_->renameImportMacroModel()->rowCount() + backend_->validImportMacroModel()->rowCount() +
                  backend_->invalidImportMacroModel()->rowCount(),
              0);
    // Importing with empty lists is allowed and still sends its message, with a count of 0.
    backend_->importMacros();
    flushPosted();
    EXPECT_THAT(root_.calls(), ElementsAre("imported 7 0"));
}

TEST_F(MnsImportTest, ImportWindowNameCheck) {
    build({{"Taken"}, {"Box", -1, true}});
    scan({pickMacro("Taken.json"), pickMacro("Other.json")});
    auto* rename = backend_->renameImportMacroModel();
    rename->setData(rename->index(0), true, MnsImportMacroViewModel::IsRename);
    // The text goes into the row before the check, as when typing. The check therefore must not
    // take the row's own new name for a clash, or " Fresh " below could not give 0.
    const auto check = [&](const char* newName) {
        rename->setData(rename->index(0), QString(newName), MnsImportMacroViewModel::NewName);
        return backend_->validateImportMacroName(newName);
    };
    EXPECT_EQ(check("   "), 1);
    EXPECT_EQ(check("a/b"), 4);
    // Code 10 covers reserved names of several kinds: a Windows device name, a file name of the
    // module itself and a reserved ending.
    EXPECT_EQ(check("con"), 10);
    EXPECT_EQ(check("metadata"), 10);
    EXPECT_EQ(check("x_scheduleMacro"), 10);
    EXPECT_EQ(check("other"), 2);  // the other selected file uses it
    // A folder's name has a code of its own, 13, while an existing macro gives 2, the same as
    // another selected file. Both are found regardless of case.
    EXPECT_EQ(check("box"), 13);
    EXPECT_EQ(check("taken"), 2);
    EXPECT_EQ(check(" Fresh "), 0);
    backend_->validImportMacroModel()->setData(backend_->validImportMacroModel()->index(0), false,
                                               MnsImportMacroViewModel::IsChecked);
    EXPECT_EQ(check("other"), 0);  // no longer selected
    EXPECT_EQ(backend_->selectedImportMacroCount(), 1);
}

TEST_F(MnsImportTest, ConvertAndAddRefusesPathsAndExistingNames) {
    build({{"Here"}});
    writeEvents("Here");
    const QString file = pickMacro("in.json").toLocalFile();
    backend_->convertAndAddMacro(file, "../escape", true);
    backend_->convertAndAddMacro(file, "sub/dir", true);
    // With true as the last argument, an existing name is refused just like the two names above
    // that contain a path.
    backend_->convertAndAddMacro(file, "Here", true);  // a new macro never lands on another's file
    EXPECT_THAT(names(), ElementsAre("Here"));
    EXPECT_FALSE(std::filesystem::exists(folder_.path() + "/escape.json"));
    EXPECT_NE(tvxtest::readFile(eventFile("Here")).find("\"Timestamp\": 250"), std::string::npos);
    // Only the flag differs from the refused call. This time the entry ends up marked as new, and
    // the list does not grow.
    backend_->convertAndAddMacro(file, "Here", false);
    EXPECT_THAT(names(), ElementsAre("Here"));
    EXPECT_TRUE(at("Here").isNew);
}

TEST_F(MnsImportTest, ExportWritesOneFileEachAndReportsOnlyCommittedFiles) {
    build({{"A"}, {"B"}, {"C"}, {"M", -1, false, true, {"A", "B"}}});
    writeEvents("A", 250);
    writeEvents("B", 100);
    writeEvents("C", 10);
    const std::string out = folder_.path() + "/out";
    std::filesystem::create_directories(out);
    backend_->onMacroExport(QUrl::fromLocalFile(QString::fromStdString(out)), {"A", "B", "C"});
    flushPosted();
    EXPECT_THAT(root_.calls(), ElementsAre("toast 8", "toast 8", "toast 8"));
    for (const char* name : {"A", "B", "C"}) EXPECT_TRUE(std::filesystem::exists(out + "/" + name + ".json")) << name;

    root_.clear();
    backend_->onMacroExport(QUrl::fromLocalFile(QString::fromStdString(out)), {"M"});
    // Read without a flush: the file is already complete when onMacroExport returns, and only the
    // message is posted.
    const QJsonDocument merged = QJsonDocument::fromJson(QByteArray::fromStdString(tvxtest::readFile(out + "/M.json")));
    // The events of A and B together. The merge steps are left out, so the file can be played
    // where A and B do not exist.
    EXPECT_EQ(merged["Events"].toArray().size(), 4);
    EXPECT_TRUE(merged["MergeConfigurations"].toArray().isEmpty());

    // A folder that is not there: logged, no message.
    root_.clear();
    backend_->onMacroExport(QUrl::fromLocalFile(QString::fromStdString(out + "/missing")), {"A"});
    flushPosted();
    EXPECT_TRUE(root_.calls().empty());
    EXPECT_THAT(problems(log_), testing::Contains(testing::HasSubstr("Failed to copy macro file")));
}

}  // namespace
}  // namespace mnstest
