#pragma once

#include <string>

// What a Linux desktop offers in place of a phone's services. Programs are started directly, never through a shell.
namespace Desktop {

// Whether any interface but the loopback is up and has an address.
bool HasNetwork();

// Only web addresses have a match here.
bool OpenUrl(const std::string& url);
bool OpenNetworkSettings();

// Without a sound card ALSA prints a page of complaints, where the game is simply silent.
void HushSoundDriver();

// Atlas pages are decoded on threads of their own and freed once the card has them. Left to itself the C library keeps
// blocks that large after the first is freed, and the process grows by every page it has ever read.
void ReturnLargeBlocks();

} // namespace Desktop
