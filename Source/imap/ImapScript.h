// The script language of the Script control: one command per line, parsed
// into a command list with its section markers and loop jumps; and the
// validator the key-map editor runs on typed lines.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "imap/ImapControlState.h"
#include "imap/ImapExpr.h"
#include "imap/ImapRuntime.h"

// Argument kinds of the keyword table.
enum : int32_t {
    IMAP_ARG_NONE = 0,
    IMAP_ARG_INT = 1,
    IMAP_ARG_KEY = 2,
    IMAP_ARG_TEXT = 3,
    IMAP_ARG_POINT = 4,
    IMAP_ARG_POINTS = 5,
    IMAP_ARG_INT_OPT = 7,
    IMAP_ARG_POINTS_OPT = 8,
    IMAP_ARG_EXPRS = 9,
    IMAP_ARG_WORD_OPT = 10,
};

// Opcodes, in keyword-table order.
enum : int32_t {
    IMAP_CMD_COMMENT = 0,
    IMAP_CMD_KEYDOWN,
    IMAP_CMD_KEYDOWN2,
    IMAP_CMD_KEYUP,
    IMAP_CMD_KEYUP2,
    IMAP_CMD_MOUSEDOWN,
    IMAP_CMD_MOUSEUP,
    IMAP_CMD_MOUSEMOVE,
    IMAP_CMD_MOUSEWHEEL,
    IMAP_CMD_TOUCH,
    IMAP_CMD_TEXT,
    IMAP_CMD_WAIT,
    IMAP_CMD_TAP,
    IMAP_CMD_SWIPE,
    IMAP_CMD_LOOP,
    IMAP_CMD_LOOPEND,
    IMAP_CMD_ONRELEASE,
    IMAP_CMD_ENTERSHOOT,
    IMAP_CMD_EXITSHOOT,
    IMAP_CMD_TOGGLESHOOT,
    IMAP_CMD_ONMOUSEMOVE,
    IMAP_CMD_DTOUCH,
    IMAP_CMD_ABORT,
};

// The result of a rejected line (the editor's "invalid argument").
inline constexpr int IMAP_SCRIPT_INVALID = 22;

struct ImapScriptKeyword {
    int32_t opcode = 0;
    int32_t argCount = 0;
    int32_t kind1 = IMAP_ARG_NONE;
    int32_t kind2 = IMAP_ARG_NONE;
};

using ImapExprPair = std::pair<ImapExprNode*, ImapExprNode*>;

// One parsed command. Each argument's value sits in the slot of its position
// (first or second). It owns its expression trees.
struct ImapScriptCmd {
    ImapScriptCmd() = default;
    ImapScriptCmd(const ImapScriptCmd&) = delete;
    ImapScriptCmd& operator=(const ImapScriptCmd&) = delete;
    ImapScriptCmd(ImapScriptCmd&& other) noexcept;
    ImapScriptCmd& operator=(ImapScriptCmd&& other) noexcept;
    ~ImapScriptCmd();

    int32_t opcode = 0;
    int32_t argCount = 0;
    int32_t kind1 = IMAP_ARG_NONE;
    int32_t kind2 = IMAP_ARG_NONE;
    std::array<int32_t, 2> ints{};
    std::array<std::string, 2> texts;
    std::array<ImapPoint, 2> points{};
    std::array<std::vector<ImapPoint>, 2> pointLists;
    std::array<std::vector<ImapExprPair>, 2> exprs;
    int32_t jumpTarget = -1;  // "loopend": first command of the loop body; -1 unset
    int32_t loopCounter = 0;

private:
    void freeExprs();
};

// One finger of a script: its touch and the section that last claimed it.
struct ImapScriptTouch {
    ImapTouch touch;
    int32_t section = 0;
};

// The runtime object of a Script control: the program and the state its
// runner keeps. Loading fills cmds and the two section markers.
class ImapRtScript : public ImapRt {
public:
    enum SectionState { Idle = 0, TapDown = 1, SwipeMove = 2, WaitTimer = 3 };
    explicit ImapRtScript(ImapControlScript& control);
    ~ImapRtScript() override;
    void onKeyEvent(int type, int key, uint16_t flags) override;
    void onMouseEvent(int kind, const ImapMouseEvent* event, int delta) override;
    void onTimerEvent(const int64_t& nowNs) override;
    void abort() override;
    ImapControl* getControl() override { return control; }

    // Runs the triggered sections; aborts a finished script.
    void update();
    // Runs section s from pc[s] until a command ends its turn.
    void updateSection(int s);
    // Runs the release section to its end without waiting.
    void completeReleaseSection();
    void resetSection(int s);
    // running off: every finger the script holds is lifted.
    void stopRunning();
    // Lifts every finger of section s (all sections for -1); no flush.
    void liftSection(int s);

    ImapControlScript* control;
    std::array<int32_t, 3> pc{};
    std::array<bool, 3> triggered{};
    std::array<double, 3> curX{};
    std::array<double, 3> curY{};
    std::array<int64_t, 3> startNs{};
    double swipeSpeed = 0;
    int32_t segmentMs = 0;
    std::array<int32_t, 3> pointIndex{};
    bool mouseSectionEntered = false;
    std::array<int32_t, 3> sectionState{};
    int32_t onMouseMoveIndex = -1;
    int32_t onReleaseIndex = -1;
    bool running = false;
    bool done = false;
    bool releasing = false;
    bool pendingExclusive = false;
    std::array<std::vector<int32_t>, 3> held;
    int32_t frameWait = 0;
    std::vector<ImapScriptCmd> cmds;
    std::array<ImapScriptTouch, IMAP_TOUCH_SLOTS> touches;
    // The finger each section's swipe moves, -1 for none.
    std::array<int32_t, 3> swipeFinger{-1, -1, -1};
    bool loggedBadLoopEnd = false;
};

// The EnableCondition turned false: the binding counts as let go, the release
// section runs at once and the script stops.
void imapScriptEnableCallback(ImapRt* runtime, bool enabled);

// The command handlers of the runner, for section s of the script.
namespace ImapUtils {
void keyHandleCommand(ImapRtScript& rt, int s);
void mouseHandleCommand(ImapRtScript& rt, int s);
void touchHandleCommand(ImapRtScript& rt, int s);
void textHandleCommand(ImapRtScript& rt, int s);
void tapHandleCommand(ImapRtScript& rt, int s);
void swipeHandleCommand(ImapRtScript& rt, int s);
void swipeSegmentSpeed(ImapRtScript& rt, int s);
void swipeEnd(ImapRtScript& rt, int s);
void dtouchHandleCommand(ImapRtScript& rt, int s);
void panHandleCommand(ImapRtScript& rt, int s);
}  // namespace ImapUtils

// Most commands a section runs in one tick; a script never holds the lock for long.
inline constexpr int IMAP_SCRIPT_MAX_COMMANDS_PER_TICK = 1000;
void imapRegisterScriptRtFactory();

// The keyword table, built once (safe against a concurrent first use).
void imapScriptInitKeywords();
const std::map<std::string, ImapScriptKeyword>& imapScriptKeywords();
// Quoted text, comment, blanks and tabs: the tokens of one line.
std::vector<std::string> tokenizeScriptLine(const std::string& line);
void loadImapCommands(ImapRtScript& runtime, const std::vector<std::string>& lines);
// Parses one line's arguments into cmds[index]; 0 or -1.
int addToCmdList(ImapRtScript& runtime, int index, const std::vector<std::string>& tokens,
                 const ImapScriptKeyword& entry);
// Default tap times and loop jumps, after a complete load.
void fixUpCmds(ImapRtScript& runtime);
// 0 when every line is acceptable, else 22 with failedLine its 0-based index.
int areCommandsValid(const std::vector<std::string>& lines, int& failedLine);
// The editor's check; no lock.
int imapAreCommandsValid(const std::vector<std::string>& lines, int& failedLine);
