// The UI language: ":/i18n.<locale>.qm" into the player's translator.
#include <QCoreApplication>
#include <QQmlApplicationEngine>
#include <QTranslator>

#include "plr/PlrDevicesViewModel.h"
#include "plr/PlrWindow.h"
#include "plr/window/PlrUi.h"
#include "ui/Ui.h"
#include "xpl/Xpl.h"

namespace {
constexpr int kLogModule = XLOG_MODULE_PLR;
}

void plrLoadTranslations(const QString& locale) {
    XLOGI(kLogModule, "setting locale : %s", locale.toUtf8().constData());
    // No language chosen yet (a fresh installation): the built-in texts stay, with nothing to load.
    if (locale.isEmpty()) return;
    const QString file = QStringLiteral(":/i18n.") + locale + QStringLiteral(".qm");
    plrPostToGui([locale, file] {
        if (!g_plr) return;
        if (!g_plr->translator) g_plr->translator = new QTranslator(QCoreApplication::instance());
        // A failed load leaves the translator empty: install nothing, so the language shown stays.
        auto fresh = std::make_unique<QTranslator>();
        if (!fresh->load(file)) {
            XLOGE(kLogModule, "Failed to load translation : %s", locale.toUtf8().constData());
            return;
        }
        fresh.reset();
        QTranslator* translator = g_plr->translator;
        if (!translator->load(file)) {
            XLOGE(kLogModule, "Failed to load translation : %s", locale.toUtf8().constData());
            return;
        }
        if (QObject* theme = uiGetTheme()) theme->setProperty("pProductLocale", locale);
        QCoreApplication::removeTranslator(translator);
        QCoreApplication::installTranslator(translator);
        if (QQmlApplicationEngine* engine = uiGetQmlEngine()) engine->retranslate();
        if (g_plr->microphoneModel) g_plr->microphoneModel->updateAudioDefaultName();
        if (g_plr->speakerModel) g_plr->speakerModel->updateAudioDefaultName();
        if (g_plr->cameraModel) g_plr->cameraModel->updateCameraDefaultName();
        if (QObject* page = plrFindSettingsItem(QStringLiteral("shortcutSettings")))
            QMetaObject::invokeMethod(page, "fReloadShortcutsForTranslations", Qt::AutoConnection);
    });
}
