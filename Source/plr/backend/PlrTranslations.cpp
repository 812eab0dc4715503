// The UI language: ":/i18n.<locale>.qm" into the player's translator.
#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QQmlApplicationEngine>
#include <QTranslator>

#include "plr/PlrDevicesViewModel.h"
#include "plr/PlrWindow.h"
#include "plr/window/PlrUi.h"
#include "ui/Ui.h"
#include "xpl/Xpl.h"

namespace {
constexpr int kLogModule = XLOG_MODULE_PLR;

// The locales the resources carry a translation for, e.g. "de-DE".
QStringList carriedLocales() {
    QStringList locales;
    // The prefix "i18n." has 5 characters and ".qm" has 3, hence the 8. "i18n.de-DE.qm" is 13
    // long, so 5 characters are taken from position 5: "de-DE".
    for (const QString& file : QDir(QStringLiteral(":/")).entryList({QStringLiteral("i18n.*.qm")}))
        locales << file.mid(5, file.size() - 8);
    return locales;
}
}  // namespace

// Takes the user's languages in order of preference and tries each for an exact tag, then the same
// language and script, then the language alone. A loose match for the first language therefore
// wins over an exact match for the second: "de-AT" gives "de-DE" when that is carried.
QString plrSystemLanguageLocale(const QStringList& uiLanguages) {
    const QStringList carried = carriedLocales();
    for (QString tag : uiLanguages) {
        tag.replace(QLatin1Char('_'), QLatin1Char('-'));
        for (const QString& locale : carried)
            if (locale.compare(tag, Qt::CaseInsensitive) == 0) return locale;
        const QLocale wanted(tag);
        // A tag that Qt does not know becomes the C locale, which must not be compared by
        // language.
        if (wanted.language() == QLocale::C || wanted.language() == QLocale::AnyLanguage) continue;
        // Chinese is carried twice: the script decides between them.
        QString sameLanguage;
        for (const QString& locale : carried) {
            const QLocale candidate(locale);
            if (candidate.language() != wanted.language()) continue;
            if (candidate.script() == wanted.script()) return locale;
            // Kept only as a fallback, because a later entry may still match the script too.
            if (sameLanguage.isEmpty()) sameLanguage = locale;
        }
        if (!sameLanguage.isEmpty()) return sameLanguage;
    }
    return QStringLiteral("en-US");
}

void plrLoadTranslations(const QString& requested) {
    const QString locale = requested.isEmpty() ? plrSystemLanguageLocale(QLocale::system().uiLanguages()) : requested;
    XLOGI(kLogModule, "setting locale : %s", locale.toUtf8().constData());
    const QString file = QStringLiteral(":/i18n.") + locale + QStringLiteral(".qm");
    // The locale is resolved on the calling thread; the translator and the QML engine are touched
    // in the posted call.
    plrPostToGui([locale, file] {
        if (!g_plr) return;
        if (!g_plr->translator) g_plr->translator = new QTranslator(QCoreApplication::instance());
        // A failed load leaves the translator empty: install nothing, so the language shown stays.
        auto fresh = std::make_unique<QTranslator>();
        if (!fresh->load(file)) {
            XLOGE(kLogModule, "Failed to load translation : %s", locale.toUtf8().constData());
            return;
        }
        // The trial load has shown that the file is readable, so the lasting translator can now
        // drop its old content and load it.
        fresh.reset();
        QTranslator* translator = g_plr->translator;
        if (!translator->load(file)) {
            XLOGE(kLogModule, "Failed to load translation : %s", locale.toUtf8().constData());
            return;
        }
        if (QObject* theme = uiGetTheme()) theme->setProperty("pProductLocale", locale);
        // Removed before it is installed again, so the same translator is not listed twice.
        QCoreApplication::removeTranslator(translator);
        QCoreApplication::installTranslator(translator);
        if (QQmlApplicationEngine* engine = uiGetQmlEngine()) engine->retranslate();
        // retranslate() refreshes QML bindings; the default device names held by the models are
        // renewed separately.
        if (g_plr->microphoneModel) g_plr->microphoneModel->updateAudioDefaultName();
        if (g_plr->speakerModel) g_plr->speakerModel->updateAudioDefaultName();
        if (g_plr->cameraModel) g_plr->cameraModel->updateCameraDefaultName();
        if (QObject* page = plrFindSettingsItem(QStringLiteral("shortcutSettings")))
            QMetaObject::invokeMethod(page, "fReloadShortcutsForTranslations", Qt::AutoConnection);
    });
}
