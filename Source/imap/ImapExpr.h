// Position expressions of the controls: the terms a control's XExpr and YExpr
// name (a detected image and an offset from it).
#pragma once

#include <string>
#include <vector>

struct ImapExprTerm {
    std::string name;
    double offset = 0;
};

// Fills the operator table; once, before the runtime thread starts.
void imapExprInitOperators();
// Appends the terms of a position expression and records their names as
// position names; a failed parse leaves the list as it was.
void imapParsePositionExpr(const std::string& expression, std::vector<ImapExprTerm>& terms);
