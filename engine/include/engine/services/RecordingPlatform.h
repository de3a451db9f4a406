#pragma once
// A platform for tests and headless runs: a fixed language, a seeded random source, and a record of the
// message boxes and web addresses the game asked for.

#include <engine/services/Platform.h>

#include <string>
#include <vector>

namespace engine {

class RecordingPlatform : public Platform {
public:
    static constexpr std::uint64_t kDefaultSeed = 1;

    explicit RecordingPlatform(std::string language = "en", std::string writableFolder = {},
                               std::uint64_t seed = kDefaultSeed);

    std::string deviceLanguage() const override { return language_; }
    void setDeviceLanguage(std::string language) { language_ = std::move(language); }
    std::string writableFolder() const override { return writableFolder_; }

    const std::vector<MessageBox>& messageBoxes() const { return boxes_; }
    const std::vector<std::string>& openedURLs() const { return urls_; }

protected:
    void onMessageBox(const std::string& title, const std::string& message) override;
    void onOpenURL(const std::string& address) override { urls_.push_back(address); }

private:
    std::string language_;
    std::string writableFolder_;
    std::vector<MessageBox> boxes_;
    std::vector<std::string> urls_;
};

}  // namespace engine
