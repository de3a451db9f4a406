// The floor under bench/frame_bench: the same work as its busy frame written as one flat hand-made
// loop, with no scene graph, no actions and no scheduler. N x 300 sprites advance a move/scale/fade
// sequence, compute their world transforms and write the quad a renderer would get; N x 4 emitters of
// 100 particles emit, age, move under gravity, fade, and write their quads; N x 50 one-item menus
// place their item's picture and write its quad. Its time is what a frame
// of that scene cannot go below; scripts/bench reports frame_bench as a ratio to it.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr float kStepSeconds = 0.5f;
constexpr int kSteps = 6;  // move by, scale to, fade to, move back, scale back, fade back

struct Quad {
    float a, b, c, d, tx, ty;  // world transform
    float halfWidth, halfHeight;
    std::uint8_t r, g, bl, alpha;
};

struct FlatSprite {
    float x, y, startX, startY;
    float scale = 1, startScale = 1;
    float opacity = 255, startOpacity = 255;
    float elapsed = 0;
    int step = 0;
};

struct FlatParticle {
    float x, y, vx, vy, life;
    float r, g, b, a, dr, dg, db, da;
    float size, deltaSize;
};

struct Item {
    float x, y;
};

struct Emitter {
    float x, y;
    float emitCounter = 0;
    std::vector<FlatParticle> particles;  // the live ones first
    std::size_t count = 0;
};

std::uint8_t toByte(float unit) {
    return static_cast<std::uint8_t>(std::clamp(unit, 0.0f, 1.0f) * 255.0f + 0.5f);
}

class Floor {
public:
    explicit Floor(int load) : sprites_(static_cast<std::size_t>(300 * load)) {
        for (std::size_t i = 0; i < sprites_.size(); ++i) {
            FlatSprite& s = sprites_[i];
            s.x = s.startX = static_cast<float>(i % 20) * 16;
            s.y = s.startY = static_cast<float>(i / 20) * 32;
        }
        for (int i = 0; i < 4 * load; ++i) {
            Emitter& e = emitters_.emplace_back();
            e.x = 80.0f * static_cast<float>(i % 4 + 1);
            e.y = 240;
            e.particles.resize(100);
        }
        for (int i = 0; i < 50 * load; ++i)
            items_.push_back(
                {static_cast<float>(i % 10) * 30 - 150, static_cast<float>(i / 10 % 5) * 40 - 100});
        quads_.resize(sprites_.size() + emitters_.size() * 100 + items_.size());
        for (int i = 0; i < 240; ++i) frame();
    }

    void frame() {
        std::size_t n = 0;
        for (FlatSprite& s : sprites_) {
            advance(s, kFrame);
            Quad& q = quads_[n++];
            // The layer's identity times translate(x, y) * scale, about the 16 x 16 picture's centre.
            q = Quad{s.scale, 0, 0,   s.scale, s.x, s.y,
                     8,       8, 255, 255,     255, static_cast<std::uint8_t>(s.opacity)};
        }
        for (Emitter& e : emitters_) {
            e.emitCounter += kFrame;
            while (e.count < e.particles.size() && e.emitCounter > 0.01f) {
                spawn(e.particles[e.count++]);
                e.emitCounter -= 0.01f;
            }
            for (std::size_t i = 0; i < e.count;) {
                FlatParticle& p = e.particles[i];
                p.life -= kFrame;
                if (p.life <= 0) {
                    p = e.particles[--e.count];
                    continue;
                }
                p.vy += -30 * kFrame;
                p.x += p.vx * kFrame;
                p.y += p.vy * kFrame;
                p.r += p.dr * kFrame, p.g += p.dg * kFrame, p.b += p.db * kFrame, p.a += p.da * kFrame;
                p.size = std::max(0.0f, p.size + p.deltaSize * kFrame);
                const float half = p.size / 2;
                quads_[n++] = Quad{1,    0,    0,           1,           e.x + p.x,   e.y + p.y,
                                   half, half, toByte(p.r), toByte(p.g), toByte(p.b), toByte(p.a)};
                ++i;
            }
        }
        // A menu sits at the window's centre, its item at an offset, the item's picture at its origin.
        for (const Item& item : items_)
            quads_[n++] = Quad{1, 0, 0, 1, 160 + item.x, 240 + item.y, 8, 8, 255, 255, 255, 255};
    }

    const Quad* quads() const { return quads_.data(); }

private:
    float random() {
        seed_ = seed_ * 1664525u + 1013904223u;
        return static_cast<float>(seed_ >> 8) / 16777216.0f;
    }

    void spawn(FlatParticle& p) {
        const float angle = (90 + 180 * (2 * random() - 1)) * 0.0174532925f;
        p = FlatParticle{0, 0, 60 * std::cos(angle), 60 * std::sin(angle), 1, 1, 1, 1, 1, 0, 0, 0, -1, 8, 0};
    }

    static void advance(FlatSprite& s, float dt) {
        s.elapsed += dt;
        while (s.elapsed >= kStepSeconds) {
            s.elapsed -= kStepSeconds;
            s.step = (s.step + 1) % kSteps;
            s.startX = s.x, s.startY = s.y, s.startScale = s.scale, s.startOpacity = s.opacity;
        }
        const float t = s.elapsed / kStepSeconds;
        switch (s.step) {
            case 0:
                s.x = s.startX + 10 * t, s.y = s.startY + 5 * t;
                break;
            case 1:
                s.scale = s.startScale + (1.5f - s.startScale) * t;
                break;
            case 2:
                s.opacity = s.startOpacity + (80 - s.startOpacity) * t;
                break;
            case 3:
                s.x = s.startX - 10 * t, s.y = s.startY - 5 * t;
                break;
            case 4:
                s.scale = s.startScale + (1.0f - s.startScale) * t;
                break;
            default:
                s.opacity = s.startOpacity + (255 - s.startOpacity) * t;
                break;
        }
    }

    std::vector<FlatSprite> sprites_;
    std::vector<Emitter> emitters_;
    std::vector<Item> items_;
    std::vector<Quad> quads_;
    std::uint32_t seed_ = 1;
};

void BM_FloorFrame(benchmark::State& state) {
    Floor floor(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        floor.frame();
        benchmark::DoNotOptimize(floor.quads());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FloorFrame)
    ->Arg(1)
    ->Arg(4)
    ->Arg(16)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->DisplayAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
