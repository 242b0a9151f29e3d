#pragma once

// A day of the local calendar.
struct Date {
    int year = 2000, month = 1, day = 1;

    // 1 on the first of January.
    int DayOfYear() const;
};

// The engine's clock, in seconds. "Real" time ignores the time scale but still moves only frame by frame.
namespace Time {

constexpr float PHYSICS_STEP = 1.0f / 50;
constexpr float MAX_DELTA = 0.1f;

// Rounding must not make a whole number of frames last one frame longer.
constexpr float TOLERANCE = 1e-4f;

float Delta();
float RealDelta();
double Now();
double RealNow();
int Frame();

// Takes effect from the next frame.
void SetScale(float scale);
float Scale();
// While any hold is unreleased the scale is 0, whatever it is set to meanwhile.
void Hold();
void Release();

// The system's local date, unless one has been fixed.
Date Today();
void FixDate(Date date);

// For the engine: begins a frame, then takes the physics steps that it is owed one at a time.
void BeginFrame(float realDelta);
bool TakePhysicsStep();
// How far the clock is into the step after those, from 0 to 1.
float PhysicsStepFraction();

} // namespace Time
