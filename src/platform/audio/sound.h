#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ostrela {

// An Ogg Vorbis resource. It is kept as it is in the file and decoded while it plays, so loading one costs little time
// and a long one little memory.
class Sound {
public:
    static std::shared_ptr<Sound> Read(const std::string& path);

    int channels() const { return _channels; }
    int sampleRate() const { return _sampleRate; }
    float seconds() const { return _seconds; }

private:
    friend class SoundDecoder;

    std::string _path;
    std::string _bytes;
    int _channels = 0;
    int _sampleRate = 0;
    float _seconds = 0;
};

}  // namespace ostrela
