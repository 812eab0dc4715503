// What the rule engine needs of its host, the player: the context of the live
// values. The player defines it (Source/plr/launch); tests and tools of the
// module define their own.
#pragma once

class GrmContext;

// The player's context, alive for the whole process.
GrmContext& grmHostContext();
