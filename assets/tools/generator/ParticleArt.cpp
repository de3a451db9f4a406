/*
 * Writes the text of a particle emitter file from a built-in table of styles. A style name selects
 * one row, whose numbers go out under the keys of the particle-designer format, while settings the
 * styles do not vary are written as constants. The texture name comes from the caller and is only
 * recorded, so one style can be paired with different textures.
 */
#include "ParticleArt.h"

#include "PlistText.h"

#include <map>

namespace quillamore::assets {

namespace {

// Channels are fractions from 0 to 1, not bytes.
struct Colour {
    double r, g, b, a;
};

// The table below fills this struct by position, so adding or moving a field means changing each
// row in the same way. A variance is the spread either side of the value before it: the size of
// "leaves" starts at 36 plus or minus 10.
struct Emitter {
    int maxParticles;
    double duration;  // -1: without end
    // In degrees: 270 points down, as "leaves" and the showers use it, and 90 points up.
    double angle, angleVariance;
    double speed, speedVariance;
    double gravityX, gravityY;
    double lifespan, lifespanVariance;
    // The finish size has no variance of its own; "sparkle" shrinks from 34 to 4 while "air" grows
    // from 26 to 64.
    double startSize, startSizeVariance, finishSize;
    double spreadX, spreadY;
    // A spinEnd of 0 also switches off the random rotation when the file is written.
    double spinStart, spinEnd;
    Colour start, startVariance, finish;
    bool additive;
};

// The table is built on the first call and lives until the program ends, so references to its rows
// stay valid.
const std::map<std::string, Emitter>& styles() {
    static const std::map<std::string, Emitter> table = {
        {"leaves",
         {40,
          -1,
          270,
          35,
          50,
          20,
          15,
          -30,
          5,
          1.5,
          36,
          10,
          28,
          160,
          30,
          0,
          360,
          {0.35, 0.7, 0.2, 1},
          {0.25, 0.2, 0.1, 0},
          {0.8, 0.5, 0.1, 0.2},
          false}},
        {"sparkle",
         {40,
          0.4,
          90,
          360,
          160,
          60,
          0,
          0,
          0.6,
          0.2,
          34,
          10,
          4,
          10,
          10,
          0,
          180,
          {1, 0.95, 0.5, 1},
          {0, 0.05, 0.3, 0},
          {1, 1, 1, 0},
          true}},
        {"burst",
         {160,
          0.7,
          90,
          360,
          320,
          110,
          0,
          -260,
          1.4,
          0.4,
          46,
          16,
          8,
          30,
          30,
          0,
          360,
          {1, 0.6, 0.3, 1},
          {0, 0.4, 0.7, 0},
          {1, 1, 0.6, 0},
          true}},
        {"shower",
         {160,
          -1,
          270,
          8,
          420,
          60,
          0,
          -200,
          0.9,
          0.2,
          24,
          6,
          16,
          30,
          4,
          0,
          0,
          {0.55, 0.8, 1, 0.9},
          {0.1, 0.1, 0, 0.1},
          {0.7, 0.9, 1, 0.2},
          false}},
        {"shower-small",
         {120,
          -1,
          270,
          8,
          180,
          25,
          0,
          -90,
          0.9,
          0.2,
          11,
          3,
          7,
          13,
          2,
          0,
          0,
          {0.55, 0.8, 1, 0.9},
          {0.1, 0.1, 0, 0.1},
          {0.7, 0.9, 1, 0.2},
          false}},
        {"air", {70,
                 -1,
                 0,
                 14,
                 260,
                 50,
                 0,
                 0,
                 0.6,
                 0.15,
                 26,
                 8,
                 64,
                 4,
                 18,
                 0,
                 0,
                 {1, 1, 1, 0.55},
                 {0, 0, 0, 0.1},
                 {1, 1, 1, 0},
                 false}},
    };
    return table;
}

// The prefix is joined to the channel name, so "startColor" gives startColorRed, startColorGreen,
// startColorBlue and startColorAlpha.
void colour(PlistText& plist, const std::string& prefix, const Colour& c) {
    plist.real(prefix + "Red", c.r);
    plist.real(prefix + "Green", c.g);
    plist.real(prefix + "Blue", c.b);
    plist.real(prefix + "Alpha", c.a);
}

}  // namespace

std::optional<std::string> particleFileText(const std::string& style, const std::string& texture) {
    const auto it = styles().find(style);
    // An unknown style is reported before any text is built.
    if (it == styles().end()) return std::nullopt;
    const Emitter& e = it->second;
    PlistText plist;
    plist.beginDict();
    plist.integer("emitterType", 0);
    plist.integer("maxParticles", e.maxParticles);
    plist.real("duration", e.duration);
    plist.real("angle", e.angle);
    plist.real("angleVariance", e.angleVariance);
    plist.real("speed", e.speed);
    plist.real("speedVariance", e.speedVariance);
    plist.real("gravityx", e.gravityX);
    plist.real("gravityy", e.gravityY);
    // No style uses radial or tangential pull, so these four keys are constant zeros.
    plist.real("radialAcceleration", 0);
    plist.real("radialAccelVariance", 0);
    plist.real("tangentialAcceleration", 0);
    plist.real("tangentialAccelVariance", 0);
    plist.real("particleLifespan", e.lifespan);
    plist.real("particleLifespanVariance", e.lifespanVariance);
    plist.real("startParticleSize", e.startSize);
    plist.real("startParticleSizeVariance", e.startSizeVariance);
    plist.real("finishParticleSize", e.finishSize);
    plist.real("finishParticleSizeVariance", 0);
    plist.real("sourcePositionx", 0);
    plist.real("sourcePositiony", 0);
    plist.real("sourcePositionVariancex", e.spreadX);
    plist.real("sourcePositionVariancey", e.spreadY);
    plist.real("rotationStart", e.spinStart);
    // Spinning styles get 180 degrees either way, so particles start at any angle; "shower",
    // "shower-small" and "air" have spinEnd 0 and stay upright.
    plist.real("rotationStartVariance", e.spinEnd > 0 ? 180 : 0);
    plist.real("rotationEnd", e.spinEnd);
    plist.real("rotationEndVariance", e.spinEnd > 0 ? 180 : 0);
    colour(plist, "startColor", e.start);
    colour(plist, "startColorVariance", e.startVariance);
    colour(plist, "finishColor", e.finish);
    // Particles may start in varied colours but all fade towards the same finish colour.
    colour(plist, "finishColorVariance", Colour{0, 0, 0, 0});
    // GL_SRC_ALPHA with GL_ONE adds light; with GL_ONE_MINUS_SRC_ALPHA it blends.
    plist.integer("blendFuncSource", 770);
    plist.integer("blendFuncDestination", e.additive ? 1 : 771);
    plist.string("textureFileName", texture);
    plist.endDict();
    return plist.finish();
}

}  // namespace quillamore::assets
