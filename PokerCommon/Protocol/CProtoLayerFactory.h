#pragma once

#include <cstdint>

#include "big_decimal.pb.h"

class CProtoLayerCommon;

// Makes message wrappers from a class id or a received frame, and converts the
// protocol's decimal amounts. Stateless; every operation may run on any thread.
class CProtoLayerFactory {
public:
    using BigDecimal = ::com::corvalde::poker::protocols::generated::BigDecimal;

    CProtoLayerFactory() = default;
    ~CProtoLayerFactory() = default;

    // One whole frame, length field included (the length field itself is not
    // read: iSize is the frame's size). Null when the frame is too short, its
    // class id unknown, or its payload does not inflate or parse; the caller
    // drops such a frame. The caller owns the result.
    static CProtoLayerCommon* GetObjectByDataBuffer(int iSize, const char* pData);
    static CProtoLayerCommon* GetObjectByClassId(int iClassId);
    static void DeallocateObject(CProtoLayerCommon* pObject);
    static void DeallocateMemory(int iSize, char* pBuffer);

    // Amount in units of 10^-iTargetScale, truncated toward zero. Exact integer
    // arithmetic; an amount beyond the 64-bit range is clamped to it.
    static std::int64_t BigDecToI64(const BigDecimal& amount, int iTargetScale);
    static double BigDecToDouble(const BigDecimal& amount, int iTargetScale);
    static BigDecimal I64ToBigDec(std::int64_t iValue, int iScale);

    // "JOIN_TABLE_REQUEST" style log name of a class id; "" for an unknown id.
    static const char* ClassIdToLogName(int iClassId);
};
