#pragma once
// A temporary asset folder (the fixture files plus pictures made on the spot), a headless engine
// pointed at it, and the log lines written meanwhile.

#include <engine/render/Renderer.h>
#include <engine/services/Log.h>
#include <engine/testing/Harness.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine::testsupport {

class AssetFolder {
public:
    AssetFolder();
    ~AssetFolder();
    AssetFolder(const AssetFolder&) = delete;
    AssetFolder& operator=(const AssetFolder&) = delete;

    const std::string& path() const { return path_; }
    std::string pathOf(const std::string& name) const { return path_ + "/" + name; }
    // A solid-colour PNG of w x h pixels.
    void writePng(const std::string& name, int width, int height, Color4B color = {}) const;
    void writeBytes(const std::string& name, const std::vector<std::uint8_t>& bytes) const;
    std::vector<std::uint8_t> readBytes(const std::string& name) const;

private:
    std::string path_;
};

class ResourceTest : public ::testing::Test {
protected:
    ResourceTest();
    ~ResourceTest() override;

    // Lines logged since the test began (or since clearLog()) that contain text.
    std::size_t logCount(const std::string& text = {}) const;
    void clearLog() { log_->clear(); }

    AssetFolder assets_;
    std::unique_ptr<Harness> harness_;

private:
    std::shared_ptr<std::vector<std::string>> log_ = std::make_shared<std::vector<std::string>>();
    LogSinkHandle sink_;
};

// Keeps every quad it is handed.
class QuadRecorder final : public Renderer {
public:
    void drawQuad(const TexturedQuad& quad) override { quads.push_back(quad); }
    void drawSolidRect(const Rect&, const AffineTransform&, Color4B) override {}
    std::vector<TexturedQuad> quads;
};

}  // namespace engine::testsupport
