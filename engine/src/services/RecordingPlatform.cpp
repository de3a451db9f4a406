/*
 * Platform whose language, folder and seed come from the caller, and which keeps message boxes in
 * a list.
 */
#include <engine/services/RecordingPlatform.h>

namespace engine {

RecordingPlatform::RecordingPlatform(std::string language, std::string writableFolder, std::uint64_t seed)
    : Platform(seed), language_(std::move(language)), writableFolder_(std::move(writableFolder)) {}

void RecordingPlatform::onMessageBox(const std::string& title, const std::string& message) {
    boxes_.push_back({title, message});
}

}  // namespace engine
