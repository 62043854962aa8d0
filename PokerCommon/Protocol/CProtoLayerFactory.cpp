#include "PokerCommon/Protocol/CProtoLayerFactory.h"

#include "PokerCommon/Logging/Log.h"
#include "PokerCommon/Protocol/CProtoLayerCommon.h"
#include "protocol/ClassIdTable.h"


#include <cmath>
#include <limits>
#include <vector>

namespace {

constexpr int kCmn = LOGGER_MODULE_CMN;
constexpr int kWrn = LOGGER_LEVEL_WRN;
constexpr int kPrt = LOGGER_LEVEL_PRT;

std::int32_t ReadBigEndian32(const char* p)
{
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return static_cast<std::int32_t>((std::uint32_t(u[0]) << 24) | (std::uint32_t(u[1]) << 16) |
                                     (std::uint32_t(u[2]) << 8) | std::uint32_t(u[3]));
}

// The scaling exponent, in 64 bits: scale and target may be anything a peer
// sends, and their difference must not overflow.
std::int64_t ScaleShift(const CProtoLayerFactory::BigDecimal& amount, int iTargetScale)
{
    return static_cast<std::int64_t>(amount.scale()) - static_cast<std::int64_t>(iTargetScale);
}

} // namespace

const char* CProtoLayerFactory::ClassIdToLogName(int iClassId)
{
    return ProtocolClassIds::LogName(iClassId);
}

CProtoLayerCommon* CProtoLayerFactory::GetObjectByDataBuffer(int iSize, const char* pData)
{
    Log(kCmn, kPrt, "PLF getObjectByDataBuffer [Enter]\n");
    if (iSize <= 8 || pData == nullptr) {
        Log(kCmn, kWrn, "PLF getObjectByDataBuffer [invalid datasize - exit]\n");
        return nullptr;
    }
    const int iFlags = static_cast<unsigned char>(pData[4]);
    const int iClassId = ReadBigEndian32(pData + 5);
    const int iPayload = iSize - CProtoLayerCommon::kFrameHeaderSize;
    const char* pPayload = pData + CProtoLayerCommon::kFrameHeaderSize;
    Log(kCmn, kPrt, "PLF getObjectByDataBuffer [flags %d;classId %d::%s;len %d]\n", iFlags, iClassId,
        ClassIdToLogName(iClassId), iPayload);
    Log(kCmn, kPrt, "PLF getObjectByClassId [Enter %d]\n", iClassId);

    CProtoLayerCommon* pObject = CProtoLayerCommon::CreateForClassId(iClassId);
    if (pObject == nullptr) {
        Log(kCmn, kWrn, "PLF getObjectByClassId Common message is NULL!\n");
        Log(kCmn, kWrn, "PLF getObjectByDataBuffer [invalid classId - exit]\n");
        return nullptr;
    }
    if (iPayload == 0)
        return pObject;

    CProtoLayerCommon::EParseResult result;
    if (iFlags & CProtoLayerCommon::kFlagCompressed) {
        std::vector<std::uint8_t> inflated;
        bool bComplete = false;
        // A stream cut short would hand a truncated message on: refuse it too.
        if (!CProtoLayerCommon::DeCompress(pPayload, static_cast<std::size_t>(iPayload), inflated, &bComplete) ||
            !bComplete || inflated.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
            Log(kCmn, kWrn, "PLF getObjectByDataBuffer [Decompressing Error]\n");
            delete pObject;
            return nullptr;
        }
        Log(kCmn, kPrt, "PLF getObjectByDataBuffer [Decompressing OK]\n");
        if (inflated.empty())
            return pObject;  // an empty encoding is the message with defaults
        result = pObject->ParsePayload(static_cast<int>(inflated.size()),
                                       reinterpret_cast<const char*>(inflated.data()));
    } else {
        result = pObject->ParsePayload(iPayload, pPayload);
    }

    switch (result) {
    case CProtoLayerCommon::EParseResult::Ok:
        return pObject;
    case CProtoLayerCommon::EParseResult::MissingRequired:
        // All bytes were read; only a required field is absent. Handlers use
        // what is present.
        Log(kCmn, kWrn, "PLF getObjectByDataBuffer [Parsing Error]\n");
        return pObject;
    default:
        // Bytes protobuf could not read: never hand on a half-read message.
        Log(kCmn, kWrn, "PLF getObjectByDataBuffer [Parsing Error]\n");
        delete pObject;
        return nullptr;
    }
}

CProtoLayerCommon* CProtoLayerFactory::GetObjectByClassId(int iClassId)
{
    Log(kCmn, kPrt, "PLF getObjectByClassId [Enter %d]\n", iClassId);
    CProtoLayerCommon* pObject = CProtoLayerCommon::CreateForClassId(iClassId);
    if (pObject == nullptr)
        Log(kCmn, kWrn, "PLF getObjectByClassId Common message is NULL!\n");
    return pObject;
}

void CProtoLayerFactory::DeallocateObject(CProtoLayerCommon* pObject)
{
    delete pObject;
}

void CProtoLayerFactory::DeallocateMemory(int /*iSize*/, char* pBuffer)
{
    delete[] pBuffer;
}

std::int64_t CProtoLayerFactory::BigDecToI64(const BigDecimal& amount, int iTargetScale)
{
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    std::int64_t v = amount.has_val() ? amount.val() : 0;
    if (!amount.has_scale() || v == 0)
        return v;  // an absent scale means the value is already at the target
    std::int64_t shift = ScaleShift(amount, iTargetScale);
    if (shift > 0) {
        // Dividing truncates toward zero; 10^19 exceeds every 64-bit value.
        if (shift >= 19)
            return 0;
        while (shift-- > 0)
            v /= 10;
        return v;
    }
    while (shift < 0) {
        if (v > kMax / 10)
            return kMax;
        if (v < kMin / 10)
            return kMin;
        v *= 10;
        ++shift;
    }
    return v;
}

double CProtoLayerFactory::BigDecToDouble(const BigDecimal& amount, int iTargetScale)
{
    double v = amount.has_val() ? static_cast<double>(amount.val()) : 0.0;
    if (!amount.has_scale() || v == 0.0)
        return v;
    const std::int64_t shift = ScaleShift(amount, iTargetScale);
    if (shift > 0)
        v /= std::pow(10.0, static_cast<double>(shift));
    else
        v *= std::pow(10.0, static_cast<double>(-shift));
    return v;
}

CProtoLayerFactory::BigDecimal CProtoLayerFactory::I64ToBigDec(std::int64_t iValue, int iScale)
{
    BigDecimal amount;
    amount.set_val(iValue);
    amount.set_scale(iScale);
    return amount;
}
