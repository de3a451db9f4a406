#pragma once
// The application object: one per process, created by the first renderer initialisation. It owns
// nothing; its hooks drive the director and the sound at start-up and around the background.

#include "app/CurrentLanguage.h"
#include "app/PersistedKeys.h"

namespace quillamore {

class GameApplication {
public:
    // Null until the first renderer initialisation created it.
    static GameApplication* sharedApplication();
    // The process's application, created on the first call.
    static GameApplication& createShared();
    // Tests only: forget the application so the next renderer initialisation starts afresh.
    static void destroyShared();

    GameApplication(const GameApplication&) = delete;
    GameApplication& operator=(const GameApplication&) = delete;

    // Runs the start-up hook.
    bool run() { return applicationDidFinishLaunching(); }

    bool applicationDidFinishLaunching();
    void applicationDidEnterBackground();
    void applicationWillEnterForeground();
    // The language number (see Languages.h).
    int getCurrentLanguage() const { return currentLanguageNumber(); }

private:
    GameApplication() = default;
};

}  // namespace quillamore
