// The start-up bench's boot-screen floor (StartupBootFloor.h).
#include "StartupBootFloor.h"

#include <QtQml/qqml.h>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickStyle>

#include <cstdio>

namespace {

// The button of the boot screen carries the toolkit's tooltip; this floor
// shows no tooltip, so an attached object that only holds the two values serves.
class FloorToolTipAttached : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString text MEMBER text_)
    Q_PROPERTY(bool visible MEMBER visible_)
public:
    using QObject::QObject;

private:
    QString text_;
    bool visible_ = false;
};

class FloorToolTip : public QObject {
    Q_OBJECT
    QML_ATTACHED(FloorToolTipAttached)
public:
    static FloorToolTipAttached* qmlAttachedProperties(QObject* object) { return new FloorToolTipAttached(object); }
};

}  // namespace

// The boot-screen floor: the player's boot screen, with the theme and the fonts
// the player's toolkit gives it (the same style, faces and context property).
int tvxbench::bootFloorProgram(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    for (const char* face : {":/fonts/Rubik-Regular.ttf", ":/fonts/Rubik-Medium.ttf"})
        if (QFontDatabase::addApplicationFont(QString::fromLatin1(face)) < 0)
            std::fprintf(stderr, "no font %s\n", face);
    qmlRegisterType<FloorToolTip>("UiToolTipControl", 1, 0, "UiToolTip");
    QQmlApplicationEngine engine;
    QQmlComponent themeComponent(&engine, QUrl(QStringLiteral("qrc:/UiThemeObject.qml")));
    QObject* theme = themeComponent.create();
    if (theme == nullptr) {
        std::fprintf(stderr, "%s\n", themeComponent.errorString().toUtf8().constData());
        return 1;
    }
    engine.rootContext()->setContextProperty(QStringLiteral("UiTheme"), theme);
    engine.load(QUrl(QStringLiteral("qrc:/StartupBootFloor.qml")));
    if (engine.rootObjects().isEmpty()) return 1;
    return app.exec();
}

#include "StartupBootFloor.moc"
