// The account service's replies: arbitrary bytes as a reply body, read by the
// login's decoder and masked for the logs.
#include "lobby/Login/LoginText.h"
#include "lobby/Login/SAccountServiceReply.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > size_t(INT32_MAX))
        return 0;
    const QByteArray body(reinterpret_cast<const char*>(data), qsizetype(size));
    const SAccountServiceReply reply = SAccountServiceReply::Decode(body);
    // Whatever the body, an object reply is also a parsed one.
    if (reply.isObject && !reply.parsed)
        std::abort();
    (void)LoginText::MaskedForLog(body);
    return 0;
}
