/*
 * Runs PlrGameSettingModel against a fake app cache and checks its rows, roles, signals and edits.
 * The fixture fills the cache and publishes it through scfake::g_cache, refresh() turns the user
 * apps into rows, and column() reads one role back from them. After a change in the cache,
 * refresh() has to run again before the rows are read. Signal spies are made before the call they
 * measure, since they miss earlier signals.
 */
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include "GuiTestSupport.h"
#include "ShortcutsFakes.h"
#include "plr/PlrGameSettingModel.h"

namespace {
AppcAppInfo app(const std::string& label, const std::string& icon, bool fullScreen) {
    AppcAppInfo info;
    info.appLabel = label;
    info.iconFileName = icon;
    info.isFullScreen = fullScreen;
    return info;
}

class GameSettingModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        tvxtest::guiApp();
        // A raw sort would put " zeta" first, since a blank sorts before letters; the list must
        // sort it as zeta, yet keep the blanks in the shown label.
        cache_.userApps = {{"com.z", app(" zeta", "z.png", false)},
                           {"com.a", app("Alpha", "a.png", true)},
                           {"com.b", app("beta ", "b.png", false)}};
        // A system app is in the cache so that the three expected rows show it is left out.
        cache_.systemApps = {{"com.sys", app("System", "s.png", false)}};
        scfake::g_cache = &cache_;
    }
    // Cleared before cache_ is destroyed, or the global would point at a dead object.
    void TearDown() override { scfake::g_cache = nullptr; }
    QStringList column(int role) const {
        QStringList out;
        for (int row = 0; row < model_.rowCount(); ++row) out << model_.data(model_.index(row), role).toString();
        return out;
    }
    scfake::FakeCache cache_;
    PlrGameSettingModel model_;
    // Declared after model_, whose address it takes, so it is destroyed first; in Fatal mode a
    // broken model rule aborts the run.
    QAbstractItemModelTester tester_{&model_, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST_F(GameSettingModelTest, RefreshListsUserAppsByTrimmedLabelOneInsertPerRow) {
    QSignalSpy inserted(&model_, &QAbstractItemModel::rowsInserted);
    model_.refresh();
    EXPECT_EQ(column(PlrGameSettingModel::AppLabel), (QStringList{"Alpha", "beta ", " zeta"}));
    EXPECT_EQ(column(PlrGameSettingModel::AppPkg), (QStringList{"com.a", "com.b", "com.z"}));
    EXPECT_EQ(column(PlrGameSettingModel::IconFileName),
              (QStringList{"file:/cache/AppCache/a.png", "file:/cache/AppCache/b.png", "file:/cache/AppCache/z.png"}));
    EXPECT_EQ(column(PlrGameSettingModel::IsFullScreen), (QStringList{"true", "false", "false"}));
    ASSERT_EQ(inserted.count(), 3);
    for (int i = 0; i < 3; ++i) {
        // Arguments 1 and 2 are the first and last row: equal values mean one row per signal,
        // appended in the order 0, 1, 2.
        EXPECT_EQ(inserted[i][1].toInt(), i);
        EXPECT_EQ(inserted[i][2].toInt(), i);
    }
    const auto names = model_.roleNames();
    EXPECT_EQ(names.value(0), "iconFileName");
    EXPECT_EQ(names.value(1), "appLabel");
    EXPECT_EQ(names.value(2), "isFullScreen");
    EXPECT_EQ(names.value(3), "appPkg");
    EXPECT_FALSE(model_.data(model_.index(0), 7).isValid());
    EXPECT_FALSE(model_.data(QModelIndex(), 1).isValid());
    EXPECT_EQ(model_.rowCount(model_.index(0)), 0);
    // An uninstalled app's row goes at the next refresh; no row comes twice.
    cache_.userApps.erase("com.b");
    QSignalSpy removed(&model_, &QAbstractItemModel::rowsRemoved);
    model_.refresh();
    // One app is gone, but the three old rows are removed, one signal each; the two apps left come
    // in as new rows.
    EXPECT_EQ(removed.count(), 3);
    EXPECT_EQ(column(PlrGameSettingModel::AppPkg), (QStringList{"com.a", "com.z"}));
}

TEST_F(GameSettingModelTest, FullScreenSwitches) {
    model_.refresh();
    QSignalSpy changed(&model_, &QAbstractItemModel::dataChanged);
    model_.setFullScreen(true, false, "com.missing");
    model_.setFullScreen(true, false, "");
    EXPECT_EQ(changed.count(), 0);
    model_.setFullScreen(true, false, "com.z");
    EXPECT_EQ(changed.count(), 1);
    model_.setFullScreen(false, true, "ignored");
    // One signal from com.z plus three from this call: com.b is reported too, though its flag was
    // already false.
    EXPECT_EQ(changed.count(), 4);
    EXPECT_EQ(changed.last()[2].value<QList<int>>(), QList<int>{PlrGameSettingModel::IsFullScreen});
    const auto map = model_.fullScreenMap();
    EXPECT_EQ(map, (std::unordered_map<std::string, bool>{{"com.a", false}, {"com.b", false}, {"com.z", false}}));
    EXPECT_TRUE(model_.setData(model_.index(1), "Renamed", PlrGameSettingModel::AppLabel));
    EXPECT_EQ(model_.data(model_.index(1), PlrGameSettingModel::AppLabel).toString(), "Renamed");
    PlrGameSettingModel other;
    other.refresh();
    // Row 0 exists in both models, so the refusal comes from the index belonging to the other one.
    EXPECT_FALSE(model_.setData(other.index(0), true, PlrGameSettingModel::IsFullScreen));
    EXPECT_FALSE(model_.setData(QModelIndex(), true, PlrGameSettingModel::IsFullScreen));
}

TEST_F(GameSettingModelTest, NoCacheOrNoAppsGiveAnEmptyList) {
    cache_.userApps.clear();
    model_.refresh();
    EXPECT_EQ(model_.rowCount(), 0);
    model_.setFullScreen(true, true, "");
    scfake::g_cache = nullptr;
    model_.refresh();
    EXPECT_EQ(model_.rowCount(), 0);
    model_.clear();
}
}  // namespace
