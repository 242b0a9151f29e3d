#pragma once

// Makes the engine's own components known to content.
void RegisterEngineComponents();
