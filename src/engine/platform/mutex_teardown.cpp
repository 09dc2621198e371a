// Destroying a mutex first waits for whoever holds it to let it go.
//
// The software renderer of Debian 12 frees a fence of its rasterizer once it reads the fence's count as complete,
// and reads that count without taking the fence's lock. The rasterizer thread that completed the count may then
// still hold the lock, between its broadcast and its unlock, and its unlock writes into the freed block: on a busy
// machine now and then, a later allocation finds the heap corrupted and the game dies. The renderer destroys the
// fence's mutex before it frees the fence, so waiting here closes that gap.
//
// A mutex that nobody holds, which is every mutex destroyed as POSIX allows, costs one uncontended lock and unlock.
// One that its own thread holds is passed on at once. After a second the wait gives up, and the system's destroy then
// answers as it always did: only a mutex left locked by a thread that has gone pays that second.

#include <dlfcn.h>
#include <pthread.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

namespace {

using Destroy = int (*)(pthread_mutex_t*);

constexpr time_t kLongestWaitSeconds = 1;

Destroy SystemDestroy() {
    static const auto destroy = reinterpret_cast<Destroy>(dlsym(RTLD_NEXT, "pthread_mutex_destroy"));
    return destroy;
}

void WaitUntilReleased(pthread_mutex_t* mutex) {
    int locked = pthread_mutex_trylock(mutex);
    if (locked == EBUSY && mutex->__data.__owner != gettid()) {
        timespec deadline{};
        clock_gettime(CLOCK_REALTIME, &deadline);
        deadline.tv_sec += kLongestWaitSeconds;
        locked = pthread_mutex_timedlock(mutex, &deadline);
    }
    if (locked == 0 || locked == EOWNERDEAD) pthread_mutex_unlock(mutex);
}

}  // namespace

// The renderer is loaded after start-up and takes this definition over the system's, since the program exports it.
extern "C" int pthread_mutex_destroy(pthread_mutex_t* mutex) {
    WaitUntilReleased(mutex);
    return SystemDestroy()(mutex);
}
