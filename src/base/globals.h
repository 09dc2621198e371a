#pragma once

namespace ironwake {

// Ends all process-wide state when it goes, newest first. The application holds one, and so does a test that
// needs none, so that each starts afresh.
class GlobalScope {
public:
    GlobalScope() { DestroyAll(); }
    GlobalScope(const GlobalScope&) = delete;
    GlobalScope& operator=(const GlobalScope&) = delete;
    ~GlobalScope() { DestroyAll(); }

private:
    template <class T>
    friend T& Global();

    static void Adopt(void (*destroy)());
    static void DestroyAll();
};

namespace detail {

template <class T>
inline T* globalInstance = nullptr;

}  // namespace detail

// The one T of the running game, made on first use: caches, registries, pools and engine systems live here
// rather than in statics. Main thread only.
template <class T>
T& Global() {
    if (!detail::globalInstance<T>) [[unlikely]] {
        detail::globalInstance<T> = new T();
        GlobalScope::Adopt([] {
            delete detail::globalInstance<T>;
            detail::globalInstance<T> = nullptr;
        });
    }
    return *detail::globalInstance<T>;
}

// The one T if it has been made: for destructors, which must not bring it back.
template <class T>
T* ExistingGlobal() {
    return detail::globalInstance<T>;
}

}  // namespace ironwake
