#pragma once
// Writes one encrypted log record (8-byte little-endian length, AES-256-CBC
// cipher text with PKCS#7 padding) straight to a file descriptor using only
// computation on a key schedule prepared in advance and write(2): usable from
// a crash signal handler, where allocating or taking locks is not allowed.
#include <cstddef>
#include <cstdint>
#include <string>

class CSignalSafeEncryptor
{
public:
    // Key 32 bytes, IV 16 bytes; otherwise Valid() is false.
    CSignalSafeEncryptor(const std::string& key, const std::string& iv);
    ~CSignalSafeEncryptor();

    bool Valid() const { return m_bValid; }

    // The record of the bytes first (firstSize) followed by second
    // (secondSize). Returns the bytes written, or -1 on a write failure.
    int64_t WriteRecord(int fd, const char* first, size_t firstSize, const char* second,
                        size_t secondSize) const;

    static constexpr uint64_t CipherSize(uint64_t plainSize) { return 16 * (plainSize / 16 + 1); }

private:
    alignas(16) unsigned char m_schedule[512];   // AES_KEY, kept opaque here
    unsigned char m_iv[16];
    bool m_bValid = false;
};
