// The low-level AES block interface is deprecated for general use, but it is
// the one OpenSSL interface that encrypts a block with a prepared key
// schedule and nothing else: no allocation, no locks, no providers.
#define OPENSSL_SUPPRESS_DEPRECATED
#include "PokerCommon/Crypt/CSignalSafeEncryptor.h"

#include <openssl/aes.h>

#include <cerrno>
#include <cstring>
#include <unistd.h>

static_assert(sizeof(AES_KEY) <= 512, "key schedule storage");

namespace {
bool WriteAll(int fd, const unsigned char* data, size_t size)
{
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= size_t(n);
    }
    return true;
}
} // namespace

CSignalSafeEncryptor::CSignalSafeEncryptor(const std::string& key, const std::string& iv)
{
    std::memset(m_schedule, 0, sizeof(m_schedule));
    std::memset(m_iv, 0, sizeof(m_iv));
    if (key.size() != 32 || iv.size() != 16)
        return;
    std::memcpy(m_iv, iv.data(), 16);
    m_bValid = AES_set_encrypt_key(reinterpret_cast<const unsigned char*>(key.data()), 256,
                                   reinterpret_cast<AES_KEY*>(m_schedule)) == 0;
}

CSignalSafeEncryptor::~CSignalSafeEncryptor()
{
    std::memset(m_schedule, 0, sizeof(m_schedule));
}

int64_t CSignalSafeEncryptor::WriteRecord(int fd, const char* first, size_t firstSize,
                                          const char* second, size_t secondSize) const
{
    if (!m_bValid || fd < 0)
        return -1;
    const uint64_t plain = uint64_t(firstSize) + uint64_t(secondSize);
    const uint64_t n = CipherSize(plain);
    unsigned char out[4096];
    size_t used = 0;
    for (int i = 0; i < 8; ++i)
        out[used++] = static_cast<unsigned char>((n >> (8 * i)) & 0xFF);

    const auto* key = reinterpret_cast<const AES_KEY*>(m_schedule);
    unsigned char chain[16];
    std::memcpy(chain, m_iv, 16);
    uint64_t pos = 0;
    const unsigned char pad = static_cast<unsigned char>(n - plain);
    while (pos < n) {
        unsigned char block[16];
        for (int i = 0; i < 16; ++i, ++pos) {
            unsigned char b;
            if (pos < firstSize)
                b = static_cast<unsigned char>(first[pos]);
            else if (pos < plain)
                b = static_cast<unsigned char>(second[pos - firstSize]);
            else
                b = pad;
            block[i] = b ^ chain[i];
        }
        AES_encrypt(block, chain, key);
        std::memcpy(out + used, chain, 16);
        used += 16;
        if (used + 16 > sizeof(out)) {
            if (!WriteAll(fd, out, used))
                return -1;
            used = 0;
        }
    }
    if (used && !WriteAll(fd, out, used))
        return -1;
    return int64_t(8 + n);
}
