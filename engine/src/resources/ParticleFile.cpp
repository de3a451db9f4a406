/*
 * Turns a particle property list into a ParticleConfig. readParticleFile fetches the bytes and
 * passes them to parseParticleFile, which refuses a document without a usable maxParticles and
 * then draws the settings out through Reader, with a default for whatever is absent. The texture's
 * path and the emission rate are derived at the end, and the rate needs the particle count and
 * lifespan to be set by then.
 */
#include <engine/resources/FileUtils.h>
#include <engine/resources/ParticleFile.h>
#include <engine/services/Log.h>

#include "PlistDocument.h"

#include <cmath>

namespace engine {

namespace {

// Beyond this a particle count is damage, not design.
constexpr double kMaxParticles = 100000;

// Pairs each lookup with its default. It only borrows the dict, so the document must outlive it.
class Reader {
public:
    explicit Reader(const PlistValue* dict) : dict_(dict) {}

    float number(const char* key, float fallback) const {
        // A value that is present but is no number gives the fallback too.
        return static_cast<float>(numberOf(member(dict_, key)).value_or(fallback));
    }
    // Designer files spell some variances in short.
    float number(const char* key, const char* otherKey, float fallback) const {
        // The presence of the first key decides, not its value: when it is there but holds no
        // number, the result is the fallback and otherKey is not tried.
        if (member(dict_, key)) return number(key, fallback);
        return number(otherKey, fallback);
    }
    Color4F color(const char* prefix, Color4F fallback) const {
        // The prefix "startColor" leads to startColorRed, startColorGreen, startColorBlue and
        // startColorAlpha, each with its own default.
        const std::string p(prefix);
        return Color4F{number((p + "Red").c_str(), fallback.r), number((p + "Green").c_str(), fallback.g),
                       number((p + "Blue").c_str(), fallback.b), number((p + "Alpha").c_str(), fallback.a)};
    }

private:
    const PlistValue* dict_;
};

ParticlePositionType positionTypeOf(const PlistValue* node) {
    // Text is matched by word alone, so even the string "1" means Free; only values that are not
    // strings go on to the numeric reading.
    if (const auto text = stringOf(node)) {
        if (*text == "relative") return ParticlePositionType::Relative;
        if (*text == "grouped") return ParticlePositionType::Grouped;
        return ParticlePositionType::Free;
    }
    // A missing node counts as 0, as does a number below 0 or from 3 up. Fractions are cut off, so
    // 1.9 selects Relative.
    const double number = numberOf(node).value_or(0);
    // Range first: converting a huge or NaN number to int is undefined.
    switch (number >= 0 && number < 3 ? static_cast<int>(number) : 0) {
        case 1:
            return ParticlePositionType::Relative;
        case 2:
            return ParticlePositionType::Grouped;
        default:
            return ParticlePositionType::Free;
    }
}

// Keeps the slash, so that a file name can be appended directly: "fx/fire.plist" gives "fx/", and
// a name without a slash gives nothing.
std::string directoryOf(const std::string& file) {
    const auto slash = file.rfind('/');
    return slash == std::string::npos ? std::string() : file.substr(0, slash + 1);
}

}  // namespace

std::optional<ParticleConfig> readParticleFile(const std::string& file) {
    const auto bytes = FileUtils::getInstance().getFileData(file);
    if (!bytes) {
        // A refused name has been reported by FileUtils.
        if (FileUtils::isPlainName(file)) log("ParticleSystem: missing particle file \"%s\"", file.c_str());
        return std::nullopt;
    }
    return parseParticleFile(*bytes, file);
}

std::optional<ParticleConfig> parseParticleFile(const std::vector<std::uint8_t>& bytes,
                                                const std::string& file) {
    const PlistDocument document(bytes);
    const PlistValue* root = document.root();
    const auto maxParticles = numberOf(member(root, "maxParticles"));
    // The negated range test refuses NaN as well, and it keeps the later conversion to unsigned
    // within what that type can hold.
    if (!isDict(root) || !maxParticles || !(*maxParticles >= 0 && *maxParticles <= kMaxParticles)) {
        log("ParticleSystem: \"%s\" is not a particle file", file.c_str());
        return std::nullopt;
    }

    const Reader r(root);
    ParticleConfig c;
    c.maxParticles = static_cast<unsigned>(*maxParticles);
    c.duration = r.number("duration", -1);
    // Exactly 1 selects Radius; other numbers fall to Gravity.
    c.mode = r.number("emitterType", 0) == 1 ? EmitterMode::Radius : EmitterMode::Gravity;
    c.positionType = positionTypeOf(member(root, "positionType"));
    c.angle = r.number("angle", 0);
    c.angleVariance = r.number("angleVariance", 0);
    c.positionVariance = Vec2(r.number("sourcePositionVariancex", 0), r.number("sourcePositionVariancey", 0));
    c.lifespan = r.number("particleLifespan", 0);
    c.lifespanVariance = r.number("particleLifespanVariance", 0);
    c.startSize = r.number("startParticleSize", 0);
    c.startSizeVariance = r.number("startParticleSizeVariance", 0);
    c.finishSize = r.number("finishParticleSize", -1);
    c.finishSizeVariance = r.number("finishParticleSizeVariance", 0);
    c.rotationStart = r.number("rotationStart", 0);
    c.rotationStartVariance = r.number("rotationStartVariance", 0);
    c.rotationEnd = r.number("rotationEnd", 0);
    c.rotationEndVariance = r.number("rotationEndVariance", 0);
    c.startColor = r.color("startColor", Color4F{1, 1, 1, 1});
    c.startColorVariance = r.color("startColorVariance", Color4F{0, 0, 0, 0});
    c.finishColor = r.color("finishColor", Color4F{1, 1, 1, 1});
    c.finishColorVariance = r.color("finishColorVariance", Color4F{0, 0, 0, 0});

    // These settings and the radius ones further down are read whatever the mode is.
    c.gravity = Vec2(r.number("gravityx", 0), r.number("gravityy", 0));
    c.speed = r.number("speed", 0);
    c.speedVariance = r.number("speedVariance", 0);
    c.radialAcceleration = r.number("radialAcceleration", 0);
    c.radialAccelerationVariance = r.number("radialAccelerationVariance", "radialAccelVariance", 0);
    c.tangentialAcceleration = r.number("tangentialAcceleration", 0);
    c.tangentialAccelerationVariance =
        r.number("tangentialAccelerationVariance", "tangentialAccelVariance", 0);

    c.maxRadius = r.number("maxRadius", 0);
    c.maxRadiusVariance = r.number("maxRadiusVariance", 0);
    c.minRadius = r.number("minRadius", 0);
    c.minRadiusVariance = r.number("minRadiusVariance", 0);
    c.rotatePerSecond = r.number("rotatePerSecond", 0);
    c.rotatePerSecondVariance = r.number("rotatePerSecondVariance", 0);

    const BlendFunc fallback = BlendFunc::alphaNonPremultiplied();
    // The numbers are read as floats and rounded to whole ones before they are looked up as GL
    // factors.
    c.blend.src = blendFactorFromGL(std::lround(r.number("blendFuncSource", 770)), fallback.src);
    c.blend.dst = blendFactorFromGL(std::lround(r.number("blendFuncDestination", 771)), fallback.dst);

    const std::string texture = stringOf(member(root, "textureFileName")).value_or("");
    // The texture is named relative to the particle file: "spark.png" in "fx/fire.plist" becomes
    // "fx/spark.png".
    if (!texture.empty()) c.textureFileName = directoryOf(file) + texture;

    // Spreads the full count over one lifespan: 100 particles with a lifespan of 2 give a rate of
    // 50. A lifespan of zero or less cannot divide, so the count itself becomes the rate.
    c.emissionRate =
        c.lifespan > 0 ? static_cast<float>(c.maxParticles) / c.lifespan : static_cast<float>(c.maxParticles);
    return c;
}

}  // namespace engine
