#pragma once
// What the device offers the game: its language, a message box, opening a web address, the writable
// folder, and the uniform random source. The public calls emit the "msgbox" and "url" events.

#include <engine/services/RandomSource.h>

#include <cstdint>
#include <string>

namespace engine {

class Platform {
public:
    struct MessageBox {
        std::string title;
        std::string message;
        bool operator==(const MessageBox&) const = default;
    };

    virtual ~Platform() = default;
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    // Two lowercase letters, e.g. "fr".
    virtual std::string deviceLanguage() const = 0;
    // Returns at once, never waiting for the player.
    void showMessageBox(const std::string& title, const std::string& message);
    void openURL(const std::string& address);
    virtual std::string writableFolder() const = 0;

    // The stand-in for arc4random: uniform 32-bit numbers, repeatable for a given seed.
    std::uint32_t random() { return random_.next(); }
    std::uint32_t random(std::uint32_t upperBound) { return random_.below(upperBound); }
    void setRandomSeed(std::uint64_t seed) { random_.seed(seed); }

protected:
    explicit Platform(std::uint64_t seed) : random_(seed) {}

    virtual void onMessageBox(const std::string& title, const std::string& message) = 0;
    virtual void onOpenURL(const std::string& address) = 0;

private:
    RandomSource random_;
};

// The language code from a locale such as "fr_FR.UTF-8"; empty when it names none ("C", "POSIX", "").
std::string languageFromLocale(const std::string& locale);

}  // namespace engine
