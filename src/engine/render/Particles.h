#pragma once

#include "engine/render/Sprite.h"
#include "engine/render/Tinted.h"

// An emitter of small short-lived sprites: hearts, glitter, confetti, steam.
// Lengths are design pixels, in the world and on a canvas alike; a pair is a range that each particle draws from.
class Particles : public Tinted {
public:
    // Each particle takes one of each; the colour multiplies the emitter's own.
    std::vector<Asset<Sprite>> sprites;
    std::vector<Color> colors;

    // A play lasts `duration` seconds: `burst` at once, then `rate` a second.
    float duration = 1;
    bool loop = true;
    bool playOnEnable = true;
    int burst = 0;
    float rate = 10;

    // They start anywhere in a box grown by a disc, heading within `spread` degrees around `direction`.
    Vec2 box{0};
    float radius = 0;
    float direction = 90;
    float spread = 360;
    // Whether they stay behind when the node moves on.
    bool trail = false;

    Vec2 life{1};
    Vec2 speed{100};
    Vec2 scale{1};
    Vec2 rotation{0};
    Vec2 spin{0};
    // Downwards, in pixels a second squared; and the rate at which speed dies away.
    float gravity = 0;
    float drag = 0;

    // Factors spread evenly from birth to death.
    std::vector<float> scaleOverLife{1};
    std::vector<float> alphaOverLife{1, 1, 0};

    // `Play` starts from the beginning; after `Stop` those in the air live on. Disabling ends them all.
    void Play();
    void Stop() { _playing = false; }
    bool IsPlaying() const { return _playing; }
    int Count() const { return static_cast<int>(_particles.size()); }

    void Draw(Painter& painter) override;
    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnAnimate() override;

private:
    struct Particle {
        int sprite = 0;
        Color color;
        Vec2 birthplace{0}, position{0}, velocity{0};
        float age = 0, life = 0, scale = 1, rotation = 0, spin = 0;
    };

    void Move(float seconds);
    void Emit(float seconds);
    void Spawn();

    std::vector<Particle> _particles;
    bool _playing = false;
    float _elapsed = 0;
    // Particles that are due but not yet born, with the fraction of the next.
    float _due = 0;
};
