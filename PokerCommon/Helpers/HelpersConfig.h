#pragma once
// The configuration the formatting helpers read: the client's one PokerConfig,
// or a store that a test installed in its place.
class PokerConfig;

PokerConfig* HelpersConfig();
// Installs config (not owned) in place of the client's store; nullptr restores it.
void SetHelpersConfigForTest(PokerConfig* config);
