#pragma once
// The platform on a desktop: the language comes from the given code, else the locale environment, else
// "en". A message box is logged and queued for a window to show later; it never waits for the player.

#include <engine/services/Platform.h>

#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class DesktopPlatform : public Platform {
public:
    // No seed: a fresh one from the system, as a device's random source would be.
    DesktopPlatform(std::string languageCode, std::string writableFolder,
                    std::optional<std::uint64_t> seed = std::nullopt);

    std::string deviceLanguage() const override { return language_; }
    std::string writableFolder() const override { return writableFolder_; }

    // The boxes shown since the last call, for a window to display.
    std::vector<MessageBox> takeMessageBoxes();

protected:
    void onMessageBox(const std::string& title, const std::string& message) override;
    void onOpenURL(const std::string& address) override;

private:
    std::string language_;
    std::string writableFolder_;
    std::mutex boxesMutex_;
    std::vector<MessageBox> boxes_;
};

// LC_ALL, then LC_MESSAGES, then LANG, as the C library orders them; "en" when none names a language.
std::string languageFromEnvironment();

}  // namespace engine
