// The native file picker as the tests script it: what it was told, and the pick
// it answers. Needs Qt's private Gui headers (Qt6::GuiPrivate).
#pragma once

#include <gtest/gtest.h>

#include <qpa/qplatformdialoghelper.h>
#include <QList>
#include <QString>
#include <QUrl>
#include <QWindow>

#include <string>

#include "ui/UiFolderDialog.h"

namespace tvxtest {

class ScriptedFilePicker : public QPlatformFileDialogHelper {
public:
    int shows = 0;
    QWindow* shownParent = nullptr;
    Qt::WindowFlags shownFlags;
    QList<QUrl> selected;
    void exec() override {}
    bool show(Qt::WindowFlags flags, Qt::WindowModality, QWindow* parent) override {
        ++shows;
        shownFlags = flags;
        shownParent = parent;
        return true;
    }
    void hide() override {}
    bool defaultNameFilterDisables() const override { return false; }
    void setDirectory(const QUrl&) override {}
    QUrl directory() const override { return {}; }
    void selectFile(const QUrl& file) override { selected = {file}; }
    QList<QUrl> selectedFiles() const override { return selected; }
    void setFilter() override {}
    void selectNameFilter(const QString&) override {}
    QString selectedNameFilter() const override { return {}; }
};

// Scripts the pickers while it lives; `last` is the one made last.
struct ScriptedPickers {
    ScriptedFilePicker* last = nullptr;
    int picked = 0;
    ScriptedPickers() {
        uiSetNativeDialogFactory([this](int) -> QPlatformDialogHelper* {
            picked = 0;
            return last = new ScriptedFilePicker();
        });
    }
    ~ScriptedPickers() { uiSetNativeDialogFactory({}); }
    // The user picks `path` in the picker the last click showed (a dialog keeps its picker).
    void pick(const std::string& path) {
        ASSERT_NE(last, nullptr);
        ASSERT_GT(last->shows, picked) << "shown";
        picked = last->shows;
        last->selectFile(QUrl::fromLocalFile(QString::fromStdString(path)));
        emit last->accept();
    }
};

}  // namespace tvxtest
