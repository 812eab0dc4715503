// The script language: one table of statements, whole programs with their
// loop jumps and section markers, and the editor's validator.
#include "LogCapture.h"
#include "RuntimeFixture.h"
#include "imap/ImapScript.h"

namespace imaptest {
namespace {

// One script line and what loading it must give. Rows that must fail leave the command fields at
// their defaults, because the test moves on before comparing those; an empty log means that no
// line is looked for.
struct StatementCase {
    const char* line;
    bool loads;
    int32_t opcode = 0;
    int32_t argCount = 0;
    // One slot for each argument position. A key code or loop count is the first argument and sits
    // in [0]; a tap's time or a wheel amount is the second and sits in [1], as in {0, 200}.
    std::array<int32_t, 2> ints{};
    std::vector<ImapPoint> points;  // the first argument's point or point list
    const char* text = "";          // the first argument's text
    const char* log = "";           // a part of a line the load writes
};

// Parses programs by constructing the runtime directly, without key presses or ticks. model_ is a
// member, so it is still there while a test uses the runtime made from it; each load() replaces
// its commands.
class ScriptTest : public RuntimeTest {
protected:
    std::unique_ptr<ImapRtScript> load(const std::vector<std::string>& lines) {
        model_.commands = lines;
        return std::make_unique<ImapRtScript>(model_);
    }
    ImapControlScript model_;
};

TEST_F(ScriptTest, Statements) {
    const int keyA = uiKeyCodeFromName("A");
    // Numbers pair up into points and an odd one left over is the time: "tap 10 20 30" is one
    // point for 30 ms, while "tap 10 20 30 40" is two points with the default of 50. A swipe has
    // no default time, so an even count is refused.
    const StatementCase cases[] = {
        {"tap 50 50", true, IMAP_CMD_TAP, 1, {0, 50}, {{50, 50}}},
        {"tap 10 20 30 40 200", true, IMAP_CMD_TAP, 2, {0, 200}, {{10, 20}, {30, 40}}},
        {"tap 10 20 30", true, IMAP_CMD_TAP, 2, {0, 30}, {{10, 20}}},  // a trailing odd number is the time
        {"tap 10 20 30 40", true, IMAP_CMD_TAP, 1, {0, 50}, {{10, 20}, {30, 40}}},
        {"tap 10 20 30 40 abc", false, 0, 0, {}, {}, "", "Caught exception in the loop with err invalid stoi argument"},
        {"tap 1e999 5", false, 0, 0, {}, {}, "", "Caught exception in the loop with err stod argument out of range"},
        {"text \"Hello world\"", true, IMAP_CMD_TEXT, 1, {}, {}, "Hello world"},
        {"text Hello world", true, IMAP_CMD_TEXT, 1, {}, {}, "Hello"},
        {"text \"a#b\" # note", true, IMAP_CMD_TEXT, 1, {}, {}, "a#b"},
        {"text \"open", true, IMAP_CMD_TEXT, 1, {}, {}, "open"},
        {"KEYDOWN A", true, IMAP_CMD_KEYDOWN, 1, {keyA, 0}},
        {"keyup2 A", true, IMAP_CMD_KEYUP2, 1, {keyA, 0}},
        {"keydown a", true, IMAP_CMD_KEYDOWN, 1, {UI_KEY_UNDEFINED, 0}},  // key names keep their case
        {"keydown", false, 0, 0, {}, {}, "", "Invalid argument"},
        {"wait 100", true, IMAP_CMD_WAIT, 1, {100, 0}},
        {"wait onMouseMove", true, IMAP_CMD_WAIT, 1, {}, {}, "onmousemove"},
        {"wait frame", true, IMAP_CMD_WAIT, 1, {}, {}, "frame"},
        {"wait soon", false, 0, 0, {}, {}, "", "Wait has invalid argument"},
        {"wait", false, 0, 0, {}, {}, "", "Invalid number of args (0) for Keyword wait"},
        {"swipe 10 50 90 50 400", true, IMAP_CMD_SWIPE, 2, {0, 400}, {{10, 50}, {90, 50}}},
        {"swipe 10 20 30 40", false, 0, 0, {}, {}, "", "Invalid number of args (4) for Keyword swipe"},
        {"swipe 10 20 500", false, 0, 0, {}, {}, "", "Swipe needs at least 2 points, got 1"},
        {"swipe 500", false, 0, 0, {}, {}, "", "Swipe needs at least 2 points, got 0"},
        {"mousedown 10 20", true, IMAP_CMD_MOUSEDOWN, 1, {}, {{10, 20}}},
        {"mousedown 10", false, 0, 0, {}, {}, "", "Invalid number of args (1) for Keyword mousedown"},
        {"mouseup", true, IMAP_CMD_MOUSEUP, 0},
        {"mousewheel 10 20 -3", true, IMAP_CMD_MOUSEWHEEL, 2, {0, -3}, {{10, 20}}},
        {"mousewheel 10 20", false, 0, 0, {}, {}, "", "Invalid number of args (2) for Keyword mousewheel"},
        {"touch", true, IMAP_CMD_TOUCH, 0},
        {"touch 10 10 20 20", true, IMAP_CMD_TOUCH, 1, {}, {{10, 10}, {20, 20}}},
        {"loop", true, IMAP_CMD_LOOP, 0},
        {"loop 3", true, IMAP_CMD_LOOP, 1, {3, 0}},
        {"loop 3 x", true, IMAP_CMD_LOOP, 0},  // the count is read only as the last token
        {"loopend", true, IMAP_CMD_LOOPEND, 0, {}, {}, "", "No loop begin for the loopEnd, failed at index 0"},
        {"abort", true, IMAP_CMD_ABORT, 0},
        {"abort onkeypressed", true, IMAP_CMD_ABORT, 1, {}, {}, "onkeypressed"},
        {"abort OnMouseMove", true, IMAP_CMD_ABORT, 1, {}, {}, "onmousemove"},
        {"abort later", true, IMAP_CMD_ABORT, 1, {}, {}, "later"},
        {"dtouch x y+5", true, IMAP_CMD_DTOUCH, 1},
        {"dtouch X*2 Y", true, IMAP_CMD_DTOUCH, 1},  // lower-cased before parsing
        {"dtouch z 1", false, 0, 0, {}, {}, "", "Invalid Expression z"},
        {"dtouch x&y 5", false, 0, 0, {}, {}, "", "Invalid Expression x&y"},  // a syntax error is not 0
        {"entershoot", true, IMAP_CMD_ENTERSHOOT, 0},
        {"Toggleshoot", true, IMAP_CMD_TOGGLESHOOT, 0},
        {"bogus 1", false, 0, 0, {}, {}, "", "Invalid Keyword"},
    };
    for (const StatementCase& c : cases) {
        // A fresh capture for each row, opened before the load, so a message from an earlier row
        // cannot satisfy this one.
        tvxtest::LogCapture log;
        auto rt = load({c.line});
        // Checked before the validator runs, so the line must come from the load itself and not
        // from validating the same text.
        if (*c.log) {
            EXPECT_TRUE(log.contains(XLOG_MODULE_IMAP, c.log)) << c.line;
        }
        // Starts at -1 so that the 0 expected for a bad line proves the validator wrote the index.
        int failed = -1;
        EXPECT_EQ(imapAreCommandsValid({c.line}, failed), c.loads ? 0 : IMAP_SCRIPT_INVALID) << c.line;
        if (!c.loads) {
            EXPECT_TRUE(rt->cmds.empty()) << c.line;
            EXPECT_EQ(failed, 0) << c.line;
            continue;
        }
        // Must stop the test on a mismatch, since cmds[0] is read right after it.
        ASSERT_EQ(rt->cmds.size(), 1u) << c.line;
        const ImapScriptCmd& cmd = rt->cmds[0];
        EXPECT_EQ(cmd.opcode, c.opcode) << c.line;
        EXPECT_EQ(cmd.argCount, c.argCount) << c.line;
        EXPECT_EQ(cmd.ints, c.ints) << c.line;
        EXPECT_EQ(cmd.texts[0], c.text) << c.line;
        std::vector<ImapPoint> points = cmd.pointLists[0];
        // A single point is stored in points[0] and not in the list. Wrapping it in a list lets
        // one comparison serve both forms.
        if (cmd.kind1 == IMAP_ARG_POINT) points = {cmd.points[0]};
        // The loop below indexes c.points by the size of points, so unequal sizes must not get
        // that far.
        ASSERT_EQ(points.size(), c.points.size()) << c.line;
        for (size_t i = 0; i < points.size(); ++i) {
            EXPECT_EQ(points[i].x, c.points[i].x) << c.line;
            EXPECT_EQ(points[i].y, c.points[i].y) << c.line;
        }
    }
}

TEST_F(ScriptTest, ExpressionPairsEvaluateOverThePointer) {
    // Four expressions make two x, y pairs. With the pointer at 5, 7 the first pair gives 5 + 10 =
    // 15 and 7 * 2 = 14; the constant 50 ignores the pointer.
    auto rt = load({"dtouch x+10 y*2 x 50"});
    ASSERT_EQ(rt->cmds.size(), 1u);
    const auto& pairs = rt->cmds[0].exprs[0];
    ASSERT_EQ(pairs.size(), 2u);
    const std::map<std::string, double> at = {{"x", 5}, {"y", 7}};
    EXPECT_EQ(ImapExprTree::evalNumExprTree(pairs[0].first, at), 15);
    EXPECT_EQ(ImapExprTree::evalNumExprTree(pairs[0].second, at), 14);
    EXPECT_EQ(ImapExprTree::evalNumExprTree(pairs[1].second, at), 50);
}

TEST_F(ScriptTest, ProgramsGetTheirLoopJumpsAndSections) {
    // The 13 lines become 11 commands: loop 0, keydown 1, keyup 2, loopend 3, onmousemove 4, tap
    // 5, onrelease 6, the two nested loops 7 and 8, and their ends 9 and 10.
    auto rt = load({"loop 3", "keydown A", "", "# comment", "keyup A", "loopend", "onmousemove", "tap 10 10",
                    "onrelease", "loop", "loop 2", "loopend", "loopend"});
    ASSERT_EQ(rt->cmds.size(), 11u) << "empty lines take no index";
    // A loopend jumps to the command after its loop, so the loop command itself is not run again
    // at each pass: the loop is at 0, the target is 1.
    EXPECT_EQ(rt->cmds[3].jumpTarget, 1);
    EXPECT_EQ(rt->onMouseMoveIndex, 4);
    EXPECT_EQ(rt->onReleaseIndex, 6);
    // The tap names no time, so it holds the default of 50 once the whole program has loaded.
    EXPECT_EQ(rt->cmds[5].ints[1], 50);
    // The inner loop at 8 has an empty body, so the command after it is its own loopend at 9. The
    // outer end goes back to 8, which starts the inner loop anew at each outer pass.
    EXPECT_EQ(rt->cmds[9].jumpTarget, 9) << "the inner loop closes first";
    EXPECT_EQ(rt->cmds[10].jumpTarget, 8);

    tvxtest::LogCapture log;
    auto open = load({"loop", "tap 1 1", "loop 2"});
    EXPECT_TRUE(log.contains(XLOG_MODULE_IMAP, "No loopEnd, failed at index 2"));
    EXPECT_TRUE(log.contains(XLOG_MODULE_IMAP, "No loopEnd, failed at index 0"));
}

TEST_F(ScriptTest, AFailedLoadKeepsTheCommandsBeforeIt) {
    tvxtest::LogCapture log;
    // The swipe has no time and fails, which ends the load: the three commands before it stay and
    // keydown A is not added.
    auto rt = load({"tap 10 10", "loop", "loopend", "swipe 1 2", "keydown A"});
    EXPECT_TRUE(log.contains(XLOG_MODULE_IMAP, "Failed adding cmd to script"));
    ASSERT_EQ(rt->cmds.size(), 3u);
    // The tap's default time and the loopend's jump are both filled in after the last line has
    // loaded, so here they still read 0 and -1.
    EXPECT_EQ(rt->cmds[0].ints[1], 0) << "no fix-up after a failed load";
    EXPECT_EQ(rt->cmds[2].jumpTarget, -1);
}

TEST_F(ScriptTest, ValidationNamesTheFirstBadLine) {
    // A copy, not a reference, so that the comparison at the end can show a change.
    const auto keysBefore = g_imap->keyRuntimes;
    int failed = -1;
    EXPECT_EQ(imapAreCommandsValid({"", "tap 10 10", "jump 1", "bogus"}, failed), IMAP_SCRIPT_INVALID);
    EXPECT_EQ(failed, 2);
    failed = -1;
    // A loopend without a loop is logged at load but is still valid, and a success leaves `failed`
    // as it was.
    EXPECT_EQ(imapAreCommandsValid({"loopend", "", "text \"hi\""}, failed), 0);
    EXPECT_EQ(failed, -1);
    EXPECT_EQ(g_imap->keyRuntimes, keysBefore) << "the scratch runtime registers no key";
}

// Spaces and tabs in any number separate tokens, a # outside quotes ends the line, and what
// follows a closing quote is dropped. A line that yields no tokens takes no index in a program.
TEST(ScriptLines, Tokens) {
    using Tokens = std::vector<std::string>;
    EXPECT_EQ(tokenizeScriptLine("  tap\t10  20 "), (Tokens{"tap", "10", "20"}));
    EXPECT_EQ(tokenizeScriptLine("text \"Hello world\" ignored"), (Tokens{"text", "Hello world"}));
    EXPECT_EQ(tokenizeScriptLine("# note"), Tokens{});
    EXPECT_EQ(tokenizeScriptLine("tap 1 1 # 2 2"), (Tokens{"tap", "1", "1"}));
    EXPECT_EQ(tokenizeScriptLine(""), Tokens{});
}

}  // namespace
}  // namespace imaptest
