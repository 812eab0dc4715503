// The parts of the host services that need no stand-in: shortcuts as desktop
// entries, command lines, packages, elevation and UUIDs.
#include "utl/UtlWin.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QUuid>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "xpl/Xpl.h"

namespace {

constexpr int kLogModule = XLOG_MODULE_UTL;

// Desktop-entry string values escape backslashes and control characters.
std::string escapeValue(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\t': out += "\\t"; break;
            case '\r': out += "\\r"; break;
            default: out += c;
        }
    }
    return out;
}

// Reverses escapeValue and also reads "\s" as a blank. A backslash before any other character is
// dropped and that character kept, so two backslashes give one; a lone backslash at the very end
// stays as it is.
std::string unescapeValue(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        switch (text[++i]) {
            case 's': out += ' '; break;
            case 'n': out += '\n'; break;
            case 't': out += '\t'; break;
            case 'r': out += '\r'; break;
            default: out += text[i];
        }
    }
    return out;
}

// One Exec argument in double quotes, with the characters the launcher's
// shell-like reading treats specially escaped; "%" is a field code there.
std::string quoteExecArgument(const std::string& arg) {
    // For example /opt/a$b 5% becomes "/opt/a\$b 5%%", quotes included. utlCreateShortcut then
    // runs escapeValue over the result, which doubles the backslash once more in the file.
    std::string out = "\"";
    for (char c : arg) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') out += '\\';
        if (c == '%') out += '%';
        out += c;
    }
    return out + "\"";
}

// Doubles "%" but adds no quotes: the text may hold several arguments, and quoting it as a whole
// would join them into one. Quotes needed inside it are the caller's to write.
std::string escapeFieldCodes(const std::string& text) {
    std::string out;
    for (char c : text) {
        out += c;
        if (c == '%') out += '%';
    }
    return out;
}

// Turns each pair "%%" into one "%", from left to right; a single "%" stays, so "%%%" gives "%%".
std::string unescapeFieldCodes(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        out += text[i];
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] == '%') ++i;
    }
    return out;
}

// The "Exec" value of the [Desktop Entry] group, unescaped; false when missing.
bool readExec(const std::string& path, std::string* exec) {
    std::ifstream in(path);
    if (!in) return false;
    // A desktop file may hold further groups, such as actions, with Exec keys of their own; those
    // are passed over.
    bool inEntry = false;
    for (std::string line; std::getline(in, line);) {
        // getline leaves the carriage return of a CRLF file on the line, where it would spoil the
        // group comparison and end up in the value.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty() && line[0] == '[') {
            inEntry = line == "[Desktop Entry]";
            continue;
        }
        if (inEntry && line.compare(0, 5, "Exec=") == 0) {
            *exec = unescapeValue(line.substr(5));
            return true;
        }
    }
    return false;
}

// QUuid splits its 16 bytes into the same four fields, so a field-by-field copy needs no change of
// byte order.
UtlUuid fromQuuid(const QUuid& q) {
    UtlUuid u;
    u.data1 = q.data1;
    u.data2 = q.data2;
    u.data3 = q.data3;
    std::memcpy(u.data4, q.data4, sizeof u.data4);
    return u;
}

}  // namespace

// The cast to unsigned char below is needed because isxdigit is undefined for negative values,
// which a plain char holding a non-ASCII byte can have.
bool utlIsUuidText(const std::string& text, bool lowerCaseOnly) {
    if (text.size() != 36) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Groups of 8, 4, 4, 4 and 12 digits put the dashes at 8, 13, 18 and 23: each is the one
        // before plus one dash and four digits.
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (c != '-') return false;
        } else if (!std::isxdigit(static_cast<unsigned char>(c)) || (lowerCaseOnly && c >= 'A' && c <= 'F')) {
            return false;
        }
    }
    return true;
}

// getppid has no failure value, so the "not found" result does not arise here.
uint32_t utlGetParentProcessId() { return static_cast<uint32_t>(getppid()); }

int utlCreateShortcut(const std::string& target, const std::string& shortcutFile, const std::string& arguments,
                      const std::string& iconPath) {
    // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole text is the
    // name.
    std::string name = shortcutFile.substr(shortcutFile.find_last_of('/') + 1);
    // Only the last extension goes: "Game.v2.desktop" shows as "Game.v2". A dot in first place
    // does not start an extension, so ".desktop" keeps its name instead of becoming empty.
    if (size_t dot = name.rfind('.'); dot != std::string::npos && dot > 0) name.resize(dot);
    // Two layers of escaping: the command line is quoted here, and escapeValue is applied to the
    // finished line below. Reading has to undo them in the opposite order, as
    // utlGetShortcutArguments does.
    std::string exec = quoteExecArgument(target);
    if (!arguments.empty()) {
        exec += ' ';
        exec += escapeFieldCodes(arguments);
    }
    std::ostringstream entry;
    entry << "[Desktop Entry]\nType=Application\nVersion=1.0\nName=" << escapeValue(name)
          << "\nExec=" << escapeValue(exec) << "\nIcon=" << escapeValue(iconPath) << "\nTerminal=false\n";
    const std::string text = entry.str();

    // Written beside the target name and renamed over it, so a reader never
    // sees half an entry; launchers want desktop entries executable.
    if (int rc = xfileReplace(shortcutFile, text.data(), text.size(), 0755); rc != 0) {
        XLOGE(kLogModule, "%s: cannot write %s: %s", "utlCreateShortcut", shortcutFile.c_str(),
              xerrToString(rc).c_str());
        return -1;
    }
    return 0;
}

std::u16string utlGetShortcutArguments(const std::string& shortcutFile) {
    std::string exec;
    if (!readExec(shortcutFile, &exec)) return {};
    // Skip the program: a quoted first argument (with backslash escapes) or the first word.
    size_t i = 0;
    if (!exec.empty() && exec[0] == '"') {
        // Stepping over the character after a backslash keeps an escaped quote inside the path
        // from ending the program name.
        for (i = 1; i < exec.size() && exec[i] != '"'; ++i)
            if (exec[i] == '\\') ++i;
        // Moves past the closing quote. When that quote is missing, i ends beyond the text, and
        // the size checks below turn this into empty arguments.
        ++i;
    } else {
        i = exec.find(' ');
        if (i == std::string::npos) i = exec.size();
    }
    // Drops just the one blank utlCreateShortcut puts after the program; further blanks belong to
    // the arguments.
    if (i < exec.size() && exec[i] == ' ') ++i;
    return xstrUtf8ToUtf16(unescapeFieldCodes(i < exec.size() ? exec.substr(i) : std::string()));
}

// Backslashes are plain characters here, as in Windows paths: "C:\a b\x.exe" --flag gives C:\a
// b\x.exe. When the closing quote is missing, the whole command comes back, opening quote
// included.
std::string utlGetCommandExecutable(const std::string& command) {
    if (command.empty()) return command;
    if (command[0] == '"') {
        size_t close = command.find('"', 1);
        if (close != std::string::npos) return command.substr(1, close - 1);
        return command;
    }
    size_t blank = command.find(' ');
    return blank == std::string::npos ? command : command.substr(0, blank);
}

bool utlIsLauncherPackage(const std::string& package) {
    return package == "com.tarvix.launcher" || package == "com.quendle.launcher3";
}

// Asks for the effective user, so a set-user-ID root program counts as elevated too.
bool utlIsProcessElevated() { return geteuid() == 0; }

UtlUuid utlGenerateUuid() {
    const QUuid q = QUuid::createUuid();
    if (q.isNull()) {
        XLOGFE(kLogModule, "{}: UuidCreate failed: status {}", "utlGenerateUuid", -1);
        XPL_FATAL_BREAK(kLogModule, "utlGenerateUuid");
    }
    return fromQuuid(q);
}

// The shape is checked first because QUuid::fromString also takes text in braces. It answers bad
// text with the null UUID, which is also the right result for the all-zero text, so that one
// spelling is let through.
UtlUuid utlStringToUuid(const std::string& text) {
    const QUuid q = utlIsUuidText(text) ? QUuid::fromString(QLatin1StringView(text.data(), text.size())) : QUuid();
    if (q.isNull() && text != "00000000-0000-0000-0000-000000000000") {
        XLOGFE(kLogModule, "{}: Failed to parse uuidStr: {}", "utlStringToUuid", text);
        XPL_FATAL_BREAK(kLogModule, "utlStringToUuid");
    }
    return fromQuuid(q);
}

// toString writes lower-case digits, and leaving out the braces makes 36 characters of 38, the
// form utlStringToUuid accepts.
std::string utlUuidToString(const UtlUuid& uuid) {
    QUuid q(uuid.data1, uuid.data2, uuid.data3, uuid.data4[0], uuid.data4[1], uuid.data4[2], uuid.data4[3],
            uuid.data4[4], uuid.data4[5], uuid.data4[6], uuid.data4[7]);
    return q.toString(QUuid::WithoutBraces).toStdString();
}
