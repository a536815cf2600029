#pragma once

#include <atomic>
#include <cstdint>
#include <span>

#include "platform/base/fault.h"
#include "platform/base/setting.h"
#include "platform/base/text.h"

namespace ostrela {

// Mixes two bytes that are shared with the card-game server into every byte of a packet. Doing so twice restores the
// packet. Any thread may use it.
class Scrambler {
public:
    Scrambler(uint8_t seed, uint8_t fixedByte) : _encryptSeed(seed), _encryptPacketValue(fixedByte) {}
    // With the bytes of the game's settings.
    Scrambler() : Scrambler(ByteSetting("OSTRELA_PACKET_SEED"), ByteSetting("OSTRELA_PACKET_VALUE")) {}

    void SetSeed(uint8_t seed) { _encryptSeed = seed; }
    void Apply(std::span<uint8_t> bytes) const {
        for (const uint8_t mask = _encryptSeed ^ _encryptPacketValue; uint8_t & byte : bytes) byte ^= mask;
    }

private:
    static uint8_t ByteSetting(std::string_view name) {
        const std::optional<uint8_t> byte = ParseNumber<uint8_t>(Setting(name));
        if (!byte) throw Fault("the setting {} must be a number from 0 to 255", name);
        return *byte;
    }

    std::atomic<uint8_t> _encryptSeed;
    const uint8_t _encryptPacketValue;
};

}  // namespace ostrela
