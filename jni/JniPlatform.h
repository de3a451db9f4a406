#pragma once
// The platform inside the Android host: GameRenderer's static Java methods answer the language and show
// message boxes and web addresses. Each of them may be missing, and is then skipped: the language
// falls back to the given code (from the environment where no device answers). Both are reduced to
// their two-letter code; a host answer that names none falls back, a fallback that names none is "en".

#include <engine/services/Platform.h>

#include <cstdint>
#include <string>

namespace quillamore::jni {

class JniPlatform : public engine::Platform {
public:
    JniPlatform(std::string fallbackLanguage, std::string writableFolder, std::uint64_t seed);

    std::string deviceLanguage() const override;
    std::string writableFolder() const override { return writableFolder_; }

protected:
    void onMessageBox(const std::string& title, const std::string& message) override;
    void onOpenURL(const std::string& address) override;

private:
    std::string fallbackLanguage_;
    std::string writableFolder_;
};

}  // namespace quillamore::jni
