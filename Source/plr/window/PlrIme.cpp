// Text for a focused guest text field: characters typed on the input window
// and the host input method's compositions become text-event lines for the
// guest ("s_<text>_e dl=<0|1> en=<0|1> cp=<0|1>"), and the candidate list is
// kept near the guest's text cursor.
//
// The host input method is Qt's: the input window answers its queries (enabled
// only in text mode, the cursor rectangle is the candidate list's point) and
// receives its preedit (the composition) and commit (the result) strings.
#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QInputMethodQueryEvent>
#include <QLocale>
#include <QSysInfo>

#include <cmath>
#include <cstdlib>
#include <string>

#include "mns/Mns.h"
#include "plr/PlrWindow.h"
#include "plr/window/PlrUi.h"
#include "ui/UiNative.h"
#include "win/WinInput.h"
#include "xpl/Xpl.h"

namespace {
constexpr int kLogModule = XLOG_MODULE_PLR;

// The candidate list's point in the input window (device pixels), and a high
// surrogate typed on its own that waits for its low half.
QPoint g_candidatePoint;
char16_t g_pendingHigh = 0;
QString g_lastPreedit;

void send(const std::string& line) { mnsHandleImeEvent(line); }

std::string textLine(const std::string& text, int cp) { return "s_" + text + "_e dl=0 en=0 cp=" + std::to_string(cp); }

// Ctrl down and Alt up; AltGr (reported as both) is not Ctrl-only.
bool ctrlOnly() { return (winGetKeyState(WIN_VK_CONTROL) & 0x8000) && !(winGetKeyState(WIN_VK_MENU) & 0x8000); }

// One UTF-16 unit of a character message as UTF-8, pairing surrogates: false
// while the unit is only the first half of a pair or cannot be a character.
bool takeUnit(uint16_t unit, std::string* out) {
    const QChar c(unit);
    if (c.isHighSurrogate()) {
        if (g_pendingHigh) XLOGW(kLogModule, "%s: a high surrogate without its low half was dropped", "plrIme");
        g_pendingHigh = unit;
        return false;
    }
    if (c.isLowSurrogate()) {
        if (!g_pendingHigh) {
            XLOGW(kLogModule, "%s: a low surrogate without its high half was dropped", "plrIme");
            return false;
        }
        const QChar pair[2] = {QChar(g_pendingHigh), c};
        g_pendingHigh = 0;
        *out = QString(pair, 2).toStdString();
        return true;
    }
    if (g_pendingHigh) {
        XLOGW(kLogModule, "%s: a high surrogate without its low half was dropped", "plrIme");
        g_pendingHigh = 0;
    }
    *out = QString(c).toStdString();
    return true;
}

void moveCandidateToAnchor() { plrImeMoveCandidateWindow(g_plr->inputWindowHandle, -1, -1); }

void startComposition() {
    g_plr->imeComposing = true;
    moveCandidateToAnchor();
    plrImeSendCompositionState(true);
}

void endComposition() {
    g_plr->imeComposing = false;
    plrImeSendCompositionState(false);
}
}  // namespace

bool plrImeOnChar(uint16_t unit) {
    if (!g_plr || !g_plr->textEditMode || g_plr->imeComposing || unit == 9 || unit == 27 || ctrlOnly()) return false;
    const int cp = g_plr->imeComposing ? 1 : 0;
    if (unit == 8) {
        send("s__e dl=1 en=0 cp=" + std::to_string(cp));
        return true;
    }
    if (unit == 13) {
        send("s__e dl=0 en=1 cp=" + std::to_string(cp));
        return true;
    }
    std::string text;
    if (!takeUnit(unit, &text)) return false;
    send(textLine(text, cp));
    return true;
}

bool plrImeOnImeChar(uint16_t unit) {
    if (!g_plr || !g_plr->textEditMode) return false;
    if (ctrlOnly()) {
        send("s__e dl=0 en=0 cp=0");
    } else {
        std::string text;
        if (takeUnit(unit, &text)) send(textLine(text, 0));
    }
    g_plr->imeComposing = false;
    return true;
}

bool plrImeOnInputMethodEvent(const QInputMethodEvent& event) {
    if (!g_plr || !g_plr->textEditMode || ctrlOnly()) return false;
    const QString commit = event.commitString();
    const QString preedit = event.preeditString();
    if (!g_plr->imeComposing && !preedit.isEmpty()) startComposition();
    // An event with a result and a new composition sends only the result.
    if (!commit.isEmpty()) {
        send(textLine(commit.toStdString(), 0));
    } else if (g_plr->imeComposing && preedit != g_lastPreedit) {
        if (!preedit.isEmpty())
            send(textLine(preedit.toStdString(), 1));
        else if (plrIsTraditionalChineseLayout() && !QSysInfo::prettyProductName().contains(QLatin1String("Windows 7")))
            plrImeResetComposition();
    }
    g_lastPreedit = preedit;
    if (g_plr->imeComposing && preedit.isEmpty()) endComposition();
    return true;
}

bool plrImeOnInputMethodQuery(QInputMethodQueryEvent& query) {
    const bool text = g_plr && g_plr->textEditMode;
    const Qt::InputMethodQueries queries = query.queries();
    if (queries & Qt::ImEnabled) query.setValue(Qt::ImEnabled, text);
    if (queries & Qt::ImHints) query.setValue(Qt::ImHints, int(Qt::ImhNone));
    if (queries & Qt::ImCursorRectangle) {
        const double d = g_plr && g_plr->inputWindow ? g_plr->inputWindow->devicePixelRatio() : 1.0;
        query.setValue(Qt::ImCursorRectangle, QRectF(g_candidatePoint.x() / d, g_candidatePoint.y() / d, 1, 1));
    }
    if (queries & Qt::ImSurroundingText) query.setValue(Qt::ImSurroundingText, QString());
    if (queries & Qt::ImCursorPosition) query.setValue(Qt::ImCursorPosition, 0);
    if (queries & Qt::ImAnchorPosition) query.setValue(Qt::ImAnchorPosition, 0);
    query.accept();
    return true;
}

void plrImeSendCompositionState(bool composing) { send(composing ? "s__e dl=0 en=0 cp=1" : "s__e dl=0 en=0 cp=0"); }

void plrImeResetComposition() {
    send("s_ _e dl=0 en=0 cp=0");
    send("s__e dl=1 en=0 cp=0");
    g_lastPreedit.clear();
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) QGuiApplication::inputMethod()->reset();
}

bool plrIsTraditionalChineseLayout() {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return false;
    const QLocale locale = QGuiApplication::inputMethod()->locale();
    return locale.language() == QLocale::Chinese &&
           (locale.territory() == QLocale::Taiwan || locale.script() == QLocale::TraditionalChineseScript);
}

QPoint plrImeCandidatePoint() { return g_candidatePoint; }
void plrImeSetCandidatePoint(const QPoint& point) { g_candidatePoint = point; }

bool plrImeHasContext(PlrWindowHandle window) {
    return g_plr && window != 0 && window == g_plr->inputWindowHandle && g_plr->textEditMode;
}

// A keyboard language switch during a composition: the guest gets a space and
// its deletion and the host's composition is dropped.
void plrImeInit() {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
    QObject::connect(QGuiApplication::inputMethod(), &QInputMethod::localeChanged, qApp, [] {
        if (!plrImeHasContext(g_plr ? g_plr->inputWindowHandle : 0)) return;
        g_plr->imeComposing = false;
        plrImeResetComposition();
    });
}

bool PlrInputWindow::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::InputMethodQuery: return plrImeOnInputMethodQuery(*static_cast<QInputMethodQueryEvent*>(event));
        case QEvent::InputMethod:
            if (plrImeOnInputMethodEvent(*static_cast<const QInputMethodEvent*>(event))) {
                event->accept();
                return true;
            }
            break;
        default: break;
    }
    return QWindow::event(event);
}
