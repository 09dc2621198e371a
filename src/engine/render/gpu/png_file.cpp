#include "engine/render/gpu/png_file.h"

#include <stb/stb_image.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <future>
#include <map>
#include <mutex>
#include <thread>

#include "base/files.h"
#include "base/globals.h"
#include "engine/platform/window.h"

namespace ironwake::PngFile {
namespace {

using Clock = std::chrono::steady_clock;

// A picture that is not drawn soon after it was asked for, such as a camouflage that waits for its ship, is let go
// rather than held for the whole game: it is decoded again when it is drawn at last.
constexpr Clock::duration kLongestWaitUndrawn = std::chrono::seconds(10);

Bitmap DecodeNow(const std::string& path, Alpha alpha);

// A few threads that decode in the order asked, so that a screen full of new pictures neither waits for them one by
// one nor starts a thread for each.
class Decoders {
public:
    Decoders() {
        const unsigned count = std::clamp(std::thread::hardware_concurrency() / 2, 1U, 4U);
        for (unsigned i = 0; i < count; ++i) _threads.emplace_back(std::bind_front(&Decoders::Work, this));
    }

    std::future<Bitmap> Add(const std::string& path, Alpha alpha) {
        std::packaged_task<Bitmap()> task([path, alpha] { return DecodeNow(path, alpha); });
        std::future<Bitmap> pixels = task.get_future();
        {
            const std::lock_guard lock(_mutex);
            _tasks.push_back(std::move(task));
        }
        _wake.notify_one();
        return pixels;
    }

private:
    void Work(const std::stop_token& stop) {
        while (true) {
            std::packaged_task<Bitmap()> task;
            {
                std::unique_lock lock(_mutex);
                if (!_wake.wait(lock, stop, [this] { return !_tasks.empty(); })) return;
                task = std::move(_tasks.front());
                _tasks.pop_front();
            }
            task();
        }
    }

    std::mutex _mutex;
    std::condition_variable_any _wake;
    std::deque<std::packaged_task<Bitmap()>> _tasks;
    // Last, so that they are stopped and joined before the queue goes.
    std::vector<std::jthread> _threads;
};

struct PictureAhead {
    std::future<Bitmap> Pixels;
    Clock::time_point Asked;
};

struct PicturesAhead {
    std::map<std::pair<std::string, Alpha>, PictureAhead> ByPath;

    void ForgetUndrawn() {
        const Clock::time_point now = Clock::now();
        std::erase_if(ByPath, [now](const auto& entry) { return now - entry.second.Asked > kLongestWaitUndrawn; });
    }
};

void Premultiply(Bitmap& bitmap) {
    for (size_t i = 0; i < bitmap.Bytes.size(); i += 4) {
        uint8_t* pixel = &bitmap.Bytes[i];
        if (pixel[3] == 255) continue;
        for (int channel = 0; channel < 3; ++channel) {
            pixel[channel] = static_cast<uint8_t>((pixel[channel] * pixel[3] + 127) / 255);
        }
    }
}

Bitmap DecodeNow(const std::string& path, Alpha alpha) {
    Bitmap pixels = Bitmap::FromPng(ReadFile(path).value_or(""), path);
    if (alpha == Alpha::Premultiplied) Premultiply(pixels);
    return pixels;
}

}  // namespace

PixelSize ReadSize(const std::string& path) {
    PixelSize size;
    if (!stbi_info(path.c_str(), &size.Width, &size.Height, nullptr)) {
        throw std::runtime_error("Cannot read the picture " + path);
    }
    return size;
}

Bitmap Decode(const std::string& path, Alpha alpha) {
    PicturesAhead& ahead = Global<PicturesAhead>();
    const auto found = ahead.ByPath.extract({path, alpha});
    ahead.ForgetUndrawn();
    return found ? found.mapped().Pixels.get() : DecodeNow(path, alpha);
}

void DecodeAhead(const std::string& path, Alpha alpha) {
    if (!Global<Window>().IsOpen()) return;
    PicturesAhead& ahead = Global<PicturesAhead>();
    ahead.ForgetUndrawn();
    PictureAhead& picture = ahead.ByPath[{path, alpha}];
    if (picture.Pixels.valid()) return;
    picture = {Global<Decoders>().Add(path, alpha), Clock::now()};
}

}  // namespace ironwake::PngFile
