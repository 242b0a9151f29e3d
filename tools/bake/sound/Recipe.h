#pragma once

#include <string>
#include <vector>

namespace bake::sound {

// Many copies of a layer at random moments: the grains of a crunch, the bubbles of a pot.
struct Scatter {
    int count = 1;
    double over = 0;  // seconds
    double pitch = 0; // semitones either way
    double gain = 0;  // decibels, downwards
    double fade = 0;  // decibels lost from the first copy to the last
};

// One sounding of a layer's source.
struct Hit {
    double at = 0;    // seconds
    double pitch = 0; // semitones
    double gain = 0;  // decibels
};

// A source, made by SoX or by another recipe, and how it is laid into the mix.
struct Layer {
    std::string place; // file:line

    // The source: one of `synth` and `use`, then SoX effects.
    std::string synth;
    std::string use;
    std::string effects;

    // What each hit plays, in seconds; 0 means all of the source, and no decay.
    double from = 0;
    double length = 0;
    double decay = 0;
    // Curves whose points are spread evenly over a hit: semitones, and volume from 0 to 1.
    std::vector<double> glide = {0};
    std::vector<double> shape = {1};

    std::vector<Hit> hits;
    Scatter scatter;
};

// A sound, or a part that sounds are made of: layers mixed, then passed through SoX effects.
struct Recipe {
    std::string place; // file:line
    std::string text;  // as written, less the comments
    bool isSound = false;

    std::vector<Layer> layers;
    std::string effects;
    double trim = 0; // decibels from the common loudness
    double loop = 0; // seconds; 0 for a sound that plays once
};

} // namespace bake::sound
