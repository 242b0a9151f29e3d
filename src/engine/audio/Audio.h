#pragma once

#include <string>
#include <vector>

// What concerns all audio sources at once.
namespace Audio {

// Each reason is lifted on its own: coming back from the background does not bring sound back under an ad.
enum class PauseReason { Background, Covered };

// Every source is silent and keeps its place for as long as any reason holds.
void SetPaused(PauseReason reason, bool paused);
bool IsPaused();

// Resource paths ("Sounds/UI") of what can be heard now, oldest first.
std::vector<std::string> PlayingSounds();

// For the windowed game, once the engine runs. Returns false, and the game stays silent, when there is no device.
bool OpenDevice();

// For the engine, at the start of a frame.
void Update();

} // namespace Audio
