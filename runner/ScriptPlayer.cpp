/*
 * Turns parsed commands into calls on the game session and the frame driver, in order, until one
 * fails or the window closes. play passes each command to carryOut, which returns a failure's text
 * and reports a closed window through its closed argument; all ways out go through finish. Touch
 * commands send the touch and then run a frame, while back, shake, host and the like run none of
 * their own and leave that to a later command or to play's last frame.
 */
#include "ScriptPlayer.h"

#include "SceneDump.h"
#include "SceneNodes.h"

#include <engine/base/Director.h>
#include <engine/scene/EditBox.h>
#include <engine/scene/Scene.h>

namespace quillamore::runner {
namespace {

// Hidden boxes are searched too, and when several share a tag the first in editBoxes' order wins.
engine::EditBox* findEditBox(engine::Node* root, int tag) {
    for (engine::EditBox* box : editBoxes(root, false))
        if (box->getTag() == tag) return box;
    return nullptr;
}

}  // namespace

ScriptPlayer::ScriptPlayer(GameSession& session, FrameDriver& driver, std::filesystem::path outputFolder)
    : session_(session), driver_(driver), outputFolder_(std::move(outputFolder)) {}

PlayResult ScriptPlayer::play(const std::vector<Command>& commands) {
    PlayResult result;
    for (const Command& command : commands) {
        // carryOut returns only the message; the script line is attached here. A failure is tested
        // before a closed window, so it is reported even if both happen.
        if (auto problem = carryOut(command, result.windowClosed)) {
            result.error = ScriptError{command.line, *problem};
            return finish(std::move(result));
        }
        if (result.windowClosed) return finish(std::move(result));
    }
    // One more frame handles what the last line started (a host message, a touch, an answer).
    result.windowClosed = !driver_.frame();
    return finish(std::move(result));
}

PlayResult ScriptPlayer::finish(PlayResult result) const {
    // Also reached after a failure or a closed window, so a run cut short still reports what the
    // monkey did. Without a monkey line monkey_ is null and the summary stays empty.
    if (monkey_) result.monkeySummary = monkey_->tally().summary();
    return result;
}

bool ScriptPlayer::frames(int count) {
    // A count of 0 runs nothing and returns true, so the window counts as still open.
    for (int i = 0; i < count; ++i)
        if (!driver_.frame()) return false;
    return true;
}

void ScriptPlayer::touch(TouchPhase phase, float x, float y) {
    driver_.touch(phase, kScriptFinger, session_.toFramePixels(x, y));
}

std::string ScriptPlayer::outputPath(const std::string& file) const {
    const std::filesystem::path path(file);
    return (path.is_absolute() ? path : outputFolder_ / path).string();
}

std::optional<std::string> ScriptPlayer::carryOut(const Command& c, bool& closed) {
    const auto& v = c.values;
    // Each call overwrites closed, so commands of several steps must test it between runs, or a
    // later run could hide the close.
    auto run = [&](int count) { closed = !frames(count); };
    switch (c.kind) {
        case CommandKind::Wait:
            run(c.frames);
            break;
        case CommandKind::Down:
            touch(TouchPhase::Down, v[0], v[1]);
            run(1);
            break;
        case CommandKind::Move:
            touch(TouchPhase::Move, v[0], v[1]);
            run(1);
            break;
        case CommandKind::Up:
            touch(TouchPhase::Up, v[0], v[1]);
            run(1);
            break;
        case CommandKind::Tap:
            touch(TouchPhase::Down, v[0], v[1]);
            run(1);
            if (closed) break;
            touch(TouchPhase::Up, v[0], v[1]);
            run(1);
            break;
        case CommandKind::Drag: {
            touch(TouchPhase::Down, v[0], v[1]);
            run(1);
            for (int i = 1; i <= c.frames && !closed; ++i) {
                // Counting from 1 skips the start point, which the Down has covered. From x 100 to
                // 300 in 4 frames the moves go to 150, 200, 250 and 300, so the finger is at the
                // end before the Up; with the Down and Up that takes 6 frames. With 0 frames the
                // loop, and its division, is skipped.
                const float t = static_cast<float>(i) / static_cast<float>(c.frames);
                touch(TouchPhase::Move, v[0] + (v[2] - v[0]) * t, v[1] + (v[3] - v[1]) * t);
                run(1);
            }
            if (closed) break;
            touch(TouchPhase::Up, v[2], v[3]);
            run(1);
            break;
        }
        case CommandKind::Back:
            session_.backKey();
            break;
        case CommandKind::Shake:
            session_.accelerate(v[0], v[1], v[2]);
            break;
        case CommandKind::Host:
            session_.hostMessage(c.text);
            break;
        case CommandKind::Background:
            session_.enterBackground();
            break;
        case CommandKind::Foreground:
            session_.enterForeground();
            break;
        case CommandKind::Surface:
            session_.recreateSurface();
            break;
        case CommandKind::Type:
        case CommandKind::Submit: {
            // Looked up afresh for each command, since frames run in between may have changed the
            // running scene.
            engine::EditBox* box = findEditBox(engine::Director::getInstance()->getRunningScene(), c.tag);
            if (!box) return "no edit box with tag " + std::to_string(c.tag) + " in the running scene";
            if (c.kind == CommandKind::Type)
                box->setTextAsTyped(c.text);
            else
                box->endEditing();
            break;
        }
        case CommandKind::Dump: {
            std::string error;
            if (!writeSceneDump(outputPath(c.text), session_.seconds(), error)) return error;
            break;
        }
        case CommandKind::Shot: {
            std::string error;
            if (!driver_.shot(outputPath(c.text), error)) return error;
            if (shotSaved_) shotSaved_(c.text);
            break;
        }
        case CommandKind::Monkey:
            if (!monkey_) monkey_ = std::make_unique<Monkey>(session_, driver_, session_.options().seed);
            closed = !monkey_->play(c.events);
            break;
    }
    return std::nullopt;
}

}  // namespace quillamore::runner
