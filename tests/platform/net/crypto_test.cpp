/*
 * Compares the text cipher with the openssl command line tool in both directions, then feeds it
 * damaged input and checks a digest. The tool works on files in a temporary directory that is
 * removed with its object, so the result is read back before the helper returns.
 */
#include "platform/net/crypto.h"

#include <cstdlib>
#include <fstream>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "driver/temporary_directory.h"
#include "platform/base/fault.h"

namespace ostrela {
namespace {

// The 32 characters are the 256 bits of key that AES-256 takes.
const std::string kKey = "0123456789abcdefFEDCBA9876543210";

std::string EncryptWithOpenSslTool(const std::string& text, const std::string& vector) {
    const TemporaryDirectory directory;
    // The temporary stream is closed at the end of the statement, so the tool finds the whole
    // text.
    std::ofstream(directory.path() + "/clear", std::ios::binary) << text;
    const std::string command =
        fmt::format("cd '{}' && openssl enc -aes-256-cbc -a -A -K {:02x} -iv {:02x} -in clear -out secret",
                    directory.path(), fmt::join(kKey, ""), fmt::join(vector, ""));
    EXPECT_EQ(std::system(command.c_str()), 0);
    std::string base64;
    std::ifstream(directory.path() + "/secret") >> base64;
    return base64;
}

TEST(TextCipher, AgreesWithTheOpenSslTool) {
    // The samples are an empty text, exactly one block, a long text, and one with an embedded zero
    // byte, which is kept only because its length of 14 bytes is given.
    for (const std::string& text :
         {std::string(), std::string("sixteen letters."), std::string("기사 \"é\"\n\0z", 14), std::string(5000, 'x')}) {
        const std::string expected = EncryptWithOpenSslTool(text, std::string(16, '\0'));
        EXPECT_EQ(TextCipher(kKey).Encrypt(text), expected);
        EXPECT_EQ(TextCipher(kKey).Decrypt(expected), text);
        EXPECT_EQ(TextCipher(kKey).Decrypt("\r\n" + expected + "\n"), text);
    }
    EXPECT_EQ(TextCipher(kKey, "another vector!!").Decrypt(EncryptWithOpenSslTool("text", "another vector!!")), "text");
}

TEST(TextCipher, RefusesWhatItCannotHaveWritten) {
    const TextCipher cipher(kKey);
    const std::string good = cipher.Encrypt("a text of two whole blocks");
    // The first block alone is whole, but it decrypts to "a text of two wh", whose last byte is no
    // valid padding length.
    const std::string badPadding = EncodeBase64(DecodeBase64(good)->substr(0, 16));
    for (const std::string& bad :
         {std::string(), std::string("<html>"), good.substr(0, 20), good.substr(1), good + "-tail", badPadding}) {
        EXPECT_EQ(cipher.Decrypt(bad), std::nullopt) << bad;
    }
    EXPECT_THROW(TextCipher("short"), Fault);
}

TEST(Md5, KeepsLeadingZeros) {
    EXPECT_EQ(Md5Hex("a"), "0cc175b9c0f1b6a831c399e269772661");
}

}  // namespace
}  // namespace ostrela
