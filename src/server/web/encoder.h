#pragma once

#include <cstdint>
#include <iosfwd>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "server/web/table.h"

namespace ostrela {

class TextCipher;

// The encodings that the game shares with its server. The keys are settings.
class Encoder {
public:
    // Without spaces, and with every scalar as a JSON string.
    static std::string JsonEncode(const WebProtocol::Table& table);

    // The cipher of every message. Its initialisation vector is all zeros, because that is what servers expect.
    static TextCipher PayloadCipher();
    static std::string AES_encrypt(std::string_view text);
    // Both give the empty text for what cannot be decrypted. The second has a key and a vector of its own.
    static std::string AES_decrypt(std::string_view text);
    static std::string DecryptString(std::string_view text);

    static void SetPacketSeed(uint8_t seed);
    static void EncryptPacket(std::span<uint8_t> bytes);
    static void DecryptPacket(std::span<uint8_t> bytes) { EncryptPacket(bytes); }

    static std::string EncodingMd5(std::string_view text);
    static std::string EncodingMd5Bytes(std::span<const uint8_t> bytes);
    static std::string EncodingMd5File(std::istream& file);

    static WebProtocol::Table DictionaryToHashtable(const std::map<int, int>& dictionary);
    static WebProtocol::Table DictionaryToHashtable(const std::map<std::string, std::string>& dictionary);
};

}  // namespace ostrela
