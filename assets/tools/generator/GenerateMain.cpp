// quillamore-assets-generate <manifest> <folder> [font]
// Builds placeholder art for every file of the manifest into the folder: labelled pictures at the
// listed sizes, sprite sheets with their frame lists, particle files and WAV sounds.

#include "Manifest.h"
#include "ParticleArt.h"
#include "PictureArt.h"
#include "SaveQueue.h"
#include "SheetArt.h"
#include "SoundArt.h"
#include "Speech.h"

#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <cstdio>
#include <thread>

using namespace quillamore::assets;

namespace {

constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Walks the manifest once and produces each entry's output. Drawing and sound writing happen on
// the calling thread, and PNG writing on saver_'s workers. The manifest and lettering are held by
// reference, so both must outlive the generator.
class Generator {
public:
    Generator(const Manifest& manifest, std::filesystem::path folder, Lettering& lettering)
        : manifest_(manifest),
          folder_(std::move(folder)),
          lettering_(lettering),
          saver_(std::max(1u, std::min(4u, std::thread::hardware_concurrency()))) {}

    int run() {
        // Voice lines are collected first and spoken together after the loop, because speakAll
        // runs several at a time.
        std::vector<SpeechJob> voices;
        for (const auto& entry : manifest_.entries) {
            switch (entry.kind) {
                case AssetKind::Image:
                    picture(entry);
                    break;
                case AssetKind::Sheet:
                    break;  // drawn with its frame list
                case AssetKind::Frames:
                    sheet(entry);
                    break;
                case AssetKind::Particle:
                    particle(entry);
                    break;
                case AssetKind::Music:
                    wav(entry, tuneSamples(entry.file));
                    break;
                case AssetKind::Effect:
                    // A "say" value wins over "tone"; with neither, the empty kind gives the short
                    // beep.
                    if (const auto text = entry.recipeValue("say"))
                        voices.push_back(SpeechJob{*text, folder_ / entry.file});
                    else
                        wav(entry, toneSamples(entry.recipeValue("tone").value_or(""), entry.file));
                    break;
            }
        }
        speak(voices);
        // Draining must come before failures_ is read, since a failed picture write is known only
        // once the workers are done. Coming after speak, it lets them go on saving while voices
        // are made.
        for (const auto& file : saver_.drain()) fail(file + ": cannot write the picture");
        return failures_ == 0 ? 0 : 1;
    }

private:
    // Reports and counts a problem without stopping, so one bad entry does not keep the others
    // from being built. Only the calling thread gets here, so the counter needs no lock.
    void fail(const std::string& what) {
        std::fprintf(stderr, "quillamore-assets: %s\n", what.c_str());
        ++failures_;
    }

    // Takes the canvas by value and gives its surface to the queue, so no pixels are copied. The
    // call can block while the queue is full, which bounds the memory used by waiting pictures.
    void save(Canvas canvas, const std::string& file) { saver_.save(canvas.release(), folder_ / file); }

    void picture(const AssetEntry& entry) {
        auto canvas = drawPicture(entry, lettering_);
        if (!canvas) return fail(entry.file + ": bad recipe \"" + entry.recipe + "\"");
        save(std::move(*canvas), entry.file);
    }

    void sheet(const AssetEntry& entry) {
        std::string why;
        const auto plan = planSheet(entry, manifest_, why);
        if (!plan) return fail(entry.file + ": " + why);
        // The frame list goes out before the sheet is drawn; if it cannot be written, the picture
        // is skipped too.
        if (!writeFile(folder_ / entry.file, frameListText(*plan)))
            return fail(entry.file + ": cannot write");
        // Saved under the plan's texture name, because entry.file names the frame list.
        save(drawSheet(*plan, lettering_), plan->texture);
    }

    void particle(const AssetEntry& entry) {
        const auto text = particleFileText(entry.recipeValue("style").value_or(""),
                                           entry.recipeValue("texture").value_or(""));
        if (!text) return fail(entry.file + ": unknown particle style");
        if (!writeFile(folder_ / entry.file, *text)) fail(entry.file + ": cannot write");
    }

    void wav(const AssetEntry& entry, const std::vector<std::int16_t>& samples) {
        if (!writeFile(folder_ / entry.file, wavBytes(samples))) fail(entry.file + ": cannot write");
    }

    // Voice lines the speaker could not say become tones, so every sound exists.
    void speak(const std::vector<SpeechJob>& voices) {
        const auto speaker = findSpeaker();
        const auto unspoken = speakAll(speaker, voices);
        // A missing speaker is passed over silently and only a failing one is reported. Neither
        // counts as a failure, as the tones below take over.
        if (!speaker.empty() && !unspoken.empty())
            std::fprintf(stderr, "quillamore-assets: espeak-ng failed on %zu lines; tones instead\n",
                         unspoken.size());
        for (const auto& job : unspoken) {
            const std::string file = job.output.filename().string();
            if (!writeFile(job.output, wavBytes(toneSamples("chime", file)))) fail(file + ": cannot write");
        }
    }

    const Manifest& manifest_;
    std::filesystem::path folder_;
    Lettering& lettering_;
    SaveQueue saver_;
    int failures_ = 0;
};

}  // namespace

// Exits with 2 for wrong usage or a faulty manifest, 1 when setup or at least one output failed,
// and 0 otherwise.
int main(int argc, char** argv) {
    if (argc < 3 || argc > 4) {
        std::fprintf(stderr, "usage: %s <manifest> <folder> [font]\n", argv[0]);
        return 2;
    }
    const auto started = std::chrono::steady_clock::now();
    const Manifest manifest = readManifest(argv[1]);
    // All manifest errors are printed before giving up, and nothing has been written by then.
    for (const auto& error : manifest.errors) std::fprintf(stderr, "%s: %s\n", argv[1], error.c_str());
    if (!manifest.errors.empty()) return 2;

    std::error_code error;
    // A folder that already exists is not an error here.
    std::filesystem::create_directories(argv[2], error);
    if (error) {
        std::fprintf(stderr, "quillamore-assets: cannot make %s: %s\n", argv[2], error.message().c_str());
        return 1;
    }
    // IMG_Init returns the set of formats it has ready, so the PNG bit is tested rather than the
    // whole value.
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        std::fprintf(stderr, "quillamore-assets: no PNG support: %s\n", IMG_GetError());
        return 1;
    }
    int status = 0;
    {
        Lettering lettering(argc == 4 ? argv[3] : kDefaultFont);
        if (!lettering.ready()) std::fprintf(stderr, "quillamore-assets: no font; pictures are unlabelled\n");
        // The generator is a temporary: its queue is destroyed, and its workers finished, at the
        // end of this statement. The enclosing block then destroys the lettering, all before
        // IMG_Quit.
        status = Generator(manifest, argv[2], lettering).run();
    }
    IMG_Quit();
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("quillamore-assets: %zu files in %s (%.1f s)\n", manifest.entries.size(), argv[2], seconds);
    return status;
}
