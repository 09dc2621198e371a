#include <dlfcn.h>
#include <pthread.h>
#include <sys/mman.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <new>
#include <thread>

namespace ironwake {
namespace {

using namespace std::chrono_literals;

const std::pair<int, const char*> kKinds[] = {{PTHREAD_MUTEX_DEFAULT, "default"},
                                              {PTHREAD_MUTEX_RECURSIVE, "recursive"},
                                              {PTHREAD_MUTEX_ERRORCHECK, "error-checking"}};

void Initialize(pthread_mutex_t& mutex, int kind, bool isRobust = false) {
    pthread_mutexattr_t attributes;
    pthread_mutexattr_init(&attributes);
    pthread_mutexattr_settype(&attributes, kind);
    if (isRobust) pthread_mutexattr_setrobust(&attributes, PTHREAD_MUTEX_ROBUST);
    pthread_mutex_init(&mutex, &attributes);
    pthread_mutexattr_destroy(&attributes);
}

// The shape of the renderer's fence, on a page of its own that becomes unreadable as soon as the fence is freed.
struct Fence {
    pthread_mutex_t Mutex;
    pthread_cond_t Completed = PTHREAD_COND_INITIALIZER;
    std::atomic<bool> IsComplete = false;
};

// One thread completes the fence under its lock and lets go a moment later; the other sees it complete without the
// lock and frees it at once. The holder's unlock must not reach the freed page.
TEST(MutexTeardown, AMutexIsDestroyedOnlyOnceItsHolderHasLetGo) {
    const long page = sysconf(_SC_PAGESIZE);
    for (const bool isRobust : {false, true}) {
        for (const auto& [kind, name] : kKinds) {
            void* memory = mmap(nullptr, page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
            ASSERT_NE(memory, MAP_FAILED);
            auto* fence = new (memory) Fence;
            Initialize(fence->Mutex, kind, isRobust);
            std::thread rasterizer([fence] {
                pthread_mutex_lock(&fence->Mutex);
                fence->IsComplete = true;
                pthread_cond_broadcast(&fence->Completed);
                std::this_thread::sleep_for(20ms);
                pthread_mutex_unlock(&fence->Mutex);
            });
            while (!fence->IsComplete) std::this_thread::yield();

            EXPECT_EQ(pthread_mutex_destroy(&fence->Mutex), 0) << name << (isRobust ? ", robust" : "");
            pthread_cond_destroy(&fence->Completed);
            mprotect(memory, page, PROT_NONE);
            rasterizer.join();
            munmap(memory, page);
        }
    }
}

// A mutex that its own thread holds is refused without waiting out the bound, and one that nobody holds goes at once.
TEST(MutexTeardown, AMutexThatNobodyOrThisThreadHoldsIsDestroyedOrRefusedAtOnce) {
    for (const auto& [kind, name] : kKinds) {
        pthread_mutex_t unheld;
        Initialize(unheld, kind);
        EXPECT_EQ(pthread_mutex_destroy(&unheld), 0) << name;

        pthread_mutex_t held;
        Initialize(held, kind);
        pthread_mutex_lock(&held);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(pthread_mutex_destroy(&held), EBUSY) << name;
        EXPECT_LT(std::chrono::steady_clock::now() - start, 500ms) << name;
        // Still held once, as before the refusal.
        EXPECT_EQ(pthread_mutex_unlock(&held), 0) << name;
        EXPECT_EQ(pthread_mutex_destroy(&held), 0) << name;
    }
}

TEST(MutexTeardown, AHolderThatNeverLetsGoIsRefusedAfterAWhile) {
    pthread_mutex_t mutex;
    pthread_mutex_init(&mutex, nullptr);
    std::atomic<bool> isHeld = false;
    std::atomic<bool> mayLetGo = false;
    std::thread holder([&] {
        pthread_mutex_lock(&mutex);
        isHeld = true;
        while (!mayLetGo) std::this_thread::sleep_for(1ms);
        pthread_mutex_unlock(&mutex);
    });
    while (!isHeld) std::this_thread::yield();

    EXPECT_EQ(pthread_mutex_destroy(&mutex), EBUSY);
    mayLetGo = true;
    holder.join();
    EXPECT_EQ(pthread_mutex_destroy(&mutex), 0);
}

// The graphics driver is loaded while the game runs, and finds its functions among those that the program exports.
TEST(MutexTeardown, TheProgramOffersItsOwnDestroyToLibrariesLoadedLater) {
    void* offered = dlsym(RTLD_DEFAULT, "pthread_mutex_destroy");
    EXPECT_EQ(offered, reinterpret_cast<void*>(&pthread_mutex_destroy));
    EXPECT_NE(offered, dlsym(RTLD_NEXT, "pthread_mutex_destroy"));
}

}  // namespace
}  // namespace ironwake
