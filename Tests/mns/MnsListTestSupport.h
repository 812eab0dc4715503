// The macro list under test: the module's current list, watched by Qt's model
// tester, built from a compact tree description, and checked for the tree's
// invariants after each step.
#pragma once

#include <QAbstractItemModelTester>
#include <QCoreApplication>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "MnsTestSupport.h"
#include "QtTestSupport.h"
#include "conf/Conf.h"
#include "mns/MnsMacroViewModel.h"
#include "mns/MnsMetaData.h"

namespace mnstest {

// One entry: `parent` is the index of an earlier entry (-1 top level); a
// folder is open or closed; `runs` makes a merged macro of one step running
// those names.
struct Entry {
    const char* name;
    int parent = -1;
    bool folder = false;
    // A closed folder hides everything below it; build() works that out for each entry, so a test
    // states just the flag.
    bool open = true;
    std::vector<QString> runs = {};
    // Copied to the item as given; the position in the list comes from the order of the entries,
    // not from this.
    int order = -1;
};

// What Qt's model tester found, but the type checks of Qt's own roles: the
// macro list numbers its roles from 0, where Qt's font, size and colour roles
// are (the window reads them by name).
inline std::vector<std::string>& modelFaults() {
    // A static in an inline function is one vector for the whole program, so the message handler,
    // which can carry no state of its own, and TearDown() reach the same list.
    static std::vector<std::string> faults;
    return faults;
}

// While installed this replaces Qt's handler for the whole process: messages of other categories
// are dropped, not printed.
inline void modelTesterMessages(QtMsgType, const QMessageLogContext& context, const QString& text) {
    // The null test must come first, since building a std::string from a null pointer is
    // undefined.
    if (context.category == nullptr || std::string(context.category) != "qt.modeltest") return;
    if (text.contains("canConvert<")) return;
    modelFaults().push_back(text.toStdString());
}

// Runs the queued saves (and anything else posted to the application).
inline void flushPosted() {
    // Several rounds, so that work posted while an earlier round is handled runs too. No event
    // loop is entered, so timers do not fire here.
    for (int i = 0; i < 5; ++i) QCoreApplication::sendPostedEvents();
}

// A test describes its tree with build(), acts on model_, and then compares names() or
// visibleNames() and expects an empty treeProblems(). Faults seen by the model tester on the way
// are collected and fail the test in TearDown().
class MnsListTest : public MnsTest {
protected:
    // The settings are opened once for the suite, on an empty file, so a value set by one test is
    // still there in the next unless SetUp() sets it again.
    static void SetUpTestSuite() {
        const std::string path = tvxtest::testRoot() + "/mns-list.conf";
        tvxtest::writeFile(path, "");
        ASSERT_EQ(confInit(path, false, false), 0);
    }
    static void TearDownTestSuite() { confDiscard(); }
    // fresh() comes last because it stores the list in g_mns, which must exist by then.
    void SetUp() override {
        MnsTest::SetUp();
        tvxtest::qtApp();
        confSetString("tvx.startup_macro", "");
        confCommit();
        fresh();
    }
    // The order matters: queued saves run while the list is still watched, then the tester goes,
    // then Qt's default handler returns, and the faults are read last. They are cleared because
    // the vector outlives the test.
    void TearDown() override {
        flushPosted();
        tester_.reset();
        qInstallMessageHandler(nullptr);
        EXPECT_THAT(modelFaults(), testing::IsEmpty());
        modelFaults().clear();
        MnsTest::TearDown();
    }
    // A new, empty current list under the model tester.
    void fresh() {
        // The old tester goes before the list it watches, which the assignments below may free.
        tester_.reset();
        model_ = std::make_shared<MnsMacroViewModel>();
        g_mns->macroViewModel = model_;
        // Installed before the tester is made, since its constructor already runs a first round of
        // checks.
        qInstallMessageHandler(modelTesterMessages);
        tester_ = std::make_unique<QAbstractItemModelTester>(model_.get(),
                                                             QAbstractItemModelTester::FailureReportingMode::Warning);
    }
    // Appends the entries in the given order, so a folder's contents must directly follow it. Ids
    // are entry indices: {"F", -1, true}, {"a", 0} gives F id 0 and a id 1 with parentFolder 0.
    // Nesting level and anyChild are not set here, so treeProblems() judges what the model worked
    // out.
    void build(const std::vector<Entry>& entries) {
        for (size_t i = 0; i < entries.size(); ++i) {
            const Entry& e = entries[i];
            auto item = std::make_shared<MnsMacroInfo>();
            item->name = e.name;
            item->id = static_cast<int>(i);
            item->isFolder = e.folder;
            item->isOpen = e.open;
            item->parentFolder = e.parent;
            item->order = e.order;
            // One second apart, so that no two entries share a creation time: entry 3 gets
            // 00:00:03.
            item->creationTime = QDateTime(QDate(2024, 1, 1), QTime(0, 0)).addSecs(static_cast<qint64>(i));
            bool visible = true;
            // Climbs to the top level; one closed ancestor is enough to hide the entry. A macro in
            // an open folder inside a closed one is hidden, while the closed folder itself stays
            // visible.
            for (int p = e.parent; p != -1; p = entries[static_cast<size_t>(p)].parent)
                visible = visible && entries[static_cast<size_t>(p)].open;
            item->isVisible = visible;
            if (!e.runs.empty())
                item->mergeConfigurations.push_back(
                    std::make_shared<MnsMergeConfigration>(QStringList(e.runs.begin(), e.runs.end()), 1, 0, 0, 1.0));
            model_->addRow(item, -1);
        }
        model_->rebuildIndex();
    }
    int row(const char* name) const { return model_->rowOfName(std::string(name)); }
    // The name must be in the list: its row is used as an index without a check.
    const MnsMacroInfo& at(const char* name) const { return *model_->rows()[static_cast<size_t>(row(name))]; }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& r : model_->rows()) out.push_back(r->name.toStdString());
        return out;
    }
    std::vector<std::string> visibleNames() const {
        std::vector<std::string> out;
        for (const auto& r : model_->rows())
            if (r->isVisible) out.push_back(r->name.toStdString());
        return out;
    }
    // Reads the file on disk, so call flushPosted() first to see changes whose save is still
    // queued.
    std::string metaDataText() const { return tvxtest::readFile(macroFolder() + "/MetaData.json"); }

    // The invariants of the tree; an empty text when they hold.
    std::string treeProblems(bool checkVisibility) const {
        // Gathers every problem found into one text rather than stopping at the first. The first
        // pass checks ids and index nodes and fills rowOfId, which the second pass needs to find
        // parents by id.
        const auto& rows = model_->rows();
        const auto& index = model_->idIndex();
        std::string out;
        auto say = [&out](const std::string& s) { out += s + "; "; };
        std::map<int, int> rowOfId;
        for (size_t i = 0; i < rows.size(); ++i) {
            const MnsMacroInfo& r = *rows[i];
            if (rowOfId.count(r.id)) say("id " + std::to_string(r.id) + " twice");
            rowOfId[r.id] = static_cast<int>(i);
            auto n = index.find(r.id);
            if (n == index.end()) {
                say(r.name.toStdString() + " not indexed");
                continue;
            }
            if (n->second.row != static_cast<int>(i)) say(r.name.toStdString() + " node row");
            if (n->second.item != rows[i]) say(r.name.toStdString() + " node item");
        }
        for (size_t i = 0; i < rows.size(); ++i) {
            const MnsMacroInfo& r = *rows[i];
            int depth = 0;
            bool shown = true;
            // Counts the folders above the row: a macro in a folder inside a top-level folder
            // gives depth 2. The bound on depth ends the climb even if the parents form a loop.
            for (int p = r.parentFolder; p != -1 && depth <= 10; ++depth) {
                if (!rowOfId.count(p)) {
                    say(r.name.toStdString() + " has a parent not listed");
                    break;
                }
                const MnsMacroInfo& parent = *rows[static_cast<size_t>(rowOfId[p])];
                if (!parent.isFolder) say(r.name.toStdString() + " inside a macro");
                shown = shown && parent.isOpen;
                p = parent.parentFolder;
            }
            if (r.nestingLevel != depth) say(r.name.toStdString() + " nesting " + std::to_string(r.nestingLevel));
            if (checkVisibility && r.isVisible != shown) say(r.name.toStdString() + " visibility");
            if (r.parentFolder != -1 && rowOfId.count(r.parentFolder)) {
                const int p = rowOfId[r.parentFolder];
                if (p >= static_cast<int>(i)) say(r.name.toStdString() + " above its folder");
                // In pre-order, each row between a folder and something in it must itself be
                // inside that folder. With rows F, a, X, b, where a and b are in F and X is top
                // level, b is reported because X lies between.
                for (int j = p + 1; j < static_cast<int>(i); ++j) {
                    bool inside = false;
                    for (int a = rows[static_cast<size_t>(j)]->parentFolder; a != -1 && rowOfId.count(a);
                         a = rows[static_cast<size_t>(rowOfId[a])]->parentFolder)
                        if (a == r.parentFolder) inside = true;
                    if (!inside) say(r.name.toStdString() + " not in pre-order");
                }
            }
            if (r.isFolder) {
                // Compared as sets, so the order of the children in the index node does not
                // matter.
                std::set<int> expected, linked;
                for (const auto& other : rows)
                    if (other->parentFolder == r.id) expected.insert(other->id);
                auto n = index.find(r.id);
                if (n != index.end()) linked.insert(n->second.children.begin(), n->second.children.end());
                if (expected != linked) say(r.name.toStdString() + " children");
                // anyChild must be true exactly when some row names this folder as its parent.
                if (r.anyChild != !expected.empty()) say(r.name.toStdString() + " anyChild");
            }
            for (const auto& step : r.mergeConfigurations)
                for (const QString& part : step->macrosToRun->stringList()) {
                    // The dependents map runs the other way from the steps: if M runs A, the entry
                    // for A must contain M.
                    auto d = model_->dependents().find(part);
                    if (d == model_->dependents().end() || !d->second.count(r.name))
                        say(r.name.toStdString() + " not a dependent of " + part.toStdString());
                }
        }
        return out;
    }

    std::shared_ptr<MnsMacroViewModel> model_;
    // Declared after model_ so that it is destroyed first.
    std::unique_ptr<QAbstractItemModelTester> tester_;
};

}  // namespace mnstest
