#pragma once

#include "foundation/core/tasks/task_queue.h"

// The steps of start-up that never wait, in the order in which they run.

namespace ironwake {

// Registers all that the battle and the screens ask for.
class TaskInitDependencyInjection final : public Task {
public:
    void Run() override;
};

// Makes the services that nobody asks for, but that must run.
class TaskStartGameSystems final : public Task {
public:
    void Run() override;
};

// Reads the templates that the battle would otherwise stumble over at its first shot.
class TaskPrewarmCaches final : public Task {
public:
    void Run() override;
};

// Asks for the battle and its first waters, which arrive with the next frames.
class TaskLoadGameScene final : public Task {
public:
    void Run() override;
};

// In a debug build, places the developers' tools that stay for the whole run: the screenshot key.
class TaskInitDebugFeatures final : public Task {
public:
    void Run() override;
};

}  // namespace ironwake
