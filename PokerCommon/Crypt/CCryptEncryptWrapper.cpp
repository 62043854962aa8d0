#include "PokerCommon/Crypt/CCryptEncryptWrapper.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace {
// Built-in defaults (printable ASCII, 32 and 16 bytes).
const char kBuiltInKey[] = "Xq4#Lm9vT2pWc7Rz!Nf8Bd3Ks6Hj1Ga5";
const char kBuiltInIV[] = "Pe7Yt2Qw9Ux4Ri6S";
static_assert(sizeof(kBuiltInKey) == 33 && sizeof(kBuiltInIV) == 17, "AES-256 key and CBC IV");

int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Hex text of exactly `bytes` bytes, else empty.
std::string FromHex(const char* text, size_t bytes)
{
    if (!text || std::strlen(text) != bytes * 2)
        return std::string();
    std::string out;
    for (size_t i = 0; i < bytes; ++i) {
        int hi = HexValue(text[2 * i]), lo = HexValue(text[2 * i + 1]);
        if (hi < 0 || lo < 0)
            return std::string();
        out.push_back(char(hi * 16 + lo));
    }
    return out;
}

struct SDefaults
{
    std::mutex mutex;
    bool loaded = false;
    std::string key;
    std::string iv;
};

SDefaults& Defaults()
{
    static SDefaults d;
    std::lock_guard<std::mutex> lock(d.mutex);
    if (!d.loaded) {
        d.loaded = true;
        d.key = kBuiltInKey;
        d.iv = kBuiltInIV;
        const char* envKey = std::getenv(CCryptEncryptWrapper::kKeyEnvironment);
        const char* envIV = std::getenv(CCryptEncryptWrapper::kIVEnvironment);
        if (envKey && *envKey) {
            std::string k = FromHex(envKey, 32);
            if (k.empty())
                std::fprintf(stderr, "%s must be 64 hex digits; using the built-in key\n",
                             CCryptEncryptWrapper::kKeyEnvironment);
            else
                d.key = k;
        }
        if (envIV && *envIV) {
            std::string v = FromHex(envIV, 16);
            if (v.empty())
                std::fprintf(stderr, "%s must be 32 hex digits; using the built-in IV\n",
                             CCryptEncryptWrapper::kIVEnvironment);
            else
                d.iv = v;
        }
    }
    return d;
}

std::vector<unsigned char> RunCipher(bool encrypt, const std::string& key, const std::string& iv,
                                     const unsigned char* data, size_t size, bool* okOut = nullptr)
{
    std::vector<unsigned char> out;
    if (okOut)
        *okOut = false;
    if (key.size() != 32 || iv.size() != 16 || size > size_t(INT32_MAX) - 32)
        return out;
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    bool ok = ctx != nullptr;
    const auto* k = reinterpret_cast<const unsigned char*>(key.data());
    const auto* v = reinterpret_cast<const unsigned char*>(iv.data());
    if (ok)
        ok = encrypt ? EVP_EncryptInit_ex(ctx, EVP_aes_256_cbc(), nullptr, k, v) == 1
                     : EVP_DecryptInit_ex(ctx, EVP_aes_256_cbc(), nullptr, k, v) == 1;
    int u = 0, f = 0;
    if (ok) {
        out.assign(size + 16, 0);
        ok = encrypt ? EVP_EncryptUpdate(ctx, out.data(), &u, data, int(size)) == 1
                     : EVP_DecryptUpdate(ctx, out.data(), &u, data, int(size)) == 1;
    }
    if (ok)
        ok = encrypt ? EVP_EncryptFinal_ex(ctx, out.data() + u, &f) == 1
                     : EVP_DecryptFinal_ex(ctx, out.data() + u, &f) == 1;
    if (!ok) {
        ERR_print_errors_fp(stderr);
        out.clear();
    } else {
        out.resize(size_t(u + f));
        if (okOut)
            *okOut = true;
    }
    if (ctx)
        EVP_CIPHER_CTX_free(ctx);
    return out;
}
} // namespace

std::string CCryptEncryptWrapper::BuiltInKey()
{
    return kBuiltInKey;
}

std::string CCryptEncryptWrapper::BuiltInIV()
{
    return kBuiltInIV;
}

std::string CCryptEncryptWrapper::DefaultKey()
{
    SDefaults& d = Defaults();
    std::lock_guard<std::mutex> lock(d.mutex);
    return d.key;
}

std::string CCryptEncryptWrapper::DefaultIV()
{
    SDefaults& d = Defaults();
    std::lock_guard<std::mutex> lock(d.mutex);
    return d.iv;
}

bool CCryptEncryptWrapper::SetDefaultKeyAndIV(const std::string& key, const std::string& iv)
{
    SDefaults& d = Defaults();
    if (key.empty() && iv.empty()) {
        std::lock_guard<std::mutex> lock(d.mutex);
        d.loaded = false;
    } else {
        if (key.size() != 32 || iv.size() != 16)
            return false;
        std::lock_guard<std::mutex> lock(d.mutex);
        d.key = key;
        d.iv = iv;
    }
    Defaults();
    return true;
}

CCryptEncryptWrapper::CCryptEncryptWrapper() : m_key(DefaultKey()), m_iv(DefaultIV()) {}

CCryptEncryptWrapper::CCryptEncryptWrapper(const std::string& key, const std::string& iv)
    : m_key(key.empty() ? DefaultKey() : key), m_iv(iv.empty() ? DefaultIV() : iv)
{
}

CCryptEncryptWrapper::~CCryptEncryptWrapper() = default;

std::vector<unsigned char> CCryptEncryptWrapper::encryptBinary(
    const std::vector<unsigned char>& data) const
{
    return RunCipher(true, m_key, m_iv, data.data(), data.size());
}

std::vector<unsigned char> CCryptEncryptWrapper::encrypt(const std::string& text) const
{
    return RunCipher(true, m_key, m_iv, reinterpret_cast<const unsigned char*>(text.data()),
                     text.size());
}

std::vector<unsigned char> CCryptEncryptWrapper::decryptBinary(
    const std::vector<unsigned char>& data) const
{
    return RunCipher(false, m_key, m_iv, data.data(), data.size());
}

std::string CCryptEncryptWrapper::decrypt(const std::vector<unsigned char>& data) const
{
    std::vector<unsigned char> plain = decryptBinary(data);
    return std::string(plain.begin(), plain.end());
}

bool CCryptEncryptWrapper::decryptBuffer(const char* buffer, int length, LineCallback callback)
{
    if (!callback)
        return false;
    try {
        CCryptEncryptWrapper wrapper;
        if (length < 1)
            return true;
        if (!buffer)
            return false;
        bool allGood = true;
        const size_t total = size_t(length);
        size_t pos = 0;
        while (pos < total) {
            if (total - pos < 8)
                return false;
            uint64_t n = 0;
            for (int i = 7; i >= 0; --i)
                n = (n << 8) | static_cast<unsigned char>(buffer[pos + size_t(i)]);
            pos += 8;
            if (n > total - pos)
                return false;
            std::string line;
            if (n > 0) {
                bool ok = false;
                std::vector<unsigned char> plain =
                    RunCipher(false, wrapper.Key(), wrapper.IV(),
                              reinterpret_cast<const unsigned char*>(buffer + pos), size_t(n), &ok);
                if (!ok)
                    allGood = false;
                line.assign(plain.begin(), plain.end());
            }
            callback(line);
            pos += size_t(n);
        }
        return allGood;
    } catch (...) {
        return false;
    }
}
