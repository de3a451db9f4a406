#pragma once
// Carries out a parsed script on a game session, frame by frame, then one last frame.

#include "FrameDriver.h"
#include "GameSession.h"
#include "Monkey.h"
#include "Script.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quillamore::runner {

struct PlayResult {
    std::optional<ScriptError> error;  // a line that could not be carried out; the run stopped there
    bool windowClosed = false;
    // What the monkey lines played and reached, in one line; empty when the script has none.
    std::string monkeySummary;
};

class ScriptPlayer {
public:
    // Relative dump and shot files are written under outputFolder.
    ScriptPlayer(GameSession& session, FrameDriver& driver, std::filesystem::path outputFolder);

    PlayResult play(const std::vector<Command>& commands);

    // Called with a shot line's file (as the script names it) once the picture is written.
    void onShotSaved(std::function<void(const std::string& file)> saved) { shotSaved_ = std::move(saved); }

private:
    // False when the window closed.
    bool frames(int count);
    // A design-space point, mapped as a finger on the device.
    void touch(TouchPhase phase, float x, float y);
    PlayResult finish(PlayResult result) const;
    std::optional<std::string> carryOut(const Command& command, bool& closed);
    std::string outputPath(const std::string& file) const;

    GameSession& session_;
    FrameDriver& driver_;
    std::filesystem::path outputFolder_;
    std::function<void(const std::string&)> shotSaved_;
    std::unique_ptr<Monkey> monkey_;  // made by the first monkey line; later ones go on with its stream
};

}  // namespace quillamore::runner
