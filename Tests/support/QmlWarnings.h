// Run-time warnings of chosen QML files (a type named without its import, a
// property of null): each is a binding or a handler that silently did nothing.
// One collector at a time; the handler it replaced gets every message as before.
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <string>
#include <vector>

namespace tvxtest {

class QmlWarnings {
public:
    // Files by the start of their URL ("qrc:/Kmm").
    explicit QmlWarnings(QStringList prefixes) {
        prefixes_() = std::move(prefixes);
        lines_().clear();
        previous_() = qInstallMessageHandler(collect);
    }
    ~QmlWarnings() { qInstallMessageHandler(previous_()); }
    QmlWarnings(const QmlWarnings&) = delete;
    QmlWarnings& operator=(const QmlWarnings&) = delete;
    const std::vector<std::string>& lines() const { return lines_(); }

private:
    static QStringList& prefixes_() {
        static QStringList p;
        return p;
    }
    static std::vector<std::string>& lines_() {
        static std::vector<std::string> l;
        return l;
    }
    static QtMessageHandler& previous_() {
        static QtMessageHandler h = nullptr;
        return h;
    }
    static void collect(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (type == QtWarningMsg)
            for (const QString& prefix : prefixes_())
                if (text.startsWith(prefix)) lines_().push_back(text.toStdString());
        if (previous_() != nullptr) previous_()(type, context, text);
    }
};

}  // namespace tvxtest
