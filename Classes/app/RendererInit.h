#pragma once
// The host's renderer initialisation: it runs every time the rendering surface is (re)created.

namespace quillamore {

// First time in the process: sets the frame size, creates GameApplication and runs its start-up.
// Later (a lost and re-created surface): reloads every texture and posts "event_come_to_foreground";
// the game state and the running scene stay as they are.
void rendererInit(int width, int height);

// Tests only: forgets the application and the host-message registrations and puts every game-wide
// variable back to its load value, as a fresh process would have them. The caller destroys the director.
void resetApplicationForTests();

}  // namespace quillamore
