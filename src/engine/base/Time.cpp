/*
 * Keeps game, real and physics time in one per-run Clock. BeginFrame advances game and real time
 * by a clamped delta; TakePhysicsStep is then called until it returns false, catching simulated
 * time up in fixed steps. PhysicsStepFraction belongs after that loop, when less than a step
 * remains.
 */
#include "engine/base/Time.h"

#include "engine/base/PerRun.h"

#include <algorithm>
#include <ctime>
#include <optional>

namespace {

struct Clock {
    float scale = 1;
    // A count, so overlapping holds keep time stopped until the last is released.
    int holds = 0;
    float delta = 0;
    float realDelta = 0;
    double now = 0;
    double realNow = 0;
    double simulatedUntil = 0;
    int frame = 0;
    std::optional<Date> fixedDate;
};

} // namespace

int Date::DayOfYear() const
{
    constexpr int DAYS_BEFORE_MONTH[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    const bool isLeapYear = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
    // 1 March 2024 gives 59 + 1 + 1 = 61, the leap day counting only after February.
    return DAYS_BEFORE_MONTH[std::clamp(month, 1, 12) - 1] + day + (isLeapYear && month > 2 ? 1 : 0);
}

float Time::Delta()
{
    return PerRun<Clock>().delta;
}

float Time::RealDelta()
{
    return PerRun<Clock>().realDelta;
}

double Time::Now()
{
    return PerRun<Clock>().now;
}

double Time::RealNow()
{
    return PerRun<Clock>().realNow;
}

int Time::Frame()
{
    return PerRun<Clock>().frame;
}

void Time::SetScale(float scale)
{
    PerRun<Clock>().scale = std::max(scale, 0.0f);
}

float Time::Scale()
{
    const Clock& clock = PerRun<Clock>();
    return clock.holds > 0 ? 0 : clock.scale;
}

void Time::Hold()
{
    ++PerRun<Clock>().holds;
}

void Time::Release()
{
    --PerRun<Clock>().holds;
}

Date Time::Today()
{
    if (const auto& fixed = PerRun<Clock>().fixedDate)
        return *fixed;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

void Time::FixDate(Date date)
{
    PerRun<Clock>().fixedDate = date;
}

void Time::BeginFrame(float realDelta)
{
    Clock& clock = PerRun<Clock>();
    // The clamp keeps a long stall from demanding a burst of physics steps, and a negative delta
    // from turning time back.
    clock.realDelta = std::clamp(realDelta, 0.0f, MAX_DELTA);
    clock.delta = clock.realDelta * Scale();
    clock.realNow += clock.realDelta;
    clock.now += clock.delta;
    ++clock.frame;
}

bool Time::TakePhysicsStep()
{
    Clock& clock = PerRun<Clock>();
    // After one 0.05 s frame from zero, steps end at 0.02 and 0.04; a third would need 0.06.
    if (clock.simulatedUntil + PHYSICS_STEP > clock.now + TOLERANCE)
        return false;
    clock.simulatedUntil += PHYSICS_STEP;
    return true;
}

float Time::PhysicsStepFraction()
{
    const Clock& clock = PerRun<Clock>();
    // The tolerance can put simulated time slightly ahead of now, hence the lower clamp.
    return std::clamp(static_cast<float>(clock.now - clock.simulatedUntil) / PHYSICS_STEP, 0.0f, 1.0f);
}
