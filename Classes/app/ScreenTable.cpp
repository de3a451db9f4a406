#include "app/ScreenTable.h"

namespace quillamore {

engine::Scene* makeScreen(ScreenId id) {
    for (const ScreenEntry& entry : screenTable())
        if (entry.id == id) return entry.make();
    return nullptr;
}

}  // namespace quillamore
