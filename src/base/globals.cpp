/*
 * Keeps the destroy functions of the globals made so far, for GlobalScope to run.
 */
#include "base/globals.h"

#include <vector>

namespace ironwake {

namespace {

std::vector<void (*)()>& Destroyers() {
    static std::vector<void (*)()> destroyers;
    return destroyers;
}

}  // namespace

void GlobalScope::Adopt(void (*destroy)()) {
    Destroyers().push_back(destroy);
}

void GlobalScope::DestroyAll() {
    while (!Destroyers().empty()) {
        // Removed before it is called, because a destructor may make another global and append to
        // the list.
        const auto destroy = Destroyers().back();
        Destroyers().pop_back();
        destroy();
    }
}

}  // namespace ironwake
