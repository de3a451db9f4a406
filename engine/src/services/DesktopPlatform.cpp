/*
 * Desktop side of Platform: the random seed and the language are settled once, at construction,
 * and requests to open an address are only logged. Message boxes are logged too, then queued under
 * a mutex until takeMessageBoxes collects them.
 */
#include <engine/services/DesktopPlatform.h>
#include <engine/services/Log.h>

#include <cstdlib>
#include <random>

namespace engine {
namespace {

std::uint64_t systemSeed() {
    std::random_device device;
    // The cast must come before the shift, since a 32-bit draw cannot be shifted by 32.
    return (static_cast<std::uint64_t>(device()) << 32) | device();
}

}  // namespace

std::string languageFromEnvironment() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // A set but empty variable does not count; "C" stops the search, as it does for the C library.
        if (!value || !*value) continue;
        // A value such as "C.UTF-8" gives an empty code, so the answer is "en" even if LANG names
        // another language.
        const std::string code = languageFromLocale(value);
        return code.empty() ? "en" : code;
    }
    return "en";
}

DesktopPlatform::DesktopPlatform(std::string languageCode, std::string writableFolder,
                                 std::optional<std::uint64_t> seed)
    : Platform(seed ? *seed : systemSeed()), writableFolder_(std::move(writableFolder)) {
    language_ = languageFromLocale(languageCode);
    if (language_.empty()) language_ = languageFromEnvironment();
}

std::vector<Platform::MessageBox> DesktopPlatform::takeMessageBoxes() {
    std::lock_guard lock(boxesMutex_);
    // Leaves an empty queue behind, so no box is handed out twice.
    return std::exchange(boxes_, {});
}

void DesktopPlatform::onMessageBox(const std::string& title, const std::string& message) {
    log("Message box: %s: %s", title.c_str(), message.c_str());
    std::lock_guard lock(boxesMutex_);
    boxes_.push_back({title, message});
}

void DesktopPlatform::onOpenURL(const std::string& address) {
    log("Open URL: %s", address.c_str());
}

}  // namespace engine
