#pragma once

// Ciphers, digests and encodings. Bytes are held in strings.

#include <optional>
#include <string>
#include <string_view>

namespace ostrela {

// With padding and without line breaks. The decoder skips white space.
std::string EncodeBase64(std::string_view bytes);
std::optional<std::string> DecodeBase64(std::string_view text);

// 32 lower-case hexadecimal digits.
std::string Md5Hex(std::string_view bytes);
// 32 lower-case hexadecimal digits that nobody can guess. They do not come from the game's random source.
std::string RandomToken();

// AES-256 in CBC mode with PKCS#7 padding, whose cipher text is written in Base64.
class TextCipher {
public:
    // It is a fault unless the key has 32 bytes and the initialisation vector 16. The default vector is all zeros.
    explicit TextCipher(std::string key, std::string vector = std::string(kBlockSize, '\0'));

    std::string Encrypt(std::string_view text) const;
    std::optional<std::string> Decrypt(std::string_view base64) const;

private:
    static constexpr size_t kKeySize = 32;
    static constexpr size_t kBlockSize = 16;

    std::optional<std::string> Run(std::string_view input, bool isEncrypting) const;

    std::string _key;
    std::string _vector;
};

}  // namespace ostrela
