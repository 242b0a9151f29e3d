#pragma once

// Lets content name every component of the game.
void RegisterGameComponents();
