/*
 * Checks how schemes from an imported file are named against those the editor already has, and how
 * the list model exposes the result to Qt. Key maps are built from name and built-in pairs, loaded
 * with the file's key map first and the editor's second, and the rows are compared with the
 * expected ones. The later tests cover the numbering rule alone, roles and edits, and the
 * separation of two models.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>

#include <boost/json/parse.hpp>

#include <string>
#include <utility>
#include <vector>

#include "kmm/Kmm.h"
#include "kmm/KmmImportSchemesViewModel.h"

namespace json = boost::json;

namespace {

using Scheme = std::pair<const char*, bool>;  // name, built-in

// An empty list still makes a valid key map with no schemes, which stands for an editor or a file
// without any.
KmmCfg cfgOf(const std::vector<Scheme>& schemes) {
    std::string list;
    for (const auto& [name, builtIn] : schemes) {
        if (!list.empty()) list += ",";
        list += std::string(R"({"Name":")") + name + R"(","BuiltIn":)" + (builtIn ? "true" : "false") +
                R"(,"Selected":false,"GameControls":[]})";
    }
    return KmmCfg("com.example.game", json::parse(R"({"MetaData":{"ParserVersion":"17"},"ControlSchemes":[)" + list +
                                                  R"(],"Strings":{}})"));
}

struct Row {
    const char* displayName;
    bool renameRequired;
    const char* updatedName;
};

// The row count is asserted first since the loop indexes by the expected rows. A failed ASSERT
// leaves only this helper, and the calling test goes on.
void expectRows(const KmmImportSchemesViewModel& model, const std::vector<Row>& rows) {
    ASSERT_EQ(model.rowCount(), static_cast<int>(rows.size()));
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        KmmImportSchemeRow r = model.getScheme(static_cast<int>(i));
        EXPECT_EQ(r.displayName, rows[i].displayName);
        EXPECT_EQ(r.isRenameRequired, rows[i].renameRequired);
        EXPECT_EQ(r.updatedName, rows[i].updatedName);
        EXPECT_TRUE(r.isUpdatedNameValid);
    }
}

TEST(KmmImportSchemes, ClashesAndRenames) {
    struct Case {
        const char* what;
        std::vector<Scheme> editor;
        std::vector<Scheme> file;
        std::vector<Row> rows;
    };
    // When the file has a built-in and a user scheme of one name, the user one is shown as
    // "(Edited)", in either order. That shown name is then compared with the editor's names, not
    // with other rows, so two rows may both read "A (Edited)" with no rename. A clash is numbered
    // from the plain name: "MOBA (Edited)" is taken, so "MOBA (1)" is proposed.
    const Case cases[] = {
        {"numbered past the largest",
         {{"Default", false}, {"Default (2)", false}},
         {{"Default", false}},
         {{"Default", true, "Default (3)"}}},
        {"built-in first",
         {{"MOBA", false}},
         {{"MOBA", true}, {"MOBA", false}},
         {{"MOBA", true, "MOBA (1)"}, {"MOBA (Edited)", false, ""}}},
        {"user first",
         {{"MOBA", false}},
         {{"MOBA", false}, {"MOBA", true}},
         {{"MOBA (Edited)", false, ""}, {"MOBA", true, "MOBA (1)"}}},
        {"the edited name taken",
         {{"MOBA (Edited)", false}},
         {{"MOBA", false}, {"MOBA", true}},
         {{"MOBA (Edited)", true, "MOBA (1)"}, {"MOBA", false, ""}}},
        {"three of a name",
         {},
         {{"A", false}, {"A", true}, {"A", false}},
         {{"A (Edited)", false, ""}, {"A", false, ""}, {"A (Edited)", false, ""}}},
        {"case-sensitive here", {{"Default", false}}, {{"default", false}}, {{"default", false, ""}}},
        {"all new", {{"X", false}}, {{"A", false}, {"B", true}}, {{"A", false, ""}, {"B", false, ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KmmImportSchemesViewModel model(nullptr);
        model.loadSchemes(cfgOf(c.file), cfgOf(c.editor));
        expectRows(model, c.rows);
        // The "(Edited)" mark belongs to the display name alone; name and built-in flag stay as
        // the file has them.
        for (size_t i = 0; i < c.file.size(); ++i) {
            KmmImportSchemeRow r = model.getScheme(static_cast<int>(i));
            EXPECT_EQ(r.name, c.file[i].first);
            EXPECT_EQ(r.isBuiltIn, c.file[i].second);
        }
    }
}

TEST(KmmImportSchemes, UniqueNames) {
    EXPECT_EQ(kmmMakeUniqueSchemeName({"Other"}, "S"), "S");
    // The number is one past the largest in use and gaps are not filled: with "S" and "S (3)"
    // taken the result is "S (4)", not "S (1)".
    EXPECT_EQ(kmmMakeUniqueSchemeName({"S", "S (3)"}, "S"), "S (4)");
    EXPECT_EQ(kmmMakeUniqueSchemeName({"Sx"}, "S"), "S (1)");
    // Numbering ignores case, so "s (2)" counts and gives 3, although the clash check in the model
    // is case-sensitive.
    EXPECT_EQ(kmmMakeUniqueSchemeName({"s (2)"}, "S"), "S (3)");
    // A suffix counts only as a space, an opening bracket, digits and a closing bracket. None of
    // these three has that form, so counting starts at 1.
    EXPECT_EQ(kmmMakeUniqueSchemeName({"S (x)", "S(5)", "S (7"}, "S"), "S (1)");
}

TEST(KmmImportSchemes, RolesDataAndEdits) {
    KmmImportSchemesViewModel model(nullptr);
    model.loadSchemes(cfgOf({{"A", true}, {"B", false}}), cfgOf({{"A", false}}));
    QHash<int, QByteArray> roles = model.roleNames();
    ASSERT_EQ(roles.size(), 6);
    const char* names[] = {"name", "displayName", "updatedName", "isRenameRequired", "isBuiltIn", "isUpdatedNameValid"};
    // Role numbers run from 0 in this order, and the bare numbers passed to data and setData below
    // depend on it.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(roles.value(i), names[i]);

    QModelIndex a = model.index(0, 0);
    EXPECT_EQ(model.data(a, 1).toString(), "A");
    EXPECT_EQ(model.data(a, 3).toBool(), true);
    // Role 6 is one past the last role, so it yields an invalid QVariant.
    EXPECT_FALSE(model.data(a, 6).isValid());
    EXPECT_FALSE(model.data(QModelIndex(), 0).isValid());
    // The list is flat, so a row reports no children.
    EXPECT_EQ(model.rowCount(a), 0);

    QVariantMap row = model.get(1);
    EXPECT_EQ(row.size(), 6);
    EXPECT_EQ(row.value("name").toString(), "B");
    EXPECT_EQ(row.value("isBuiltIn").toBool(), false);
    for (const QVariant& v : model.get(2)) EXPECT_FALSE(v.isValid());
    for (const QVariant& v : model.get(-1)) EXPECT_FALSE(v.isValid());

    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    EXPECT_TRUE(model.setData(a, "A (9)", 2));
    ASSERT_EQ(changed.count(), 1);
    // The third signal argument is the list of changed roles, which must name just the edited one.
    EXPECT_EQ(changed[0][2].value<QList<int>>(), QList<int>{2});
    EXPECT_EQ(model.getScheme(0).updatedName, "A (9)");
    EXPECT_EQ(model.getScheme(0).name, "A");
    EXPECT_TRUE(model.setData(a, false, 5));
    EXPECT_FALSE(model.getScheme(0).isUpdatedNameValid);
    EXPECT_TRUE(model.setData(a, "Z", 0));
    EXPECT_EQ(model.getScheme(0).name, "Z");
    // The display name is not worked out again when the name is edited.
    EXPECT_EQ(model.getScheme(0).displayName, "A");
    // A role or row that does not exist changes nothing and reports nothing.
    changed.clear();
    EXPECT_FALSE(model.setData(a, "x", 9));
    KmmImportSchemesViewModel other(nullptr);
    EXPECT_FALSE(model.setData(other.index(5, 0), "x", 0));
    EXPECT_EQ(changed.count(), 0);
    // A row index out of range gives a blank row, so callers need no check of their own before
    // asking.
    EXPECT_EQ(model.getScheme(7).name, "");
    EXPECT_EQ(model.getScheme(-1).name, "");
}

TEST(KmmImportSchemes, EachModelKeepsItsOwnRows) {
    KmmImportSchemesViewModel first(nullptr);
    first.loadSchemes(cfgOf({{"A", false}}), cfgOf({}));
    KmmImportSchemesViewModel second(nullptr);
    QSignalSpy reset(&second, &QAbstractItemModel::modelReset);
    second.loadSchemes(cfgOf({{"B", false}, {"C", false}}), cfgOf({}));
    // One load must report exactly one model reset, which is what makes attached views read the
    // rows again.
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(first.rowCount(), 1);
    EXPECT_EQ(first.getScheme(0).name, "A");
    EXPECT_EQ(second.rowCount(), 2);
    // Loading replaces the rows and does not add to them, so an empty file leaves none.
    second.loadSchemes(cfgOf({}), cfgOf({}));
    EXPECT_EQ(second.rowCount(), 0);
}

}  // namespace
