// The assistant chat window's calls for the libraries above the browser
// (plr/browser): the backend, the guest-call handlers.
#pragma once

#include <QString>

#include <string>
#include <utility>
#include <vector>

// Shows the chat window (made when needed); `source` "automatic" for the automatic pop-up.
void plrChatWindowShow(const std::string& source);
// The chat window's part in full screen and the mini player (GUI thread).
void plrChatWindowHide();
void plrChatFitToPlayer();
// Tells the chat page the UI language.
void plrChatUpdateLocale(const std::string& locale);
void plrChatUpdateGameInfo(const std::string& package);
// `base` followed by "&key=value" for each pair, every value percent-encoded.
QString plrAppendUrlParams(const std::string& base, const std::vector<std::pair<std::string, std::string>>& params);
