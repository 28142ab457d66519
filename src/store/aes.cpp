#include "store/aes.hpp"

#include <memory>

#include <openssl/err.h>
#include <openssl/evp.h>

#include "store/store_error.hpp"

namespace tw::aes {
namespace {

constexpr int kIterations = 1000;
constexpr std::size_t kBlockBytes = 16;

enum class Direction { Decrypt = 0, Encrypt = 1 };

void Check(int outcome, const char* failure) {
    if (outcome == 1) return;
    ERR_clear_error();  // Or the next TLS connection on this thread would find it.
    throw CryptoError(failure);
}

Bytes Transform(ByteView input, const Key& key, Direction direction) {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    Check(context && EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key.data(), key.data(),
                                       static_cast<int>(direction)),
          "The cipher is not available");

    Bytes output(input.size() + kBlockBytes);
    int body = 0;
    int tail = 0;
    Check(EVP_CipherUpdate(context.get(), output.data(), &body, input.data(), static_cast<int>(input.size())),
          "The cipher failed");
    Check(EVP_CipherFinal_ex(context.get(), output.data() + body, &tail), "The data does not decrypt");
    output.resize(body + tail);
    return output;
}

}  // namespace

Key DeriveKey(std::string_view password, ByteView salt) {
    Key key;
    Check(PKCS5_PBKDF2_HMAC_SHA1(password.data(), static_cast<int>(password.size()), salt.data(),
                                 static_cast<int>(salt.size()), kIterations, sizeof key, key.data()),
          "The key cannot be derived");
    return key;
}

Bytes Encrypt(ByteView plain, const Key& key) {
    return Transform(plain, key, Direction::Encrypt);
}

Bytes Decrypt(ByteView cipher, const Key& key) {
    return Transform(cipher, key, Direction::Decrypt);
}

}  // namespace tw::aes
