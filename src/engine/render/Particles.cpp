/*
 * Emits, moves and draws short-lived sprites. Each animation step first spawns what is due, if
 * playing, and then moves and ages every particle, so new ones take their first step at once.
 * Positions and speeds stay in design pixels, and drawing converts them to the node's units.
 * Drawing changes no particle.
 */
#include "engine/render/Particles.h"

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/content/Fields.h"
#include "engine/render/Painter.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int MAX_PARTICLES = 500;

float AnyIn(Vec2 range)
{
    return Random::Float(range.x, range.y);
}

float AnyAround(float width)
{
    return Random::Float(-width / 2, width / 2);
}

Vec2 Heading(float degrees)
{
    return Affine::From(Vec2(0), degrees).xAxis;
}

float Sample(const std::vector<float>& curve, float t)
{
    if (curve.empty())
        return 1;
    // For the curve 1, 1, 0 at t = 0.75 the place is 1.5, halfway between the last two values:
    // 0.5. `t` must lie between 0 and 1, or the index leaves the curve.
    const float place = t * static_cast<float>(curve.size() - 1);
    const auto before = static_cast<std::size_t>(place);
    return Lerp(curve[before], curve[std::min(before + 1, curve.size() - 1)], place - static_cast<float>(before));
}

} // namespace

void Particles::Play()
{
    _playing = true;
    _elapsed = 0;
    // Replaces what an earlier play left over. The burst is born in the next animation step.
    _due = static_cast<float>(burst);
}

void Particles::Draw(Painter& painter)
{
    const Affine toLocal = GetNode().ToWorld().Inverse();
    for (const Particle& particle : _particles) {
        // `Move` removes whatever has reached its life, zero lives included, before it can be
        // drawn, so this never divides by zero and stays below 1.
        const float t = particle.age / particle.life;
        // The birthplace is kept in world space; taking it back through the node's present
        // transform cancels the node's movement since birth.
        const Vec2 origin = trail ? toLocal.Point(particle.birthplace) : Vec2(0);
        painter.SetTransform(Affine::From(origin + particle.position * painter.PixelSize(), particle.rotation,
                                          Vec2(particle.scale * Sample(scaleOverLife, t))));
        // An empty asset is skipped, but `at` throws if `sprites` has become shorter than this
        // particle's index.
        if (const Asset<Sprite>& sprite = sprites.at(particle.sprite))
            painter.Draw(*sprite, GetColor() * particle.color * Color::White(Sample(alphaOverLife, t)));
    }
}

void Particles::Describe(Fields& fields)
{
    Tinted::Describe(fields);
    fields("sprites", sprites)("colors", colors);
    fields("duration", duration)("loop", loop)("playOnEnable", playOnEnable)("burst", burst)("rate", rate);
    fields("box", box)("radius", radius)("direction", direction)("spread", spread)("trail", trail);
    fields("life", life)("speed", speed)("scale", scale)("rotation", rotation)("spin", spin);
    fields("gravity", gravity)("drag", drag)("scaleOverLife", scaleOverLife)("alphaOverLife", alphaOverLife);
}

void Particles::OnEnable()
{
    if (playOnEnable)
        Play();
}

void Particles::OnDisable()
{
    Stop();
    _particles.clear();
}

void Particles::OnAnimate()
{
    if (_playing)
        Emit(Time::Delta());
    // Runs after `Stop` too, so that particles in the air finish their lives.
    Move(Time::Delta());
}

void Particles::Move(float seconds)
{
    // Exponential, so drag alone slows as much in two half steps as in one whole step.
    const float slowing = std::exp(-drag * seconds);
    for (Particle& particle : _particles) {
        particle.velocity = (particle.velocity - Vec2(0, gravity * seconds)) * slowing;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
        particle.age += seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.life; });
}

void Particles::Emit(float seconds)
{
    // At a rate of 10, a step of 0.25 seconds adds 2.5: two are born and 0.5 carries over. Births
    // refused by `Spawn` at the limit are still counted off, not put off.
    for (_due += rate * seconds; _due >= 1; --_due)
        Spawn();

    _elapsed += seconds;
    if (_elapsed + Time::TOLERANCE < duration)
        return;
    _playing = loop;
    _elapsed = 0;
    // The next round's burst, born in the following step. If the play has ended it is not used, as
    // `Play` sets `_due` anew.
    _due += static_cast<float>(burst);
}

void Particles::Spawn()
{
    if (sprites.empty() || Count() >= MAX_PARTICLES)
        return;

    // One draw of chance to a statement: the order within an expression is the compiler's.
    Particle& particle = _particles.emplace_back();
    particle.sprite = Random::Int(0, static_cast<int>(sprites.size()));
    particle.color = colors.empty() ? Color::White() : Random::Pick(colors);
    particle.birthplace = GetNode().WorldPosition();
    particle.position = Heading(AnyAround(360));
    // The root spreads particles evenly over the disc: a draw of 0.25 gives half the radius, which
    // encloses a quarter of the area. Without it they would crowd the centre.
    particle.position *= radius * std::sqrt(Random::Float(0, 1));
    particle.position += Vec2{AnyAround(box.x), AnyAround(box.y)};
    // A spread of 60 around 90 gives headings from 60 to 120 degrees.
    particle.velocity = Heading(direction + AnyAround(spread));
    particle.velocity *= AnyIn(speed);
    particle.life = AnyIn(life);
    particle.scale = AnyIn(scale);
    particle.rotation = AnyIn(rotation);
    particle.spin = AnyIn(spin);
}
