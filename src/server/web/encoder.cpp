#include "server/web/encoder.h"

#include <istream>
#include <iterator>

#include "platform/base/log.h"
#include "platform/net/crypto.h"
#include "platform/net/json.h"
#include "platform/scene/component.h"
#include "server/scrambler.h"
#include "server/server_log.h"

namespace ostrela {
namespace {

// Keeps the encoder's seed for as long as the game runs.
struct EncoderScrambler : Component, Scrambler {
    static Scrambler& Get() { return KeptInstance(_instance); }
    static inline Ref<EncoderScrambler> _instance;
};

TextCipher CipherWithKey(std::string_view keySetting, const auto&... vector) {
    try {
        return TextCipher(Setting(keySetting), vector...);
    } catch (const Fault& fault) {
        throw Fault("the cipher of {} cannot be used: {}", keySetting, fault.what());
    }
}

}  // namespace

std::string Encoder::JsonEncode(const WebProtocol::Table& table) {
    std::string members;
    for (const auto& [key, value] : table) {
        members += fmt::format("{}{}:{}", members.empty() ? "" : ",", Json::Quote(key),
                               value.table() ? JsonEncode(*value.table()) : Json::Quote(value.text()));
    }
    return "{" + members + "}";
}

TextCipher Encoder::PayloadCipher() {
    return CipherWithKey("OSTRELA_PAYLOAD_KEY");
}

std::string Encoder::AES_encrypt(std::string_view text) {
    return PayloadCipher().Encrypt(text);
}

std::string Encoder::AES_decrypt(std::string_view text) {
    const std::optional<std::string> clear = PayloadCipher().Decrypt(text);
    if (!clear) Log::Debug("AES_decrypt {}", Excerpt(text));
    return clear.value_or("");
}

std::string Encoder::DecryptString(std::string_view text) {
    return CipherWithKey("OSTRELA_STRING_KEY", Setting("OSTRELA_STRING_IV")).Decrypt(text).value_or("");
}

void Encoder::SetPacketSeed(uint8_t seed) {
    EncoderScrambler::Get().SetSeed(seed);
}

void Encoder::EncryptPacket(std::span<uint8_t> bytes) {
    EncoderScrambler::Get().Apply(bytes);
}

std::string Encoder::EncodingMd5(std::string_view text) {
    return Md5Hex(text);
}

std::string Encoder::EncodingMd5Bytes(std::span<const uint8_t> bytes) {
    return Md5Hex(std::string(bytes.begin(), bytes.end()));
}

std::string Encoder::EncodingMd5File(std::istream& file) {
    return Md5Hex(std::string(std::istreambuf_iterator<char>(file), {}));
}

WebProtocol::Table Encoder::DictionaryToHashtable(const std::map<int, int>& dictionary) {
    WebProtocol::Table table;
    for (const auto& [key, value] : dictionary) table[std::to_string(key)] = value;
    return table;
}

WebProtocol::Table Encoder::DictionaryToHashtable(const std::map<std::string, std::string>& dictionary) {
    return {dictionary.begin(), dictionary.end()};
}

}  // namespace ostrela
