#pragma once
// A finger's phases as the host reports them; a cancel ends a touch that the system took away.

namespace quillamore::runner {

enum class TouchPhase { Down, Move, Up, Cancel };

// Scripts speak of one finger.
inline constexpr int kScriptFinger = 0;

}  // namespace quillamore::runner
