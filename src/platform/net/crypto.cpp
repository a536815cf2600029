/*
 * Wraps OpenSSL's Base64, MD5, random and cipher calls so that bytes go in and come out as
 * strings. TextCipher sends text through Run and writes the result in Base64; decrypting takes the
 * same way back. Input that cannot be decoded or decrypted gives an empty optional, while an
 * algorithm the system lacks is a Fault.
 */
#include "platform/net/crypto.h"

#include <array>
#include <memory>

#include <fmt/format.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include "platform/base/fault.h"

namespace ostrela {
namespace {

using Bits128 = std::array<unsigned char, 16>;

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

std::string Hex(const Bits128& bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

}  // namespace

std::string EncodeBase64(std::string_view bytes) {
    // The macro leaves more room than is needed, and EVP_EncodeBlock also writes a closing zero
    // that its result does not count. The resize cuts both off: 5 bytes become 8 characters.
    std::string text(EVP_ENCODE_LENGTH(bytes.size()), '\0');
    text.resize(EVP_EncodeBlock(Out(text), In(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::optional<std::string> DecodeBase64(std::string_view text) {
    // OpenSSL would take a hyphen for the end of the text and accept whatever follows it.
    if (text.find('-') != text.npos) return std::nullopt;
    if (text.empty()) return std::string();

    const std::unique_ptr<EVP_ENCODE_CTX, void (*)(EVP_ENCODE_CTX*)> decoder(EVP_ENCODE_CTX_new(),
                                                                             &EVP_ENCODE_CTX_free);
    std::string bytes(EVP_DECODE_LENGTH(text.size()), '\0');
    int size = 0;
    int lastSize = 0;
    EVP_DecodeInit(decoder.get());
    // Only a negative result is an error, since 0 means that the padding has ended the data. A
    // last group of fewer than four characters is found out by EVP_DecodeFinal.
    if (EVP_DecodeUpdate(decoder.get(), Out(bytes), &size, In(text), static_cast<int>(text.size())) < 0 ||
        EVP_DecodeFinal(decoder.get(), Out(bytes) + size, &lastSize) < 0) {
        return std::nullopt;
    }
    bytes.resize(size + lastSize);
    return bytes;
}

std::string Md5Hex(std::string_view bytes) {
    Bits128 digest{};
    if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
        throw Fault("this system's OpenSSL offers no MD5");
    }
    return Hex(digest);
}

std::string RandomToken() {
    Bits128 bytes{};
    // Failure may be 0 or -1, so a plain truth test would let -1 through.
    if (RAND_bytes(bytes.data(), bytes.size()) != 1) throw Fault("this system offers no random numbers");
    return Hex(bytes);
}

// OpenSSL gets the key and the vector as bare pointers without lengths and would read past a short
// one, so Run relies on these checks.
TextCipher::TextCipher(std::string key, std::string vector) : _key(std::move(key)), _vector(std::move(vector)) {
    if (_key.size() != kKeySize) throw Fault("a cipher key must have {} characters, not {}", kKeySize, _key.size());
    if (_vector.size() != kBlockSize) {
        throw Fault("an initialisation vector must have {} characters, not {}", kBlockSize, _vector.size());
    }
}

// Padding adds 1 to 16 bytes, so 16 bytes of text become 32 of cipher text and 44 characters of
// Base64.
std::string TextCipher::Encrypt(std::string_view text) const {
    const std::optional<std::string> bytes = Run(text, true);
    if (!bytes) throw Fault("this system's OpenSSL offers no AES");
    return EncodeBase64(*bytes);
}

// Empty for bad Base64, a broken last block or bad padding. An empty text passes the decoder but
// fails in Run, because padded cipher text has at least one block.
std::optional<std::string> TextCipher::Decrypt(std::string_view base64) const {
    const std::optional<std::string> bytes = DecodeBase64(base64);
    return bytes ? Run(*bytes, false) : std::nullopt;
}

std::optional<std::string> TextCipher::Run(std::string_view input, bool isEncrypting) const {
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> cipher(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    // The extra block is room for the padding. EVP_CipherFinal_ex writes its last block right
    // behind what the update wrote, and the resize below drops the rest.
    std::string output(input.size() + kBlockSize, '\0');
    int size = 0;
    int lastSize = 0;
    if (!EVP_CipherInit_ex(cipher.get(), EVP_aes_256_cbc(), nullptr, In(_key), In(_vector), isEncrypting) ||
        !EVP_CipherUpdate(cipher.get(), Out(output), &size, In(input), static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(cipher.get(), Out(output) + size, &lastSize)) {
        // Left in the thread's queue, the error would be blamed on the next TLS call.
        ERR_clear_error();
        return std::nullopt;
    }
    output.resize(size + lastSize);
    return output;
}

}  // namespace ostrela
