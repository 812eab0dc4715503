// The started player window (real QML) with the recording backend, the player
// Ready and the table built from the test's configuration.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "PlrWindowFixture.h"
#include "ShortcutsFakes.h"
#include "conf/Conf.h"
#include "plr/PlrShortcuts.h"
#include "plr/PlrWindow.h"
#include "plr/window/PlrUi.h"
#include "ui/UiBackend.h"

// g_plr is global, so SetUp resets the flags that a former test may have left on.
class ShortcutTest : public ::testing::Test {
protected:
    void SetUp() override {
        plrtest::startWindow();
        scfake::clear();
        saved_ = g_plr->plrBackend;
        g_plr->plrBackend = &backend_;
        g_plr->uiBackend->setShortcutsEnabled(true);
        g_plr->uiBackend->setEditingTextfield(false);
        g_plr->textEditMode = false;
        g_plr->imageProbe = false;
        plrShortcutSetRecording(false);
        setBooting(false);
        plrSetState(Ready);
        plrShortcutListReinit();
    }
    void TearDown() override {
        // Dropping the configuration changes first lets the rebuilt table hold none of the test's
        // combinations.
        confDiscard();
        plrShortcutListReinit();
        g_plr->plrBackend = saved_;
        plrSetState(Initializing);
    }
    // Sets a shortcut's combination and rebuilds the table.
    static void bind(const std::string& name, const std::string& combination) {
        // The name comes without the common prefix: go_back becomes tvx.shortcut.go_back. A
        // failing ASSERT leaves just this helper, before the table is rebuilt, and the test itself
        // goes on.
        ASSERT_EQ(confSetString("tvx.shortcut." + name, combination), 0);
        plrShortcutListReinit();
    }
    static void setBooting(bool booting) {
        // Without a side bar this does nothing.
        if (QObject* bar = plrMainChild("sidebar")) bar->setProperty("pBooting", booting);
    }
    // Returns whether the key was taken, not which action ran; scfake::calls() tells that.
    static bool press(int key, uint16_t flags) { return plrShortcutsOnKeyEvent(0, UI_KEY_EVENT_PRESS, key, flags); }
    scfake::Backend backend_;
    PlrBackend* saved_ = nullptr;
};
