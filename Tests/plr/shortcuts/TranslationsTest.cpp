/*
 * Checks that the player switches languages at run time and chooses a sensible one when none is
 * configured. Each switch goes through plrLoadTranslations followed by settle, and only then are
 * the translated strings, the theme's pProductLocale and the log compared. The choice of a system
 * language is tested separately as a plain mapping from a preference list to a locale. The loaded
 * language is shared by the whole process, so what one test loads is what the next one starts
 * with.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QLocale>
#include <QQuickWindow>
#include <QTest>
#include <QTranslator>

#include "LogCapture.h"
#include "ShortcutFixture.h"
#include "ui/Ui.h"

namespace {
// Must match the i18n.*.qm resources one for one: the first test loads each entry and then
// compares the number of files with the size of this list. A new language therefore needs an entry
// here as well.
const char* const kLocales[] = {"ar-EG", "de-DE", "en-US", "es-ES", "fr-FR", "id-ID", "it-IT", "ja-JP", "ko-KR",
                                "pl-PL", "pt-BR", "ru-RU", "th-TH", "tr-TR", "vi-VN", "zh-CN", "zh-TW"};

using TranslationsTest = ShortcutTest;

TEST_F(TranslationsTest, EveryLocaleLoadsAndTranslatesThePlayer) {
    for (const char* locale : kLocales) {
        SCOPED_TRACE(locale);
        // A fresh capture for each locale, so a message from an earlier pass cannot satisfy this
        // one.
        tvxtest::LogCapture log;
        plrLoadTranslations(QString::fromLatin1(locale));
        plrtest::settle();
        EXPECT_TRUE(log.contains(XLOG_MODULE_PLR, std::string("setting locale : ") + locale));
        EXPECT_FALSE(log.contains(XLOG_MODULE_PLR, "Failed to load translation"));
        EXPECT_EQ(uiGetTheme()->property("pProductLocale").toString(), QString::fromLatin1(locale));
        const QString shortcuts = QCoreApplication::translate("PlrSettingsWindow", "Shortcuts");
        // The settings window's title and its Preferences page must not read the same.
        EXPECT_NE(QCoreApplication::translate("UiSettingsWindow", "Settings"),
                  QCoreApplication::translate("PlrSettingsWindow", "Preferences"));
        // English is the source text, so its translation equals the key. In any other locale an
        // unchanged "Shortcuts" means the entry was not translated.
        if (std::string(locale) == "en-US")
            EXPECT_EQ(shortcuts, "Shortcuts");
        else
            EXPECT_NE(shortcuts, "Shortcuts");
    }
    // The resource holds no other language.
    EXPECT_EQ(QDir(QStringLiteral(":/")).entryList({QStringLiteral("i18n.*.qm")}).size(), int(std::size(kLocales)));
}

// German is loaded first so that there is something to lose. If the old translation were removed
// before the new one is known to load, the string would fall back to English and no longer equal
// the German text.
TEST_F(TranslationsTest, AMissingLocaleKeepsTheLanguage) {
    plrLoadTranslations(QStringLiteral("de-DE"));
    plrtest::settle();
    const QString german = QCoreApplication::translate("PlrSettingsWindow", "Shortcuts");
    tvxtest::LogCapture log;
    plrLoadTranslations(QStringLiteral("xx-XX"));
    plrtest::settle();
    EXPECT_TRUE(log.contains(XLOG_MODULE_PLR, "Failed to load translation : xx-XX"));
    EXPECT_EQ(QCoreApplication::translate("PlrSettingsWindow", "Shortcuts"), german);
    // The theme must go on naming the language actually shown, not the one that was asked for.
    EXPECT_EQ(uiGetTheme()->property("pProductLocale").toString(), QStringLiteral("de-DE"));
    plrLoadTranslations(QStringLiteral("en-US"));
    plrtest::settle();
}

// The list is in order of preference. For nl-NL, fr-CA no Dutch is carried, so the second entry
// decides, and French from Canada maps to the one French locale, fr-FR. Chinese needs more than
// the language: Hant or Hong Kong gives zh-TW, while a bare zh gives zh-CN. An empty list, the C
// locale and languages with no match all end at en-US.
TEST_F(TranslationsTest, TheSystemLanguageIsTheNearestCarriedLocale) {
    const struct {
        QStringList uiLanguages;
        const char* locale;
    } cases[] = {
        {{"de-DE"}, "de-DE"},
        {{"de_AT", "de"}, "de-DE"},     // the same language elsewhere
        {{"nl-NL", "fr-CA"}, "fr-FR"},  // the first preference carried
        {{"pt-PT"}, "pt-BR"},           //
        {{"zh-Hant-HK"}, "zh-TW"},      // Chinese by script
        {{"zh-HK"}, "zh-TW"},           //
        {{"zh"}, "zh-CN"},              //
        {{"en-GB"}, "en-US"},           //
        {{"C"}, "en-US"},               // POSIX locale
        {{"nl-NL", "sv-SE"}, "en-US"},  // nothing near
        {{}, "en-US"},                  //
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.uiLanguages.join(',').toStdString());
        EXPECT_EQ(plrSystemLanguageLocale(c.uiLanguages), QString::fromLatin1(c.locale));
    }
}

// A fresh configuration has no locale: the system's language loads, and that is no error.
TEST_F(TranslationsTest, AnEmptyLocaleLoadsTheSystemLanguage) {
    // Starts from a fixed language, so the result does not rest on what an earlier test left
    // loaded.
    plrLoadTranslations(QStringLiteral("de-DE"));
    plrtest::settle();
    // Computed with the same function and the machine's own preferences, so the test holds
    // whatever language the system is set to.
    const QString system = plrSystemLanguageLocale(QLocale::system().uiLanguages());
    tvxtest::LogCapture log;
    plrLoadTranslations(QString());
    plrtest::settle();
    // The log must name the locale that was chosen, not the empty string that was passed in.
    EXPECT_TRUE(log.contains(XLOG_MODULE_PLR, "setting locale : " + system.toStdString()));
    EXPECT_FALSE(log.contains(XLOG_MODULE_PLR, "Failed to load translation"));
    EXPECT_EQ(uiGetTheme()->property("pProductLocale").toString(), system);
    plrLoadTranslations(QStringLiteral("en-US"));
    plrtest::settle();
}

// The player window in a non-Latin script (under Xvfb; skipped without a display).
TEST_F(TranslationsTest, ScreenshotPlayerInJapanese) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs a display";
    plrLoadTranslations(QStringLiteral("ja-JP"));
    QQuickWindow* main = g_plr->mainWindow;
    main->show();
    plrtest::settle();
    // Gives the shown window time to draw before the picture is compared.
    QTest::qWait(300);
    plrtest::expectScreenshot(main, QStringLiteral("plr_window_ja-JP"));
    // Hidden again, so that its render thread is not drawing while the process exits.
    main->hide();
    // Later tests share this process and its language, so Japanese must not stay loaded.
    plrLoadTranslations(QStringLiteral("en-US"));
    plrtest::settle();
}
}  // namespace
