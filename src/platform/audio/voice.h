#pragma once

#include <vector>

#include "platform/audio/sound_decoder.h"

namespace ostrela {

// One sound on its way through OpenAL: a source that is kept fed with freshly decoded pieces.
class Voice {
public:
    explicit Voice(const Sound& sound);
    ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    // Returns false once the sound has been heard to its end.
    bool Feed(float gain, float pitch, bool loops);
    // Holds it where it is; the next feed goes on from there.
    void Pause();

private:
    int SourceValue(int name) const;

    SoundDecoder _decoder;
    unsigned _source = 0;
    std::vector<unsigned> _buffers;
    std::vector<unsigned> _freeBuffers;
};

}  // namespace ostrela
