// Loading of Script control programs and the editor's validator.
#include "imap/ImapScript.h"

#include <exception>

#include "imap/ImapUtils.h"
#include "ui/UiKeyNames.h"
#include "xpl/Xpl.h"
#include "xpl/Xstr.h"

namespace {

constexpr int kLogModule = XLOG_MODULE_IMAP;

// The match is case-sensitive, so readArg lower-cases the word before asking.
bool isWaitWord(const std::string& word) { return word == "onkeypressed" || word == "onmousemove" || word == "frame"; }

// A parse failure that is logged where it is found.
struct ArgError {};

// Always throws, so callers need no return after it. The logged count leaves out the keyword in
// tokens[0], so the token list must not be empty.
void tooFewArgs(const std::vector<std::string>& tokens) {
    XLOGI(kLogModule, "Invalid number of args (%d) for Keyword %s\n", static_cast<int>(tokens.size()) - 1,
          tokens[0].c_str());
    throw ArgError{};
}

// Reads the argument of one position; i is the token cursor.
void readArg(ImapScriptCmd& cmd, int position, int32_t kind, const std::vector<std::string>& tokens, size_t& i) {
    // The cursor starts at 1 and moves only past tokens that exist, so this unsigned subtraction
    // cannot wrap. A bad count throws ArgError after logging it; an exception out of the number
    // parsers passes through to addToCmdList, which logs it there.
    const size_t left = tokens.size() - i;
    switch (kind) {
        case IMAP_ARG_INT:
            if (left < 1) tooFewArgs(tokens);
            cmd.ints[position] = imapStoi(tokens[i++]);
            break;
        case IMAP_ARG_KEY:
            if (left < 1) {
                XLOGE(kLogModule, "Invalid argument");
                throw ArgError{};
            }
            cmd.ints[position] = uiKeyCodeFromName(tokens[i++]);
            break;
        case IMAP_ARG_TEXT:
            if (left < 1) tooFewArgs(tokens);
            cmd.texts[position] = tokens[i++];
            // A wait takes either a number or one of the wait words. "wait 100" leaves ints = 100
            // with an empty text, while "wait Frame" fails the number parse and leaves the text
            // "frame", so a non-empty text marks the word form.
            if (cmd.opcode == IMAP_CMD_WAIT) {
                try {
                    cmd.ints[position] = imapStoi(cmd.texts[position]);
                    cmd.texts[position].clear();
                } catch (const std::exception&) {
                    cmd.texts[position] = xstrToLower(cmd.texts[position]);
                    if (!isWaitWord(cmd.texts[position])) {
                        XLOGE(kLogModule, "Wait has invalid argument");
                        throw ArgError{};
                    }
                }
            }
            break;
        case IMAP_ARG_POINT:
            if (left < 2) tooFewArgs(tokens);
            cmd.points[position] = {imapStod(tokens[i]), imapStod(tokens[i + 1])};
            i += 2;
            break;
        case IMAP_ARG_POINTS:
        case IMAP_ARG_POINTS_OPT:
            // An omitted optional argument lowers argCount, which is how later code tells "not
            // given" from a given value of 0.
            if (kind == IMAP_ARG_POINTS_OPT && left == 0) {
                --cmd.argCount;
                break;
            }
            // Takes pairs for as long as two tokens remain, so an odd last token is left for the
            // next argument. "tap 10 20 30 40 50" gives the points (10,20) and (30,40) and leaves
            // 50 for the number. The remainder is computed afresh on each pass because `left` was
            // taken before the cursor moved.
            while (tokens.size() - i >= 2) {
                cmd.pointLists[position].push_back({imapStod(tokens[i]), imapStod(tokens[i + 1])});
                i += 2;
            }
            break;
        case IMAP_ARG_INT_OPT:
            // After a point list at most one token can remain, and that one is the number.
            if (left == 1) {
                cmd.ints[position] = imapStoi(tokens[i++]);
            } else {
                --cmd.argCount;
            }
            break;
        case IMAP_ARG_EXPRS: {
            static const std::set<std::string> kVariables = {"x", "y"};
            while (tokens.size() - i >= 2) {
                ImapExprPair pair{nullptr, nullptr};
                for (int k = 0; k < 2; ++k) {
                    const std::string& text = tokens[i + k];
                    // Lower-casing lets "X" and "Y" match the variable names, which are the only
                    // ones accepted.
                    ImapExprNode* tree = ImapExprTree::createExprTree(xstrToLower(text));
                    if (!ImapExprTree::isValidNumExpr(tree, kVariables)) {
                        XLOGFI(kLogModule, "Invalid Expression {}", text);
                        // The pair is not in cmd.exprs yet, so nobody else would free its trees:
                        // the rejected one and, when the second expression fails, the first one
                        // too. Pairs stored earlier belong to the command and go with it.
                        ImapExprTree::freeExprTree(tree);
                        ImapExprTree::freeExprTree(pair.first);
                        throw ArgError{};
                    }
                    (k == 0 ? pair.first : pair.second) = tree;
                }
                // From here the command owns both trees and frees them in freeExprs.
                cmd.exprs[position].push_back(pair);
                i += 2;
            }
            break;
        }
        case IMAP_ARG_WORD_OPT:
            if (left == 0) {
                --cmd.argCount;
            } else {
                cmd.texts[position] = xstrToLower(tokens[i++]);
            }
            break;
        default: break;
    }
}

}  // namespace

// --- Commands

ImapScriptCmd::ImapScriptCmd(ImapScriptCmd&& other) noexcept { *this = std::move(other); }

// Commands hold raw tree pointers, so a move must hand them over exactly once. The trees already
// held here are freed first, since overwriting the lists would leak them. The move constructor
// also goes through this operator.
ImapScriptCmd& ImapScriptCmd::operator=(ImapScriptCmd&& other) noexcept {
    if (this == &other) return *this;
    freeExprs();
    opcode = other.opcode;
    argCount = other.argCount;
    kind1 = other.kind1;
    kind2 = other.kind2;
    ints = other.ints;
    texts = std::move(other.texts);
    points = other.points;
    pointLists = std::move(other.pointLists);
    exprs = std::move(other.exprs);
    // Clearing drops the pointers without freeing the trees, so the source's destructor finds
    // nothing to free a second time.
    for (auto& e : other.exprs) e.clear();  // the trees have one owner
    jumpTarget = other.jumpTarget;
    loopCounter = other.loopCounter;
    return *this;
}

ImapScriptCmd::~ImapScriptCmd() { freeExprs(); }

// Emptying each list after freeing its trees makes a repeated call harmless, as when a command is
// assigned to and later destroyed.
void ImapScriptCmd::freeExprs() {
    for (auto& list : exprs) {
        for (ImapExprPair& p : list) {
            ImapExprTree::freeExprTree(p.first);
            ImapExprTree::freeExprTree(p.second);
        }
        list.clear();
    }
}

// --- Runtime

ImapRtScript::ImapRtScript(ImapControlScript& c) : control(&c) {
    // The runtime keeps a pointer to the control, so the control has to outlive it. A script that
    // fails to load does not stop construction: the positions and keys are still set up.
    loadImapCommands(*this, c.commands);
    imapParsePositionExpr(c.xExpr, xTerms);
    imapParsePositionExpr(c.yExpr, yTerms);
    ImapUtils::registerKeys(this, c.key);
    enableCallback = imapScriptEnableCallback;
}

ImapRtScript::~ImapRtScript() = default;

// A null pointer gives false.
bool imapRtIsScript(const ImapRt* rt) { return dynamic_cast<const ImapRtScript*>(rt) != nullptr; }

// --- Keywords

const std::map<std::string, ImapScriptKeyword>& imapScriptKeywords() {
    // Each entry holds the opcode, the argument count and the kinds of the two argument positions.
    // The count is the one with every optional argument present; readArg lowers it for those left
    // out. Keys must be lower case because parseLine lower-cases the typed keyword before the
    // lookup.
    static const std::map<std::string, ImapScriptKeyword> table = {
        {"#", {IMAP_CMD_COMMENT, 2, IMAP_ARG_TEXT, IMAP_ARG_NONE}},
        {"keydown", {IMAP_CMD_KEYDOWN, 1, IMAP_ARG_KEY, IMAP_ARG_NONE}},
        {"keydown2", {IMAP_CMD_KEYDOWN2, 1, IMAP_ARG_KEY, IMAP_ARG_NONE}},
        {"keyup", {IMAP_CMD_KEYUP, 1, IMAP_ARG_KEY, IMAP_ARG_NONE}},
        {"keyup2", {IMAP_CMD_KEYUP2, 1, IMAP_ARG_KEY, IMAP_ARG_NONE}},
        {"mousedown", {IMAP_CMD_MOUSEDOWN, 1, IMAP_ARG_POINT, IMAP_ARG_NONE}},
        {"mouseup", {IMAP_CMD_MOUSEUP, 0, IMAP_ARG_NONE, IMAP_ARG_NONE}},
        {"mousemove", {IMAP_CMD_MOUSEMOVE, 1, IMAP_ARG_POINT, IMAP_ARG_NONE}},
        {"mousewheel", {IMAP_CMD_MOUSEWHEEL, 2, IMAP_ARG_POINT, IMAP_ARG_INT}},
        {"touch", {IMAP_CMD_TOUCH, 1, IMAP_ARG_POINTS_OPT, IMAP_ARG_NONE}},
        {"text", {IMAP_CMD_TEXT, 1, IMAP_ARG_TEXT, IMAP_ARG_NONE}},
        {"wait", {IMAP_CMD_WAIT, 1, IMAP_ARG_TEXT, IMAP_ARG_NONE}},
        {"tap", {IMAP_CMD_TAP, 2, IMAP_ARG_POINTS, IMAP_ARG_INT_OPT}},
        {"swipe", {IMAP_CMD_SWIPE, 2, IMAP_ARG_POINTS, IMAP_ARG_INT}},
        {"loop", {IMAP_CMD_LOOP, 1, IMAP_ARG_INT_OPT, IMAP_ARG_NONE}},
        {"loopend", {IMAP_CMD_LOOPEND, 0, IMAP_ARG_NONE, IMAP_ARG_NONE}},
        {"onrelease", {IMAP_CMD_ONRELEASE, 0, IMAP_ARG_NONE, IMAP_ARG_NONE}},
        {"entershoot", {IMAP_CMD_ENTERSHOOT, 0, IMAP_ARG_NONE, IMAP_ARG_NONE}},
        {"exitshoot", {IMAP_CMD_EXITSHOOT, 0, IMAP_ARG_NONE, IMAP_ARG_NONE}},
        {"toggleshoot", {IMAP_CMD_TOGGLESHOOT, 0, IMAP_ARG_NONE, IMAP_ARG_NONE}},
        {"onmousemove", {IMAP_CMD_ONMOUSEMOVE, 0, IMAP_ARG_NONE, IMAP_ARG_NONE}},
        {"dtouch", {IMAP_CMD_DTOUCH, 1, IMAP_ARG_EXPRS, IMAP_ARG_NONE}},
        {"abort", {IMAP_CMD_ABORT, 1, IMAP_ARG_WORD_OPT, IMAP_ARG_NONE}},
    };
    return table;
}

// Called only for its side effect: the table is a function-local static, built on the first call.
void imapScriptInitKeywords() { imapScriptKeywords(); }

// --- Lines

std::vector<std::string> tokenizeScriptLine(const std::string& line) {
    // Splits a line into a keyword and its arguments, keeping quoted text whole. The line text
    // "Hello  World" # greet becomes the two tokens text and Hello  World, with both inner spaces
    // kept and the comment gone.
    const size_t open = line.find('"');
    const size_t close = open == std::string::npos ? std::string::npos : line.find('"', open + 1);
    std::string quoted;
    // Without a closing quote the text runs to the end of the line, since npos as a length means
    // "the rest".
    if (open != std::string::npos)
        quoted = line.substr(open + 1, close == std::string::npos ? close : close - open - 1);
    // A '#' inside the quotes (or after an unclosed opening quote) starts no comment.
    size_t cut = std::string::npos;
    for (size_t p = line.find('#'); p != std::string::npos; p = line.find('#', p + 1)) {
        const bool quotedHash = open != std::string::npos && p > open && (close == std::string::npos || p < close);
        if (!quotedHash) {
            cut = p;
            break;
        }
    }
    // With no comment found, cut is npos and the whole line is split.
    std::vector<std::string> tokens = xstrSplit(line.substr(0, cut), " \t");
    // The split has broken the quoted text at its blanks, so the unsplit copy replaces everything
    // after the keyword.
    if (!tokens.empty() && !quoted.empty()) tokens = {tokens[0], quoted};
    std::erase_if(tokens, [](const std::string& t) { return t.empty(); });
    return tokens;
}

// Fills the existing slot cmds[index] and returns 0, or -1 on bad arguments. After a failure the
// slot may be half filled, so the caller must drop it or give up the script.
int addToCmdList(ImapRtScript& rt, int index, const std::vector<std::string>& tokens, const ImapScriptKeyword& entry) {
    if (entry.opcode == IMAP_CMD_COMMENT) return 0;
    ImapScriptCmd& cmd = rt.cmds[index];
    cmd.opcode = entry.opcode;
    cmd.argCount = entry.argCount;
    cmd.kind1 = entry.kind1;
    cmd.kind2 = entry.kind2;
    try {
        // Both reads share one cursor, starting after the keyword, so the second argument begins
        // where the first stopped.
        size_t i = 1;
        readArg(cmd, 0, entry.kind1, tokens, i);
        readArg(cmd, 1, entry.kind2, tokens, i);
    } catch (const ArgError&) {
        // Already logged where it was thrown, unlike the exceptions caught below.
        return -1;
    } catch (const std::exception& e) {
        XLOGE(kLogModule, "Caught exception in the loop with err %s", e.what());
        return -1;
    }
    // A swipe moves between points: fewer than two leave nothing to move to.
    if (cmd.opcode == IMAP_CMD_SWIPE && cmd.pointLists[0].size() < 2) {
        XLOGFE(kLogModule, "Swipe needs at least 2 points, got {}", cmd.pointLists[0].size());
        return -1;
    }
    // If the keyword appears more than once, the last one sets the index.
    if (cmd.opcode == IMAP_CMD_ONRELEASE) rt.onReleaseIndex = index;
    if (cmd.opcode == IMAP_CMD_ONMOUSEMOVE) rt.onMouseMoveIndex = index;
    return 0;
}

namespace {

// Empty, which includes a line holding only a comment, is not a failure: both callers carry on
// after it.
enum class LineResult { Loaded, Empty, BadKeyword, BadArguments };

// Tokenizes one line and parses it into cmds[index] (made by `make` once the
// keyword is known), with the log lines of loading and validation.
template <typename MakeCmd>
LineResult parseLine(ImapRtScript& rt, const std::string& line, MakeCmd make) {
    const std::vector<std::string> tokens = tokenizeScriptLine(line);
    if (tokens.empty()) {
        XLOGW(kLogModule, "Empty line found in script, ignoring..");
        return LineResult::Empty;
    }
    const auto& keywords = imapScriptKeywords();
    auto it = keywords.find(xstrToLower(tokens[0]));
    if (it == keywords.end()) {
        XLOGE(kLogModule, "Invalid Keyword");
        return LineResult::BadKeyword;
    }
    // make() runs only at this point, so an empty line or an unknown keyword never creates a
    // command. That is why loadImapCommands removes one only for BadArguments.
    if (addToCmdList(rt, make(), tokens, it->second) != 0) {
        XLOGE(kLogModule, "Failed adding cmd to script");
        return LineResult::BadArguments;
    }
    return LineResult::Loaded;
}

}  // namespace

void loadImapCommands(ImapRtScript& rt, const std::vector<std::string>& lines) {
    auto append = [&rt] {
        rt.cmds.emplace_back();
        return static_cast<int>(rt.cmds.size()) - 1;
    };
    // Loading stops at the first bad line and keeps the commands before it. Empty lines add no
    // command, so the indexes stored in the runtime count commands, not script lines.
    for (const std::string& line : lines) {
        const LineResult r = parseLine(rt, line, append);
        if (r == LineResult::BadArguments) rt.cmds.pop_back();  // the failed line's command
        if (r == LineResult::BadKeyword || r == LineResult::BadArguments) return;
    }
    fixUpCmds(rt);
}

// Needs the complete list, because a loopend is paired with a loop parsed earlier. The stack holds
// the open loops, so the innermost one is closed first.
void fixUpCmds(ImapRtScript& rt) {
    std::vector<int32_t> loops;
    for (size_t j = 0; j < rt.cmds.size(); ++j) {
        ImapScriptCmd& cmd = rt.cmds[j];
        // argCount is 1 when the tap's optional number was left out; the value then becomes 50
        // while argCount stays as it is.
        if (cmd.opcode == IMAP_CMD_TAP && cmd.argCount != 2) {
            cmd.ints[1] = 50;
        } else if (cmd.opcode == IMAP_CMD_LOOP) {
            // Stores the index after the loop command, so a jump lands on the body and not on the
            // loop itself. With loop at 0, tap at 1 and loopend at 2, the loopend gets jumpTarget
            // 1.
            loops.push_back(static_cast<int32_t>(j) + 1);
        } else if (cmd.opcode == IMAP_CMD_LOOPEND) {
            if (loops.empty()) {
                XLOGFE(kLogModule, "No loop begin for the loopEnd, failed at index {}", j);
                return;
            }
            cmd.jumpTarget = loops.back();
            loops.pop_back();
        }
    }
    // Whatever is left on the stack was never closed. This only logs, innermost first, and
    // subtracts 1 to get back to the loop command's own index.
    for (auto it = loops.rbegin(); it != loops.rend(); ++it)
        XLOGFE(kLogModule, "No loopEnd, failed at index {}", *it - 1);
}

int areCommandsValid(const std::vector<std::string>& lines, int& failedLine) {
    // No binding at all: the scratch runtime must register nothing in the
    // shared key map (it runs without the lock and is gone afterwards).
    ImapControlScript model;
    model.key.clear();
    ImapRtScript scratch(model);
    // One slot for each line, so here a command's index equals its line index, unlike in
    // loadImapCommands. Slots of empty lines stay in their default state.
    scratch.cmds.resize(lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        const LineResult r = parseLine(scratch, lines[i], [i] { return static_cast<int>(i); });
        if (r == LineResult::BadKeyword || r == LineResult::BadArguments) {
            // Zero-based, and written only on failure; on success the caller's value is left
            // untouched.
            failedLine = static_cast<int>(i);
            return IMAP_SCRIPT_INVALID;
        }
    }
    return 0;
}

int imapAreCommandsValid(const std::vector<std::string>& lines, int& failedLine) {
    return areCommandsValid(lines, failedLine);
}
