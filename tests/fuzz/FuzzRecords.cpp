// The reader of encrypted records (log files, local files): arbitrary bytes
// as a log buffer and as one cipher text, with the default key.
#include "PokerCommon/Crypt/CCryptEncryptWrapper.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {
size_t s_lines = 0;
void CountLine(const std::string&)
{
    ++s_lines;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > size_t(INT32_MAX))
        return 0;
    s_lines = 0;
    CCryptEncryptWrapper::decryptBuffer(reinterpret_cast<const char*>(data), int(size), &CountLine);

    static const CCryptEncryptWrapper crypt;
    const std::vector<unsigned char> bytes(data, data + size);
    (void)crypt.decrypt(bytes);
    (void)crypt.decryptBinary(bytes);
    // Whatever is written comes back as it was.
    if (crypt.decryptBinary(crypt.encryptBinary(bytes)) != bytes)
        std::abort();
    return 0;
}
